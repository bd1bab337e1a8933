// The command chain's peer rows: the 23 peer words and "peer around".
#include "locations/peering.h"
#include "shell/command_registry.h"

namespace {

RowResult peer_row(const ChainMatch&) {
  peer_command();
  return RowResult::done;
}

RowResult peer_around_row(const ChainMatch&) {
  peer_around();
  return RowResult::done;
}

const CommandBinding bind_peer("peer", peer_row);
const CommandBinding bind_peer_around("peer_around", peer_around_row);

}  // namespace
