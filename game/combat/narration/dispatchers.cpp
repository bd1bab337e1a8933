// The hit dispatchers of the early families and the undead, and the choice of a family's dispatcher for a hit.
#include "combat/narration/dispatchers.h"

#include <array>

#include "combat/attack.h"
#include "combat/narration/hit_routes.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"
#include "text/coloured_text.h"
#include "world/globals.h"

namespace {

// The device on btc troll 1c's chest heals any troll brought near death while he stands here, once.
void troll_chest_device() {
  // The device acts in band 5 alone, so a troll in any other band leaves here before the creature
  // lookup.
  if (current_band(record_of(CreatureFamily::troll)) != 5) return;
  const CreatureRecord* btc = find_creature("btc troll 1c");
  // The null test comes first because the room is read through the pointer. A nonzero flag blocks
  // every later heal.
  if (!btc || btc->room != world.location || narration.troll_device_heal_used != 0) return;
  print(dye_light_green("The device on its chest glows and you are sure some of its wounds have just healed.\n"));
  // The ten points go to the family's current troll record; btc was looked up for its room alone.
  family_records(CreatureFamily::troll).current.health += 10;
  // The melee route and the blaster function both reach this flag, so whichever heals first uses
  // the device up for the other.
  narration.troll_device_heal_used = 1;
}

// The opening has to be printed first: the goblin cells, for instance, start with " across its
// flank" or ", flames graze", which only read as the rest of a sentence already begun.
void early_family_hit(CreatureFamily family, const HitRoutes& routes) {
  print_hit_opening(family_records(family).current_name);
  run_route(routes, hit_route(ShotRule::early_families));
}

// clang-format off
constexpr HitRoutes rat_routes{magic_attack_fire_messages, magic_attack_wind_messages,  magic_attack_holy_messages,
                               magic_attack_shadow_messages, rat_2_blaster_attack,      arrow_attack_messages,
                               quarrel_attack_messages,      [] { narrate(rat_melee); }};
// The slots are filled by position: fire, wind, holy, shadow, blaster, arrow, quarrel, melee. The
// named entries share one signature, so two swapped ones would still compile and tell the wrong
// attack.
constexpr HitRoutes goblin_routes{magic_attack_fire_messages_goblins,   magic_attack_wind_messages_goblins,
                                  magic_attack_holy_messages_goblins,   magic_attack_shadow_messages_goblins,
                                  goblin_2_blaster_attack,              arrow_attack_messages_goblins,
                                  quarrel_attack_messages_goblins,      [] { narrate(goblin_melee); }};
constexpr HitRoutes ork_routes{magic_attack_fire_messages_orks, magic_attack_wind_messages_orks,
                               magic_attack_holy_messages_orks, magic_attack_shadow_messages_orks,
                               ork_2_blaster_attack,            arrow_attack_messages_orks,
                               quarrel_attack_messages_orks,    [] { narrate(ork_melee); }};
constexpr HitRoutes troll_routes{magic_attack_fire_messages_trolls, magic_attack_wind_messages_trolls,
                                 magic_attack_holy_messages_trolls, magic_attack_shadow_messages_trolls,
                                 troll_2_blaster_attack,            arrow_attack_messages_trolls,
                                 quarrel_attack_messages_trolls,    [] {
                                   // The blow is told before the device is tried, so the glow
                                   // message appears after the wound text.
                                   narrate(troll_melee);
                                   troll_chest_device();
                                 }};
// No bow or crossbow texts for him: those shots are told from his melee table.
constexpr HitRoutes corvin_slate_routes{.fire = magic_attack_fire_messages_corvin,
                                        .wind = magic_attack_wind_messages_corvin,
                                        .holy = magic_attack_holy_messages_corvin,
                                        .shadow = magic_attack_shadow_messages_corvin,
                                        .blaster = corvin_slate_2_blaster_attack,
                                        .melee = [] { narrate(corvin_slate_melee); }};

// Melee and blaster are named functions here, and the blaster one also serves the insubstantial
// set below.
constexpr HitRoutes corporeal_undead_routes{magic_attack_fire_messages_undead, magic_attack_wind_messages_undead,
                                            magic_attack_holy_messages_undead, magic_attack_shadow_messages_undead,
                                            undead_blaster_blow,               arrow_attack_messages_undead,
                                            quarrel_attack_messages_undead,    undead_melee_blow};
// A blaster shot at a shadow or a spectre is told with the corporeal blaster texts.
constexpr HitRoutes insubstantial_undead_routes{insubstantial_undead_fire_attack,  insubstantial_undead_wind_attack,
                                                insubstantial_undead_holy_attack,  insubstantial_undead_shadow_attack,
                                                undead_blaster_blow,               insubstantial_undead_arrow_attack,
                                                insubstantial_undead_quarrel_attack,
                                                insubstantial_undead_fight_attack_mode1};
// clang-format on

// By family, in the families' order.
constexpr std::array<void (*)(), creature_family_count> family_dispatchers{
    rat_2_fight_attack_mode1,        goblin_2_fight_attack_mode1,   ork_2_fight_attack_mode1,
    troll_2_fight_attack_mode1,      undead_2_fight_attack_mode1,   corvin_slate_2_fight_attack_mode1,
    cultist_2_fight_attack_mode1_a,  mbeast_2_fight_attack_mode1_a, demon_2_fight_attack_mode1_a,
    humanoid_2_fight_attack_mode1_a, manimal_2_fight_attack_mode1_a};

}  // namespace

void troll_2_blaster_attack() {
  narrate(troll_blaster);
  troll_chest_device();
}

void rat_2_fight_attack_mode1() { early_family_hit(CreatureFamily::rat, rat_routes); }
void goblin_2_fight_attack_mode1() { early_family_hit(CreatureFamily::goblin, goblin_routes); }
void ork_2_fight_attack_mode1() { early_family_hit(CreatureFamily::ork, ork_routes); }
void troll_2_fight_attack_mode1() { early_family_hit(CreatureFamily::troll, troll_routes); }

// The name and the "You hit " lead are passed as literals instead of being read from the family's
// record. The arrow and quarrel slots, left out of his designated initialisers, keep their
// defaults.
void corvin_slate_2_fight_attack_mode1() {
  print_hit_opening("Corvin Slate", "You hit ");
  run_route(corvin_slate_routes, hit_route(ShotRule::early_families));
}

// Sets the flag to 2 if at least one shadow or spectre is engaged, otherwise to 1. With two
// shadows idle and one spectre engaged, the result is 2.
void insubstantial_undead_check() {
  bool engaged = false;
  for (std::string_view kind : {"shadow", "spectre"})
    for (const CreatureRecord& r : kind_instances(kind))
      if (r.engaged == "yes") engaged = true;
  // Written on both outcomes, so a 2 from an earlier fight can't linger.
  narration.insubstantial_undead_flag = engaged ? 2 : 1;
}

// The check must run before the routes are chosen, because the choice reads the flag it has just
// set.
void undead_2_fight_attack_mode1() {
  insubstantial_undead_check();
  dispatch_later_family_hit(CreatureFamily::undead, narration.insubstantial_undead_flag == 2
                                                        ? insubstantial_undead_routes
                                                        : corporeal_undead_routes);
}

// The enum value is the index, so goblin, second in the table, needs the value 1. The index isn't
// range checked, and a family added without an entry would leave a null pointer at the end of the
// array.
void hit_description(CreatureFamily family) { family_dispatchers[static_cast<std::size_t>(family)](); }
