// What the rooms of Esu, the villages and the wilds do beyond their rows.
#pragma once

#include <string_view>

// The Esu mausoleum: the open sarcophagus shows its staircase once a search has found the lever.
void sarcophagus_line();
std::string_view mausoleum_exits();
// The collapsed chamber of the catacombs shows the way south once the gap in the rubble is found.
std::string_view collapsed_chamber_exits();

// A line break between two fixtures.
void line_break();
// The smith's repair help, by day only.
void repair_help_by_day();
// The farmhouses of the outskirts: abandoned until the player owns them, with a line of the hour.
void farmhouse_by_owner();
// The first mine tunnel shows its way out in the dark and registers it.
bool tunnels_dark_way_out();
// The Erstu ponds: the water rooms put the player in the water, the banks take them out.
void into_pond();
void out_of_pond();
// The warning at the way into the Yekom swamp.
void swamp_warning();
