// The one instance of the links higher folders fill in for the farms.
#include "farming/farm_links.h"

FarmLinks& farm_links() {
  static FarmLinks links;
  return links;
}

// Every field is a routine: a new one that is not listed here fails to build.
static_assert(sizeof(FarmLinks) == 3 * sizeof(void (*)()));

void note_unset_farm_links(UnsetLinks& unset) {
  const FarmLinks& links = farm_links();
  note_unset("farm_links",
             {
                 BRV_LINK(links, tools_wear),
                 BRV_LINK(links, sale_trading_gain),
                 BRV_LINK(links, spell_roll),
             },
             unset);
}
