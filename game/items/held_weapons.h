// Weapons in the hands: drawing from and sheathing into the worn holders, bows and crossbows on the shoulder, the
// two flags the combat code reads, and the per-kind routines the combat loop calls by its own lines.
#pragma once

#include <string_view>
#include "combat/fight_state.h"

void draw_command(std::string_view word);
void sheath_command(std::string_view word);
void holster_command(std::string_view word);

// Sets fight_state.ranged_weapon_wielded from the main hand's name (declared for the rest of the game in items.h).
void is_ranged_weapon_held();
// Sets fight_state.wielded_weapon_class from the weapon in the main hand; "unarmed" with an empty hand.
void held_weapon_class();

// One kind's draw or sheath by its weapon name; the combat loop's lines call the named ones below.
void draw_kind(std::string_view kind);
void sheath_kind(std::string_view kind);

void draw_dagger();
void draw_rusty_dagger();
void draw_mithril_dagger();
void draw_player_dagger();
void draw_longsword();
void draw_elven_longsword();
void draw_player_sword();
void draw_electrified_longsword();
void draw_hand_axe();
void draw_player_small_axe();
void draw_war_axe();
void draw_dwarven_greataxe();
void draw_player_large_axe();
void draw_spear();
void draw_adamantine_spear();
void draw_quarterstaff();
void draw_mage_staff();
void draw_player_polearm();
void draw_blaster();
void draw_heavy_blaster();
void sheath_dagger();
void sheath_longsword();
void sheath_electrified_longsword();
void holster_blaster();
void holster_heavy_blaster();

// The bows and crossbows: onto a free shoulder, off it into a free hand, and "get my" from the shoulder.
void sling_bow(std::string_view kind);
void unsling_bow(std::string_view kind);
void get_my_bow(std::string_view kind);
void sling_shortbow();
void sling_longbow();
void sling_light_crossbow();
void sling_heavy_crossbow();
void unsling_shortbow();
void unsling_longbow();
void unsling_light_crossbow();
void unsling_heavy_crossbow();

// "get my" for the weapons kept in a worn holder or in backpack 1a; false when the word is none of them.
bool get_my_held_weapon(std::string_view word);

// The holder kind a weapon kind is drawn from and put back into ("shoulder" for the bows, empty for none).
std::string_view holder_of(std::string_view kind);
