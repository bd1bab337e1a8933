// The townsfolk and animals who come and go each time a room's contents are listed, group by group.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "locations/locations_state.h"
#include "people/people.h"
#include "people/walk_lines.h"
#include "platform/dice.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/listing.h"
#include "world/people.h"

// Random draws move shared townsfolk and animal records in and out of the player's current room,
// printing a grey line for each move. A registered hook calls the trigger, which picks the town or
// woodland pass by zone and runs departures before arrivals. In the town pass a drawn number is
// looked up in a table of walkers, the name found there leads to a record, and that record's room
// decides whether anything happens. The woodland pass tests its numbers directly and uses the
// flags declared here to carry a departure over to the arrival step.
BRV_STATE(WoodlandFlags, woodland_flags)

namespace {

using namespace walk_lines;

constexpr std::array<std::string_view, 5> villages{"thornwick village", "yarom village", "alysi village",
                                                   "dengin village", "esora village"};

bool zone_is(std::string_view z) { return world.zone == z; }
bool in_a_town() { return zone_is("town of tenate") || zone_is("town of orlan"); }
bool in_a_village() {
  for (std::string_view v : villages)
    if (zone_is(v)) return true;
  return false;
}
bool in_a_settlement() { return in_a_village() || in_a_town(); }
// Only the value 2 counts as indoors; any other value lets the outdoor animals appear.
bool outdoors() { return locations_state.inside_building != 2; }
// Both ends are included and the range does not wrap past midnight: hour_in(22, 5) could never be
// true, so night spans need two calls.
bool hour_in(int first, int last) { return calendar.clock_hours >= first && calendar.clock_hours <= last; }
bool anywhere() { return true; }
bool in_orlan() { return zone_is("town of orlan"); }

// The walker's record: a townsfolk kind by name, or one of the roaming animals.
TownsfolkRecord* record_of(std::string_view who) {
  if (who == "small dog") return &animal_small_dog;
  if (who == "kitten") return &animal_kitten;
  if (who == "owl") return &animal_owl;
  if (who == "chicken") return &animal_chicken;
  if (who == "rabbit") return &animal_rabbit;
  if (who == "squirrel") return &animal_squirrel;
  // Kinds must match exactly. A misspelt name in a table yields null, and the callers then treat
  // that number as nobody.
  for (TownsfolkRecord& t : townsfolk)
    if (t.townsfolk_kind == who) return &t;
  return nullptr;
}

// A record holds one room at a time, so being here means its room equals the player's location.
bool present(const TownsfolkRecord& t) { return t.townsfolk_room == world.location; }

void say_walk_line(const WalkLines& set, const TownsfolkRecord& t) {
  // The set must hold at least one line, since an empty one would make this a remainder by zero.
  // The pick also uses up one random number.
  const std::string_view line = set.lines[static_cast<std::size_t>(platform::rand()) % set.lines.size()];
  // With phrase set, the stored line is only a predicate: "town guard" gives "A town guard "
  // followed by the line. Otherwise the line is printed as it stands.
  std::string text = set.phrase ? "A " + t.townsfolk_kind + " " : std::string();
  text += line;
  print(dye_grey_string(text));
}

// One table row: the drawn number that selects a walker, the record's name and the lines to speak.
// The value must be below the modulus it is drawn with, or it can never come up.
struct Walker {
  int value;
  std::string_view who;
  const WalkLines* lines;
  // Optional extra condition; null means the number alone is enough.
  bool (*also)() = nullptr;
};

// A condition, a draw range and the table it selects from. The span does not own its walkers, so
// the tables must have static lifetime.
struct WalkGroup {
  bool (*acts)();
  int modulus;
  std::span<const Walker> walkers;
};

constexpr Walker d1[] = {{1, "elderly male villager", &village_man_out},
                         {2, "elderly female villager", &village_woman_out},
                         {3, "teenage boy", &teenage_lad_out},
                         {4, "small dog", &small_dog_out},
                         {5, "kitten", &kitten_out},
                         {6, "owl", &owl_out},
                         {7, "young man", &young_man_out},
                         {8, "young woman", &young_woman_out},
                         {9, "nobleman", &nobleman_out},
                         {10, "noblewoman", &noblewoman_out},
                         {11, "chicken", &chicken_out}};
constexpr Walker d2[] = {{12, "town guard", &guard_out}, {13, "night watchman", &watch_out}};
constexpr Walker d3[] = {
    {12, "spotty farmer", &farmer_out}, {13, "tired farmer", &farmer_out}, {14, "happy farmer", &farmer_out}};
constexpr Walker d4[] = {{10, "baker", &baker_out}, {11, "blacksmith apprentice", &apprentice_out}};
constexpr Walker d5[] = {
    {1, "excited merchant", &merchant_out}, {2, "old merchant", &merchant_out}, {3, "young merchant", &merchant_out}};
constexpr Walker d6[] = {
    {10, "tall fisherman", &fisher_out}, {11, "small fisherman", &fisher_out},   {12, "bard", &bard_out},
    {13, "old beggar", &beggar_out},     {14, "one legged beggar", &beggar_out}, {15, "one armed beggar", &beggar_out}};
constexpr Walker d7[] = {{12, "elderly priest", &priest_out}, {13, "young priest", &priest_out}};
constexpr Walker d8[] = {{1, "spotty teenage boy", &teenage_lad_out}, {2, "long haired teenage boy", &teenage_lad_out},
                         {3, "teenage girl", &teenage_lad_out},       {4, "handsome young man", &young_man_out},
                         {5, "ugly young man", &young_man_out},       {6, "beautiful young woman", &young_woman_out},
                         {7, "plain young woman", &young_woman_out}};

// Order matters, because the first group to produce a departure ends the pass. Apart from the
// first group, these act at any hour, so walkers can still leave after their arrival hours are
// over.
constexpr WalkGroup departures[] = {{in_a_settlement, 15, d1}, {anywhere, 20, d2}, {anywhere, 15, d3},
                                    {anywhere, 18, d4},        {anywhere, 12, d5}, {anywhere, 18, d6},
                                    {anywhere, 15, d7},        {anywhere, 12, d8}};

bool merchant_hours() { return in_a_town() && hour_in(7, 19); }
bool any_hour_in_town() { return in_a_town(); }
bool bard_hours() { return in_a_town() && hour_in(18, 23); }
// Hour 22 belongs to both this and guard_hours, so guard and watchman can each arrive then.
bool watch_hours() { return in_a_town() && (hour_in(22, 23) || hour_in(0, 5)); }
bool farming_hours() { return in_a_village() && hour_in(7, 18); }
bool guard_hours() { return in_a_town() && hour_in(6, 22); }

// Numbers missing from the table bring nobody: of the 80 possible draws 14 are listed, and 10 and
// 11 count only in Orlan.
constexpr Walker a1[] = {{3, "excited merchant", &merchant_in},         {4, "old merchant", &merchant_in},
                         {5, "young merchant", &merchant_in},           {7, "baker", &trade_in},
                         {8, "blacksmith apprentice", &trade_in},       {10, "tall fisherman", &fisher_in, in_orlan},
                         {11, "small fisherman", &fisher_in, in_orlan}, {13, "spotty teenage boy", &merchant_in},
                         {14, "long haired teenage boy", &merchant_in}, {15, "teenage girl", &merchant_in},
                         {16, "handsome young man", &merchant_in},      {17, "ugly young man", &merchant_in},
                         {18, "beautiful young woman", &merchant_in},   {19, "plain young woman", &merchant_in}};
constexpr Walker a2[] = {{7, "old beggar", &beggar_in},
                         {8, "one legged beggar", &beggar_in},
                         {9, "one armed beggar", &beggar_in},
                         {10, "elderly priest", &priest_in},
                         {11, "young priest", &priest_in}};
constexpr Walker a3[] = {{5, "bard", &bard_in}};
constexpr Walker a4[] = {{6, "night watchman", &watch_in}};
constexpr Walker a5[] = {
    {3, "spotty farmer", &farmer_in}, {4, "tired farmer", &farmer_in}, {5, "happy farmer", &farmer_in}};
constexpr Walker a6[] = {{2, "town guard", &guard_in}};

// The town groups, each drawing its own number; their arrivals mark the walker as not just gone.
constexpr WalkGroup town_arrivals[] = {{merchant_hours, 80, a1}, {any_hour_in_town, 60, a2}, {bard_hours, 30, a3},
                                       {watch_hours, 20, a4},    {farming_hours, 60, a5},    {guard_hours, 40, a6}};

// The elderly villagers hold two numbers each, which doubles their chance to 2 in 50 against 1 in
// 50 for the others.
constexpr Walker a7[] = {{1, "elderly male villager", &village_man_in},
                         {2, "elderly male villager", &village_man_in},
                         {3, "elderly female villager", &village_woman_in},
                         {4, "elderly female villager", &village_woman_in},
                         {5, "young man", &young_man_in},
                         {6, "young woman", &young_woman_in},
                         {7, "teenage boy", &teenage_boy_in}};
constexpr Walker a8[] = {{12, "noblewoman", &noblewoman_in}, {15, "nobleman", &nobleman_in}};
constexpr Walker a9[] = {{8, "small dog", &small_dog_in}, {9, "kitten", &kitten_in}};
constexpr Walker a10[] = {{10, "owl", &owl_in}};

const Walker* walker_for(std::span<const Walker> walkers, int number) {
  // A row whose extra condition fails is passed over and the search goes on, so a later row could
  // share its number.
  for (const Walker& w : walkers)
    if (w.value == number && (!w.also || w.also())) return &w;
  return nullptr;
}

// Brings the walker the number names, when it is not here already; true when one came.
bool arrive(std::span<const Walker> walkers, int number) {
  const Walker* w = walker_for(walkers, number);
  TownsfolkRecord* t = w ? record_of(w->who) : nullptr;
  if (!t || present(*t)) return false;
  say_walk_line(*w->lines, *t);
  // Overwriting the room also takes the walker out of wherever it was before. The townsfolk_gone
  // mark is left to the caller.
  t->townsfolk_room = world.location;
  return true;
}

// Gives 0 to modulus - 1. No table lists 0, so that draw never selects anyone.
int draw(int modulus) { return platform::rand() % modulus; }

// The day's villagers, nobles and animals: the nobles' number stands in for the villagers' in the towns.
void daytime_arrivals() {
  if (!hour_in(8, 21)) return;
  int number = draw(50);
  if (in_a_settlement()) arrive(a7, number);
  if (in_a_town()) {
    // The redraw also feeds the dog and kitten below: their numbers 8 and 9 come from 35 in a
    // town, but from 50 in a village or at the trading post.
    number = draw(35);
    arrive(a8, number);
  }
  if (!outdoors()) return;
  arrive(a9, number);
  if (zone_is("thornwick village")) arrive(a10, draw(30));
}

void walk_off(const WalkLines& lines, TownsfolkRecord& t) {
  say_walk_line(lines, t);
  t.townsfolk_room = "nowhere";
  t.townsfolk_gone = "yes";
}

void rabbit_leaves() {
  const int number = draw(12);
  // One draw serves both animals, so at most one leaves per listing: 6 is the rabbit, 7 the
  // squirrel, and the other ten numbers do nothing.
  if (number == 6 && present(animal_rabbit)) {
    walk_off(rabbit_out, animal_rabbit);
    woodland_flags.rabbit_just_left = "yes";
  } else if (number == 7 && present(animal_squirrel)) {
    walk_off(squirrel_out, animal_squirrel);
    woodland_flags.squirrel_just_left = "yes";
  }
}

// An animal that ran off in this listing's departures stays away until the next listing.
void woodland_arrival(bool drawn, TownsfolkRecord& animal, const WalkLines& lines, std::string& just_left) {
  if (drawn && just_left == "no" && !present(animal)) {
    say_walk_line(lines, animal);
    animal.townsfolk_room = world.location;
  }
  // Cleared whether or not the animal was drawn, so the block lasts for a single arrival check.
  just_left = "no";
}

void rabbit_arrives() {
  // Returning here also skips the clearing, so a just-left flag set indoors holds until the next
  // outdoor woodland listing.
  if (!outdoors()) return;
  const int number = draw(25);
  woodland_arrival(number == 10, animal_rabbit, rabbit_in, woodland_flags.rabbit_just_left);
  woodland_arrival(number == 11, animal_squirrel, squirrel_in, woodland_flags.squirrel_just_left);
}

}  // namespace

