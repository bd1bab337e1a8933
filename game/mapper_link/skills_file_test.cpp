// The skills file's groups, rows, value texts and the learning ladder.
#include "mapper_link/skills_file.h"

#include <cmath>

#include "platform/files.h"
#include "tests/harness/game_test.h"
#include "world/player.h"

namespace {

// Checks the skills file at two levels. The first tests hand made-up groups to write_skills_file
// and loads to mind_status_text, to pin down the formatting alone. The later ones set fields of
// the player and call write_skills_snapshot, which adds the row table and the mind status to the
// path. In both cases the text read back from disk is what counts.
class SkillsFileTest : public harness::GameTest {
 protected:
  std::string file() { return platform::read_file(skills_file_name).value_or("<missing>"); }
};

TEST_F(SkillsFileTest, RowsAndValues) {
  // Progress 7 is padded to "07", and Blunt without progress takes the "5.00" path. Daggers stays
  // because progress alone is enough, while Unarmed has neither value and is dropped. Defensive
  // Skills keeps its title since it has a row, even an unshown one; Empty has none and vanishes
  // altogether.
  std::vector<SkillGroup> groups = {
      {"Mind Status", {{"Mind Status", 0, 0, "Totally Clear"}}},
      {"Weapon Skills",
       {{"Backstab", 3, 7, "Learning"},
        {"Blaster", 12, 45, "Hazy"},
        {"Blunt", 5, 0, "Clear"},
        {"Daggers", 0, 40, "Thoughtful"},
        {"Unarmed", 0, 0, "Mind frozen"}}},
      {"Defensive Skills", {{"Evasion", 0, 0, "Clear"}}},
      {"Empty", {}},
  };
  write_skills_file(groups);
  EXPECT_EQ(file(),
            "Mind Status\n"
            "Mind Status -------- Totally Clear\n"
            "\n"
            "Weapon Skills\n"
            "Backstab -------- 3.07 ------ Learning\n"
            "Blaster -------- 12.45 ------ Hazy\n"
            "Blunt -------- 5.00 ------ Clear\n"
            "Daggers -------- 0.40 ------ Thoughtful\n"
            "\n"
            "Defensive Skills\n"
            "\n");
}

TEST_F(SkillsFileTest, EmptyMindStatusLeavesOutItsRow) {
  // A mind status without words fails both row conditions, yet the title and the blank line after
  // it remain.
  write_skills_file({{"Mind Status", {{"Mind Status", 0, 0, ""}}}});
  EXPECT_EQ(file(), "Mind Status\n\n");
}

TEST_F(SkillsFileTest, LearningLadder) {
  struct Case {
    double load;
    std::string_view text;
  };
  // Most loads sit on the lowest value of a word: 209 is still foggy, 210 is frozen. 225 is capped
  // to 210. Fractions below 1, negative loads and a NaN pass neither comparison and end as
  // "Unknown".
  const Case cases[] = {{225, "Mind frozen"}, {210, "Mind frozen"},     {209, "Mind foggy"},      {180, "Mind foggy"},
                        {150, "Hazy"},        {120, "Deep in thought"}, {90, "Concentrating"},    {60, "Contemplating"},
                        {30, "Thoughtful"},   {29, "Learning"},         {1, "Learning"},          {0, "Clear"},
                        {0.5, "Unknown"},     {-1, "Unknown"},          {std::nan(""), "Unknown"}};
  for (const auto& c : cases) EXPECT_EQ(mind_status_text(c.load), c.text) << c.load;
}

}  // namespace

namespace {

TEST_F(SkillsFileTest, NewCharacterGivesTitlesAndTheMindStatus) {
  // The snapshot refreshes the mind status itself, so "Totally Clear" appears without any earlier
  // call. The five skill titles appear because their rows exist, though all are zero.
  write_skills_snapshot();
  EXPECT_EQ(file(),
            "Mind Status\n"
            "Mind Status -------- Totally Clear\n"
            "\n"
            "Weapon Skills\n\n"
            "Defensive Skills\n\n"
            "General Skills\n\n"
            "Lore Skills\n\n"
            "Magic Skills\n\n");
}

TEST_F(SkillsFileTest, SkillsFromThePlayerInFileOrder) {
  // Fishing is set before Swimming but is listed after it, since the table decides the order.
  player.skill_fishing = 2;
  player.skill_fishing_learning = 30;
  // Progress 5 at level 0 reads as 0.05, and the untouched learning load of 0 reads as "Clear".
  player.skill_swimming_progress = 5;
  player.skill_animal_lore = 12;
  player.skill_animal_lore_progress = 45;
  player.skill_animal_lore_learning = 210;
  player.skill_magical_items = 1;
  player.skill_magical_items_learning = -1;
  player.skill_one_handed_edged_learning = 90;  // no level and no progress: left out
  write_skills_snapshot();
  std::string text = file();
  EXPECT_NE(text.find("General Skills\n"
                      "Swimming -------- 0.05 ------ Clear\n"
                      "Fishing -------- 2.00 ------ Thoughtful\n"
                      "\n"
                      "Lore Skills\n"
                      "Animal Lore -------- 12.45 ------ Mind frozen\n"
                      "\n"
                      "Magic Skills\n"
                      "Magical Items -------- 1.00 ------ Unknown\n"
                      "\n"),
            std::string::npos)
      << text;
  // A learning load alone does not bring a row into the file.
  EXPECT_EQ(text.find("One-handed"), std::string::npos);
}

}  // namespace
