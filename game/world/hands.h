// Emptying a hand, the fixed refusals when a hand or holder cannot take an item, and the quest item's record.
#pragma once

#include <string>

struct QuestItemRecord {
  std::string quest_item_name;
  std::string quest_item_place;  // a room key, or "on player"
  std::string quest_item_look;
};
extern QuestItemRecord quest_item;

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
