// The later families' hit narration: each table's named routine and the dispatcher that picks one by the attack.
#include "combat/narration/dispatchers.h"
#include "combat/narration/hit_routes.h"
#include "combat/narration/later_family_routines.h"
#include "combat/narration/narration_tables.h"
#include "text/coloured_text.h"

// Prints the words that follow a hit's opening, with one routine per narration table, and gathers
// a family's routines for the dispatcher. Control enters at one of the five
// `_fight_attack_mode1_a` functions at the bottom, which hands `dispatch_later_family_hit` its
// family and its `HitRoutes`; the dispatcher then calls back into one of the routines. These take
// no arguments and return nothing: the table is fixed by which routine is called, and the
// creature's condition comes from the record the table names. The humanoids' arrow routine alone
// does more than hand its table to `narrate`.
void cultist_2_blaster_attack() { narrate(cultist_blaster); }
void arrow_attack_messages_cultists() { narrate(cultist_arrow); }
void quarrel_attack_messages_cultists() { narrate(cultist_quarrel); }
void magic_attack_fire_messages_cultists() { narrate(cultist_fire); }
void magic_attack_wind_messages_cultists() { narrate(cultist_wind); }
void magic_attack_holy_messages_cultists() { narrate(cultist_holy); }
void magic_attack_shadow_messages_cultists() { narrate(cultist_shadow); }
// The table passed on brings its own record along with its texts, and the wound's band is read
// from that record. Naming another family's table would therefore change both the wording and the
// creature whose health is judged.
void mbeast_2_blaster_attack() { narrate(mbeast_blaster); }
void arrow_attack_messages_mbeasts() { narrate(mbeast_arrow); }
void quarrel_attack_messages_mbeasts() { narrate(mbeast_quarrel); }
void magic_attack_fire_messages_mbeasts() { narrate(mbeast_fire); }
void magic_attack_wind_messages_mbeasts() { narrate(mbeast_wind); }
void magic_attack_holy_messages_mbeasts() { narrate(mbeast_holy); }
void magic_attack_shadow_messages_mbeasts() { narrate(mbeast_shadow); }
void demon_2_blaster_attack() { narrate(demon_blaster); }
void arrow_attack_messages_demons() { narrate(demon_arrow); }
void quarrel_attack_messages_demons() { narrate(demon_quarrel); }
void magic_attack_fire_messages_demons() { narrate(demon_fire); }
void magic_attack_wind_messages_demons() { narrate(demon_wind); }
void magic_attack_holy_messages_demons() { narrate(demon_holy); }
void magic_attack_shadow_messages_demons() { narrate(demon_shadow); }
// The humanoids have no arrow routine in this run of one-liners, because theirs must look at the
// drawn variant before it prints; it is written out below.
void humanoid_2_blaster_attack() { narrate(humanoid_blaster); }
void quarrel_attack_messages_humanoids() { narrate(humanoid_quarrel); }
void magic_attack_fire_messages_humanoids() { narrate(humanoid_fire); }
void magic_attack_wind_messages_humanoids() { narrate(humanoid_wind); }
void magic_attack_holy_messages_humanoids() { narrate(humanoid_holy); }
void magic_attack_shadow_messages_humanoids() { narrate(humanoid_shadow); }
void manimal_2_blaster_attack() { narrate(manimal_blaster); }
void arrow_attack_messages_manimals() { narrate(manimal_arrow); }
void quarrel_attack_messages_manimals() { narrate(manimal_quarrel); }
void magic_attack_fire_messages_manimals() { narrate(manimal_fire); }
void magic_attack_wind_messages_manimals() { narrate(manimal_wind); }
void magic_attack_holy_messages_manimals() { narrate(manimal_holy); }
void magic_attack_shadow_messages_manimals() { narrate(manimal_shadow); }

// The texts of variants 6 and 7 open a sentence of their own, so the opening is closed before them.
void arrow_attack_messages_humanoids() {
  // The draw is made once and kept, since the same number decides both the full stop and the row
  // of the table. A second draw could put a stop before a text that begins with a comma.
  const int variant = draw_variant(humanoid_arrow);
  // With variant 6 the bandit's line reads "You hit the bandit. The arrow punches through the
  // heart"; with variant 5 nothing is printed here, as the text brings its own ", ".
  if (variant >= 6) print(". ");
  // The band comes from the health in the table's record at this moment, so the record must
  // already hold the creature that was hit.
  print_cell(humanoid_arrow.cell(variant, current_band(humanoid_arrow.record)));
}

