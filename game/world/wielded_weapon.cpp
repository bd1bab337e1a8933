// The derived fighting values: one table of wielded weapons, one of body armour classes, searched in order.
#include "world/wielded_weapon.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/state.h"
#include "world/armour_catalogue.h"
#include "world/attribute_bonus.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"
#include "world/player.h"

namespace {

// What the hands held when standard3 last derived what follows from them; at start both are empty, as the
// player's are.
struct HandsDerivedFrom {
  std::string main_hand = "nothing";
  int main_hand_used = 0;
  std::string off_hand = "nothing";
  int off_hand_used = 0;
};

}  // namespace

BRV_STATE(HandsDerivedFrom, hands_derived_from)

namespace {

// Which attribute bonus becomes the weapon's damage; none gives 0, as for the two crossbows.
enum class DamageSource { strength, dexterity, none };

struct WieldedRow {
  std::string_view id_prefix;
  // When set, only the kind's first weapon counts as wielded; a second or third in the hand
  // matches no row and falls to the improvised values.
  bool first_only;
  // A pointer to the member lets one routine read whichever skill the row names.
  int PlayerRecord::*skill;
  DamageSource damage;
};

// The order of testing; the first row with an instance in the main hand is the wielded weapon.
constexpr std::array<WieldedRow, 26> wielded_rows{{
    {"longsword", false, &PlayerRecord::skill_one_handed_edged, DamageSource::strength},
    {"dagger", false, &PlayerRecord::skill_daggers, DamageSource::strength},
    {"rusty dagger", false, &PlayerRecord::skill_daggers, DamageSource::strength},
    {"hand axe", false, &PlayerRecord::skill_small_axe, DamageSource::strength},
    {"blaster", true, &PlayerRecord::skill_blaster, DamageSource::dexterity},
    {"heavy blaster", true, &PlayerRecord::skill_heavy_blaster, DamageSource::dexterity},
    {"electrified longsword", true, &PlayerRecord::skill_one_handed_edged, DamageSource::strength},
    {"spear", false, &PlayerRecord::skill_polearms, DamageSource::strength},
    {"shortbow", false, &PlayerRecord::skill_shortbow, DamageSource::strength},
    {"longbow", false, &PlayerRecord::skill_longbow, DamageSource::strength},
    {"light crossbow", false, &PlayerRecord::skill_light_crossbow, DamageSource::none},
    {"heavy crossbow", false, &PlayerRecord::skill_heavy_crossbow, DamageSource::none},
    {"mithril dagger", false, &PlayerRecord::skill_daggers, DamageSource::strength},
    {"elven longsword", false, &PlayerRecord::skill_one_handed_edged, DamageSource::strength},
    {"dwarven greataxe", false, &PlayerRecord::skill_large_axe, DamageSource::strength},
    {"war axe", false, &PlayerRecord::skill_large_axe, DamageSource::strength},
    {"adamantine spear", false, &PlayerRecord::skill_polearms, DamageSource::strength},
    {"quarterstaff", false, &PlayerRecord::skill_polearms, DamageSource::strength},
    {"mage staff", false, &PlayerRecord::skill_polearms, DamageSource::strength},
    {"player dagger", false, &PlayerRecord::skill_daggers, DamageSource::strength},
    {"player sword", false, &PlayerRecord::skill_one_handed_edged, DamageSource::strength},
    {"player small axe", false, &PlayerRecord::skill_small_axe, DamageSource::strength},
    {"player large axe", false, &PlayerRecord::skill_large_axe, DamageSource::strength},
    {"player polearm", false, &PlayerRecord::skill_polearms, DamageSource::strength},
    {"player mace", false, &PlayerRecord::skill_blunt, DamageSource::strength},
    {"farming tools", false, &PlayerRecord::skill_small_axe, DamageSource::strength},
}};

struct ArmourClassRow {
  std::string_view kind;
  bool first_only;
  int armour_type;
};

// Searched from the top, and the first kind found on the body decides. Kinds are matched by whole
// id, so "leather armour" does not catch the studded or elven kind.
constexpr std::array<ArmourClassRow, 13> armour_class_rows{{
    {"light body suit", true, 2},
    {"heavy body suit", true, 4},
    {"leather armour", false, 2},
    {"studded leather armour", false, 2},
    {"elven leather armour", false, 2},
    {"chainmail armour", false, 3},
    {"scale mail armour", false, 3},
    {"mithril armour", false, 3},
    {"plate mail armour", false, 4},
    {"full plate armour", false, 4},
    {"adamantine armour", false, 4},
    {"dwarven full plate armour", false, 5},
    {"dragonplate armour", false, 5},
}};

// Null when no record in the pool has the id, so callers test the result before reading it.
template <class Pool>
auto* instance(Pool& pool, std::string_view prefix, int letter) {
  return find_by_id(pool, kind_instance_id(prefix, letter));
}

// Whether one of the kind's instances (its first alone, for a first-only row) is at the place.
template <class Pool>
bool any_instance_at(Pool& pool, std::string_view prefix, bool first_only, std::string_view place) {
  // The 3 is the number of instances in a kind and has to keep step with the catalogues, or
  // further instances would go unseen.
  const int tested = first_only ? 1 : 3;
  for (int l = 0; l < tested; ++l) {
    const auto* record = instance(pool, prefix, l);
    if (record != nullptr && record->location == place) return true;
  }
  return false;
}

// The kind's first instance, when one of the row's instances is in the main hand.
const WeaponRecord* wielded(const WieldedRow& row) {
  if (!any_instance_at(weapons, row.id_prefix, row.first_only, "in main hand")) return nullptr;
  return instance(weapons, row.id_prefix, 0);
}

// Keeps a blow without a weapon from doing no harm when the strength bonus is 0 or negative: -3
// gives 1.
int at_least_one(int value) { return value < 1 ? 1 : value; }

void set_melee_moves(int jab_d, int jab_s, int slice_d, int slice_s, int chop_d, int chop_s, int thrust_d, int thrust_s,
                     int feint_d, int feint_s) {
  player.jab_damage = jab_d;
  player.jab_seconds = jab_s;
  player.slice_damage = slice_d;
  player.slice_seconds = slice_s;
  player.chop_damage = chop_d;
  player.chop_seconds = chop_s;
  player.thrust_damage = thrust_d;
  player.thrust_seconds = thrust_s;
  player.feint_damage = feint_d;
  player.feint_seconds = feint_s;
}

// Copies the values as they stand, so a later rise in the skill or a bonus shows only after
// another evaluation. The main hand takes the weapon's name, not its id. Damage is the bare bonus
// with no floor of 1, unlike the cases without a weapon.
void take_weapon_values(const WieldedRow& row, const WeaponRecord& w) {
  player.main_hand = w.name;
  player.attack = player.dex_bonus + w.attack;
  player.weapon_skill = player.*row.skill;
  player.damage = row.damage == DamageSource::strength    ? player.str_bonus
                  : row.damage == DamageSource::dexterity ? player.dex_bonus
                                                          : 0;
  set_melee_moves(w.jab_damage, w.jab_time, w.slice_damage, w.slice_time, w.chop_damage, w.chop_time, w.thrust_damage,
                  w.thrust_time, w.feint_damage, w.feint_time);
  player.ranged_damage = w.shoot_damage;
  player.ranged_seconds = w.shoot_time;
  player.weapon_weight = w.weight;
}

}  // namespace

