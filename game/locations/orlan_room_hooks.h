// The Orlan rooms' own steps beyond the room model: room settings, persons placed by the hour or at every
// showing, the north gate's guards, the dark corridor and the cemetery's night rolls.
#pragma once

#include "combat/combat.h"
#include "crime/crime.h"
#include "locations/fixtures.h"
#include "world/guards.h"
#include "world/listing.h"
#include "world/trade_state.h"

// Room settings the model has no column for.
void guild_quarters_off();
void guild_quarters_on();
void alchemy_next_door();
void alchemy_station_12();
void alchemy_station_18();

// The north gate's own line for a hidden player: its guards, not the crowd.
void north_gate_unhide();
// The crowd's line for a hidden player where the description runs on into the hour's text: a line of its own.
void leave_hiding_on_its_own_line();

// A guildmaster's room: the guildmaster present by the room's day window, then the class hint.
bool guildmaster_by_the_hour();
// The shop keepers and clerks that a room places at every showing.
bool alchemist_here();
bool trader_clerk_here();
bool bank_clerk_here();
bool blacksmith_here();
bool clothes_assistant_here();
bool jewellery_assistant_here();
bool armour_assistant_here();
bool weapons_assistant_here();

// The catacombs' dark corridor keeps its title and its way back in the dark.
void dark_corridor_view();
// By night the cemetery raises its undead before the exits line.
void cemetery_night_rolls();
