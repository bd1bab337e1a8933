// The peer table's row shape and its two lists: which room a peer word shows from which room.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The peer groups, each with its one direction word and its peer words: the twelve of the compass, the
// doors and the way out, then the farm fields' own two.
enum class PeerGroup : std::uint8_t {
  north,
  northeast,
  east,
  southeast,
  south,
  southwest,
  west,
  northwest,
  up,
  down,
  outside,
  door,
  farm,
  farm_gate
};

// `move`: the room the group's movement words reach from the row's room; `own`: another room.
enum class PeerTarget : std::uint8_t { move, own };
// A few inn rows take "peer up" or "peer down" but not the short word.
enum class PeerWords : std::uint8_t { both, long_only };

struct PeerRow {
  PeerGroup group;
  std::string_view room;   // compared whole with `location`
  std::string_view shows;  // the key of the room whose function runs; empty where no room is known
  PeerTarget target = PeerTarget::move;
  PeerWords words = PeerWords::both;
};

std::span<const PeerRow> peer_rows();
std::span<const PeerRow> interior_peer_rows();
