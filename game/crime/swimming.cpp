// Swimming: the hills' ponds, the flooded stretch of the caravan route and the cost of staying afloat.
#include <algorithm>
#include <array>
#include <string_view>

#include "commands/command_registry.h"
#include "crime/crime.h"
#include "crime/crime_links.h"
#include "crime/waits.h"
#include "platform/dice.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/mounts.h"
#include "world/player.h"

// Handles swimming between pond rooms, crossing the waterlogged route and the drain on a player
// who stays in the water. Each attempt writes its difficulty into the swimming training value,
// rolls against it and leaves 2 for success or 1 for failure in swim_result. A pond swim then
// enters the next room itself, while the route only leaves its result behind.
BRV_STATE(SwimState, swim_state)

namespace {

int roll(int n) { return platform::rand() % n; }
int speed() { return crime_links().movement_speed(); }
// Returns a reference, so setting the difficulty writes straight into the training value; the
// file's own field serves when there is none.
int& swimming_training_value() {
  int* v = crime_links().training_value("swimming");
  return v ? *v : swim_state.swim_difficulty;
}

struct PondSwimRow {
  std::string_view line;
  std::string_view room;
  int difficulty;
  std::string_view destination;
};
// A row needs both the typed line and the current room to match, as the same words lead to
// different places: "swim west" goes to the hilltop from one pond room and to the southeast from
// another.
constexpr auto pond_swims = std::to_array<PondSwimRow>({
    {"swim pond", "erstu hills - hilltop", 3, "erstu hills - pond"},
    {"swim pond", "erstu hills - serene pond", 3, "erstu hills - pond east"},
    {"swim east", "erstu hills - pond southeast", 5, "erstu hills - pond east"},
    {"swim east", "erstu hills - pond east", 5, "erstu hills - serene pond"},
    {"swim southeast", "erstu hills - pond", 6, "erstu hills - pond southeast"},
    {"swim west", "erstu hills - pond", 4, "erstu hills - hilltop"},
    {"swim west", "erstu hills - pond east", 4, "erstu hills - pond southeast"},
    {"swim northwest", "erstu hills - pond southeast", 5, "erstu hills - pond"},
});

void swim_attempt() {
  print("You prepare to swim .");
  dots(5, ".\n");
  // Adds to the value swim_command has just set. Without that fresh start before each attempt, the
  // armour would pile up from swim to swim.
  swimming_training_value() += player.armour / 2;
  // With difficulty 5 and armour 3 the target is 6. Bonuses of 1 and 1 and skill 6 give 4 before
  // the die of 0 to 8, so a die of 2 or more succeeds.
  const int r = roll(9) + player.con_bonus + player.str_bonus + player.skill_swimming / 3;
  // Paid on success and failure alike, and not held at 0 here.
  player.stamina -= 4;
  if (r >= swimming_training_value()) {
    print(dye_light_blue("You manage to swim forward.\n"));
    swim_state.swim_result = 2;
    crime_links().train_swimming();
    return;
  }
  print(dye_light_red("You struggle to swim forward, but it is too difficult, you go back to where you started.\n"));
  swim_state.swim_result = 1;
}

// The vehicles led into the water, each word straight after the other; returns their help.
int waterlogged_vehicle() {
  int bonus = 0;
  if (std::any_of(trader_caravans.begin(), trader_caravans.end(), [](const auto& c) { return c.driven == 2; })) {
    print("caravan");
    bonus += 1;
  }
  if (std::any_of(farmer_wagons.begin(), farmer_wagons.end(), [](const auto& w) { return w.driven == 2; })) {
    print("wagon");
    bonus += 1;
  }
  // Only speed 3 brings the horses in; caravans and wagons give 1 each, however many are driven.
  if (speed() != 3) return bonus;
  print("horse");
  // Shares go by a horse's place in the list, not by its order among the ridden ones. If only the
  // second is ridden, it loses 5 stamina, never below 0, and adds 2.
  constexpr struct {
    int stamina;
    int bonus;
  } horse_share[] = {{7, 2}, {5, 2}, {3, 3}};
  std::size_t i = 0;
  for (auto& h : horses) {
    if (i >= std::size(horse_share)) break;
    if (h.ridden == 2) {
      h.stamina = std::max(0, h.stamina - horse_share[i].stamina);
      bonus += horse_share[i].bonus;
    }
    ++i;
  }
  return bonus;
}

void swim_debug_line(ColouredText (*dye)(std::string_view)) {
  if (world.gm_mode == 1) print(dye("swim diff = "), swimming_training_value(), "\n");
}

RowResult swim_row(const ChainMatch& m) {
  if (crime_links().sitting_or_kneeling()) {
    print("You can't do that while sitting or kneeling.\n");
    return RowResult::done;
  }
  if (speed() >= 2) {
    print("You can't swim while mounted.\n");
    return RowResult::done;
  }
  if (world.hidden == 2) {
    print("You can't do that while hidden.\n");
    return RowResult::done;
  }
  // Saved before the swim, because a successful one changes the location. The refusals above
  // return earlier and so cost no time.
  world.previous_room = world.location;
  swim_command(m.line);
  add_command_cost(m.row->cost);
  crime_links().update_bleeding();
  stop_stalk_command();
  crime_links().update_mapper_room(m.line);
  crime_links().update_weather();
  return RowResult::done;
}

const CommandBinding bind_swim("swim_pond", swim_row);

}  // namespace

