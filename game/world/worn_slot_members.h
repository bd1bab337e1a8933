// The player record's 23 worn slots in the record's order: the item, whether it is in use, and its worn text.
#pragma once

#include <array>
#include <string>

#include "world/player.h"

// Lets code treat the worn slots as rows of a table instead of naming three fields for each: a
// loop over worn_slot_members applies a row's pointers to a player record and gets that slot's
// item, use mark and text. Both hands are rows too, so such a loop also meets wielded things. The
// array size is fixed, so a missing row would leave null member pointers at the end.
struct WornSlotMembers {
  // Applied as record.*row.item; in the first row that is worn_head, and in the row with index 11
  // it is main_hand.
  std::string PlayerRecord::*item;
  int PlayerRecord::*used;
  // Has the same type as item, so swapping the two in a row, or mixing fields of two slots, still
  // compiles. Check by eye that the three names of a row share one slot.
  std::string PlayerRecord::*text;
};

// `worn_back_container` follows `worn_back` in the record but is no slot of its own.
inline constexpr std::array<WornSlotMembers, 23> worn_slot_members{{
    {&PlayerRecord::worn_head, &PlayerRecord::worn_head_used, &PlayerRecord::worn_head_text},
    {&PlayerRecord::worn_ears, &PlayerRecord::worn_ears_used, &PlayerRecord::worn_ears_text},
    {&PlayerRecord::worn_neck, &PlayerRecord::worn_neck_used, &PlayerRecord::worn_neck_text},
    {&PlayerRecord::worn_shoulder1, &PlayerRecord::worn_shoulder1_used, &PlayerRecord::worn_shoulder1_text},
    {&PlayerRecord::worn_shoulder2, &PlayerRecord::worn_shoulder2_used, &PlayerRecord::worn_shoulder2_text},
    {&PlayerRecord::worn_back, &PlayerRecord::worn_back_used, &PlayerRecord::worn_back_text},
    {&PlayerRecord::worn_cloak, &PlayerRecord::worn_cloak_used, &PlayerRecord::worn_cloak_text},
    {&PlayerRecord::worn_top, &PlayerRecord::worn_top_used, &PlayerRecord::worn_top_text},
    {&PlayerRecord::worn_spare, &PlayerRecord::worn_spare_used, &PlayerRecord::worn_spare_text},
    {&PlayerRecord::worn_body1, &PlayerRecord::worn_body1_used, &PlayerRecord::worn_body1_text},
    {&PlayerRecord::worn_body2, &PlayerRecord::worn_body2_used, &PlayerRecord::worn_body2_text},
    {&PlayerRecord::main_hand, &PlayerRecord::main_hand_used, &PlayerRecord::main_hand_text},
    {&PlayerRecord::off_hand, &PlayerRecord::off_hand_used, &PlayerRecord::off_hand_text},
    {&PlayerRecord::worn_hands, &PlayerRecord::worn_hands_used, &PlayerRecord::worn_hands_text},
    {&PlayerRecord::worn_waist1, &PlayerRecord::worn_waist1_used, &PlayerRecord::worn_waist1_text},
    {&PlayerRecord::worn_waist2, &PlayerRecord::worn_waist2_used, &PlayerRecord::worn_waist2_text},
    {&PlayerRecord::worn_waist3, &PlayerRecord::worn_waist3_used, &PlayerRecord::worn_waist3_text},
    {&PlayerRecord::worn_legs, &PlayerRecord::worn_legs_used, &PlayerRecord::worn_legs_text},
    {&PlayerRecord::worn_thighs, &PlayerRecord::worn_thighs_used, &PlayerRecord::worn_thighs_text},
    {&PlayerRecord::worn_feet, &PlayerRecord::worn_feet_used, &PlayerRecord::worn_feet_text},
    {&PlayerRecord::worn_finger1, &PlayerRecord::worn_finger1_used, &PlayerRecord::worn_finger1_text},
    {&PlayerRecord::worn_finger2, &PlayerRecord::worn_finger2_used, &PlayerRecord::worn_finger2_text},
    {&PlayerRecord::worn_finger3, &PlayerRecord::worn_finger3_used, &PlayerRecord::worn_finger3_text},
}};
