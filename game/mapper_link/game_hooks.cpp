// Wires the lower folders' hand-on points to the mapper link's files: the screens' snapshots and a fresh map.
#include "character/screen_snapshots.h"
#include "mapper_link/room_file.h"
#include "mapper_link/skills_file.h"
#include "mapper_link/status_files.h"
#include "world/room_exits.h"

namespace {

const bool wired = [] {
  screen_snapshots = {write_skills_snapshot, write_stats_snapshot, write_profile_snapshot};
  reset_map_hook = [] { reset_room_file(); };
  return true;
}();

}  // namespace
