// Fights with the later families told in their own banded hit texts, blow by blow up to the kill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/narration/cell_text.h"
#include "combat/narration/narration_tables.h"
#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "tests/harness/turn_test.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// The band of the table's cell that `shown` continues with at `at`, or 0 when it is none of them.
int band_told(const NarrationTable& table, const std::string& shown, std::size_t at) {
  // Each cell's text is compared only over its own length, so whatever follows it on the screen
  // does not matter. Should two cells both fit, the lower variant wins, then the lower band.
  for (int v = 0; v < table.variant_count(); ++v)
    for (int band = 1; band <= band_count; ++band)
      if (shown.compare(at, cell_text(table.cell(v, band)).size(), cell_text(table.cell(v, band))) == 0) return band;
  return 0;
}

// Fights are driven through the real turn loop with queued commands. The creature and the player
// are set so that the blows land, and the printed hits are then matched against the narration
// tables.
class LaterFamilyHits : public harness::GameTest {
 protected:
  // The base set-up runs first, so that these values are laid over its state and not the other way
  // round. The large health and stamina are there to last through a long row of blows.
  void SetUp() override {
    GameTest::SetUp();
    player.health = player.health_max = 500;
    player.stamina = player.stamina_max = 500;
    player.strength = 20;
    world.location = "whispering clearing";
    world.zone = "eastern woods";
  }
  // Whatever came to help the last foe leaves with it.
  void clear_the_room() {
    // Goes through every family, since a helper need not be of the foe's own kind. The engagement
    // is cleared on both sides, in the creature and in the player.
    for (int f = 0; f < creature_family_count; ++f)
      for (CreatureRecord& r : family_records(static_cast<CreatureFamily>(f)).instances())
        if (r.room == world.location) {
          r.room = "nowhere";
          r.engaged = "no";
        }
    player.engaged_with = "no";
  }
  std::string fight(std::string_view kind, std::string_view attack_word,
                    std::initializer_list<std::string_view> blows) {
    // The fight always uses the first instance of the kind, so a kind can be fought only once per
    // test unless that record is restored.
    CreatureRecord& foe = kind_instances(kind)[0];
    foe.room = world.location;
    foe.distance = 1;
    foe.defense = -40;  // every attack roll beats its evasion
    foe.attack = -40;
    // The attack command comes first and the blows after it. Their number is an upper limit: the
    // creature has to die before they run out, or the last hit will not be in the kill band.
    std::vector<std::string_view> lines{attack_word};
    lines.insert(lines.end(), blows);
    for (std::string_view l : lines) type(l);
    // Nothing here quits the game; the loop is left when the queued lines are used up.
    run_until_input_ends([] { run_turn_loop(); });
    return screen();
  }
};

// Every hit on the creature continues with one of the table's texts, the killing blow with a kill-band text.
void expect_banded_up_to_the_kill(const std::string& shown, std::string_view name, const NarrationTable& melee) {
  // The band text follows directly on the creature's name, so this head marks both where a hit
  // begins and, by its length, where the band text starts.
  const std::string head = "You hit the " + std::string(name);
  std::vector<int> bands;
  for (std::size_t at = shown.find(head); at != std::string::npos; at = shown.find(head, at + 1))
    bands.push_back(band_told(melee, shown, at + head.size()));
  // One ordinary hit and the killing one are the least that shows a progression. Stopping here
  // also keeps back() below from being called on an empty vector.
  ASSERT_GE(bands.size(), 2u) << shown;
  // Leaves out the last hit: of three, the first two must lie below the kill band and the third is
  // checked on its own. A band of 0, meaning a text not in the table, fails the lower bound.
  for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
    EXPECT_GE(bands[i], 1) << name << " " << i;
    EXPECT_LT(bands[i], kill_band) << name << " " << i;
  }
  EXPECT_EQ(bands.back(), kill_band) << name;
  EXPECT_GT(shown.find("Well done you killed the " + std::string(name) + ".\n"), shown.rfind(head)) << name;
}

TEST_F(LaterFamilyHits, ABanditFoughtWithALongswordIsToldInHumanoidMeleeTextsUpToItsKill) {
  harness::hold_in_main_hand("longsword 1a");
  const std::string shown = fight(
      "bandit", "attack bandit",
      {"slice", "slice", "slice", "slice", "slice", "slice", "slice", "slice", "slice", "slice", "slice", "slice"});
  expect_banded_up_to_the_kill(shown, "bandit", humanoid_melee);
}

TEST_F(LaterFamilyHits, OneCreatureOfEachLaterFamilyInTurnIsToldInItsFamilysTexts) {
  // Pairs a kind with the melee table of its family; the kind also serves as the name typed after
  // "attack" and the name expected in the hit lines.
  struct Foe {
    std::string_view kind;
    const NarrationTable* melee;
  };
  const Foe foes[] = {{"bandit", &humanoid_melee},
                      {"slime", &mbeast_melee},
                      {"imp", &demon_melee},
                      {"initiate", &cultist_melee},
                      {"angry boar", &manimal_melee}};
  // Taken in hand once, outside the loop, and used for all five fights.
  harness::hold_in_main_hand("longsword 1a");
  for (const Foe& foe : foes) {
    // Needed before each fight because the world is not set up anew between them: a survivor in
    // the room could be attacked or join in.
    clear_the_room();
    const std::string attack_word = "attack " + std::string(foe.kind);
    const std::string shown = fight(foe.kind, attack_word,
                                    {"slice", "slice", "slice", "slice", "slice", "slice", "slice", "slice", "slice",
                                     "slice", "slice", "slice", "slice", "slice", "slice", "slice"});
    expect_banded_up_to_the_kill(shown, foe.kind, *foe.melee);
  }
}

}  // namespace
