// Rooms as data: one row per room and the one routine that shows a row, plus the look table of every region.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "combat/combat.h"

using RoomRoutine = void (*)();

// One arrival step: the family roll := rand() % roll_sides (none when 0), the spawner, the arrival handler,
// then the readiness step: ready_roll := rand() % ready_sides and the ready routine on 1 (every time when
// ready_sides is 0 and a ready routine is given).
struct ArrivalStep {
  SpawnFamily family = SpawnFamily::none;
  int roll_sides = 0;
  RoomRoutine spawn = nullptr;
  RoomRoutine arrives = nullptr;
  int ready_sides = 0;
  RoomRoutine ready = nullptr;
};

inline constexpr int max_arrival_steps = 6;

// The hours of a room's day text, both ends included; `to` below `from` means the room has no day text.
struct DayWindow {
  int from = 0;
  int to = -1;
};

// The persons a room places by role; a role stands for one person record of the world.
enum class Person { none, trader_clerk, farmer_trader, blacksmith, general_store_assistant };
inline constexpr int max_placed_persons = 2;
using PlacedPersons = std::array<Person, max_placed_persons>;

// How a dark room shows without light: the model's own form (title, dark line, nothing registered), blind (no
// title, the previous exits stay registered), titled (the title and the senses line), or as if lit.
enum class DarkForm { model, blind, titled, no_light_test };

// A room's own behaviour beyond the pattern; `special` returns true when the room ends there (no arrivals).
using RoomSpecial = bool (*)();
// A title that depends on the world (the player's own house).
using RoomTitle = std::string (*)();

// The columns of the room model. Descriptions and hints are marked-up text: "{lb:word}" prints word in the
// colour of that code, everything else plainly. Flags are five characters for rest, dark, hide, forage and
// drop, each 'y', 'n' or '-' (not set); `unread` is the fifth flag of the road rooms, alike.
struct RoomRow {
  std::string_view key = {};
  std::string_view zone = {};
  std::string_view title = {};
  int inside = 0;  // 1 outdoors, 2 indoors, 0 not set
  std::string_view flags = "y----";
  char unread = '-';
  int respawn_index = 0;               // the town the player comes back to; 0 not set
  std::string_view jurisdiction = {};  // the town whose law applies; "" not set
  std::string_view exits = {};         // as printed, ", " between names
  std::string_view registered = {};    // "" = as printed; "-" = registers nothing
  std::array<ArrivalStep, max_arrival_steps> arrivals{};
  std::string_view description = {};
  std::string_view hints = {};  // printed while help texts are on
  std::string_view hints_always = {};
  bool hiding_refused = false;           // brings a hidden player out of hiding
  bool strong_light_only = false;        // only "normal" and "magical" light the dark variant
  std::string_view exits_sentence = {};  // a whole light purple sentence in place of the names
  bool no_exits_line = false;
  RoomRoutine state = nullptr;        // further room state, after the flags
  RoomRoutine describe = nullptr;     // right after the description, before the exits line
  RoomSpecial special = nullptr;      // after the exits line and hints, before registration and arrivals
  RoomTitle title_for = nullptr;      // in place of `title`
  bool dark_registers_exits = false;  // in the dark the exits are registered all the same
  std::string_view dark_exits = {};   // the grey text of the dark exits line; "" = "You can't see"
  std::string_view dark_text = {};    // marked-up text of the titled dark form in place of the senses line
  RoomRoutine after_arrivals = nullptr;
  // The form of the villages and wilds: day and night texts after the description, persons placed by day in the
  // branch that prints the day text (sent to `night_place` by night) or at every showing, and fixtures printed
  // before the exits line.
  DayWindow day = {};
  std::string_view day_text = {};
  std::string_view night_text = {};
  PlacedPersons by_day = {};
  std::string_view night_place = "sleeping";
  PlacedPersons always = {};
  std::array<RoomRoutine, 3> fixtures = {};
  bool fixtures_before_hours = false;  // the fixtures come between the description and the hour's text
  int save_allowed = 0;                // 1 or 2; 0 not set
  int holy_place = 0;                  // 1 or 2; 0 not set
  DarkForm dark_form = DarkForm::model;
  std::string_view (*exits_for)() = nullptr;  // the exits of the moment, printed and registered
};

// Adds a region's rows to the look table; a region file holds one of these.
struct RoomRegion {
  explicit RoomRegion(std::span<const RoomRow> rows);
};

// Every region's rows, in registration order.
std::span<const std::span<const RoomRow>> room_regions();
const RoomRow* find_room(std::string_view key);

// Runs the room model's steps for a row: state, title, description, exits, hints, fixtures, registration,
// arrivals.
void show_room(const RoomRow& row);
// Shows the room with this key; false when no room has it.
bool run_room(std::string_view key);

// Pieces of the pattern that hooks reuse.
void print_marked_up(std::string_view text);
void print_room_title(std::string_view title);
void print_exits_line(std::string_view names);
void print_dark_exits_line(std::string_view text = "You can't see");
void register_exit_list(std::string_view names);
bool room_has_light(const RoomRow& row);
// True while the hour lies in the window.
bool in_day_window(DayWindow window, int hour);
void place_person(Person who, std::string_view where);

inline constexpr std::string_view dark_room_line = "It is really dark in this area, you can not see a thing.\n";
