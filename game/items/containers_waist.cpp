// The waist's three slots: wearing a held pouch or weapon holder there, and taking the large pouch off again.
#include <array>
#include <string>
#include <string_view>

#include "items/containers.h"
#include "items/item_view.h"
#include "text/coloured_text.h"
#include "world/gear_catalogue.h"
#include "world/gemstones.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Moves pouches and weapon holders between the player's hands and three waist slots. Wearing finds
// a held instance of the kind, takes the first free slot, clears the hand and then applies extras
// for gems or foraging; removal frees one slot and fills a free hand. The player's slot and hand
// fields and the record's location describe the same fact, so they must change together.
struct WaistSlot {
  std::string& name;
  int& used;
  std::string& text;
};

// The members are references, so writing through a returned slot changes the player's own fields
// even though the array is a temporary.
std::array<WaistSlot, 3> waist_slots() {
  return {{{player.worn_waist1, player.worn_waist1_used, player.worn_waist1_text},
           {player.worn_waist2, player.worn_waist2_used, player.worn_waist2_text},
           {player.worn_waist3, player.worn_waist3_used, player.worn_waist3_text}}};
}

// What wearing adds beyond the attaching.
enum class WaistExtra { none, pouch_gems, forage_point };

template <class Pool>
auto* held_instance(Pool& pool, std::string_view kind) {
  // Goes by letter, not by hand: with 1b in the main hand and 1a in the off hand, 1a is chosen.
  for (char letter = 'a'; letter <= 'c'; ++letter) {
    auto* r = find_by_id(pool, std::string(kind) + " 1" + letter);
    if (r && (r->location == "in main hand" || r->location == "in off hand")) return r;
  }
  // The null needs the record's pointer type, because both returns must deduce the same type.
  return static_cast<typename Pool::value_type*>(nullptr);
}

void set_gems_carried(const std::string& pouch_id, std::string_view status) {
  // Gems keep the pouch's id as their location; only their carried status changes.
  for (GemstoneRecord& gem : gemstones)
    if (gem.location == pouch_id && gem.name.starts_with("small ")) gem.second_location = std::string(status);
}

template <class Record>
void attach(Record& item, WaistExtra extra) {
  auto slots = waist_slots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    WaistSlot& slot = slots[i];
    if (slot.used != 0) continue;
    slot.name = item.name;
    slot.used = 1;
    slot.text = item.worn_text;
    if (world.gm_mode == 1) print("waist slot ", i + 1, " used\n");
    print("You attach the ", item.name, " to your waist.\n");
    if (world.gm_mode == 1 && extra == WaistExtra::pouch_gems) print(dye_purple("You have put on " + item.id), "\n");
    // Both hand tests read the old location, so it may become "waist" only after them.
    if (item.location == "in main hand") clear_main_hand();
    if (item.location == "in off hand") clear_off_hand();
    item.location = "waist";
    if (extra == WaistExtra::pouch_gems) set_gems_carried(item.id, "on player");
    // The flag limits the bonus to one point however many foraging pouches are worn.
    if (extra == WaistExtra::forage_point && containers_state.foraging_bonus_held == 0) {
      add_foraging_pouch_bonus();
      containers_state.foraging_bonus_held = 1;
    }
    return;
  }
  print("All your waist spaces are full, you will need to remove something first.\n");
}

template <class Pool>
void wear_held(Pool& pool, std::string_view kind, WaistExtra extra) {
  auto* item = held_instance(pool, kind);
  if (!item) {
    print("You are not holding a ", kind, ".\n");
    return;
  }
  attach(*item, extra);
}

void select_held_holder(std::string_view kind) {
  weapon_containers1 = nullptr;
  // The result is kept in the global pointer because find_free_waist_slot takes no argument and
  // reads it there.
  weapon_containers1 = held_instance(weapon_containers, kind);
  if (!weapon_containers1) {
    print("You are not holding a ", kind, ".\n");
    return;
  }
  find_free_waist_slot();
}

}  // namespace

void find_free_waist_slot() {
  if (weapon_containers1) attach(*weapon_containers1, WaistExtra::none);
}

void select_held_longsword_sheath() { select_held_holder("longsword sheath"); }
void select_held_small_axe_harness() { select_held_holder("small axe harness"); }
void select_held_large_axe_harness() { select_held_holder("large axe harness"); }
void select_held_polearm_harness() { select_held_holder("polearm harness"); }
void select_held_holster() { select_held_holder("holster"); }
void wear_dagger_sheath() { wear_held(weapon_containers, "dagger sheath", WaistExtra::none); }
void wear_small_pouch() { wear_held(containers, "small pouch", WaistExtra::pouch_gems); }
void wear_large_pouch() { wear_held(containers, "large pouch", WaistExtra::pouch_gems); }
void wear_foraging_pouch() { wear_held(containers, "foraging pouch", WaistExtra::forage_point); }

void take_back_foraging_pouch_bonus() {
  if (containers_state.foraging_bonus_held == 0) return;
  containers_state.foraging_bonus_held = 0;
  // The skill is not lowered below 0, though the flag is cleared either way.
  if (player.skill_forage > 0) player.skill_forage -= 1;
}

namespace {

// A worn pouch off the waist into a free hand: one waist slot comes free, the gems inside are no longer carried.
void remove_waist_pouch(std::string_view kind) {
  const ItemView worn = first_in_run({kind}, [](const std::string& where) { return where == "waist"; });
  // The cast holds only for kinds stored in the containers pool, as both pouch kinds are.
  auto* pouch = static_cast<ContainerRecord*>(worn.record);
  if (!pouch) {
    print("You are not wearing a ", kind, ".\n");
    return;
  }
  // Checked before anything changes, so a refusal leaves the pouch worn and its slot used.
  if (both_hands_used()) {
    say_hands_full();
    return;
  }
  // Only one slot comes free: a second pouch of the kind worn keeps its own.
  for (WaistSlot& slot : waist_slots()) {
    if (slot.name != pouch->name) continue;
    slot.name = "nothing";
    slot.used = 0;
    break;
  }
  print("You remove your ", kind, ".\n");
  // The main hand is preferred; the check above guarantees that one hand is free.
  if (player.main_hand_used == 0) {
    pouch->location = "in main hand";
    player.main_hand = pouch->name;
    player.main_hand_used = 1;
  } else {
    pouch->location = "in off hand";
    player.off_hand = pouch->name;
    player.off_hand_used = 1;
  }
  set_gems_carried(pouch->id, "not on player");
}

}  // namespace

void remove_large_pouch() { remove_waist_pouch("large pouch"); }
void remove_small_pouch() { remove_waist_pouch("small pouch"); }
