// Climbing: the cliffs, crates and hills that movement words climb, and the boxes, holes, decline and outcrop.
#include <algorithm>
#include <array>
#include <string_view>

#include "crime/crime.h"
#include "crime/crime_links.h"
#include "crime/waits.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/guards.h"
#include "world/listing.h"
#include "world/player.h"

namespace {

// Resolves two sorts of climb, both reporting 3 for refused, 1 for failed and 2 for climbed.
// `climb_attempt` looks up a difficulty by room, rolls before the wait and leaves the move to its
// caller; `climb_command` matches room and typed line to a row, waits first, then rolls and moves
// the player itself. Both run a list of refusals before anything is spent, set the training
// reference before they train, and train only on success. The seconds of a climb are kept in
// `swim_state`.
int roll(int n) { return platform::rand() % n; }

void set_climbing_reference(int value) {
  // The lookup may give null, and then the reference is simply not stored.
  if (int* v = crime_links().training_value("climbing")) *v = value;
}
void train_climbing() { crime_links().train_climbing(); }
int speed() { return crime_links().movement_speed(); }

// The movement climbs' difficulty by the room they start from; the exits hold the words and the ways.
struct MoveClimbRow {
  std::string_view room;
  int difficulty;
};
constexpr auto move_climbs = std::to_array<MoveClimbRow>({
    {"esora outskirts - cliff", 6},
    {"esora outskirts - cliffside", 9},
    {"esora outskirts - cliff base", 6},
    {"town of orlan - river warehouse inside", 4},
    {"town of orlan - river warehouse secret room", 4},
    {"erstu hills - erich passage southeast", 10},
    {"erstu hills - slope up", 10},
    {"erstu hills - erich passage southwest", 8},
    {"erstu hills - erichs hillside", 8},
    {"erstu hills - erichs camp", 12},
    {"erstu hills - erichs peak", 12},
});

// A short climb adds the row's `time_base` to its roll; a long one ignores that field.
enum class ClimbTime { short_climb, long_climb };  // A + n, or B

// A climb succeeds when a roll of 0 to `sides` - 1 plus a third of the climbing skill reaches
// `difficulty`. The boxes, 1 on 6 sides, fail an unskilled player only on a 0. The decline, 20 on
// 3 sides, is out of reach below skill 54 and certain from 60.
struct PlaceClimbRow {
  std::string_view room;
  std::string_view line;
  ClimbTime time;
  int time_base;
  int stamina;
  int difficulty;
  int sides;
  std::string_view destination;
  std::string_view failure;
  bool (*blocked)();  // the climb does nothing at all while this holds
};

// The boxes cannot be climbed while the fifth space ork stands among them.
bool space_ork_on_boxes() {
  const auto orks = kind_instances("space ork");
  // The size test comes first because it guards the index 4.
  return orks.size() >= 5 && orks[4].room == world.location;
}

constexpr auto place_climbs = std::to_array<PlaceClimbRow>({
    {"dimension research chamber", "climb boxes", ClimbTime::short_climb, 1, 1, 1, 6, "dimension research cupboard",
     "You fail to climb the boxes, try again?\n", space_ork_on_boxes},
    {"dimension research cupboard", "climb boxes", ClimbTime::short_climb, 1, 1, 1, 6, "dimension research chamber",
     "You fail to climb the boxes, try again?\n", nullptr},
    {"rat hollow", "climb hole", ClimbTime::short_climb, 2, 2, 2, 6, "rat den entrance",
     "You fail to climb down and into the hole, try again?\n", nullptr},
    {"rat den entrance", "climb hole", ClimbTime::short_climb, 2, 2, 2, 6, "rat hollow",
     "You fail to climb up and out of the hole, try again?\n", nullptr},
    {"hidden glade", "climb decline", ClimbTime::long_climb, 0, 2, 20, 3, "western woods depths",
     "You fail to climb down the decline, try again?\n", nullptr},
    {"western woods depths", "climb decline", ClimbTime::long_climb, 0, 2, 20, 3, "hidden glade",
     "You fail to climb up the decline, try again?\n", nullptr},
    {"ratnest rise", "climb outcrop", ClimbTime::long_climb, 0, 2, 1, 6, "rocky outcrop ratnest rise",
     "You fail to climb the outcrop, try again?\n", nullptr},
    {"rocky outcrop ratnest rise", "climb outcrop", ClimbTime::long_climb, 0, 2, 1, 6, "ratnest rise",
     "You fail to climb the outcrop, try again?\n", nullptr},
});

// At skill 0 a short climb with base 2 takes 2 to 4 seconds and a long one 3 to 7. Every 10 points
// of skill take off a second, down to the floors of 1 and 3.
int place_climb_seconds(const PlaceClimbRow& row) {
  if (row.time == ClimbTime::short_climb) return std::max(1, roll(3) + row.time_base - player.skill_climbing / 10);
  return std::max(3, roll(7) + 1 - player.skill_climbing / 10);
}

// Expects the raw seconds in `swim_state` and writes the adjusted ones back. A failed climb of
// difficulty 12 at skill 0 is cut to 10, and an easy success of 2 is raised to 3.
void climb_timer() {
  swim_state.climb_seconds = std::clamp(swim_state.climb_seconds - player.skill_climbing / 10, 3, 10);
  dots(swim_state.climb_seconds);
}

void climb_stamina_loss(int difficulty) {
  // Difficulty 6 with a bonus of 3 costs 9 stamina; a large bonus still leaves a cost of 1.
  const int loss = std::max(1, difficulty * 2 - player.con_bonus);
  player.stamina -= loss;
}

int move_climb_difficulty() {
  for (const MoveClimbRow& row : move_climbs)
    if (row.room == world.location) return row.difficulty;
  // A room outside the table counts as difficulty 0, which only a roll pulled below 0 by armour
  // can miss.
  return 0;
}

// Exactly at the share already counts as exhausted: with a maximum of 50 and a share of 0.2, 10
// stamina is refused and 11 is enough.
bool exhausted(double share) { return player.stamina_max * share >= player.stamina; }

// The room is entered first, so that the listing shows the destination and not the place just
// left.
void climb_to_destination(std::string_view room) {
  crime_links().enter_room(room);
  list_room_contents();
}

// A climb refused before any roll: the test and its line, in the order they are checked.
struct Refusal {
  bool (*applies)();
  std::string_view text;
};

constexpr std::string_view too_tired = "You are too exhausted and do not have the stamina to climb, you should rest.\n";

constexpr Refusal move_climb_refusals[] = {
    {[] { return world.hidden == 2; }, "You can not climb whilst hidden\n"},
    {[] { return world.kneeling == 2; }, "You can not climb whilst kneeling\n"},
    {[] { return speed() >= 2; }, "You can not climb whilst riding or driving\n"},
    {[] { return exhausted(0.2); }, too_tired},
    {hands_free, "You can not climb with your hands full.\n"},
};

// More lenient on stamina than the movement climbs: with 15 of 100 left the player may still try
// the boxes but not a cliff.
constexpr Refusal place_climb_refusals[] = {
    {[] { return crime_links().sitting_or_kneeling(); }, "You can't do that while sitting or kneeling.\n"},
    {[] { return world.hidden == 2; }, "You can't climb whilst hidden.\n"},
    {[] { return speed() >= 2; }, "You can not climb whilst riding or driving.\n"},
    {[] { return exhausted(0.1); }, too_tired},
};

// Stops at the first test that applies, so the player reads one reason only and the table order
// decides which.
template <std::size_t N>
bool refused(const Refusal (&refusals)[N]) {
  for (const Refusal& r : refusals) {
    if (!r.applies()) continue;
    print(r.text);
    return true;
  }
  return false;
}

}  // namespace

