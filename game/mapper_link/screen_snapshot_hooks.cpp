// Wires the character screens to the status files they refresh: skills, statistics and profile.
#include "character/screen_snapshots.h"
#include "mapper_link/skills_file.h"
#include "mapper_link/status_files.h"

namespace {

const bool wired = [] {
  screen_snapshots = {write_skills_snapshot, write_stats_snapshot, write_profile_snapshot};
  return true;
}();

}  // namespace
