// A kind's shop stock: its instances lying "nowhere", their values, and the hand-over onto the shop's table.
#pragma once

#include <string>
#include <string_view>

#include "items/item_kinds.h"

// The kind of that word, or else of that name as a hand holds it; a shop table naming neither fails its test.
const ItemKindRow* stock_kind(std::string_view kind);
// The first instance still "nowhere", as a letter; -1 when the kind is sold out.
int first_in_stock(const ItemKindRow& kind);
int instance_value(const ItemKindRow& kind, int letter);
std::string instance_name(const ItemKindRow& kind, int letter);
// The instance laid on the table of the current room, its durability (where it has one) back to its maximum, and
// made the category's current item.
void hand_over(const ItemKindRow& kind, int letter);
