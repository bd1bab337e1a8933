// The player's house: the rack commands, their predicates and Elder Thane's grant.
#pragma once

bool is_weapon_name();
bool is_armour_name();
void put_on_weapon_rack();
void put_on_armour_stand();
// Only in a room with a farmers rack: elsewhere "There is no farmers rack here." and nothing changes.
void put_on_farmers_rack();
// In the main room: a lit lantern lights the fire.
void light_fireplace();
void buy_house_command();
void grant_thornwick_house();
