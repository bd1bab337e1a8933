// The command chain's rows for peering and looking: the peer words, "peer around", the sky and the look prefixes.
#include "commands/command_registry.h"
#include "locations/look_at.h"
#include "locations/peering.h"

namespace {

RowResult peer_row(const ChainMatch& m) {
  peer_command(m.line);
  return RowResult::done;
}

RowResult peer_around_row(const ChainMatch& m) {
  peer_around(m.line);
  return RowResult::done;
}

RowResult sky_row(const ChainMatch&) {
  look_sky();
  return RowResult::done;
}

RowResult look_at_row(const ChainMatch& match) {
  look_at_thing(match.rest, match.line);
  return RowResult::done;
}

const CommandBinding bind_peer("peer", peer_row);
const CommandBinding bind_peer_around("peer_around", peer_around_row);
const CommandBinding bind_sky("look_at_sky", sky_row);
const CommandBinding bind_look_at("look_at_", look_at_row);
const CommandBinding bind_look_my("look_my_", look_at_row);
const CommandBinding bind_look("look_", look_at_row);
const CommandBinding bind_l("l_", look_at_row);

}  // namespace