namespace {

// The routes hold plain functions without arguments, so even a table that needs only `narrate`
// gets a wrapper. These five serve the routes below and nothing outside this file can call them by
// name.
void cultist_melee_blow() { narrate(cultist_melee); }
void mbeast_melee_blow() { narrate(mbeast_melee); }
void demon_melee_blow() { narrate(demon_melee); }
void humanoid_melee_blow() { narrate(humanoid_melee); }
void manimal_melee_blow() { narrate(manimal_melee); }

// Designated initialisers must follow the order in which `HitRoutes` declares its fields. The
// routines share one signature, so a fire routine placed under `.wind` would still compile; the
// dispatch test catches such a swap by comparing the printed text with the table of the expected
// route.
constexpr HitRoutes cultist_routes{.fire = magic_attack_fire_messages_cultists,
                                   .wind = magic_attack_wind_messages_cultists,
                                   .holy = magic_attack_holy_messages_cultists,
                                   .shadow = magic_attack_shadow_messages_cultists,
                                   .blaster = cultist_2_blaster_attack,
                                   .arrow = arrow_attack_messages_cultists,
                                   .quarrel = quarrel_attack_messages_cultists,
                                   .melee = cultist_melee_blow};
constexpr HitRoutes mbeast_routes{.fire = magic_attack_fire_messages_mbeasts,
                                  .wind = magic_attack_wind_messages_mbeasts,
                                  .holy = magic_attack_holy_messages_mbeasts,
                                  .shadow = magic_attack_shadow_messages_mbeasts,
                                  .blaster = mbeast_2_blaster_attack,
                                  .arrow = arrow_attack_messages_mbeasts,
                                  .quarrel = quarrel_attack_messages_mbeasts,
                                  .melee = mbeast_melee_blow};
constexpr HitRoutes demon_routes{.fire = magic_attack_fire_messages_demons,
                                 .wind = magic_attack_wind_messages_demons,
                                 .holy = magic_attack_holy_messages_demons,
                                 .shadow = magic_attack_shadow_messages_demons,
                                 .blaster = demon_2_blaster_attack,
                                 .arrow = arrow_attack_messages_demons,
                                 .quarrel = quarrel_attack_messages_demons,
                                 .melee = demon_melee_blow};
// The `.arrow` entry leads to the routine that may print a full stop first. Pointing it at a bare
// `narrate(humanoid_arrow)` would run variants 6 and 7 straight on from the creature's name.
constexpr HitRoutes humanoid_routes{.fire = magic_attack_fire_messages_humanoids,
                                    .wind = magic_attack_wind_messages_humanoids,
                                    .holy = magic_attack_holy_messages_humanoids,
                                    .shadow = magic_attack_shadow_messages_humanoids,
                                    .blaster = humanoid_2_blaster_attack,
                                    .arrow = arrow_attack_messages_humanoids,
                                    .quarrel = quarrel_attack_messages_humanoids,
                                    .melee = humanoid_melee_blow};
constexpr HitRoutes manimal_routes{.fire = magic_attack_fire_messages_manimals,
                                   .wind = magic_attack_wind_messages_manimals,
                                   .holy = magic_attack_holy_messages_manimals,
                                   .shadow = magic_attack_shadow_messages_manimals,
                                   .blaster = manimal_2_blaster_attack,
                                   .arrow = arrow_attack_messages_manimals,
                                   .quarrel = quarrel_attack_messages_manimals,
                                   .melee = manimal_melee_blow};

}  // namespace

// The family and the routes must belong together. The name in the opening is the one held in that
// family's records, while the texts and their bands come from the tables behind the routes, so a
// mixed pair would name one creature and describe the wound of another.
void cultist_2_fight_attack_mode1_a() { dispatch_later_family_hit(CreatureFamily::cultist, cultist_routes); }
void mbeast_2_fight_attack_mode1_a() { dispatch_later_family_hit(CreatureFamily::mbeast, mbeast_routes); }
void demon_2_fight_attack_mode1_a() { dispatch_later_family_hit(CreatureFamily::demon, demon_routes); }
void humanoid_2_fight_attack_mode1_a() { dispatch_later_family_hit(CreatureFamily::humanoid, humanoid_routes); }
void manimal_2_fight_attack_mode1_a() { dispatch_later_family_hit(CreatureFamily::manimal, manimal_routes); }
