// Study with queued rolls: grades at d, 2d and 3d, the verdict's edges, dots by skill, townsfolk and pets.
#include "combat/study.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "character/training.h"
#include "tests/harness/game_test.h"
#include "tests/harness/text_checks.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// The tests queue dice with rolls(), run a study and compare the printed text and the changed
// records. Reading screen() also empties it, so each study() result holds what was printed since
// the last read; text left unread by a test would turn up in its next comparison.
class StudyTest : public harness::GameTest {
 protected:
  std::string study(std::string_view name) {
    study_command(name);
    return screen();
  }
};

using harness::has;

TEST(StudyGrade, EdgesAtOneTwoAndThreeTimesTheDifficulty) {
  struct Case {
    int roll, d, depth;
  };
  // Against difficulty 5 the depth changes exactly at 5, 10 and 15, so each multiple belongs to
  // the higher grade. Difficulty 1 shows the smallest case, where 0 fails and 3 already reaches
  // the top.
  for (Case c : {Case{4, 5, 0}, Case{5, 5, 1}, Case{9, 5, 1}, Case{10, 5, 2}, Case{14, 5, 2}, Case{15, 5, 3},
                 Case{0, 1, 0}, Case{3, 1, 3}}) {
    EXPECT_EQ(study_grade(c.roll, c.d), c.depth) << c.roll << " against " << c.d;
  }
}

TEST_F(StudyTest, AForestRatIsStudiedAnywhereThroughItsFirstInstance) {
  world.location = "docking bay";
  CreatureRecord& rat = kind_instances("forest rat")[0];
  // Readiness is kept from before the study so that the check below measures the gain, not a fixed
  // total.
  const int readiness = rat.readiness;
  player.level = 1;
  player.skill_animal_lore = 0;
  rolls({7, 0, 0, 0, 0, 0, 0});  // study roll 7 against the rat's level; then assessments and the verdict
  const std::string text = study("forest rat");
  // Of the five dots, the first ends the sentence and the other four come from study_dots at
  // animal lore 0, which matches the 4000 ms checked below.
  EXPECT_TRUE(has(text,
                  "You attempt to study the forest rat, you focus and try to learn as much as you can about "
                  "it.....\n"))
      << text;
  EXPECT_GE(rat.readiness - readiness, 2);
  EXPECT_EQ(rat.study_difficulty, std::max(1, rat.level));
  EXPECT_EQ(training.animal_lore_training_value, rat.study_difficulty);
  EXPECT_EQ(waited_ms(), 4000);
}

TEST_F(StudyTest, AMonsterStudyOfDepthOnePrintsStealRetreatAndHideAndNoVerdict) {
  CreatureRecord& goblin = kind_instances("space goblin")[0];
  goblin.level = 40;
  player.level = 1;
  // The skill of 105 serves twice: it supplies 35 of the 40 points, and it puts the wait in the
  // shortest band, so the sentence ends in its full stop and a single dot.
  player.skill_appraisal = 105;
  rolls({5, 0, 0, 0});  // 5 + 105 / 3 = 40: depth 1 against difficulty 40
  std::string text = study("space goblin");
  EXPECT_TRUE(has(text, "You attempt to study your target, you focus and try to learn as much as you can..\n")) << text;
  EXPECT_TRUE(has(text, "a couple of things that will help you in combat.\n")) << text;
  EXPECT_TRUE(has(text, "chance to steal") && has(text, "chance to retreat") && has(text, "chance to hide")) << text;
  // These absences separate depth 1 from deeper studies: no opponent assessment and none of the
  // words from the verdict lines may appear.
  EXPECT_FALSE(has(text, "opponent looks")) << text;
  EXPECT_FALSE(has(text, "noob") || has(text, "quetly") || has(text, "challenge") || has(text, "fight") ||
               has(text, "pushover"))
      << text;
}

TEST_F(StudyTest, TheVerdictAtItsEdges) {
  current_creature = &kind_instances("forest rat")[0];
  // Sums 7 and 8, 14 and 15, 21 and 22, 28 and 29 on either side of each verdict's edge.
  const struct {
    // The order is toughness, damage, accuracy, speed, retreat, hide, and must match the
    // assignments in the loop. The rows vary the total, for example 1+1+1+1+1+2 = 7 for the lowest
    // verdict and 8 for the next.
    std::array<int, 6> grades;
    std::string_view line;
  } cases[] = {
      {{1, 1, 1, 1, 1, 2}, "no chance you noob"},   {{1, 1, 1, 1, 2, 2}, "tip-toeing away"},
      {{4, 4, 2, 2, 1, 1}, "tip-toeing away"},      {{4, 4, 2, 2, 2, 1}, "could be a challenge"},
      {{6, 6, 3, 3, 2, 1}, "could be a challenge"}, {{6, 6, 3, 3, 2, 2}, "an easy fight"},
      {{6, 6, 6, 6, 2, 2}, "an easy fight"},        {{6, 6, 6, 6, 3, 2}, "an absolute pushover"},
  };
  for (const auto& c : cases) {
    study_state.toughness_grade = c.grades[0];
    study_state.damage_grade = c.grades[1];
    study_state.accuracy_grade = c.grades[2];
    study_state.speed_grade = c.grades[3];
    study_state.retreat_grade = c.grades[4];
    study_state.hide_grade = c.grades[5];
    threat_verdict();
    const std::string text = screen();
    EXPECT_TRUE(has(text, c.line)) << text;
  }
  // With the grades cleared and six zeros queued, the verdict must still come out, as the lowest
  // one.
  clear_assessment_flags();
  rolls({0, 0, 0, 0, 0, 0});
  threat_verdict();
  EXPECT_TRUE(has(screen(), "no chance you noob"));
}

