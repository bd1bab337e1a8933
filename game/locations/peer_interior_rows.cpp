// The peer rows answered only when the main peer list has none: the Thornwick doors, the house and the station's crew room.
#include "locations/peer_rows.h"

namespace {

using enum PeerGroup;

// Maps a pair of group and room to the room that is shown, for the "outside" and "door" groups
// alone. A room may stand once under each group: from "players house main room", "peer outside"
// shows "outside abandoned house thornwick" and "peer door" shows "players house bedroom". That
// bedroom row is marked own because the movement word leads to another room.
constexpr PeerRow rows[] = {
    {outside, "alchemists interior thornwick", "outside alchemists thornwick"},
    {outside, "blacksmith interior", "outside blacksmith thornwick"},
    {outside, "elders cottage interior", "village path south"},
    {outside, "inside general store thornwick", "outside general store thornwick"},
    {outside, "mill interior", "old water mill"},
    {outside, "old water mill", "old mill path"},
    {outside, "players house main room", "outside abandoned house thornwick"},
    {outside, "ruintower room1", "ruintower"},
    {outside, "thornwick inn", "inn front"},
    {door, "alchemists workshop thornwick", "alchemists interior thornwick"},
    {door, "crew members room", "habitat area"},
    {door, "habitat area", "crew members room"},
    {door, "inn front", "thornwick inn"},
    {door, "outside abandoned house thornwick", "players house main room"},
    {door, "outside alchemists thornwick", "alchemists interior thornwick"},
    {door, "outside blacksmith thornwick", "blacksmith interior"},
    {door, "outside general store thornwick", "inside general store thornwick"},
    {door, "players house main room", "players house bedroom", PeerTarget::own},
    {door, "village path south", "elders cottage interior"},
};

// The array takes its size from its rows, so this count catches a row lost or added by accident;
// change both together.
static_assert(std::size(rows) == 19);

}  // namespace

// The span points into the static table and copies nothing, so it stays valid for the whole run.
std::span<const PeerRow> interior_peer_rows() { return rows; }
