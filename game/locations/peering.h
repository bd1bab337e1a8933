// Peering: showing a neighbouring room from where the player stands, and the inn's "peer around".
#pragma once

#include <string_view>
#include <vector>

// One of the peer words in the line: the row's room, its contents, then `location` put back.
void peer_command(std::string_view line);
// The interior rows, tried when the main peer list has no row; true when a room was shown.
bool peer_outside(std::string_view line);
// "You peer <direction> and see." and one dot a second, fewer with a better Perception.
void peer_announce(std::string_view direction);
// "peer around": the inn's patrons, in the Thornwick inn only.
void peer_around(std::string_view line);
// Every word the peer groups answer to, for the check against the command table.
std::vector<std::string_view> peer_group_words();
