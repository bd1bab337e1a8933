// One view over an item record of any category: the fields that storing, listing and sweeping touch.
#pragma once

#include <string>
#include <string_view>

#include "items/item_kinds.h"

struct ItemView {
  ItemCategory category = ItemCategory::weapon;
  void* record = nullptr;
  std::string* location = nullptr;
  std::string* second_location = nullptr;
  const std::string* name = nullptr;
  const std::string* id = nullptr;
  int size = 0;
  int weight = 0;
  int* load = nullptr;  // pouches and holders only
  void (*point)(void*) = nullptr;

  explicit operator bool() const { return record != nullptr; }
  // The category's current-item pointer (weapon1, junk1, gemstone1 ...) := this record.
  void make_current() const { point(record); }
};

// Instance `letter` (0 is "1a") of a kind; an empty view when its pool has no such id.
ItemView kind_view(const ItemKindRow& kind, int letter);

// A run of one kind's instances in id order, the kind named by its word in the kind table.
struct KindRun {
  std::string_view kind;
  int count = 3;
  int first = 0;  // 0 is 1a
};

// Calls test(view) on each instance of the run in order; the first that answers true ends the walk.
template <class Test>
bool any_in_run(const KindRun& run, Test&& test) {
  const ItemKindRow* kind = find_kind(run.kind);
  if (!kind) return false;
  for (int i = 0; i < run.count; ++i) {
    const ItemView v = kind_view(*kind, run.first + i);
    if (v && test(v)) return true;
  }
  return false;
}

// The first instance of the run whose location passes `where`; an empty view when none does.
template <class Where>
ItemView first_in_run(const KindRun& run, Where&& where) {
  ItemView found;
  any_in_run(run, [&](const ItemView& v) {
    if (!where(*v.location)) return false;
    found = v;
    return true;
  });
  return found;
}

// Calls f(view) on every instance of every run, in order.
template <class Runs, class F>
void each_in_runs(const Runs& runs, F&& f) {
  for (const KindRun& run : runs)
    any_in_run(run, [&](const ItemView& v) {
      f(v);
      return false;
    });
}
