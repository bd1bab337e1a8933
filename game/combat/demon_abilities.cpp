// The demons' own steps: the auras of fire and shadow, the casters' bolts and the portals that call fiends and knights.
#include <algorithm>
#include <array>

#include "combat/abilities.h"
#include "combat/combat_actions.h"
#include "combat/fight.h"
#include "combat/fight_state.h"
#include "combat/kind_hooks.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using F = CreatureFamily;

// Runs the demons' own steps within their turns and adjusts the damage of two kinds. Each exported
// step function applies an aura first and then, for the three casters, rolls for a bolt or a
// portal. The step functions return 1, so run_slot carries on with the ordinary turn. A summons
// reports through fight_state, where enemy_attack_turn later reads monster_special_done. The
// constants are kind indexes and match the row order in demon_kinds.cpp.
constexpr int fiend = 3;
constexpr int inferno_mage = 6;
constexpr int demon_knight = 7;
constexpr int abyss_sorcerer = 8;
constexpr int demon_noble = 9;

struct Aura {
  int kind_index;
  int fire;
  int shadow;  // 0: a fire aura alone
};
// Kinds 0 and 1 have no row and so no aura. With zero resistances the fiend's {3, 1, 0} costs 1
// health and the demon noble's {9, 6, 3} costs 6 + 3 = 9.
constexpr std::array<Aura, 8> auras{
    {{2, 1, 0}, {3, 1, 0}, {4, 2, 0}, {5, 2, 0}, {6, 3, 0}, {7, 5, 0}, {8, 3, 1}, {9, 6, 3}}};

// Pointers to members let each bolt row name the resistance that belongs to it.
constexpr auto fire = &PlayerRecord::fire_resistance;
constexpr auto shadow = &PlayerRecord::shadow_resistance;
// clang-format off
constexpr BoltRow inferno_fire_bolt{10, 3, 7, fire, "The inferno mage hurls a fire bolt at you from its staff, dealing ",
                                    "inferno mage fire bolt spell_save = "};
constexpr BoltRow inferno_shadow_bolt{
    6, 5, 7, shadow, "The inferno mage raises a clawed hand and hurls a swirling black shadow bolt at you, dealing ",
    "inferno mage shadow bolt spell_save = "};
constexpr BoltRow abyss_fire_bolt{12, 5, 9, fire, "The abyss sorcerer hurls a fire bolt at you from its staff, dealing ",
                                  "abyss sorcerer fire bolt spell_save = "};
constexpr BoltRow abyss_shadow_bolt{
    8, 7, 9, shadow, "The abyss sorcerer raises a clawed hand and hurls a swirling black shadow bolt at you, dealing ",
    "abyss sorcerer shadow bolt spell_save = "};
constexpr BoltRow noble_hell_bolt{
    12, 6, 7, fire, "The demon noble hurls a black and red hell bolt at you from its open hand, dealing ",
    "demon noble hell bolt spell_save = "};
constexpr BoltRow noble_shadow_bolt{
    8, 8, 7, shadow, "The demon noble raises a clawed hand and hurls a swirling black shadow bolt at you, dealing ",
    "demon noble shadow bolt spell_save = "};
// clang-format on

void apply_aura(const Aura& a) {
  print(dye_light_red("The demons aura surrounds it!\n"));
  int fire_part = a.fire - player.fire_resistance;
  if (a.shadow == 0) {
    // Only a negative remainder counts as resisted. A demon knight's 5 against resistance 6 gives
    // -1 and the resist line; against 5 it gives 0, which costs nothing but still prints the
    // damage line.
    if (fire_part < 0) {
      print(dye_light_blue("You resist all the damage.\n"));
      return;
    }
    // apply_aura_fire_damage takes no argument and reads this field, so it has to be set before
    // the call.
    fight_state.aura_fire_damage = fire_part;
    apply_aura_fire_damage();
    print(dye_light_red("Its aura of fire damages you!\n"));
    return;
  }
  int shadow_part = a.shadow - player.shadow_resistance;
  // Each part is raised to zero separately, so surplus resistance to one cannot offset the other.
  // A noble against 7 fire and 0 shadow resistance gives -1, raised to 0, plus 3: the player loses
  // 3.
  if (fire_part < 0) {
    fire_part = 0;
    print(dye_light_blue("You resist all fire damage.\n"));
  }
  if (shadow_part < 0) {
    shadow_part = 0;
    print(dye_light_blue("You resist all shadow damage.\n"));
  }
  // When both parts are exactly 0, no resist line has been printed and the aura ends after its
  // opening line.
  if (fire_part <= 0 && shadow_part <= 0) return;
  player.health -= fire_part + shadow_part;
  print(dye_light_red("Its aura of fire and shadow damages you!\n"));
}

// Returns at the first matching row, so a call applies at most one aura, and lower kind indexes
// are tried first.
void demon_auras() {
  for (const Aura& a : auras)
    if (acting_caster(F::demon, a.kind_index, 0, 2)) return apply_aura(a);
}

bool out_of_charges(int kind_index) {
  return acting_caster(F::demon, kind_index, [](const CreatureRecord& r) { return r.spell_charges <= 0; }) != nullptr;
}

void no_spell() {
  if (world.gm_mode == 1) print(dye_red_on_blue("NO SPELL WAS CAST"), "\n");
}

