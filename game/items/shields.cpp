// The eight shield kinds between the room, the hands and the shoulder, with the block and evasion penalty that a
// shield gives only while it is in the off hand.
#include "items/shields.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "items/containers.h"
#include "items/hand_moves.h"
#include "items/wearing.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"

// Moves shields between the room, the hands and the shoulder. Each command first points the shared
// shield1 at the first fitting instance of the kind, and the generic routines then work on that
// pointer, so it must be set before any of them is called. Whenever a shield enters or leaves the
// off hand, its block and evasion penalty are added or taken back. Unslinging ends in get_shield,
// the same routine that picks a shield up from the room, and shield_from_shoulder tells it which
// line to print.
BRV_STATE(ShieldState, shield_state)

namespace {

// The index is the row number of shields_family, whose count of 8 must match this list.
constexpr std::array<std::string_view, 8> shield_kinds{
    "wooden buckler",  "steel buckler",     "mithril buckler",        "dwarven buckler",
    "oak kite shield", "steel kite shield", "adamantine kite shield", "dragonscale kite shield"};

// Only instances lying in the player's present room count. The search writes shield1 even when it
// fails, leaving it null.
int pick_up(std::string_view kind, std::string_view typed) {
  shield1 = first_instance(shields, kind, 3, [](const ShieldRecord& s) { return s.location == world.location; });
  if (!shield1) {
    print("There is no ", typed, " here.\n");
    return 1;
  }
  get_shield();
  return 2;
}

int sling(std::string_view kind, std::string_view typed) {
  shield1 = first_instance(shields, kind, 3, [](const ShieldRecord& s) { return is_held(s); });
  if (!shield1) {
    print("You are not holding a ", typed, ".\n");
    return 1;
  }
  sling_shield(typed);
  return 2;
}

int unsling(std::string_view kind, std::string_view typed) {
  shield1 = first_instance(shields, kind, 3, [](const ShieldRecord& s) { return s.location == "shoulder"; });
  if (!shield1) {
    print("You are not wearing a ", typed, ".\n");
    return 1;
  }
  unsling_shield(typed);
  return 2;
}

std::string_view row_word(int i) { return shield_kinds[i]; }
void wear_row(int i, std::string_view typed) { sling(shield_kinds[i], typed); }
void remove_row(int i, std::string_view typed) { unsling(shield_kinds[i], typed); }

}  // namespace

// The same function serves as both word columns, so a shield answers to one word for wearing and
// for removing.
extern const WearFamily shields_family{"shields", 8, row_word, row_word, wear_row, remove_row};

int pick_up_shield(std::string_view kind, std::string_view typed) {
  // A kind that is no shield returns 1 without printing, while a shield that is not in the room
  // returns 1 after its own line.
  if (std::find(shield_kinds.begin(), shield_kinds.end(), kind) == shield_kinds.end()) return 1;
  return pick_up(kind, typed);
}

// Each call needs exactly one matching shield_out_of_off_hand later, or the bonus and the penalty
// would pile up.
void shield_into_off_hand() {
  player.block += shield1->block;
  player.evasion -= shield1->evasion_penalty;
}

void shield_out_of_off_hand() {
  player.block -= shield1->block;
  // Block stops at zero: 3 less a shield's 5 gives 0, not -2.
  if (player.block < 0) player.block = 0;
  player.evasion += shield1->evasion_penalty;
}

void shield_location() {
  if (shield1->location == "in main hand") {
    player.main_hand = shield1->name;
    player.main_hand_used = 1;
    // Takes the bonus back, so this branch is meant for a shield that comes over from the off
    // hand.
    shield_out_of_off_hand();
  } else if (shield1->location == "in off hand") {
    player.off_hand = shield1->name;
    player.off_hand_used = 1;
    shield_into_off_hand();
  } else {
    print("ERROR: shield_location: invalid location '", shield1->location, "' for ", shield1->name, "\n");
  }
}

void get_shield() {
  if (shield_state.shield_from_shoulder == 2) {
    print("You remove your ", shield1->name, " from your shoulder.\n");
    // Back to 1 at once, so that the next shield taken from the floor prints the pick-up line.
    shield_state.shield_from_shoulder = 1;
  } else {
    print("You pick up the ", shield1->name, ".\n");
  }
  if (player.main_hand_used != 0) {
    shield1->location = shield1->second_location = "in off hand";
    shield_location();
    return;
  }
  // The main hand is filled here without shield_location, because that would take away a block
  // this shield has not given.
  shield1->location = shield1->second_location = "in main hand";
  player.main_hand = shield1->name;
  player.main_hand_used = 1;
}

int sling_shield(std::string_view typed) {
  if (slot_used(shoulder1_slot) && slot_used(shoulder2_slot)) {
    print("Your shoulders are already occupied.\n");
    return 1;
  }
  // A shield in the main hand gave no bonus, so its hand is only cleared. One in the off hand must
  // give its block and penalty back as well.
  if (shield1->location == "in main hand") {
    clear_main_hand();
  } else if (shield1->location == "in off hand") {
    shield_out_of_off_hand();
    clear_off_hand();
  }
  // The test for two occupied shoulders above leaves at least one slot for first_free_slot to
  // find.
  fill_slot(*first_free_slot(shoulder_slots), *shield1);
  shield1->location = "shoulder";
  print("You sling the ", shield1->name, " over your shoulder via its strap.\n");
  // As long as jewellery takes: the last piece's time would otherwise be announced.
  containers_state.put_on_seconds = 2;
  say_put_on_time(typed);
  return 2;
}

// The shoulder slot is freed first, then the removal time is worked out from the weight and
// announced. Only then does get_shield put the shield into a hand.
void unsling_shield(std::string_view typed) {
  free_slot_showing(shoulder_slots, shield1->name);
  print("You remove your ", shield1->name, ".\n");
  compute_remove_time(shield1->weight);
  say_remove_time(typed);
  shield_state.shield_from_shoulder = 2;
  get_shield();
}
