// Emptying a hand, the fixed refusals when a hand or holder cannot take an item, and the quest item's record.
#pragma once

#include <string>

#include "world/player.h"

struct QuestItemRecord {
  std::string quest_item_name;
  std::string quest_item_place;  // a room key, or "on player"
  std::string quest_item_look;
};
extern QuestItemRecord quest_item;

// Into the main hand when it is empty, else into the off hand; the caller has made sure one is free.
template <class Record>
void into_free_hand(Record& item) {
  if (player.main_hand_used == 0) {
    item.location = "in main hand";
    player.main_hand = item.name;
    player.main_hand_used = 1;
  } else {
    item.location = "in off hand";
    player.off_hand = item.name;
    player.off_hand_used = 1;
  }
}

// True while both hands hold an item.
bool both_hands_used();

void clear_main_hand();
void clear_off_hand();

void say_storage_box_full();
void say_pine_chest_full();
void say_backpack_full();
void say_saddlebag_full();
void say_caravan_chest_full();
void say_small_pouch_full();
void say_large_pouch_full();
void say_cannot_drop_here();
void say_main_hand_full();
void say_hands_full();
void say_dagger_sheath_full();
void say_small_axe_harness_full();
void say_polearm_harness_full();
void say_large_axe_harness_full();
void say_longsword_sheath_full();
