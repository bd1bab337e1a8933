// The one instance of the save file's links.
#include "save/save_links.h"

SaveLinks& save_links() {
  static SaveLinks links;
  return links;
}

// Every field is a routine: a new one that is not listed here fails to build.
static_assert(sizeof(SaveLinks) == 3 * sizeof(void (*)()));

void note_unset_save_links(UnsetLinks& unset) {
  const SaveLinks& links = save_links();
  note_unset("save_links",
             {
                 BRV_LINK(links, new_game_chosen),
                 BRV_LINK(links, sitting),
                 BRV_LINK(links, death_count),
             },
             unset);
}
