// The one instance of the links higher folders fill in for the town rooms.
#include "locations/town_links.h"

TownLinks& town_links() {
  static TownLinks links;
  return links;
}

// Every field is a routine: a new one that is not listed here fails to build.
static_assert(sizeof(TownLinks) == 1 * sizeof(void (*)()));

void note_unset_town_links(UnsetLinks& unset) {
  const TownLinks& links = town_links();
  note_unset("town_links",
             {
                 BRV_LINK(links, armour_offers_withdrawn),
             },
             unset);
}
