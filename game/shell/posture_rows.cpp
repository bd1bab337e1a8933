// Sitting, standing and kneeling: on the ground, on a chair, on the rug at home and on the two benches.
#include "character/character_state.h"
#include "locations/locations.h"
#include "shell/shell_row_binding.h"
#include "shell/shell_state.h"
#include "text/coloured_text.h"
#include "world/globals.h"
#include "world/trade_state.h"

namespace {

using R = RowResult;

// There is no flag for riding: a movement speed of 2 or more counts as mounted, and 1 as on foot.
bool mounted() { return current_movement_speed() >= 2; }

// Tests nothing itself, so the caller settles the room and any refusal first; otherwise a refused
// player would still pay the cost.
void sit_down(std::string_view line, const Cost& cost) {
  add_command_cost(cost);
  print(line);
  shell_state.sitting = 2;
}
constexpr std::string_view mounted_sit = "You can't sit on the ground or chairs whilst mounted on something.\n";

// Serves as the accepting condition of sit_on_chair, whose last branch relies on it to let in only
// these four rooms.
bool chair_here() {
  return player_at("thornwick inn") || (player_at("players house main room") && shell_state.house_chair_owned == 2) ||
         player_at("esora village - inside hairdressers") || player_at("town of orlan - inside hair salon");
}
RowResult sit_on_chair(const ChainMatch&) {
  if (player_at("thornwick inn")) print("You find an empty table and chair and sit down.\n");
  else if (player_at("players house main room")) print("You sit down on the pine chair next to the table.\n");
  else {
    print("You take a seat on one of the hairdressers chairs.\n");
    // Stays at 2 until stand puts it back to 1.
    character.in_hairdresser_chair = 2;
  }
  shell_state.sitting = 2;
  return R::done;
}
RowResult sit_on_rug(const ChainMatch& m) {
  // Passing on, rather than refusing, leaves the words to other rows when there is no rug to sit
  // on.
  if (!player_at("players house main room") || property_ownership.rug_placed != 2) return R::pass_on;
  sit_down("You sit down in front of the fireplace on your comfy sheepskin rug.\n", m.row->cost);
  return R::done;
}

// The benches share their words and differ in their room and line.
struct BenchRow {
  std::string_view id;
  std::string_view room;
  std::string_view line;
};
constexpr BenchRow bench_rows[] = {
    {"sit_on_bench_86", "esora village - old oak tree",
     "You sit down on the bench under the branches of the oak tree. \nIt is very relaxing here.\n"},
    {"sit_on_bench_87", "yarom village - sea breeze path",
     "You sit down on the wooden bench and gaze out to the sea. \nYou can see a lighthouse in the distance on a small rocky island.\n"},
};
RowResult sit_on_bench(const ChainMatch& m) {
  // The row's id picks the bench. An id missing from the table gives null, so the null test has to
  // come before the room is read.
  const BenchRow* bench = row_by_id<BenchRow>(bench_rows, m.row->id);
  if (!bench || !player_at(bench->room)) return R::pass_on;
  if (mounted()) print(mounted_sit);
  else sit_down(bench->line, m.row->cost);
  return R::done;
}

RowResult sit(const ChainMatch& m) {
  if (mounted()) print(mounted_sit);
  else if (shell_state.sitting == 2) print("You are already sitting.\n");
  else {
    sit_down("You sit on the ground.\n", m.row->cost);
    // Sitting down from a kneel ends the kneel, so the two postures do not hold together.
    world.kneeling = 1;
  }
  return R::done;
}
RowResult stand(const ChainMatch& m) {
  // Both flags must be 1 to count as standing. With sitting 1 and kneeling 2 the player still gets
  // up and pays the cost.
  if (shell_state.sitting == 1 && world.kneeling == 1) {
    print("You are already standing up.\n");
    return R::done;
  }
  add_command_cost(m.row->cost);
  print("You stand back up.\n");
  shell_state.sitting = 1;
  world.kneeling = 1;
  character.in_hairdresser_chair = 1;
  return R::done;
}
RowResult kneel(const ChainMatch& m) {
  if (world.kneeling == 2) print("You are already kneeling.\n");
  else if (mounted()) print("You can't kneel whilst mounted on something.\n");
  else {
    print("You kneel down, showing respect or submission.\n");
    world.kneeling = 2;
    // Kneeling replaces sitting: a pair of sitting 2 and kneeling 1 becomes 1 and 2.
    shell_state.sitting = 1;
    add_command_cost(m.row->cost);
  }
  return R::done;
}

// The benches are left out because they are bound from bench_rows below, so a new bench needs an
// entry there and not here.
constexpr ShellRow rows[] = {
    {"sit_on_chair", sit_on_chair, chair_here},
    {"sit_on_rug", sit_on_rug},
    {"sit", sit},
    {"stand", stand},
    {"kneel", kneel},
};
// The constant exists for its initialiser, which does the binding at start-up.
const bool bound = [] {
  for (const BenchRow& b : bench_rows) bind_command(b.id, sit_on_bench);
  return bind_shell_rows(rows);
}();

}  // namespace
