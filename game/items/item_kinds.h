// The item kinds the commands know: one row per kind with its word, name, category, instances and per-action columns.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The record family a kind's instances live in; each has its pool, its current-item pointer and its generic routines.
enum class ItemCategory : std::uint8_t {
  weapon,
  armour,
  shield,
  weapon_container,
  container,
  light_source,
  healing_item,
  lockpick,
  junk,
  jewellery,
  clothes,
  recipe,
  chest,
  gemstone,
};

// A start place that a kind's first instance is also taken from, whatever its location says of the room.
enum class StartPlace : std::uint8_t {
  none,
  research_cupboard,  // electrified longsword 1a: location "cupboard", taken from any room
  crew_room,          // heavy blaster 1a: second location "room", taken from any room
  medical_bay,        // small pouch 1a: second location "medical bay" while the player is there
  utility_cabinet,    // glow orb 1a: in the corridor of secrets, unless the cabinet is closed
};

// Kinds whose pick-up or drop is not their category's.
enum class KindHook : std::uint8_t {
  none,
  paper_wallet,  // its own pick-up, the junk drop
  cabinet_key,   // the junk pick-up, a drop judged by the hand slots
  occult_tome,   // "get" reads it (magic); it is never held
};

struct ItemKindRow {
  std::string_view word;     // the word the commands take
  std::string_view alias;    // a second word for the same kind, or empty
  std::string_view name;     // the instances' name at start, which a hand slot holds
  std::string_view id_stem;  // instance ids are the stem + " 1a", " 1b" ...
  ItemCategory category;
  int instances;       // how many the per-kind operations search, from 1a (1, 3, or 5 for gems)
  bool by_first_name;  // the word is compared with the current name of instance 1a
  StartPlace start_place = StartPlace::none;
  KindHook hook = KindHook::none;
  std::string_view article = "a";  // of the kind's own refusals (recipes and chests)
};

// Whether a category's not-here refusal names the word asked for (else the kind's own word).
constexpr bool refusal_names_item_word(ItemCategory c) {
  switch (c) {
    case ItemCategory::weapon:
    case ItemCategory::armour:
    case ItemCategory::shield:
    case ItemCategory::weapon_container:
    case ItemCategory::jewellery:
    case ItemCategory::clothes:
    case ItemCategory::recipe:
    case ItemCategory::gemstone: return true;
    default: return false;
  }
}

// Whether a drop lays the room key into all three location fields of the record (else into `location` alone).
constexpr bool drop_moves_all_locations(ItemCategory c) {
  switch (c) {
    case ItemCategory::weapon_container:
    case ItemCategory::container:
    case ItemCategory::light_source:
    case ItemCategory::healing_item:
    case ItemCategory::lockpick:
    case ItemCategory::junk:
    case ItemCategory::recipe: return true;
    default: return false;
  }
}

// Every kind, grouped by category in the order the categories are declared.
std::span<const ItemKindRow> item_kinds();

// The kind whose word or alias is `word`, or none; a literal match, not the by_first_name rule.
const ItemKindRow* find_kind(std::string_view word);
