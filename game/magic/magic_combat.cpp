// The magic of a fight: the magic attack roll, the damage by phrase, Eliyent's blessing, the families' resistances,
// the clearing after a hit, the element moves and the end of the might.
#include <array>
#include <string>

#include "character/sword_dances.h"
#include "combat/fight_state.h"
#include "magic/casting.h"
#include "magic/casting_steps.h"
#include "magic/magic.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/attribute_bonus.h"
#include "world/creatures.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/people.h"
#include "world/player.h"

namespace {

using P = PlayerRecord;

// Works out a spell's effect on a fight from the phrase in casting.spoken_words. The roll is built
// first, then magic_damage() picks a formula by phrase and writes combat_rolls.damage_dealt, and
// apply_magic_resistances() adjusts that value by the school used. The resistances have to follow
// the damage, which would otherwise overwrite them. clear_magic_attack() belongs at the end,
// because it wipes the phrase and school that the earlier steps read.
bool fighting(CreatureFamily family) { return family_records(family).current.engaged == "yes"; }

// The whole part of `tenths` / 10 of a skill.
int share(int P::*skill, int tenths) { return player.*skill * tenths / 10; }

struct RollShare {
  std::string_view phrase;
  int P::*skill;
  int tenths;
};

// These tenths count for the attack roll alone. The damage functions hold their own, so "myr
// fulmen" uses 3 tenths of holy here and 4 there. A skill of 25 at 3 tenths gives 7.
constexpr std::array<RollShare, 8> roll_shares{{
    {"ignis", &P::skill_fire, 3},
    {"ignis fulmen", &P::skill_fire, 4},
    {"myr fulmen", &P::skill_holy, 3},
    {"ator fulmen", &P::skill_earth, 3},
    {"tasin rosal", &P::skill_shadow, 3},
    {"tasin lardyk", &P::skill_holy, 3},
    {"sircas lardyk", &P::skill_holy, 3},
    {"mortas", &P::skill_shadow, 5},
}};

int mage_rank_for_mages() { return player.class_name == "Mage" ? mage_rank() : 0; }
// Gives 0 to sides - 1, which is why the formulas add a base: 1 + d(3) is 1 to 3.
int d(int sides) { return platform::rand() % sides; }

// With a die of 2, fire skill 20 and an intelligence bonus of 1 this is 1 + 2 + 6 + 1 = 10, or 12
// if ignis was studied today.
int ignis_damage() {
  int damage = 1 + d(3) + share(&P::skill_fire, 3) + player.int_bonus;
  if (world.gm_mode == 1) print(dye_purple("magic dmg = "), damage, "\n");
  if (spell_study.ignis_studied_today == 2) damage += 2;
  return damage;
}

int ignis_fulmen_damage() {
  return 3 + d(6) + share(&P::skill_fire, 3) + 2 * player.int_bonus + (spell_study.fulmen_studied_today == 2 ? 3 : 0);
}

int myr_fulmen_damage() {
  return 3 + d(5) + share(&P::skill_holy, 4) + 2 * player.int_bonus + (fighting_undead() ? 3 : 0);
}

int ator_fulmen_damage() { return 5 + d(5) + 2 * player.int_bonus + share(&P::skill_earth, 3); }

// Shared by both draining spells; the caller passes shadow for rosal and holy for lardyk.
int tasin_damage(int P::*skill) {
  return 2 + d(8) + share(skill, 3) + player.int_bonus + (spell_study.tasin_studied_today == 2 ? 2 : 0);
}

int sircas_lardyk_damage() {
  return 10 + d(10) + share(&P::skill_spirit, 4) + player.int_bonus + (spell_study.sircas_studied_today == 2 ? 3 : 0) +
         mage_rank_for_mages();
}

int mortas_damage() {
  const int damage = 3 + d(7) + share(&P::skill_shadow, 5) + player.int_bonus + mage_rank_for_mages();
  print("Your death touch spell washes over your foe, and you feel the life drain from them.\n");
  // The prepared spell is spent by this hit. Until it is 2 again, phrase_damage() returns -1 for
  // "mortas".
  spell_mortas.spell_active = 1;
  return damage;
}

void wasted_drain() {
  print("The energy blasts your foe, washing over them, and doing nothing.\n");
  combat_rolls.damage_dealt = 0;
}

// -1: the phrase leaves the damage as it was.
int phrase_damage(bool& wasted) {
  const std::string& phrase = casting.spoken_words;
  wasted = false;
  if (phrase == "ignis") return ignis_damage();
  if (phrase == "ignis fulmen") return ignis_fulmen_damage();
  if (phrase == "myr fulmen") return myr_fulmen_damage();
  if (phrase == "ator fulmen") return ator_fulmen_damage();
  if (phrase == "tasin rosal" || phrase == "tasin lardyk") {
    const bool rosal = phrase == "tasin rosal";
    // Rosal works on undead only and lardyk on everything else. The two flags differ exactly when
    // the spell meets the wrong kind of foe.
    if (rosal != fighting_undead()) {
      wasted = true;
      // The 0 is not used as damage, since the caller tests `wasted` first.
      return 0;
    }
    return tasin_damage(rosal ? &P::skill_shadow : &P::skill_holy);
  }
  if (phrase == "sircas lardyk") return sircas_lardyk_damage();
  if (phrase == "mortas" && spell_mortas.spell_active == 2) return mortas_damage();
  return -1;
}

void drain_into_caster() {
  // Four tenths in whole numbers, taken after Eliyent's blessing has been added: 17 damage gives
  // back 6.
  const int back = casting.magic_damage_value * 4 / 10;
  if (casting.spoken_words == "tasin rosal") {
    player.mana += back;
    print("The energy blasts your foe and you feel some of your mana restoring \nwhile its essence drains into you.\n");
  } else if (casting.spoken_words == "tasin lardyk") {
    player.health += back;
    print("The energy blasts your foe and you feel some of their health being drained to you.\n");
  }
}

struct Resistance {
  CreatureFamily family;
  std::string_view school;
  int change;
};

// The change is added to the damage, so a positive number means the family suffers more. A fire
// hit of 10 on a troll becomes 13, a shadow hit of 10 on undead becomes 7.
constexpr std::array<Resistance, 8> resistances{{
    {CreatureFamily::rat, "fire", 1},
    {CreatureFamily::troll, "fire", 3},
    {CreatureFamily::undead, "fire", -1},
    {CreatureFamily::undead, "holy", 3},
    {CreatureFamily::undead, "shadow", -3},
    {CreatureFamily::demon, "holy", 3},
    {CreatureFamily::demon, "shadow", -3},
    {CreatureFamily::demon, "fire", -4},
}};

// Indexed by the value of School, so the order has to follow that enum. The empty last entry makes
// magic_move() do nothing.
constexpr std::array<std::string_view, 7> move_words{
    "fire magic", "earth magic", "wind magic", "holy magic", "shadow magic", "spirit magic", ""};

}  // namespace

