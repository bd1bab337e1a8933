// The one instance of the save file's links.
#include "save/save_links.h"

SaveLinks& save_links() {
  static SaveLinks links;
  return links;
}
