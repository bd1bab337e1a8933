// The console words' shared forms: a record found by its instance id, an item placed here or taken away.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/creatures.h"
#include "world/gemstones.h"
#include "world/globals.h"
#include "world/item_pools.h"

// Ids a word asked for that no record has; a test runs every word and expects none.
std::vector<std::string>& console_missing_ids();

// The record of a pool whose id is `id`; a missing id is noted and the pool's first record stands in.
template <class Pool>
auto& instance(Pool& pool, std::string_view id) {
  if (auto* record = find_by_id(pool, id)) return *record;
  console_missing_ids().emplace_back(id);
  return pool.front();
}

// A creature named like the debug texts ("feral rat 1a"); a missing one is noted and the blank rat stands in.
CreatureRecord& creature(std::string_view id);

namespace console_detail {
template <class Pool, class F>
bool visit(Pool& pool, std::string_view id, F& f) {
  auto* record = find_by_id(pool, id);
  if (record) f(*record);
  return record != nullptr;
}
}  // namespace console_detail

// Runs `f` on the item or gemstone whose id is `id`, whatever its pool.
template <class F>
void with_item(std::string_view id, F f) {
  using console_detail::visit;
  if (visit(weapons, id, f) || visit(armour_pieces, id, f) || visit(shields, id, f) || visit(jewellery, id, f) ||
      visit(clothes, id, f) || visit(weapon_containers, id, f) || visit(containers, id, f) ||
      visit(light_sources, id, f) || visit(healing_items, id, f) || visit(lockpicks, id, f) || visit(chests, id, f) ||
      visit(recipes, id, f) || visit(junk_items, id, f) || visit(gemstones, id, f))
    return;
  console_missing_ids().emplace_back(id);
}

std::string location_of(std::string_view id);
std::string second_location_of(std::string_view id);
// The item's location := the current room.
void place_here(std::string_view id);
void place_nowhere(std::string_view id);
