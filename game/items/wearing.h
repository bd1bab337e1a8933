// Wearing and removing: the two commands over the word table, armour with its set bonuses, jewellery, clothes,
// the cloak, the quiver, the backpack and the pouches.
#pragma once

#include <span>
#include <string>
#include <string_view>

// The armour set flags (1 bonus not applied, 2 applied), saved with the game.
struct WearingState {
  int leather_armour_set_bonus = 1;
  int studded_leather_armour_set_bonus = 1;
  int chainmail_armour_set_bonus = 1;
  int scale_mail_armour_set_bonus = 1;
  int plate_mail_armour_set_bonus = 1;
  int full_plate_armour_set_bonus = 1;
  int dwarven_full_plate_armour_set_bonus = 1;
  int elven_leather_armour_set_bonus = 1;
  int mithril_armour_set_bonus = 1;
  int adamantine_armour_set_bonus = 1;
  int dragonplate_armour_set_bonus = 1;
  std::string worn_slot_word = "body";  // the slot the last wear or removal named
};
extern WearingState wearing_state;

void wear_command(std::string_view word);
void remove_command(std::string_view word);

// One wearable kind of the word table: its word and its family's wear and removal of that row.
struct WearFamily {
  std::string_view group;
  int count;
  std::string_view (*word)(int row);
  std::string_view (*held_name)(int row);  // the name a hand shows, where it is not the word
  // `typed` is the item as the player named it, for the lines that repeat it.
  void (*wear)(int row, std::string_view typed);
  void (*remove)(int row, std::string_view typed);
};
// The families in the word table's order: bows, armour, shields, holders and carriers, jewellery and clothes.
std::span<const WearFamily* const> wear_families();

// Armour: the generic routines on armour1 and worn_slot_word (1 refused, 2 done) and the backpack retrieval.
int wear_armour_piece(std::string_view typed);
int remove_armour_piece(std::string_view typed);
void get_my_armour(std::string_view word);

// The eleven sets: the check after a piece of `set` went on, the end after one came off.
struct ArmourSetRow {
  std::string_view name;
  std::string_view body, head, hands;
  int armour;
  int stamina_max;
  int hiding;
  int sneak;
  int WearingState::*flag;
};
std::span<const ArmourSetRow> armour_sets();
void check_armour_set(std::string_view set);
void end_armour_set(std::string_view set);

void equip_backpack();
void remove_backpack();
void remove_foraging_pouch();
void wear_quiver();

// The slot word a jewellery or clothes row of the word table is worn on ("ears" ... "back cloak").
std::string_view wearable_slot_word(int row);