void swim_command(std::string_view line) {
  const auto row = std::find_if(pond_swims.begin(), pond_swims.end(),
                                [line](const PondSwimRow& r) { return r.line == line && r.room == world.location; });
  // No attempt is made here, so swim_result keeps its old value.
  if (row == pond_swims.end()) {
    print(swim_state.in_pond == 2 ? "You can't swim in that direction.\n" : "You can't swim there.\n");
    return;
  }
  swimming_training_value() = row->difficulty;
  swim_attempt();
  // enter_room may be unset, so it is tested before the call.
  if (swim_state.swim_result == 2 && crime_links().enter_room) crime_links().enter_room(row->destination);
}

void swim_waterlogged_route() {
  if (world.hidden == 2) {
    print("You come out of hiding.\n");
    world.hidden = 1;
  }
  swim_state.swim_result = 1;
  // Rolled before the vehicles add their help. The full skill counts here and not a third: skill
  // 1, a caravan and a die of 2 make 4, which just reaches the difficulty of 4.
  int r = roll(9);
  swimming_training_value() = 4;
  swim_debug_line(dye_red);
  print("You prepare to traverse through the waterlogged section of the caravan route. \n");
  swim_debug_line(dye_aqua);
  dots(3, ".");
  if (speed() >= 2) {
    print("You lead your ");
    r += waterlogged_vehicle();
    print(" into the water.");
  }
  dots(5, ".\n");
  if (player.skill_swimming + r < swimming_training_value()) {
    print(dye_light_red(
        "You struggle to get through the waterlogged section of the caravan route,\nthe cold water sapping "
        "your strength as you try to make progress. \nIt is too difficult, you struggle to get back to "
        "the start.\n"));
    swim_state.swim_result = 1;
  } else {
    print(
        dye_light_blue("You manage to traverse through the waterlogged section of the caravan route, \nthe cool "
                       "water splashing against your skin as you make your way across.\n"));
    swim_state.swim_result = 2;
  }
  player.stamina -= 3;
  // Trains after either outcome, while a pond swim trains only on success.
  crime_links().train_swimming();
}

// Applies only in the pond, and holds stamina at 0 or more even if a swim has pushed it below.
void swim_stamina_cost() {
  if (swim_state.in_pond != 2) return;
  player.stamina = std::max(0, player.stamina - 1);
  print("Keeping afloat in the water causes you to lose stamina.\n");
}

void swim_struggle() {
  // Stamina below 0 counts as exhausted too. Called after the cost above, this already strikes
  // when the last point goes.
  if (swim_state.in_pond != 2 || player.stamina > 0) return;
  print(
      dye_red("You struggle to keep yourself afloat in the water, the cold water sapping your strength as you try to "
              "stay above the surface.\nYou are drowning!\n"));
  player.health = std::max(0, player.health - 5);
}
