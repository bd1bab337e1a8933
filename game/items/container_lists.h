// The ordered kind lists of storing: the move's scan list, the listing order, the get-from search and the sweep.
#pragma once

#include <span>
#include <string_view>

#include "items/item_view.h"

// A kind the move looks for; with_load: the amount is the record's weight plus its own load.
struct ScanRow {
  KindRun run;
  bool with_load = false;
};
inline constexpr int move_scan_length = 542;
std::span<const ScanRow> move_scan_rows();

// What putting this record in added to a load: its weight, plus its own load for the pouches and holders that
// carry theirs along.
int stored_amount(const ItemView& item);

// A listed kind: its article ("A ", "An ", "Some ") and the name printed (empty: the kind's word).
struct ListingRow {
  KindRun run;
  std::string_view article = "A ";
  std::string_view printed = {};
};
inline constexpr int listing_order_length = 544;
std::span<const ListingRow> container_listing_rows();

// The kinds a get-from search knows, in the order searched.
std::span<const KindRun> get_from_search_runs();

// The loot a sweep looks at, in its order.
std::span<const KindRun> sweep_runs();
