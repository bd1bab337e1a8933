// Containers and storage: loads and sizes, putting in and taking out, listing and looking in, stowing, quivers,
// the waist's pouches and holders, put-on and removal times, and the sweep of stray loot.
#pragma once

#include <array>
#include <string>
#include <string_view>

// The loads of the fixed storage places and the shared values of a move, a listing and the timings.
struct ContainerState {
  int storage_box_load = 0;
  int pine_chest_load = 0;
  int orlan_vault_load = 0;
  int tenate_vault_load = 0;
  std::array<int, 3> quiver_totals{0, 0, 0};  // arrows and quarrels in quivers 1a to 1c
  int item_size = 0;                          // size class found by the last lookup_item_size
  int moved_item_size = 0;                    // the weight a load grows or falls by
  int rummage_mode = 0;                       // 1: the look-in prints its rummage opening line
  int quiver_1a_total = 0;
  int quiver_1b_total = 0;
  int quiver_1c_total = 0;
  int put_on_seconds = 1;
  int remove_seconds = 0;
  int foraging_bonus_held = 0;  // 1 while a worn foraging pouch's forage point is in force

  // The containers a command names or lists, the bank vaults' ids and rooms, and the fixed places' capacities.
  std::string stow_container = "nothing";
  std::string listed_container;
  std::string target_container;
  std::string target_container_name;
  std::string container_item_word;
  std::string orlan_vault_id = "orlan bank vault";
  std::string tenate_vault_id = "tenate bank vault";
  std::string orlan_vault_room = "town of orlan - bank vault";
  std::string tenate_vault_room = "town of tenate - bank vault";
  int storage_box_capacity = 100;
  int pine_chest_capacity = 70;
  int orlan_vault_capacity = 200;
  int tenate_vault_capacity = 200;
};
extern ContainerState containers_state;

inline constexpr int quiver_capacity = 25;

// Load bookkeeping of the target container; other ids change nothing.
void add_to_container_load();
void remove_from_container_load();
// The load and capacity of a container id; null when the id keeps no load.
int* container_load(std::string_view id);
int* container_capacity(std::string_view id);
// Size class of the item `word` names into item_size; 0 with the red error line when the word is unknown.
int lookup_item_size(std::string_view word);

// The held record moved to the target container; false (the not-holding line printed) when none was held.
bool move_main_hand_item_to_container();
bool move_off_hand_item_to_container();

void put_main_hand_item_in_storage_box();
void put_off_hand_item_in_storage_box();
void put_main_hand_item_in_pine_chest();
void put_off_hand_item_in_pine_chest();
void put_main_hand_item_in_caravan();
void put_off_hand_item_in_caravan();
void put_main_hand_item_in_bank_vault();
void put_off_hand_item_in_bank_vault();
void put_main_hand_item_in_saddlebag();
void put_off_hand_item_in_saddlebag();
void put_main_hand_item_in_backpack();
void put_off_hand_item_in_backpack();
void put_main_hand_item_in_small_pouch();
void put_off_hand_item_in_small_pouch();
void put_main_hand_item_in_large_pouch();
void put_off_hand_item_in_large_pouch();
void say_storage_box_rent_expired();
// The lit glow orb goes out when `put_word`, the item just put away, is the glow orb.
void glow_orb_goes_out(std::string_view put_word);

// The get-from entries: the typed item word out of the container into a free hand.
void get_from_my_backpack(std::string_view word);
void get_from_my_small_pouch(std::string_view word);
void get_from_my_large_pouch(std::string_view word);
void get_from_my_dagger_sheath(std::string_view word);
void get_from_storage_box(std::string_view word);
void get_from_pine_chest(std::string_view word);
void get_from_vault(std::string_view word);
void get_from_caravan(std::string_view word);
void get_from_saddlebag(std::string_view word);
void get_item_from_container();

// Everything whose location is the listed container, word-wrapped at column 90.
void list_container_contents();

// The container named by the word; the line tells a backpack rummage from a look.
void look_in_container_command(std::string_view word, std::string_view line);
// In a fight the words come from the fight's own input, but the backpack still asks whether the turn's line
// was its rummage: the fight rounds run inside a turn or before the next one reads its line.
void look_in_container_in_combat(std::string_view word);
void look_in_my_small_pouch();
void look_in_my_large_pouch();
void look_in_my_backpack(std::string_view line);
void look_in_foraging_pouch();
void look_in_quiver();
void look_in_my_longsword_sheath();
void look_in_my_dagger_sheath();
void look_in_my_small_axe_harness();
void look_in_my_holster();
void look_in_storage_box();
void look_in_pine_chest();
void show_caravan_storage();

void stow_help();
void stow_select();
void stow_item(std::string_view word);
void store_item(std::string_view word);
void slip_item(std::string_view word);

void count_quiver_1a();
void count_quiver_1b();
void count_quiver_1c();
void show_quiver_contents();

void select_held_longsword_sheath();
void select_held_small_axe_harness();
void select_held_large_axe_harness();
void select_held_polearm_harness();
void select_held_holster();
void find_free_waist_slot();
void wear_dagger_sheath();
void wear_small_pouch();
void wear_large_pouch();
void wear_foraging_pouch();
void remove_large_pouch();
void remove_small_pouch();
// A foraging pouch taken off: the forage point its wearing gave goes again.
void take_back_foraging_pouch_bonus();

// The put-on and removal times, naming the item as the player typed it.
void say_put_on_time(std::string_view typed);
void compute_remove_time(int weight);
void say_remove_time(std::string_view typed);