int classify_main_hand() {
  // An empty hand shares the answer 2 with a known weapon. evaluate_wielded_weapon tells them
  // apart later, when its search finds no row.
  if (player.main_hand_used == 0) return 2;
  for (const WieldedRow& row : wielded_rows) {
    if (wielded(row) != nullptr) return 2;
  }
  return 1;
}

int evaluate_wielded_weapon() {
  // This case returns before the bonuses are brought up to date below, so it uses str_bonus as the
  // caller left it.
  if (classify_main_hand() == 1) {
    // Something that is no weapon: improvised values.
    player.attack = 1;
    player.damage = at_least_one(player.str_bonus);
    set_melee_moves(1, 1, 1, 1, 1, 1, 1, 1, 1, 1);
    player.weapon_weight = 1;
    return evaluate_shield_and_carryweight();
  }
  // Must come before the search, since take_weapon_values and the unarmed case both build on the
  // bonuses.
  update_attribute_bonuses();
  for (const WieldedRow& row : wielded_rows) {
    if (const WeaponRecord* w = wielded(row)) {
      take_weapon_values(row, *w);
      return evaluate_shield_and_carryweight();
    }
  }
  // Reached only with an empty hand and no weapon of the table in it. Chop and thrust then do 2 in
  // 3 seconds, and a feint does no damage.
  player.attack = player.dex_bonus;
  player.weapon_skill = player.skill_unarmed;
  player.damage = at_least_one(player.str_bonus);
  set_melee_moves(1, 1, 1, 1, 2, 3, 2, 3, 0, 1);
  player.weapon_weight = 1;
  return evaluate_shield_and_carryweight();
}

