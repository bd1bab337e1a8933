// Hand clearing and the one-line refusals, worded once for every caller.
#include "world/hands.h"

#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/player.h"

// The single definition behind the header's extern declaration; all files that include the header
// share this record.
BRV_STATE(QuestItemRecord, quest_item)

bool both_hands_used() { return player.main_hand_used == 1 && player.off_hand_used == 1; }

// Resets only the name and the used flag. The hand's look text stays, and so does the location of
// the item that was held, so a caller moving an item must set the item's location itself.
void clear_main_hand() {
  player.main_hand = "nothing";
  player.main_hand_used = 0;
}

// Writes fixed values without looking at the old ones, so clearing an empty hand changes nothing.
void clear_off_hand() {
  player.off_hand = "nothing";
  player.off_hand_used = 0;
}

// This refusal and those below only print: they neither test whether the holder is full nor stop
// the action, so the caller must do both.
void say_storage_box_full() { print("The storage box is full.\n"); }
void say_pine_chest_full() { print("The pine chest is full.\n"); }
void say_backpack_full() { print("Your backpack is full.\n"); }
void say_saddlebag_full() { print("Your saddlebag is full.\n"); }
void say_caravan_chest_full() { print("Your caravan chest is full.\n"); }
void say_small_pouch_full() { print("Your small pouch is full.\n"); }
void say_large_pouch_full() { print("Your large pouch is full.\n"); }
void say_cannot_drop_here() { print("You can not drop items here.\n"); }
void say_main_hand_full() { print("Your main hand is full, drop or put away whatever you are holding.\n"); }
void say_hands_full() { print("Your hands are full, drop or put away whatever you are holding.\n"); }
void say_dagger_sheath_full() { print("Your dagger sheath is too full, empty something from it.\n"); }
void say_small_axe_harness_full() { print("Your small axe harness is too full, empty something from it.\n"); }
void say_polearm_harness_full() { print("Your polearm harness is too full, empty something from it.\n"); }
// The test table compares this text character by character, spacing included, so the two must
// change together.
void say_large_axe_harness_full() { print("Your large axe harness  is too full, empty something from it.\n"); }
void say_longsword_sheath_full() { print("Your longsword sheath is too full, empty something from it.\n"); }
