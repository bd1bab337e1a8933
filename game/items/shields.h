// Shields: picked up from the room, slung over a shoulder and taken off it; block and evasion count only in the
// off hand.
#pragma once

#include <string_view>

struct ShieldState {
  int shield_from_shoulder = 1;  // 2 while unsling_shield hands the shield to get_shield
};
extern ShieldState shield_state;

// Picks up a shield of `kind` from the room into a hand: 1 nothing taken (also for a kind that is no
// shield), 2 taken; `typed` is the word a refusal repeats.
int pick_up_shield(std::string_view kind, std::string_view typed);

// The generic routines on shield1.
void shield_into_off_hand();
void shield_out_of_off_hand();
// After the caller set shield1's location to a hand: fills that hand and moves the block and evasion with it.
void shield_location();
void get_shield();
// 1 refused (both shoulders taken), 2 slung.
int sling_shield(std::string_view typed);
void unsling_shield(std::string_view typed);
