// Wearing and removing the carriers: the weapon holders and pouches on the waist, the quiver on a shoulder and the
// backpack on the back, each with its contents still inside.
#include <array>
#include <string>
#include <string_view>

#include "items/containers.h"
#include "items/hand_moves.h"
#include "items/item_view.h"
#include "items/wearing.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/item_pools.h"
#include "world/kind_instances.h"

namespace {

// Puts on and takes off carriers through a table of function pointers, one row per kind. Rows with
// their own remove function use it; the others go through remove_holder, which leaves the record
// in weapon_containers1 and the slot word in wearing_state for remove_weapon_container. Wearing
// and removing change the carrier's own location, hand and slot and leave the records inside
// untouched, so the contents travel along.
template <class Pool>
auto* first_located(Pool& pool, std::string_view kind, std::string_view where) {
  return first_instance(pool, kind, 3, [&](const auto& r) { return r.location == where; });
}

// The return type is deduced because the two pools hold different record types; null means that
// none of the kind is held.
template <class Pool>
auto* first_held(Pool& pool, std::string_view kind) {
  return first_instance(pool, kind, 3, [](const auto& r) { return is_held(r); });
}

// Relies on weapon_containers1 and worn_slot_word from the caller. The slot word decides whether a
// waist or a shoulder slot is released; any other word would release neither.
void remove_weapon_container(std::string_view typed) {
  WeaponContainerRecord* holder = weapon_containers1;
  if (!holder) {
    print("You are not wearing a ", typed, ".\n");
    return;
  }
  print("You remove your ", holder->name, ".\n");
  compute_remove_time(holder->weight);
  into_free_hand(*holder);
  say_remove_time(typed);
  if (wearing_state.worn_slot_word == "waist") free_slot_showing(waist_slot_members, holder->name);
  if (wearing_state.worn_slot_word == "shoulder") free_slot_showing(shoulder_slots, holder->name);
}

// A holder's removal: the first of 1a, 1b, 1c worn where its kind is worn.
void remove_holder(std::string_view kind, std::string_view slot_word, std::string_view typed) {
  // Looks by location, so a sheath held in a hand or stored in a box does not count as worn.
  weapon_containers1 = first_located(weapon_containers, kind, slot_word);
  if (!weapon_containers1) {
    print("You are not wearing a ", kind, ".\n");
    return;
  }
  wearing_state.worn_slot_word = std::string(slot_word);
  remove_weapon_container(typed);
}

// A holder is taken off its slot by the shared removal; the others have their own.
struct CarrierRow {
  std::string_view word;
  void (*wear)();
  // Read only when remove is null; it is both the location to look for and the slot word to
  // release.
  std::string_view holder_slot = {};
  // Null sends the row to remove_holder, so a row without a remove function needs a holder_slot.
  void (*remove)() = nullptr;
};

// Must match the number of rows: a blank row at the end would have a null wear function, which
// wear_row would call.
constexpr int carrier_count = 11;
constexpr std::array<CarrierRow, carrier_count> carriers{{
    {"longsword sheath", select_held_longsword_sheath, "waist"},
    {"dagger sheath", wear_dagger_sheath, "waist"},
    {"small axe harness", select_held_small_axe_harness, "waist"},
    {"large axe harness", select_held_large_axe_harness, "waist"},
    {"polearm harness", select_held_polearm_harness, "waist"},
    {"holster", select_held_holster, "waist"},
    {"quiver", wear_quiver, "shoulder"},
    {"backpack", equip_backpack, {}, remove_backpack},
    {"small pouch", wear_small_pouch, {}, remove_small_pouch},
    {"large pouch", wear_large_pouch, {}, remove_large_pouch},
    {"foraging pouch", wear_foraging_pouch, {}, remove_foraging_pouch},
}};

std::string_view row_word(int i) { return carriers[i].word; }
void wear_row(int i, std::string_view) { carriers[i].wear(); }
void remove_row(int i, std::string_view typed) {
  const CarrierRow& row = carriers[i];
  if (row.remove) row.remove();
  else remove_holder(row.word, row.holder_slot, typed);
}

}  // namespace

extern const WearFamily carriers_family{
    "holders, pouches, backpack and quiver", carrier_count, row_word, row_word, wear_row, remove_row};

// Full shoulders are reported before the quiver is looked for; when no quiver is held the function
// returns without a message.
void wear_quiver() {
  if (slot_used(shoulder1_slot) && slot_used(shoulder2_slot)) {
    print("All your shoulder spaces are full, you will need to remove something first.\n");
    return;
  }
  weapon_containers1 = first_held(weapon_containers, "quiver");
  if (!weapon_containers1) return;
  const WornSlotMembers* shoulder = first_free_slot(shoulder_slots);
  if (!shoulder) return;
  // The pause uses this value, but the 2 in the printed line is plain text, so the two have to be
  // changed together.
  containers_state.put_on_seconds = 2;
  print("Takes 2 seconds to wear this items.\n");
  timed_pause(containers_state.put_on_seconds);
  // The wait is over before the hand and the slot change, and the hand is emptied before the
  // location stops naming it.
  empty_its_hand(*weapon_containers1);
  fill_slot(*shoulder, *weapon_containers1);
  weapon_containers1->location = "shoulder";
}

void equip_backpack() {
  ContainerRecord* pack = first_held(containers, "backpack");
  if (!pack) {
    print("You are not holding a backpack.\n");
    return;
  }
  if (player.worn_back_used == 1) {
    print("You are already wearing something on your back, remove that item first.\n");
    return;
  }
  print("You equip the sturdy backpack to your back.\n");
  empty_its_hand(*pack);
  // get_from_my_backpack and remove_backpack find the worn pack by this exact text.
  pack->location = "back";
  player.worn_back = pack->name;
  player.worn_back_used = 1;
  // The back slot keeps the id as well as the name, since the id tells one backpack from another
  // of the same name.
  player.worn_back_container = pack->id;
  player.worn_back_text = pack->worn_text;
}

void remove_backpack() {
  // Tested first, so with full hands the pack stays on the back and the back slot keeps its
  // values.
  if (both_hands_used()) {
    say_hands_full();
    return;
  }
  ContainerRecord* pack = first_located(containers, "backpack", "back");
  if (!pack) {
    print("You are not wearing a backpack.\n");
    return;
  }
  print("You remove your ", pack->name, ".\n");
  player.worn_back = "nothing";
  player.worn_back_used = 0;
  into_free_hand(*pack);
  player.worn_back_container = "nothing";
}

void remove_foraging_pouch() {
  // Looks up one fixed id, so this removal applies to the pouch with that id and no other
  // instance.
  ContainerRecord* pouch = find_by_id(containers, "foraging pouch 1a");
  if (!pouch || pouch->location != "waist") {
    print("You are not wearing a foraging pouch.\n");
    return;
  }
  if (both_hands_used()) {
    say_hands_full();
    return;
  }
  free_slot_showing(waist_slot_members, "foraging pouch");
  print("You remove your foraging pouch.\n");
  into_free_hand(*pouch);
  // Reached only after the pouch has left the waist; the refusals above return early and leave the
  // forage bonus in force.
  take_back_foraging_pouch_bonus();
}