void townsfolk_leave() {
  for (const WalkGroup& group : departures) {
    // Drawn before the condition is tested, so a group that does not act still uses up a random
    // number; townsfolk_arrive tests first.
    const int number = draw(group.modulus);
    if (!group.acts()) continue;
    const Walker* w = walker_for(group.walkers, number);
    TownsfolkRecord* t = w ? record_of(w->who) : nullptr;
    if (!t || !present(*t)) continue;
    walk_off(*w->lines, *t);
    // At most one walker leaves per listing, and the remaining groups make no draw.
    return;
  }
}

void townsfolk_arrive() {
  for (const WalkGroup& group : town_arrivals) {
    if (!group.acts()) continue;
    const int number = draw(group.modulus);
    if (arrive(group.walkers, number)) {
      // The second lookup cannot return null: arrive succeeded with the same table and number, and
      // the zone has not changed since.
      if (TownsfolkRecord* t = record_of(walker_for(group.walkers, number)->who)) t->townsfolk_gone = "no";
    }
  }
  daytime_arrivals();
}

void ambient_townsfolk_trigger() {
  if (in_a_settlement() || zone_is("esu trading post")) {
    townsfolk_leave();
    townsfolk_arrive();
  }
  if (zone_is("western woods") || zone_is("eastern woods") || zone_is("northern woods")) {
    // Departures must run first, since they set the flags that the arrival step reads and then
    // clears.
    rabbit_leaves();
    rabbit_arrives();
  }
}

namespace {
// The value is unused; initialising it installs the trigger during static initialisation. Order
// across source files is unspecified, so the hook itself needs constant initialisation to keep
// this assignment.
const bool ambient_passed_in = [] {
  ambient_townsfolk_hook = ambient_townsfolk_trigger;
  return true;
}();
}  // namespace
