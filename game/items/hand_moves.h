// Moving an item record between the hands and elsewhere: the checks and writes every wear, removal and retrieval shares.
#pragma once

#include <string>
#include <string_view>

#include "world/hands.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"
#include "world/player.h"
#include "world/worn_slot_members.h"

template <class Record>
bool is_held(const Record& item) {
  return item.location == "in main hand" || item.location == "in off hand";
}

// The first of the instances 1a, 1b ... of `stem` in the pool whose record passes `where`, or none.
template <class Pool, class Where>
auto* first_instance(Pool& pool, std::string_view stem, int count, Where&& where) {
  for (int letter = 0; letter < count; ++letter) {
    auto* r = find_by_id(pool, kind_instance_id(stem, letter));
    if (r && where(*r)) return r;
  }
  return static_cast<typename Pool::value_type*>(nullptr);
}

// Empties the hand the item's location names; the item's location is left for the caller to set.
template <class Record>
void empty_its_hand(const Record& item) {
  if (item.location == "in main hand") clear_main_hand();
  if (item.location == "in off hand") clear_off_hand();
}

inline bool slot_used(const WornSlotMembers& slot) { return player.*slot.used == 1; }

template <class Record>
void fill_slot(const WornSlotMembers& slot, const Record& item) {
  player.*slot.item = item.name;
  player.*slot.used = 1;
  player.*slot.text = item.worn_text;
}

// The slot's name back to "nothing" and its flag to 0; its worn text stays.
inline void free_slot(const WornSlotMembers& slot) {
  player.*slot.item = "nothing";
  player.*slot.used = 0;
}

inline constexpr WornSlotMembers shoulder1_slot{&PlayerRecord::worn_shoulder1, &PlayerRecord::worn_shoulder1_used,
                                                &PlayerRecord::worn_shoulder1_text};
inline constexpr WornSlotMembers shoulder2_slot{&PlayerRecord::worn_shoulder2, &PlayerRecord::worn_shoulder2_used,
                                                &PlayerRecord::worn_shoulder2_text};
inline constexpr WornSlotMembers shoulder_slots[] = {shoulder1_slot, shoulder2_slot};
inline constexpr WornSlotMembers waist_slot_members[] = {
    {&PlayerRecord::worn_waist1, &PlayerRecord::worn_waist1_used, &PlayerRecord::worn_waist1_text},
    {&PlayerRecord::worn_waist2, &PlayerRecord::worn_waist2_used, &PlayerRecord::worn_waist2_text},
    {&PlayerRecord::worn_waist3, &PlayerRecord::worn_waist3_used, &PlayerRecord::worn_waist3_text}};

// The first of the slots whose flag is 0, or none.
template <class Slots>
const WornSlotMembers* first_free_slot(const Slots& slots) {
  for (const WornSlotMembers& slot : slots)
    if (!slot_used(slot)) return &slot;
  return nullptr;
}

// Frees the first of the slots that shows `name`; false when none does.
template <class Slots>
bool free_slot_showing(const Slots& slots, std::string_view name) {
  for (const WornSlotMembers& slot : slots) {
    if (player.*slot.item != name) continue;
    free_slot(slot);
    return true;
  }
  return false;
}