int climb_attempt() {
  if (refused(move_climb_refusals)) return 3;
  const int difficulty = move_climb_difficulty();
  set_climbing_reference(difficulty);
  // The minutes pass and the stamina below is paid whether the climb succeeds or not; only a
  // refusal is free.
  calendar.clock_minutes += 5;
  // Roll 4, strength 1, skill 3 and armour 8 make 4 + 1 + 1 - 2 = 4, and the 2 for an empty off
  // hand and bare hands lifts it to 6, just enough for a cliff of difficulty 6.
  int r = roll(8) + player.str_bonus + player.skill_climbing / 3 - player.armour / 4;
  if (player.off_hand_used != 1 && player.worn_hands_used != 1) r += 2;
  const bool climbed = r >= difficulty;
  // Success takes two seconds less than failure. This must be set before `climb_timer`, which
  // works on the stored value.
  swim_state.climb_seconds = climbed ? difficulty - 2 : difficulty;
  print("You attempt to climb, it takes you a while");
  climb_timer();
  climb_stamina_loss(difficulty);
  if (!climbed) return 1;
  train_climbing();
  return 2;
}

int climb_command(std::string_view line) {
  if (refused(place_climb_refusals)) return 3;
  // The whole line must match as well as the room, so other words in the right room end in the
  // message below.
  const auto row = std::find_if(place_climbs.begin(), place_climbs.end(),
                                [line](const PlaceClimbRow& r) { return r.room == world.location && r.line == line; });
  if (row == place_climbs.end()) {
    print("There is nothing to climb here.\n");
    return 3;
  }
  // Returns before any time or stamina is spent, and without a word to the player.
  if (row->blocked && row->blocked()) return 3;
  swim_state.climb_seconds = place_climb_seconds(*row);
  print(swim_state.climb_seconds, " seconds climbing..\n");
  // Paid before the roll, so a failed try costs as much stamina as a successful one.
  player.stamina -= row->stamina;
  timed_pause(swim_state.climb_seconds);
  set_climbing_reference(row->difficulty);
  swim_state.place_climb_roll = roll(row->sides) + player.skill_climbing / 3;
  if (swim_state.place_climb_roll < row->difficulty) {
    print(row->failure);
    return 1;
  }
  train_climbing();
  climb_to_destination(row->destination);
  return 2;
}
