// The shops' commands the command chain runs: buying, selling and the banks.
#pragma once

#include <string_view>

// Runs the menu of the shop in the current room, then its farewell.
void buy_items();
// "sell <word>": the held item of that name to a buyer in the room.
void sell_item(std::string_view word);
