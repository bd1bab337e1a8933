// Taking a carried thing out of the worn pouch or backpack it lies in, judged by the container id in its location.
#pragma once

#include <string_view>

#include "text/coloured_text.h"
#include "world/item_pools.h"
#include "world/player.h"

// The pouch worn on the waist or the backpack worn on the back whose id is `location`, or none.
ContainerRecord* worn_carrier_of(std::string_view location);

// Prints "You get your <word> from your <container>.", lowers the container's load by the thing's weight and puts
// the thing into the main hand, or the off hand when the main hand is busy. The caller has made sure a hand is free.
template <class Record>
void take_out_of_worn_carrier(Record& thing, ContainerRecord& carrier, std::string_view word) {
  const bool main_free = player.main_hand_used == 0;
  const char* hand = main_free ? "in main hand" : "in off hand";
  print("You get your ", word, " from your ", carrier.name, ".\n");
  carrier.load -= thing.weight;
  thing.location = thing.second_location = thing.third_location = hand;
  (main_free ? player.main_hand : player.off_hand) = thing.name;
  (main_free ? player.main_hand_used : player.off_hand_used) = 1;
}