// The order matters: evasion reads the shield class that the first call sets.
int evaluate_shield_and_carryweight() {
  evaluate_shield_class();
  evaluate_evasion();
  // Strength 12 carries 68; each point more adds 4.
  player.carryweight = player.strength * 4 + 20;
  return 0;
}

// The off hand is matched by the shield's name, so a weapon or anything else there gives class 1,
// the same as an empty hand.
void evaluate_shield_class() {
  for (const ShieldKindRow& row : shield_kinds()) {
    if (player.off_hand == row.name) {
      world.shield_class = row.kite ? 3 : 2;
      return;
    }
  }
  world.shield_class = 1;
}

// Needs a current shield class and dexterity bonus. The divisions drop the remainder: skill 50
// with a bonus of 2 gives 18 without a shield, 10 with a plain one and 5 with a kite. Nothing
// stops the result at 0, so skill 0 and bonus 0 behind a kite give -4.
void evaluate_evasion() {
  const int e = player.skill_evasion;
  switch (world.shield_class) {
    case 2: player.evasion = e / 5 + player.dex_bonus - 2; break;
    case 3: player.evasion = e / 7 + player.dex_bonus - 4; break;
    default: player.evasion = e / 3 + player.dex_bonus; break;
  }
}

// The other routines here do not call this, so whoever changes the body armour must.
int evaluate_worn_armour_class() {
  for (const ArmourClassRow& row : armour_class_rows) {
    if (any_instance_at(armour_pieces, row.kind, row.first_only, "on body")) {
      world.armour_type = row.armour_type;
      return 0;
    }
  }
  // Class 1 is for a bare body only. With something worn there that no row knows, the class stays
  // what it was.
  if (player.worn_body1 == "nothing") world.armour_type = 1;
  return 0;
}

// Has to be set before the first standard3, which calls it without a test for null.
void (*refresh_after_hands_change)() = nullptr;

void derive_fighting_values() {
  // evaluate_wielded_weapon does not refresh the bonuses when the hand holds something that is no
  // weapon, so without this call a changed strength would not reach the improvised damage.
  update_attribute_bonuses();
  evaluate_wielded_weapon();
}

// The hook runs after the evaluation so that it sees the new values.
void standard3() {
  evaluate_wielded_weapon();
  refresh_after_hands_change();
  // Taken after the values, which may rename the main hand after its weapon.
  hands_derived_from = {player.main_hand, player.main_hand_used, player.off_hand, player.off_hand_used};
}

// Compares the hands alone, so a changed attribute goes unnoticed here and needs
// derive_fighting_values.
bool values_follow_hands() {
  const HandsDerivedFrom& h = hands_derived_from;
  return h.main_hand == player.main_hand && h.main_hand_used == player.main_hand_used &&
         h.off_hand == player.off_hand && h.off_hand_used == player.off_hand_used;
}

// A second call with the hands unchanged does nothing, which makes it cheap to run on every turn.
void refresh_if_hands_changed() {
  if (!values_follow_hands()) standard3();
}
