// Small shared guards and state routines: the hidden refusal, hands, money, pauses, numbers, loads.
#pragma once

#include <string_view>

// Guards answer 1 to go on and 2 when they refused (the refusal is printed).
int refuse_while_hidden();
// True when both hands hold an item.
bool hands_free();

void leave_hiding_in_crowd();
void forced_out_of_hiding();

void wield_in_main_hand();
void add_money();
// Takes world.money_to_pay from the player's money, never below zero.
void pay_money();
void dotted_pause();
void teleport_to(std::string_view room_key);
void read_number_choice();
void clamp_counters_at_zero();
