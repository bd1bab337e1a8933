// Pieces every farm command shares: the dotted pauses, the crop-area question and the farming tools in hand.
#pragma once

#include <string>
#include <string_view>

#include "world/item_records.h"

// `count` waits of `seconds`, each followed by a dot; the last dot ends the line.
void dotted_pauses(int count, int seconds = 2);
// "You have three crop areas, which area would you like to <verb>? 1, 2 or 3?", read trimmed and lower-cased.
std::string ask_crop_area(std::string_view verb);
// The area an answer names (1..3), or 0.
int area_answer(std::string_view answer);
bool farming_tools_in_main_hand();
// The first of the three farming tools held in the main hand, or null.
WeaponRecord* held_farming_tools();
// Lets the next farming training step rate against this difficulty, then runs it.
void train_farming_against(int difficulty);
// Prints the first line that applies when the player owns no farmers wagon or it stands elsewhere; true then.
bool wagon_refused(std::string_view not_owned_line, std::string_view elsewhere_line);
// One use of wear on the farming tools held.
void wear_farming_tools();