// The result runs from 0 to die - 1. With a die of 4, the inferno mage casts on 1 and 2 and casts
// nothing on 0 and 3.
int spell_roll(int die) {
  const int roll = platform::rand() % die;
  if (world.gm_mode == 1) print(dye_red_on_blue("rolln for SPELL CAST = "), dye_red_on_blue_int(roll), "\n");
  return roll;
}

bool here(const CreatureRecord& r) { return r.room == world.location; }

void call(CreatureRecord& r, std::string_view line) {
  print(dye_light_red(line));
  r.room = world.location;
  // 20 clears the readiness of 10 that enemy_turn_pass asks for, so the newcomer does not have to
  // build it up.
  r.readiness = 20;
  fight_state.monster_spell_cast = 2;
}

void inferno_mage_spells() {
  // A hidden player stops this mage before any roll is made, unlike the sorcerer and the noble,
  // who still roll and may open a portal.
  if (world.hidden == 2 || out_of_charges(inferno_mage)) return;
  const int roll = spell_roll(4);
  if (roll == 1) creature_bolt(inferno_shadow_bolt, F::demon, inferno_mage);
  else if (roll == 2) creature_bolt(inferno_fire_bolt, F::demon, inferno_mage);
  else no_spell();
}

void abyss_sorcerer_spells() {
  if (world.gm_mode == 1)
    print(dye_aqua("ABYSS SORCERER 1a CASTING - SPELL CHARGES (before cast) = "),
          dye_aqua_int(kind_pool(F::demon, abyss_sorcerer)[0].spell_charges), "\n");
  if (out_of_charges(abyss_sorcerer)) return;
  const auto fiends = kind_pool(F::demon, fiend);
  // Rolls 3 to 5 call a fiend. If every fiend is already in the room the loop rolls again, until a
  // bolt or no spell comes up.
  for (;;) {
    const int roll = spell_roll(7);
    if ((roll == 1 || roll == 2) && world.hidden == 2) return no_spell();
    if (roll == 1) return creature_bolt(abyss_shadow_bolt, F::demon, abyss_sorcerer);
    if (roll == 2) return creature_bolt(abyss_fire_bolt, F::demon, abyss_sorcerer);
    if (roll < 3 || roll > 5) return no_spell();
    const auto free = std::find_if(fiends.begin(), fiends.end(), [](const CreatureRecord& r) { return !here(r); });
    if (free == fiends.end()) continue;
    if (world.gm_mode == 1) print(dye_blue("ABYSS SUMMON = "), dye_blue_int(roll), "\n");
    call(*free, "A fiery red portal appears and a demonic fiend claws its way through!\n");
    spend_charges(F::demon, abyss_sorcerer, 1);
    // The value 2 makes enemy_attack_turn leave before the attack roll when the family has
    // special_exit, so the portal takes the place of the strike.
    fight_state.monster_special_done = 2;
    return;
  }
}

void demon_noble_spells() {
  if (world.gm_mode == 1)
    print(dye_aqua("demon noble 1a CASTING - SPELL CHARGES (before cast) = "),
          dye_aqua_int(kind_pool(F::demon, demon_noble)[0].spell_charges), "\n");
  if (out_of_charges(demon_noble)) return;
  // Only the first two knights can be called, and first(2) requires the pool to hold at least two.
  const auto knights = kind_pool(F::demon, demon_knight).first(2);
  for (;;) {
    const int roll = spell_roll(6);
    if ((roll == 1 || roll == 2) && world.hidden == 2) return no_spell();
    if (roll == 1) return creature_bolt(noble_shadow_bolt, F::demon, demon_noble);
    if (roll == 2) return creature_bolt(noble_hell_bolt, F::demon, demon_noble);
    if (roll != 3 && roll != 4) return no_spell();
    const auto free = std::find_if(knights.begin(), knights.end(), [](const CreatureRecord& r) { return !here(r); });
    if (free == knights.end()) continue;
    // A free knight and a roll of 3 or 4 are not enough: three of the four results here still
    // fail, so at most 2/6 * 1/4 = 1/12 of first rolls bring a knight.
    if (platform::rand() % 4 != 0 || !acting_caster(F::demon, demon_noble, 2)) return no_spell();
    call(*free, "A black portal rimmed with fire appears and a demon knight strides through!\n");
    spend_charges(F::demon, demon_noble, 2);
    return;
  }
}

}  // namespace

void apply_aura_fire_damage() { player.health -= fight_state.aura_fire_damage; }

int demon_aura_steps() {
  demon_auras();
  return 1;
}

int inferno_mage_steps() {
  // The aura stays outside the spell function, whose early returns for hiding or spent charges
  // would otherwise skip it.
  demon_auras();
  inferno_mage_spells();
  return 1;
}

int abyss_sorcerer_steps() {
  demon_auras();
  abyss_sorcerer_spells();
  return 1;
}

int demon_noble_steps() {
  demon_auras();
  demon_noble_spells();
  return 1;
}

// The mage stores 0 to 2 and the knight 2 to 7. For other demons the field keeps its value.
void demon_extra_damage() {
  if (acting_caster(F::demon, inferno_mage)) fight_state.monster_extra_damage = platform::rand() % 3;
  else if (acting_caster(F::demon, demon_knight)) fight_state.monster_extra_damage = 2 + platform::rand() % 6;
}

// enemy_hit runs this after armour, so the result can fall to zero or below and be reported as
// barely hurting.
void demon_ranged_melee_penalty() {
  if (acting_caster(F::demon, inferno_mage, 0, 1)) combat_rolls.player_damage_taken -= 3;
}