TEST_F(StudyTest, StatAssessmentsTestTheStrongestFirst) {
  CreatureRecord& rat = kind_instances("forest rat")[0];
  current_creature = &rat;
  // Attack 9 against defense 2 gives the strongest line alone, with grade 3, although weaker
  // descriptions could also fit so wide a gap.
  player.attack = 9;
  rat.defense = 2;
  assess_opponent_speed();
  EXPECT_EQ(screen(),
            "The opponent looks extremely slow, it probably couldn't dodge your attacks at all and would be "
            "an easy target.\n");
  EXPECT_EQ(study_state.speed_grade, 3);
  rat.defense = 9;
  // Reset so that the 0 checked below shows that equal attack and defense wrote no grade, rather
  // than leaving the earlier 3 in doubt.
  study_state.speed_grade = 0;
  assess_opponent_speed();
  EXPECT_EQ(screen(), "");
  EXPECT_EQ(study_state.speed_grade, 0);
}

TEST_F(StudyTest, DotsFollowTheGatingSkill) {
  // Higher skill shortens the wait: 105 takes one second and 104 already two, while 69 and 34 fall
  // in the three and four second bands.
  for (auto [skill, ms] : {std::pair{105, 1000}, std::pair{104, 2000}, std::pair{69, 3000}, std::pair{34, 4000}}) {
    const long long before = waited_ms();
    study_dots(skill, skill);
    EXPECT_EQ(waited_ms() - before, ms) << skill;
    // Drops the printed dots so they do not pile up between cases.
    screen();
  }
}

TEST_F(StudyTest, TheFifthTownspersonStudyIsRefusedAndAFailureDoesNotCount) {
  world.location = "village square";
  TownsfolkRecord* beggar = nullptr;
  for (int i = 4; i < 40; ++i) {
    if (townsfolk[i].townsfolk_kind == "old beggar") beggar = &townsfolk[i];
  }
  ASSERT_NE(beggar, nullptr);
  beggar->townsfolk_room = "village square";
  // Fixes the stealing verdict at easy, which needs the beggar's awareness to be no more than 5.
  player.skill_stealing = 5;
  rolls({0});
  EXPECT_TRUE(has(study("old beggar"), "You fail to learn anything useful from your target.\n"));
  // The failed study returned before the count was raised, so all four successes below are still
  // available.
  EXPECT_EQ(beggar->times_studied, 0);
  for (int i = 0; i < 4; ++i) {
    rolls({7});
    EXPECT_TRUE(has(study("old beggar"), "would be easy to steal from.\n"));
  }
  // No roll is queued here, because the limit is tested before the dice are thrown.
  EXPECT_EQ(study("old beggar"),
            "You have already studied the old beggar as much as you can today. \nTry again tomorrow.\n");
  // The count still stands at the limit, so getting the absence line proves that the room is
  // checked first.
  beggar->townsfolk_room = "inn front";
  EXPECT_EQ(study("old beggar"), "The old beggar is not here, you can't study it.\n");
}

TEST_F(StudyTest, APetsDifficultyOnlyFallsAndTheOwlIsTheThornwickOwl) {
  // Level 8 takes 8 / 4 = 2 off a pet's difficulty at each study; 2 would fall to 0 but is held at
  // 1, and the second study leaves it there.
  player.level = 8;
  animal_small_dog.study_difficulty = 2;
  rolls({0});
  study("thornwick small dog");
  EXPECT_EQ(animal_small_dog.study_difficulty, 1);
  rolls({0});
  study("thornwick small dog");
  EXPECT_EQ(animal_small_dog.study_difficulty, 1);

  player.skill_animal_lore = 2;
  // Skittishness 3 lies above the lore of 2 but not above twice that, hence "somewhat difficult".
  animal_chicken.skittishness = 3;
  animal_chicken.study_difficulty = 1;
  // Lore 2 / 3 adds nothing, so the roll of 2 against difficulty 1 gives depth 2, the lowest that
  // also reports on petting.
  rolls({2});
  std::string text = study("chicken");
  EXPECT_TRUE(has(text, "You learn that the chicken would be somewhat difficult to pet.\n")) << text;
  EXPECT_TRUE(has(text, "You have not petted this chicken.\n")) << text;
  EXPECT_EQ(animal_chicken.petted, 1);

  animal_owl.study_difficulty = 1;
  rolls({3});
  text = study("owl");
  EXPECT_TRUE(has(text, "You attempt to study the owl,")) << text;
  EXPECT_EQ(animal_owl.times_studied, 1);
}

TEST_F(StudyTest, TheDragonAndAnUnknownName) {
  EXPECT_TRUE(has(study("huge red dragon"), "you are just a puny adventurer. You can't learn anything useful.\n"));
  // An unknown name must end in this single line, with no attempt text before it.
  EXPECT_EQ(study("my shadow"), "That is not here to study.\n");
}

}  // namespace
