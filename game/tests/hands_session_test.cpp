// Whole turns that put items into the hands or take them out: afterwards the player fights, and saves, with the
// values of what he holds, by every road a hand changes.
#include <gmock/gmock.h>

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "alchemy/reagents.h"
#include "combat/fight_state.h"
#include "people/people.h"
#include "platform/dice.h"
#include "save/save_test_files.h"
#include "tests/harness/turn_test.h"
#include "trade/world_events.h"
#include "world/creatures.h"
#include "world/gemstones.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/player.h"
#include "world/reset.h"
#include "world/wielded_weapon.h"

namespace {

using save_test::differing_lines;
using save_test::slot_text;
using ::testing::IsEmpty;

// The session test below also types this room's name out in full, so the two spellings have to
// stay alike.
constexpr std::string_view mayors_house = "esora village - inside mayors house";

// Everything that follows from the hands once an item changes hands, as one line to compare.
std::string derived_values() {
  // Reads the stored values from player, world and fight_state and works nothing out, so a value
  // that a command forgot to refresh shows up as it stands. A value missing from this line is not
  // compared by the tests.
  const PlayerRecord& p = player;
  std::ostringstream out;
  out << "main hand " << p.main_hand << ", attack " << p.attack << ", skill " << p.weapon_skill << ", damage "
      << p.damage << ", jab " << p.jab_damage << "/" << p.jab_seconds << ", slice " << p.slice_damage << "/"
      << p.slice_seconds << ", chop " << p.chop_damage << "/" << p.chop_seconds << ", thrust " << p.thrust_damage << "/"
      << p.thrust_seconds << ", feint " << p.feint_damage << "/" << p.feint_seconds << ", ranged " << p.ranged_damage
      << "/" << p.ranged_seconds << ", weight " << p.weapon_weight << ", shield class " << world.shield_class
      << ", evasion " << p.evasion << ", carry " << p.carryweight << ", bonuses " << p.str_bonus << " " << p.dex_bonus
      << " " << p.con_bonus << " " << p.int_bonus << " " << p.wis_bonus << " " << p.char_bonus << ", ranged weapon "
      << fight_state.ranged_weapon_wielded;
  return out.str();
}

// What a fresh derivation gives for the hands as they are.
std::string evaluated_values() {
  // The derivation writes over the stored values in place. A caller who wants to compare must take
  // derived_values() first, or he compares the fresh values with themselves.
  standard3();
  return derived_values();
}

// Moves a record the pool already holds; it creates nothing. The result of the search is used
// unchecked, so the id must exist in that pool. Any pool will do that find_by_id accepts and whose
// records have a location.
template <class Pool>
void lay_in(Pool& pool, std::string_view id, std::string_view room) {
  find_by_id(pool, id)->location = std::string(room);
}

// The mayor's three things: the skull and the rusty dagger on his floor, the meadowcress foraged.
void mayors_request_at_hand() {
  lay_in(junk_items, "human skull 1a", mayors_house);
  lay_in(weapons, "rusty dagger 1a", mayors_house);
  // The herb is set as a count and not laid in the room, so no typed line has to pick it up.
  herb_set("meadowcress").form(HerbForm::raw).count = 4;
}

class HandsSession : public harness::GameTest {};

TEST_F(HandsSession, TheSkullHandedToTheMayorLeavesASaveThatLoadsAndSavesTheSame) {
  mayors_request_at_hand();
  play({"vtrax7", "mgvwl7 esora village - inside mayors house", "get human skull", "get rusty dagger",
        "you have no power over me", "6gpez4", "end", "yes"});
  // If the mayor had not taken the skull, the two saves could agree and prove nothing, so the test
  // stops here.
  ASSERT_EQ(quest_state.mayor_quest_state, 3);
  ASSERT_EQ(player.main_hand, "nothing");
  // Kept as text before the second game starts, so nothing that game writes can alter what it is
  // compared with.
  const std::string saved = slot_text(1);
  ASSERT_FALSE(saved.empty());

  // Without this the second game would start among the first one's globals, and a value the load
  // failed to restore could still look right.
  reset_world();
  play({"2", "1", "6mfxp3", "end", "yes"});
  // The skull was picked up first and filled the main hand, so the dagger went to the off hand. It
  // stays there once the skull is gone, and the load must bring it back to the same hand.
  EXPECT_EQ(player.off_hand, "rusty dagger");
  EXPECT_THAT(differing_lines(saved, slot_text(2)), IsEmpty());
}

// One road into or out of a hand: where it is taken, what lies ready, the lines typed and the hands it leaves.
struct HandCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits and
  // underscores only.
  const char* name;
  std::string_view room;
  // Runs after the player has been put in the room and before any line is typed, so it may read
  // world.location.
  std::function<void()> ready;
  std::vector<std::string_view> lines;
  std::string_view main_after;
  std::string_view off_after;
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const HandCase& c, std::ostream* out) { *out << c.name; }

