// The quest item's start-up step: the hammer hidden in the mill cellar, with its look.
#include "world/quest_start.h"

#include "world/hands.h"

void set_quest_item_look() {
  quest_item.quest_item_place = "hidden in mill cellar";
  quest_item.quest_item_look =
      "An old blacksmiths hammer, its handle worn smooth by years of use and its head dark with\n"
      "soot.\n";
}