bool fighting_undead() { return fighting(CreatureFamily::undead); }

void magic_attack_roll_calc() {
  casting.magic_attack_roll = platform::rand() % 8;
  // Refreshes player.int_bonus, which the next line adds to the roll.
  update_intelligence_bonus();
  casting.magic_attack_roll += casting.magic_roll_bonus + player.int_bonus;
  // At most one row matches. With a die of 5, a roll bonus of 2, an intelligence bonus of 1 and
  // "ignis" at fire skill 20, the roll is 5 + 3 + 6 = 14.
  for (const RollShare& row : roll_shares)
    if (row.phrase == casting.spoken_words) casting.magic_attack_roll += share(row.skill, row.tenths);
  if (player.class_name == "Mage") casting.magic_attack_roll += mage_rank();
  // The bonus serves one roll and must not carry over to the next spell.
  casting.magic_roll_bonus = 0;
}

void magic_damage() {
  bool wasted = false;
  const int damage = phrase_damage(wasted);
  if (wasted) {
    wasted_drain();
    // Leaves before Eliyent's blessing, so a wasted drain does not use up one of its charges.
    return;
  }
  // Stored before the blessing, which adds to this field, and copied to damage_dealt only
  // afterwards. With 12 damage and a devotion of 30 the hit becomes 12 + 5 = 17.
  if (damage >= 0) casting.magic_damage_value = damage;
  eliyent_prayer_magic_bonus();
  if (damage >= 0) {
    combat_rolls.damage_dealt = casting.magic_damage_value;
    drain_into_caster();
  }
  if (world.gm_mode == 1) print(dye_purple("magic damage = "), combat_rolls.damage_dealt, "\n");
}

void eliyent_prayer_magic_bonus() {
  if (god_eliyent.blessing_uses <= 0) return;
  casting.magic_damage_value += god_eliyent.devotion / 6;
  print("Your prayer to Eliyent blesses your magic damage.\n");
  god_eliyent.blessing_uses -= 1;
  if (world.gm_mode == 1) print("prayer bonus applied.\n");
}

void apply_magic_resistances() {
  for (const Resistance& row : resistances)
    if (fighting(row.family) && fight_state.school_of_magic == row.school) combat_rolls.damage_dealt += row.change;
  if (world.gm_mode == 1) print("resistances applied.\n");
}

// The resting words match no phrase or school in the tables above, so a later step finds no spell
// to work with.
void clear_magic_attack() {
  fight_state.school_of_magic = "none";
  casting.spoken_words = "nothing";
  casting.magic_attack = 1;
}

void elent_fades() {
  // Does nothing when no might is running, so repeated calls print the message once.
  if (casting.elent_might_active != 2) return;
  print(dye_grey("Your elent spell of might fades.\n"));
  casting.elent_might_active = 1;
  casting.elent_might_damage = 0;
  if (world.gm_mode == 1) print("spell effects cancelled.\n");
}

void magic_move(School school) {
  const std::string_view word = move_words[static_cast<std::size_t>(school)];
  if (word.empty()) return;
  fight_state.current_move = std::string(word);
  check_sword_dances();
  record_combat_move();
  // A spell leaves the balance at no less than 0: -3 becomes 0, while 4 stays.
  if (combat_rolls.balance < 0) combat_rolls.balance = 0;
  fight_state.move_1_turn_before = std::string(word);
  if (world.gm_mode == 1)
    print("sword dance applied.\n", "3 turns before = ", fight_state.move_3_turns_before,
          " -- 2 turns before = ", fight_state.move_2_turns_before,
          " -- 1 turn before = ", fight_state.move_1_turn_before, "\n");
}
