// Small shared guards and state routines: the hidden refusal, hands, money out, pauses, numbers, loads.
#pragma once

#include <cstdint>
#include <string_view>

// Guards answer 1 to go on and 2 when they refused (the refusal is printed).
int refuse_while_hidden();
// True when both hands hold an item.
bool hands_free();

void leave_hiding_in_crowd();
void forced_out_of_hiding();

void wield_in_main_hand();
// Takes `amount` from the player's money, never below zero.
void pay_money(std::uint64_t amount);
void dotted_pause();
void teleport_to(std::string_view room_key);
// The number 0 to 30 `answer` is, exactly as typed; `kept` for anything else.
int read_number_choice(std::string_view answer, int kept);
void clamp_counters_at_zero();
