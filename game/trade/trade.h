// The shops' commands the command chain runs: buying, selling and the banks.
#pragma once

#include <span>
#include <string_view>

// "sell <word>": the held item of that name to a buyer in the room.
void sell_item(std::string_view word);
// The farmers guilds' commands: "buy farmhouse", "buy extra field", "buy farm stable".
void buy_farmhouse_command();
void buy_extra_field_command();
void buy_farm_stable_command();
// The alchemist's workshop for the rest of the day, unless it is rented already.
void rent_alchemy_workshop();