constexpr std::string_view square = "village square";

// A longsword and a wooden buckler on the square, both to be picked up.
void sword_and_buckler() {
  lay_in(weapons, "longsword 1a", square);
  lay_in(shields, "wooden buckler 1a", square);
}

// A dagger and a dagger sheath on the square.
void dagger_and_sheath() {
  lay_in(weapons, "dagger 1a", square);
  lay_in(weapon_containers, "dagger sheath 1a", square);
}

// Common bandages with one use left on the square, and the player hurt below half his health.
void last_bandage_and_a_wound() {
  lay_in(healing_items, "common bandages 1a", square);
  // With a single use left, one tending uses the bandages up, and that is what empties the hand.
  find_by_id(healing_items, "common bandages 1a")->uses = 1;
  player.health = 30;
}

// Called when the tests are registered, before any fixture has set up a world. The preparations
// are therefore stored as functions and run later, inside the test; code that touched the world
// here would run too early.
const std::vector<HandCase>& hand_cases() {
  static const std::vector<HandCase> cases = {
      {"the_mayor_takes_the_skull",
       mayors_house,
       mayors_request_at_hand,
       {"get human skull", "get rusty dagger", "you have no power over me"},
       "nothing",
       "rusty dagger"},
      {"a_sword_laid_on_the_weapon_rack",
       "players house main room",
       [] { lay_in(weapons, "longsword 1a", "players house main room"); },
       {"get longsword", "put longsword on weapon rack"},
       "nothing",
       "nothing"},
      {"a_held_chest_opened",
       square,
       [] {
         ChestRecord& chest = *find_by_id(chests, "rusty chest 1a");
         chest.location = std::string(square);
         chest.lock = 1;
       },
       {"get rusty chest", "open rusty chest"},
       "nothing",
       "nothing"},
      {"the_last_bandage_used_in_tending_wounds",
       square,
       last_bandage_and_a_wound,
       {"get common bandages", "tend wounds"},
       "nothing",
       "nothing"},
      {"the_last_bandage_used_by_its_command",
       square,
       last_bandage_and_a_wound,
       {"get common bandages", "use common bandages"},
       "nothing",
       "nothing"},
      {"a_sword_picked_up", square, sword_and_buckler, {"get longsword"}, "longsword", "nothing"},
      {"a_sword_dropped", square, sword_and_buckler, {"get longsword", "drop longsword"}, "nothing", "nothing"},
      {"a_buckler_taken_into_the_off_hand",
       square,
       sword_and_buckler,
       {"get longsword", "get wooden buckler"},
       "longsword",
       "wooden buckler"},
      {"a_buckler_slung_over_the_shoulder",
       square,
       sword_and_buckler,
       {"get longsword", "get wooden buckler", "wear wooden buckler"},
       "longsword",
       "nothing"},
      {"the_hands_swapped",
       square,
       sword_and_buckler,
       {"get longsword", "get wooden buckler", "swap"},
       "wooden buckler",
       "longsword"},
      {"a_dagger_put_in_the_backpack",
       square,
       [] {
         lay_in(weapons, "dagger 1a", square);
         lay_in(containers, "backpack 1a", square);
       },
       {"get backpack", "wear backpack", "get dagger", "put dagger in backpack"},
       "nothing",
       "nothing"},
      {"a_dagger_sheathed",
       square,
       dagger_and_sheath,
       {"get dagger", "get dagger sheath", "wear dagger sheath", "sheath dagger"},
       "nothing",
       "nothing"},
      {"a_dagger_drawn",
       square,
       dagger_and_sheath,
       {"get dagger", "get dagger sheath", "wear dagger sheath", "sheath dagger", "draw dagger"},
       "dagger",
       "nothing"},
      {"a_dagger_sold",
       "blacksmith interior",
       [] {
         lay_in(weapons, "dagger 1a", "blacksmith interior");
         world.light = "normal";
       },
       {"look", "get dagger", "sell dagger", "y"},
       "nothing",
       "nothing"},
      {"a_gem_picked_up",
       square,
       [] { lay_in(gemstones, "small ruby 1a", square); },
       {"get small ruby"},
       "small ruby",
       "nothing"},
      {"a_dagger_breaking_on_the_killing_blow",
       "whispering clearing",
       [] {
         // The test body sets only the location, so a case that needs a certain zone sets it
         // itself.
         world.zone = "eastern woods";
         CreatureRecord& rat = creature_instance(CreatureFamily::rat, 1, 0);
         rat.room = world.location;
         rat.readiness = 10;
         rat.distance = 1;
         rat.health = 1;
         // Put straight into the hand, with no typed line to pick it up, and left with one point
         // of durability so that a single loss breaks it.
         harness::hold_in_main_hand("dagger 1a").durability = 1;
         player.skill_daggers = 60;
         // Every roll of the fight 1: the rat misses, the jab hits and kills, and its wear roll breaks the dagger.
         for (int i = 0; i < 60; ++i) platform::queue_rolls({1});
       },
       {"inv", "jab"},
       "nothing",
       "nothing"},
      {"the_god_ori_clears_the_hands",
       square,
       [] {
         sword_and_buckler();
         world_events.ori_apparition_room = std::string(square);
       },
       {"get longsword", "get wooden buckler", "clear hands"},
       "nothing",
       "nothing"},
      {"ori_clears_a_bow",
       square,
       [] {
         // The compared line also holds the ranged damage and the ranged-weapon mark, so this case
         // covers values that the sword and buckler case above may leave untouched.
         lay_in(weapons, "shortbow 1a", square);
         world_events.ori_apparition_room = std::string(square);
       },
       {"get shortbow", "clear hands"},
       "nothing",
       "nothing"},
  };
  return cases;
}

