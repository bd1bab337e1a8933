// "cast spell" and the phrase matcher over the spell table, the armour penalty, the mages guild's mana return,
// "?power", the developer switches, "cancel shield" and the day's renewal of the epoh spell.
#include <string>

#include "character/training.h"
#include "magic/casting.h"
#include "magic/casting_steps.h"
#include "magic/magic.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using S = School;

// Phrases are compared whole, so "ator" at the end and "ator aegert" above it cannot catch each
// other. In the roll bonus column 0 and -1 differ: through `set_costs`, 0 wipes a bonus left from
// before (elent, vexar), while -1 keeps it.
constexpr std::array<SpellRow, 23> rows{{
    {"ignis", 8, 3, 2, 0, S::fire, cast_ignis},
    {"ignis fulmen", 10, 6, 4, 2, S::fire, cast_ignis_fulmen},
    {"lardyk", 16, -1, 3, 0, S::holy, cast_lardyk},
    {"aegert", 20, -1, 3, 2, S::holy, cast_aegert},
    {"myr fulmen", 10, 5, 7, 0, S::holy, cast_myr_fulmen},
    {"ator aegert", 14, -1, 5, 3, S::earth, cast_ator_aegert},
    {"ator fulmen", 12, 5, 7, 0, S::earth, cast_ator_fulmen},
    {"ilnum", 12, -1, 5, 3, S::wind, cast_ilnum},
    {"capimao", 0, -1, 2, 0, S::wind, cast_capimao},
    {"gonif", 8, -1, 4, 2, S::shadow, cast_gonif},
    {"luc", 8, -1, 2, 2, S::fire, cast_luc},
    {"tasin", 12, -1, 4, 3, S::unaligned, cast_tasin},
    {"tasin rosal", 17, 8, 4, 4, S::shadow, cast_tasin_rosal},
    {"tasin lardyk", 15, -1, 4, 4, S::holy, cast_tasin_lardyk},
    {"sircas lardyk", 25, 10, 8, 5, S::spirit, cast_sircas_lardyk},
    {"ator reost", 0, -1, 0, 0, S::earth, cast_ator_reost},
    {"epoh capimao", 60, -1, 60, 0, S::unaligned, cast_epoh_capimao},
    {"esor halos epoh", 0, -1, 0, 0, S::unaligned, cast_esor_halos_epoh},
    {"elent", 60, 0, 2, 0, S::earth, cast_elent},
    {"ator phio", 0, -1, 0, 0, S::earth, cast_ator_phio},
    {"vexar", 20, 0, 3, 0, S::wind, cast_vexar},
    {"mortas", 15, -1, 4, 0, S::shadow, cast_mortas},
    {"ator", 18, -1, 5, 0, S::earth, cast_ator},
}};

struct ArmourShare {
  std::string_view class_name;
  int divisor;
};
// A larger divisor means a lighter penalty: armour 20 costs a Mage 20 / 7 = 2, while a class not
// in the table pays 20 / 3 = 6.
constexpr std::array<ArmourShare, 4> caster_armour{{{"Cleric", 5}, {"Mage", 7}, {"Sorcerer", 9}, {"Archmage", 8}}};

int armour_divisor() {
  for (const ArmourShare& row : caster_armour)
    if (row.class_name == player.class_name) return row.divisor;
  return 3;
}

// Whole points only, and the heavier types need more skill for each: a skill of 16 relieves 3 in
// type 2 but 1 in type 5.
int armour_skill_relief() {
  switch (world.armour_type) {
    case 2: return player.skill_light_armour / 5;
    case 3: return player.skill_medium_armour / 8;
    case 4: return player.skill_heavy_armour / 12;
    case 5: return player.skill_massive_armour / 16;
    default: return 0;
  }
}

void set_all_words(int value) {
  for (const PowerWord& word : power_words) magic_words.*word.known = value;
}

}  // namespace

const std::array<SpellRow, 23>& spell_rows() { return rows; }

// The six seconds pass even for a phrase that matches nothing. `spoken_words` keeps the phrase
// after the cast, because the magic damage depends on it.
void cast_spell_command() {
  print("What do you want to say?\n", dye_light_red(">"));
  casting.spoken_words = platform::console().read_line();
  print(dye_light_aqua("You intone: "), casting.spoken_words, "\n");
  calendar.clock_seconds += 6;
  match_spell_phrase();
  training.weapon_training_skip = 2;
}

void match_spell_phrase() {
  // Zeroed first, so that an unknown phrase cannot earn the guild's mana return on the cost of the
  // previous cast.
  casting.spell_mana_cost = 0;
  const SpellRow* found = nullptr;
  for (const SpellRow& row : rows)
    if (row.phrase == casting.spoken_words) {
      found = &row;
      break;
    }
  if (found != nullptr) found->cast(*found);
  else print("That is not a word of power or magic spell.\n");
  // Runs after a refused cast too: a hook that set its cost before refusing still earns the
  // return.
  mages_guild_mana_return();
}

// Adds to the difficulty `casting_roll` has already set, and needs the base stored as the floor. A
// Mage with armour 7, light armour skill 99 and base 4 comes to 4 + 1 - 19 = -14, which is lifted
// back to 4.
void armour_spell_penalty() {
  training.spell_difficulty += player.armour / armour_divisor();
  training.spell_difficulty -= armour_skill_relief();
  if (training.spell_difficulty < casting.spell_base_difficulty)
    training.spell_difficulty = casting.spell_base_difficulty;
}

// Answers 1 when the spell holds and 2 when it fizzles; a roll equal to the difficulty holds. The
// half cost rounds down, so a cost of 15 loses 7.
int spell_fizzle_text() {
  if (casting.spell_roll >= training.spell_difficulty) return 1;
  print("You feel the energy start to form, and then it fades and nothing happens.\n");
  player.mana -= casting.spell_mana_cost / 2;
  spell_failed();
  return 2;
}

// A third of a cost below 3 would be 0, hence the limit. A cost of 8 gives back 2.
void mages_guild_mana_return() {
  if (world.location != "town of tenate - mages guild spellcasting room" || casting.spell_mana_cost <= 2) return;
  player.mana += casting.spell_mana_cost / 3;
  print(dye_light_purple("You feel some of your mana return to you.\n"));
}

void power_command() {
  for (const PowerWord& word : power_words)
    if (magic_words.*word.known == 2) print(dye_light_yellow(std::string(word.word) + " learned\n"));
}

// The word tests accept 2 alone, so writing 1 makes a word unknown again.
void gm_all_words_on() { set_all_words(2); }
void gm_all_words_off() { set_all_words(1); }

void cancel_shield() {
  if (player.shields > 0) {
    print("You utter the words of power and the magical shield around you dissipates.\n");
    player.shields = 0;
  } else {
    print("You do not have an active shield.\n");
  }
}

void reset_epoh_capimao_day() { casting.epoh_used_today = 1; }
