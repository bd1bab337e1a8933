// Gathers every group of run-time links and stops the start-up on an unset one.
#include "shell/links_check.h"

#include "alchemy/alchemy_links.h"
#include "combat/fight_links.h"
#include "combat/study.h"
#include "crime/crime_links.h"
#include "farming/farm_links.h"
#include "locations/look_at.h"
#include "locations/room_links.h"
#include "locations/town_links.h"
#include "people/people.h"
#include "save/save_links.h"
#include "save/slot_pages.h"
#include "world/listing.h"
#include "world/room_exits.h"
#include "world/wielded_weapon.h"
#include "world/words_of_power.h"

namespace {

// The single routines a higher folder sets in a lower one's global.
void note_unset_hooks(UnsetLinks& unset) {
  // Pairs each hook's name with whether it is set; the group name goes in front, as in
  // "hooks.reset_map_hook". A new hook needs its own line here, or start-up will not notice that
  // it is unset.
  note_unset("hooks",
             {
                 {"end_preaching_boosts_hook", end_preaching_boosts_hook != nullptr},
                 {"reset_map_hook", reset_map_hook != nullptr},
                 {"refresh_after_hands_change", refresh_after_hands_change != nullptr},
                 {"derive_after_load_in_play", derive_after_load_in_play != nullptr},
                 {"train_animal_lore_hook", train_animal_lore_hook != nullptr},
                 {"show_small_pouch", show_small_pouch != nullptr},
                 {"ambient_townsfolk_hook", ambient_townsfolk_hook != nullptr},
             },
             unset);
}

}  // namespace

UnsetLinks unset_links() {
  UnsetLinks unset;
  // Each routine adds its group's unset names to the same list, so the order here is the order in
  // the error message.
  for (void (*note)(UnsetLinks&) :
       {note_unset_alchemy_links, note_unset_crime_links, note_unset_fight_links, note_unset_farm_links,
        note_unset_room_links, note_unset_town_links, note_unset_save_links, note_unset_look_plugs,
        note_unset_lore_plug, note_unset_hooks})
    note(unset);
  return unset;
}

void check_links() {
  const UnsetLinks unset = unset_links();
  if (unset.empty()) return;
  std::string names;
  // Puts a comma before each name but the first: two names a and b give "a, b".
  for (const std::string& name : unset) names += (names.empty() ? "" : ", ") + name;
  // run_game() makes this call ahead of its try block, so the error is not caught there and the
  // game does not start.
  throw UnsetLinksError("brv: no routine was passed in for " + names);
}
