// Picking items up from the room into a free hand and dropping held items: the commands, the per-kind
// operations by word, the generic routine of each category, and the named operations other loops call.
#pragma once

#include <string_view>

#include "items/item_kinds.h"

// "get"/"pick up" + word: 2 when an item went into a hand, 1 when nothing was taken.
int get_item_command(std::string_view word);
// "drop"/"drop my" + word.
void drop_item_command(std::string_view word);

// True when either hand slot holds an item of that name.
bool hand_named(std::string_view name);

// The per-kind pick-up of a kind: 1 nothing taken (its refusal printed), 2 taken. `item_word` is the word the
// refusal names (the typed word, or the kind's own word for a whole-line command).
int pick_up_kind(const ItemKindRow& kind, std::string_view item_word);
// The per-kind drop of a kind; its refusal names `item_word`.
void drop_kind(const ItemKindRow& kind, std::string_view item_word);

// The generic routines: move the record in the category's pointer into a free hand.
void get_weapon();
void get_armour();
void get_weapon_container();
void get_container();
void get_light_source();
void get_healing_item();
void get_lockpick();
void get_junk();
void get_jewellery();
void get_clothes();
void get_recipe();
void get_chest();

// The generic drops: put the held record in the category's pointer down in the current room.
void drop_weapon();
void drop_armour();
void drop_shield();
void drop_weapon_container();
void drop_container();
void drop_light_source();
void drop_healing_item();
void drop_lockpick();
void drop_junk();
void drop_jewellery();
void drop_clothes();
void drop_recipe();

// Per-kind operations the command loops call by name for whole lines.
int pick_up_longsword();
int pick_up_elven_longsword();
int pick_up_hand_axe();
int pick_up_dagger();
int pick_up_mithril_dagger();
int pick_up_rusty_dagger();
int pick_up_spear();
int pick_up_adamantine_spear();
int pick_up_quarterstaff();
int pick_up_mage_staff();
int pick_up_war_axe();
int pick_up_dwarven_greataxe();
int pick_up_blaster();
int pick_up_medipack();
int pick_up_glow_orb();
int pick_up_foraging_pouch();
int pick_up_cabinet_key();
int pick_up_paper_wallet();
void drop_backpack();
void drop_foraging_pouch();
void drop_glow_orb();
void drop_cabinet_key();
void drop_paper_wallet();
