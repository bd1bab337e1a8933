// The lines the fight prints only in game-master mode 1: each row sets a fight up and plays it once in mode 1, where
// its lines show, and once in mode 0, where none of them does.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "combat/combat.h"
#include "combat/fight_state.h"
#include "magic/casting.h"
#include "magic/undead.h"
#include "platform/dice.h"
#include "shell/turn_loop.h"
#include "tests/harness/fight_setup.h"
#include "tests/harness/game_test.h"
#include "text/colours.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/player.h"
#include "world/reset.h"
#include "world/words_of_power.h"

namespace {

using F = CreatureFamily;
using harness::ready_to_fight;

// Index 0 is the record the setups make ready, so a change made through this reference reaches the
// creature in the fight.
CreatureRecord& engaged_one(F family, int kind) { return creature_instance(family, kind, 0); }

// A developer line's label and the colour codes it is printed in (no background: the console's).
struct Dyed {
  std::string text;
  std::string_view colour;
  std::string_view background = "";
  // One code is looked up alone and two as a pair: {"armour type = ", "r", "a"} asks for r on a,
  // while a row with just "r" keeps the console's background.
  int attribute() const {
    return background.empty() ? colour_code_to_attribute(colour) : colour_pair_to_attribute(colour, background);
  }
};

// A row is filled in field order and may stop early, leaving the defaults for colours and seed.
// The steps are plain function pointers, so their lambdas can't capture; they look up their
// records when the row is played, after the world has been reset.
struct Row {
  std::string_view id;
  void (*setup)();  // before the first lines, which the turn loop plays
  std::vector<std::string> lines;
  void (*between)();  // then, when set, the fight goes on from its next round
  // Typed only when between is set; with a null between these lines would be silently ignored.
  std::vector<std::string> fight_lines;
  std::vector<std::string> expected;  // each shown in mode 1 and none in mode 0
  std::vector<Dyed> dyed = {};        // of those, the ones with a colour of their own
  unsigned seed = 1;                  // a seed whose dice reach the row's branch
};

// A failing row names itself by its id.
void PrintTo(const Row& row, std::ostream* os) { *os << row.id; }

void clearing_rat() { ready_to_fight(F::rat, 1, "whispering clearing", "eastern woods"); }
// With one health left, a jab that lands kills the rat and brings out the lines printed on its
// death.
void weaken_rat() { engaged_one(F::rat, 1).health = 1; }
// Changes nothing but is not null, and that is what makes play_row type the fight lines and call
// uni_com.
void fight_on() {}

// The id picks the record and the kind is the name the hand holds, so both must describe the same
// weapon. The ranged flag is set whatever the weapon is, so use this for bows and blasters, not
// for blades.
void wield(std::string_view id, std::string_view kind) {
  for (WeaponRecord& w : weapons)
    if (w.id == id) w.location = "in main hand";
  player.main_hand = std::string(kind);
  fight_state.ranged_weapon_wielded = "yes";
}

// The rat is made ready first, so that the defence set at the end belongs to the creature already
// in the fight.
void bow_with_arrows() {
  clearing_rat();
  wield("longbow 1a", "longbow");
  for (WeaponContainerRecord& c : weapon_containers)
    if (c.id == "quiver 1a") c.location = "shoulder";
  common_arrow.count_in_quiver_1a = 5;
  ammunition_choice.arrow_choice = 2;
  engaged_one(F::rat, 1).defense = -40;  // a sure hit: missiles add their damage only to hits
}

// The row expects 5 charges both before and after the charge check, so the number set here must
// match its text.
void heavy_blaster_in_hand() {
  clearing_rat();
  wield("heavy blaster 1a", "heavy blaster");
  for (WeaponRecord& w : weapons)
    if (w.id == "heavy blaster 1a") w.charges = 5;
}

// Built on the first call and kept for the whole run. Expected pieces ending in "= " stop before a
// number that can vary with the dice, while those ending in a newline fix the whole end of the
// line. Rows with a null between must show their lines during the turn loop alone.
const std::vector<Row>& rows() {
  static const std::vector<Row> table{
      {"first_space_rat_faced",
       [] { ready_to_fight(F::rat, 0, "whispering clearing", "eastern woods").distance = 3; },
       {"inv", "face space rat"},
       nullptr,
       {},
       {"test face rat, goblin = no- rat = yes\n"}},
      {"rat_killed",
       clearing_rat,
       {"inv"},
       weaken_rat,
       {"jab"},
       {"uni com start\n", "ROLLN = ", "EXTRA MELEE RNG damage = ", "DEBUG: end of RANGED STACK\n",
        "player killed a rat\n", "in combat = 1\n", "player OUT OF COMBAT, engaged = no\n",
        "DEBUG: end of RAT DEAD function\n"}},
      {"goblin_archer_killed",
       [] { ready_to_fight(F::goblin, 2, "whispering clearing", "eastern woods"); },
       {"inv"},
       [] { engaged_one(F::goblin, 2).health = 1; },
       {"jab"},
       {"Well done you killed the goblin archer.\ngob ARCHER enaged = yes\n", "player killed a goblin 1\n",
        "after player_killed_goblin - MAIN\n"}},
      {"zombie_killed",
       [] { ready_to_fight(F::undead, 0, "hollowfen", "northern woods"); },
       {"inv"},
       [] { engaged_one(F::undead, 0).health = 1; },
       {"jab"},
       {"player killed a undead 1\n"}},
      {"ork_round",
       [] { ready_to_fight(F::ork, 1, "southern trail start", "eastern woods"); },
       {"inv"},
       nullptr,
       {},
       {"TESTING COMBAAT START ORKS ---\n"}},
      {"player_dies_in_the_fight",
       clearing_rat,
       {"inv"},
       [] { player.health = 0; },
       {},
       {"GM CHECK 1 - player death in uni_com\n", "GM CHECK 2 - player death in uni_com\n"}},
      {"rat_hit",
       clearing_rat,
       {"inv"},
       fight_on,
       {"jab"},
       {"step after magic attack\n", "dmg AFTER RNG DMG = ", "dmg AFTER ARMOUR REDUCTION = ",
        "dmg AFTER ENEMY dmg TAKEN = ", "damage to it.\nforest rat health = ",
        "dmg at the end of PLAYER ATTACKS RAT block = ", "stamina loss = ", "stamina current = "}},
      {"goblin_hit",
       [] { ready_to_fight(F::goblin, 1, "whispering clearing", "eastern woods"); },
       {"inv"},
       fight_on,
       {"jab"},
       {"damage to it.\nforest goblin health = "}},
      {"ork_hit",
       [] { ready_to_fight(F::ork, 1, "southern trail start", "eastern woods"); },
       {"inv"},
       fight_on,
       {"jab"},
       {"rng dmg = ", "total dmg before stuff = ", "dmg after backstab - works = ", "dmg after xbow check = ",
        "dmg after sword dance = ", "dmg after poison = ", "dmg after added damage = ",
        "damage after all additions and reductions = "}},
      {"corvin_slate_attacked",
       [] { ready_to_fight(F::corvin_slate, 0, "whispering clearing", "eastern woods"); },
       {"attack corvin slate", "jab"},
       nullptr,
       {},
       {"step after magic attack\n", "player attack = ", " || player weapon skill = ", " || player stamina penalty = ",
        "corvin slate attack block.\n"},
       {{"corvin slate attack block.\n", "r"}}},
      {"elent_might_hit",
       [] {
         clearing_rat();
         casting.elent_might_active = 2;
       },
       {"inv"},
       fight_on,
       {"jab"},
       {"elent dmg added\n"}},
      {"arrow_shot",
       bow_with_arrows,
       {"inv"},
       fight_on,
       {"shoot"},
       {"arrow/quarrel dmg added\n"},
       {{"arrow/quarrel dmg added\n", "r"}}},
      {"heavy_blaster_shot",
       heavy_blaster_in_hand,
       {"inv"},
       fight_on,
       {"shoot"},
       {"DEBUG: heavy blaster location = in main hand\n", "DEBUG: heavy blaster charges = 5\n",
        " DEBUG: AFTER charge check - heavy blaster charges = 5\n"},
       {{"DEBUG: heavy blaster charges = ", "lb"}, {" DEBUG: AFTER charge check - heavy blaster charges = ", "lb"}}},
      {"creature_hits_player",
       clearing_rat,
       {"inv"},
       fight_on,
       {"inv"},
       {"monster buff damage = ", "armour type = "},
       {{"monster buff damage = ", "lp"}, {"armour type = ", "r", "a"}}},
      {"ogre_warrior_rages",
       [] {
         // The returned reference is the ogre now in the fight. Its health and charges are lowered
         // or set before the loop starts, because this row has no second stage.
         CreatureRecord& ogre = ready_to_fight(F::humanoid, 6, "whispering clearing", "eastern woods");
         ogre.health = 5;  // its rage comes when badly wounded
         ogre.spell_charges = 3;
       },
       {"inv"},
       nullptr,
       {},
       {"ROLLN OGRE WARRIOR BUFF = "}},
      {"ogre_warlord_rages",
       [] {
         CreatureRecord& ogre = ready_to_fight(F::humanoid, 8, "whispering clearing", "eastern woods");
         ogre.health = 5;  // its rage comes when badly wounded
         ogre.spell_charges = 3;
       },
       {"inv"},
       nullptr,
       {},
       {"ROLLN OGRE warlord BUFF = "}},
      {"corvin_slate_retreats",
       [] {
         ready_to_fight(F::corvin_slate, 0, "whispering clearing", "eastern woods");
         // Takes effect because play_row gives the player its usual values before it calls the
         // setup.
         player.weapon_skill = 200;  // he flees from a master of the weapon
       },
       {"attack corvin slate", "inv"},
       nullptr,
       {},
       {"retreat BOOST\n"}},
      {"ork_warlock_summons",
       [] { ready_to_fight(F::ork, 9, "southern trail start", "eastern woods").spell_charges = 10; },
       {"inv"},
       fight_on,
       {"inv"},
       {"WARLOCK CASTING - SPELL CHARGES (before cast) = "},
       {{"WARLOCK CASTING - SPELL CHARGES (before cast) = ", "a"}},
       2},
      {"undead_destroyed",
       [] { ready_to_fight(F::undead, 0, "hollowfen", "northern woods"); },
       {"inv"},
       [] { undead_state.undead_destroy_tag = 2; },
       {},
       {"DEBUG: uni_com - undead_destroy_tag = 2\n"}},
  };
  return table;
}

// Lines shown outside a fight: the turn loop plays the typed lines and nothing follows.
const std::vector<Row>& world_rows() {
  // Same row form as the fight table, but with a null between, so uni_com is never called directly
  // for these rows.
  static const std::vector<Row> table{
      {"stone_skin_cast",
       [] {
         // The spell is typed as a second line, after "cast spell", and both of its words are
         // marked known here, along with the rank, mana and earth skill for the cast.
         magic_words.word_ator_known = magic_words.word_aegert_known = 2;
         guilds.mage_rank = 3;
         player.mana = player.mana_max = 50;
         player.skill_earth = 10;
       },
       {"cast spell", "ator aegert"},
       nullptr,
       {},
       {"Magic shimmers and your skin hardens.\nplayer armour = ", "time till end = "},
       {{"time till end = ", "p"}}},
  };
  return table;
}

// The base is the game fixture and not gtest's TestWithParam, so the parameter interface is added
// to give GetParam.
class DeveloperLines : public harness::GameTest, public ::testing::WithParamInterface<Row> {
 protected:
  // The row played from a new world in the given mode; what it printed.
  std::string play_row(const Row& row, int mode) {
    // One test plays its row twice, so the second play must not start in the world the first fight
    // left behind.
    reset_world();
    platform::clear_rolls();
    // Both modes use the same seed, so the quiet run has the same dice to reach the same branch.
    // Without that, a missing line in mode 0 could just mean the fight went another way.
    platform::srand(row.seed);
    // Given before the setup runs, so that a row can replace them with its own.
    player.health = player.health_max = 60;
    player.stamina = player.stamina_max = 40;
    player.skill_unarmed = 60;
    world.gm_mode = mode;
    row.setup();
    for (const std::string& l : row.lines) type(l);
    run_until_input_ends([] { run_turn_loop(); });
    // The first run ends when the opening lines run out, with the fight still set up. The row can
    // then alter it, for example cut the enemy's health to 1, before uni_com takes it on with the
    // fight lines.
    if (row.between) {
      row.between();
      for (const std::string& l : row.fight_lines) type(l);
      run_until_input_ends([] { uni_com(); });
    }
    return screen();
  }
};

TEST_P(DeveloperLines, ShowOnlyInGameMasterMode) {
  const Row& row = GetParam();
  const std::string on = play_row(row, 1);
  for (const std::string& line : row.expected) EXPECT_NE(on.find(line), std::string::npos) << line << "\n" << on;
  for (const Dyed& d : row.dyed) {
    // Must be read before the mode 0 play, while the console still holds what mode 1 printed.
    const std::string in_colour = console.text_in(d.attribute());
    EXPECT_NE(in_colour.find(d.text), std::string::npos) << d.text << " in " << d.colour;
  }
  const std::string off = play_row(row, 0);
  for (const std::string& line : row.expected) {
    // For "damage to it.\nforest rat health = " the cut leaves "forest rat health = ", since the
    // first half is ordinary game text that mode 0 prints too. In "player killed a rat\n" nothing
    // follows the newline, so the whole line is used. With no newline at all, cut is npos, cut + 1
    // wraps to 0, and substr(0) again gives the whole line.
    const std::size_t cut = line.find('\n');
    // A line that quotes the game's own text before it checks only its developer part.
    const std::string dev = cut + 1 < line.size() ? line.substr(cut + 1) : line;
    EXPECT_EQ(off.find(dev), std::string::npos) << dev << "\n" << off;
  }
  world.gm_mode = 0;
}

// The row id becomes the last part of the test name, so ids must be unique within a table and made
// of letters, digits and underscores, as gtest demands.
INSTANTIATE_TEST_SUITE_P(Fight, DeveloperLines, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.id); });
INSTANTIATE_TEST_SUITE_P(World, DeveloperLines, ::testing::ValuesIn(world_rows()),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.id); });

}  // namespace
