// The item half of "look", "tap" and "hug": the item word table, the selection, the held check and the printers.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "items/item_kinds.h"

// One word the three verbs take: its category, the name a hand holds, and the stem of the records' ids.
struct ItemWordRow {
  std::string_view word;
  ItemCategory category;
  std::string_view name = {};     // empty: the word
  std::string_view id_stem = {};  // empty: the name

  constexpr std::string_view item_name() const { return name.empty() ? word : name; }
  constexpr std::string_view stem() const { return id_stem.empty() ? item_name() : id_stem; }
};

std::span<const ItemWordRow> item_word_table();

// The row of the word: its category's current-item pointer := the kind's first record; none on a miss.
std::optional<ItemCategory> select_item_record(std::string_view word);
// 2 when a hand holds the current record's name; else the refusal naming `typed`, and 1.
int held_item_check(ItemCategory category, std::string_view typed);
void describe_held_item(ItemCategory category, std::string_view typed);
void tap_held_item(ItemCategory category, std::string_view typed);
void hug_held_item(ItemCategory category, std::string_view typed);

// "tap <word>" and "hug <word>".
void tap_item(std::string_view word);
void hug_item(std::string_view word);