class HandChange : public harness::TurnTest, public ::testing::WithParamInterface<HandCase> {
 protected:
  // The attributes are changed behind the game's back, so the fighting values are derived again at
  // the end. Otherwise they would be out of date before the first command, and the final
  // comparison would blame the command for it.
  void SetUp() override {
    harness::TurnTest::SetUp();
    player.strength = player.dexterity = player.constitution = 14;
    player.intelligence = player.wisdom = player.charisma = 10;
    player.skill_evasion = 30;
    derive_fighting_values();
  }
};

TEST_P(HandChange, LeavesTheValuesOfWhatIsHeld) {
  const HandCase& c = GetParam();
  world.location = std::string(c.room);
  c.ready();
  for (std::string_view line : c.lines) type(line);
  // The lines are all queued by now. The loop plays them turn by turn and stops when it asks for
  // one more than there is, so the last command has been carried out in full.
  run_until_input_ends([] { run_turn_loop(); });
  const std::string turns = screen();
  // The hands are checked before the values. A command that was not understood would leave the
  // hands and their values in agreement, and the comparison below would pass without the change
  // having happened.
  ASSERT_EQ(player.main_hand, c.main_after) << turns;
  ASSERT_EQ(player.off_hand, c.off_after) << turns;
  // Taken on a line of its own because evaluated_values() overwrites what it reads, and the order
  // in which two arguments of one call are worked out is not fixed.
  const std::string held = derived_values();
  EXPECT_EQ(held, evaluated_values()) << turns;
}

// Names each test after its case, as in
// EveryRoad/HandChange.LeavesTheValuesOfWhatIsHeld/a_dagger_sold, so a single road can be run by a
// filter.
INSTANTIATE_TEST_SUITE_P(EveryRoad, HandChange, ::testing::ValuesIn(hand_cases()),
                         [](const ::testing::TestParamInfo<HandCase>& info) { return std::string(info.param.name); });

}  // namespace
