// The shops' view of a kind's instances: in stock while "nowhere", sold onto the current room's table.
#include "trade/stock.h"

#include "items/item_instances.h"
#include "world/globals.h"

// The word lookup runs first, so a row's name is compared only when no kind answers to the word.
// Callers must test for null before dereferencing.
const ItemKindRow* stock_kind(std::string_view kind) {
  if (const ItemKindRow* row = find_kind(kind)) return row;
  for (const ItemKindRow& row : item_kinds())
    if (row.name == kind) return &row;
  return nullptr;
}

int first_in_stock(const ItemKindRow& kind) {
  return first_instance_where(kind, [](const auto& record, int) { return record.location == "nowhere"; });
}

int instance_value(const ItemKindRow& kind, int letter) {
  int value = 0;
  with_instance(kind, letter, [&](const auto& record) {
    // The test is settled at compile time for each record type, so a kind whose records have no
    // value field still compiles and yields 0.
    if constexpr (requires { record.value; }) value = record.value;
  });
  return value;
}

std::string instance_name(const ItemKindRow& kind, int letter) {
  std::string name = std::string(kind.name);
  with_instance(kind, letter, [&](const auto& record) { name = record.name; });
  return name;
}

void hand_over(const ItemKindRow& kind, int letter) {
  with_instance(kind, letter, [](auto& record) {
    // Leaving "nowhere" is what takes the instance out of first_in_stock.
    record.location = world.location;
    if constexpr (requires { record.max_durability; }) record.durability = record.max_durability;
    set_current(&record);
  });
}
