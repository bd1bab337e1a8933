// The one instance of the links higher folders fill in for alchemy.
#include "alchemy/alchemy_links.h"

AlchemyLinks& alchemy_links() {
  static AlchemyLinks links;
  return links;
}

// Every field is a routine: a new one that is not listed here fails to build.
static_assert(sizeof(AlchemyLinks) == 4 * sizeof(void (*)()));

void note_unset_alchemy_links(UnsetLinks& unset) {
  const AlchemyLinks& links = alchemy_links();
  note_unset("alchemy_links",
             {
                 BRV_LINK(links, train_forage),
                 BRV_LINK(links, train_alchemy),
                 BRV_LINK(links, in_combat),
                 BRV_LINK(links, train_appraisal),
             },
             unset);
}
