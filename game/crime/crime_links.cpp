// The one instance of the links higher folders fill in for crime.
#include "crime/crime_links.h"

// Keeps the one table of callbacks that crime code calls through, and reports the entries that are
// still null. The table is a static inside the function, built on the first call, so setters that
// run during start-up in other source files can fill it whatever order they run in. Callers get a
// reference to that same object, so a link assigned through it is seen by later callers.
CrimeLinks& crime_links() {
  static CrimeLinks links;
  return links;
}

// Every field is a routine: a new one that is not listed here fails to build.
static_assert(sizeof(CrimeLinks) == 29 * sizeof(void (*)()));

// Adding a link takes two edits: the count of 29 in the size check above and a new row in this
// list. The report covers just the rows written here.
void note_unset_crime_links(UnsetLinks& unset) {
  const CrimeLinks& links = crime_links();
  note_unset("crime_links",
             {
                 BRV_LINK(links, movement_speed),
                 BRV_LINK(links, inside_building),
                 BRV_LINK(links, train_hiding),
                 BRV_LINK(links, train_sneak),
                 BRV_LINK(links, train_perception),
                 BRV_LINK(links, train_climbing),
                 BRV_LINK(links, train_swimming),
                 BRV_LINK(links, train_lockpick),
                 BRV_LINK(links, train_disarm),
                 BRV_LINK(links, train_stealing),
                 BRV_LINK(links, check_level_up),
                 BRV_LINK(links, set_stealth_roll),
                 BRV_LINK(links, start_fight),
                 BRV_LINK(links, training_value),
                 BRV_LINK(links, sitting_or_kneeling),
                 BRV_LINK(links, rogue_guildmaster_here),
                 BRV_LINK(links, player_said),
                 BRV_LINK(links, update_bleeding),
                 BRV_LINK(links, update_mapper_room),
                 BRV_LINK(links, update_weather),
                 BRV_LINK(links, set_perception_reference),
                 BRV_LINK(links, perception_reference),
                 BRV_LINK(links, room_flag),
                 BRV_LINK(links, bank_balance),
                 BRV_LINK(links, soul_disguise_bonus),
                 BRV_LINK(links, set_held_turns),
                 BRV_LINK(links, show_current_room),
                 BRV_LINK(links, enter_room),
                 BRV_LINK(links, record_room_without_move),
             },
             unset);
}
