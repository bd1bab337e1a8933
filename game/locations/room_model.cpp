// The routine that shows a room row, the marked-up text printer and the look table built from the region files.
#include "locations/room_model.h"

#include <vector>

#include "alchemy/alchemy_state.h"
#include "crime/crime.h"
#include "crime/stealth.h"
#include "locations/locations_state.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/room_exits.h"

namespace {

// Constant data gathered at start-up from the region files; it holds no game state.
std::vector<std::span<const RoomRow>>& regions() {
  // A local static is built on first use, so RoomRegion objects in other source files can add to
  // it during start-up, whatever order those files are initialised in.
  static std::vector<std::span<const RoomRow>> all;
  return all;
}

// Any character other than 'y' or 'n' leaves the flag as the previous room set it.
void set_flag(std::string& flag, char value) {
  if (value == 'y') flag = "yes";
  if (value == 'n') flag = "no";
}

// Empty strings and zeros mean "not set by this room", so those values carry over; zone and
// location are written on each visit. The row's own state routine runs last, so it sees the new
// location and can override what was set above.
void apply_room_state(const RoomRow& row) {
  if (!row.jurisdiction.empty()) wanted_levels.jurisdiction = std::string(row.jurisdiction);
  world.zone = std::string(row.zone);
  if (row.inside != 0) locations_state.inside_building = row.inside;
  world.location = std::string(row.key);
  set_flag(locations_state.rest_allowed, row.flags[0]);
  set_flag(world.dark_room, row.flags[1]);
  set_flag(stealth.hide_allowed, row.flags[2]);
  set_flag(alchemy_state.forage_allowed, row.flags[3]);
  set_flag(locations_state.drop_allowed, row.flags[4]);
  set_flag(locations_state.unread_room_flag, row.unread);
  if (row.respawn_index != 0) locations_state.respawn_stable_index = row.respawn_index;
  if (row.save_allowed != 0) locations_state.save_allowed = row.save_allowed;
  if (row.holy_place != 0) locations_state.holy_place = row.holy_place;
  if (row.state) row.state();
}

NpcRecord* person_record(Person who) {
  switch (who) {
    case Person::trader_clerk: return &trader_clerk;
    case Person::farmer_trader: return &farmer_trader;
    case Person::blacksmith: return &blacksmith;
    case Person::general_store_assistant: return &general_store_assistant;
    case Person::none: break;
  }
  return nullptr;
}

void place_persons(const PlacedPersons& persons, std::string_view where) {
  for (Person who : persons) place_person(who, where);
}

// The day or night text of the hour, with the persons of the day placed or sent away in the same branch.
void print_hour_text(const RoomRow& row) {
  // A window whose end lies before its start marks a room without hour texts, whose persons are
  // simply placed. A window therefore cannot run past midnight: 22 to 5 would count as no window.
  if (row.day.to < row.day.from) {
    place_persons(row.by_day, row.key);
    return;
  }
  if (in_day_window(row.day, calendar.clock_hours)) {
    print_marked_up(row.day_text);
    place_persons(row.by_day, row.key);
  } else {
    print_marked_up(row.night_text);
    place_persons(row.by_day, row.night_place);
  }
}

std::string_view exits_now(const RoomRow& row) { return row.exits_for ? row.exits_for() : row.exits; }

void print_dark_form_exits(const RoomRow& row) {
  if (row.dark_exits.empty()) {
    print_dark_exits_line();
    return;
  }
  print(dye_light_blue("<"), dye_light_purple("Exits: "));
  print_marked_up(row.dark_exits);
  print(dye_light_blue(">\n"));
}

// Acts on a hidden value of 2 alone, so a player who is not hiding gets no message.
void refuse_hiding() {
  if (world.hidden != 2) return;
  print(dye_grey("You can't hide or sneak in here. You come out of hiding.\n"));
  world.hidden = 1;
}

void print_exits(const RoomRow& row) {
  if (row.no_exits_line) return;
  if (!row.exits_sentence.empty()) {
    print(dye_light_blue("<"), dye_light_purple(row.exits_sentence), dye_light_blue(">\n"));
    return;
  }
  print_exits_line(exits_now(row));
}

// A "-" registers nothing and leaves the previous room's exits standing; an empty list falls back
// to the exits printed now.
void register_row_exits(const RoomRow& row) {
  if (row.registered == "-") return;
  register_exit_list(row.registered.empty() ? exits_now(row) : row.registered);
}

// The roll is stored before spawn runs, since spawn takes no argument. Five sides give 0 to 4; no
// family or zero sides means no roll. With ready_sides at 0 the ready routine runs on each visit;
// otherwise it needs a roll of exactly 1, so a value of 1 would never run it, as the remainder is
// then 0.
void run_arrival_step(const ArrivalStep& step) {
  if (step.family != SpawnFamily::none && step.roll_sides > 0) {
    spawn_roll(step.family) = platform::rand() % step.roll_sides;
  }
  if (step.spawn) step.spawn();
  if (step.arrives) step.arrives();
  if (!step.ready) return;
  if (step.ready_sides == 0) {
    step.ready();
    return;
  }
  spawn_state.ready_roll = platform::rand() % step.ready_sides;
  if (spawn_state.ready_roll == 1) step.ready();
}

}  // namespace

// Keeps a view of the rows, not a copy, so the table must live as long as the program uses rooms.
RoomRegion::RoomRegion(std::span<const RoomRow> rows) { regions().push_back(rows); }

std::span<const std::span<const RoomRow>> room_regions() { return regions(); }

// Searches the regions in the order they were added and returns the first match, so keys should be
// unique across region files. The pointer leads into the table itself.
const RoomRow* find_room(std::string_view key) {
  for (const auto& region : regions()) {
    for (const RoomRow& row : region) {
      if (row.key == key) return &row;
    }
  }
  return nullptr;
}

// Coloured pieces are written as {colour:words}. For "a {x:sign} b" it prints "a ", then "sign" in
// x, then " b". Each opening brace needs its colon and closing brace, and pieces cannot be nested.
void print_marked_up(std::string_view text) {
  while (!text.empty()) {
    auto open = text.find('{');
    if (open == std::string_view::npos) {
      print(text);
      return;
    }
    print(text.substr(0, open));
    auto colon = text.find(':', open);
    auto close = text.find('}', colon);
    print(coloured(text.substr(colon + 1, close - colon - 1), text.substr(open + 1, colon - open - 1)));
    text.remove_prefix(close + 1);
  }
}

void print_room_title(std::string_view title) { print(dye_light_blue("["), dye_purple(title), dye_light_blue("]\n")); }

void print_exits_line(std::string_view names) {
  print(dye_light_blue("<"), dye_light_purple("Exits: "));
  bool first = true;
  while (!names.empty()) {
    auto comma = names.find(", ");
    if (!first) print(dye_light_purple(", "));
    print(dye_yellow(names.substr(0, comma)));
    first = false;
    // Steps over the comma and the space: in "west, east" the comma is at 4 and the next name
    // starts at 6. Without a comma the view becomes empty and the loop ends.
    names = comma == std::string_view::npos ? std::string_view{} : names.substr(comma + 2);
  }
  print(dye_light_blue(">\n"));
}

void print_dark_exits_line(std::string_view text) {
  print(dye_light_blue("<"), dye_light_purple("Exits: "), dye_grey(text), dye_light_blue(">\n"));
}

void register_exit_list(std::string_view names) {
  std::vector<std::string> list;
  while (!names.empty()) {
    auto comma = names.find(", ");
    list.emplace_back(names.substr(0, comma));
    names = comma == std::string_view::npos ? std::string_view{} : names.substr(comma + 2);
  }
  register_room_exits(list);
}

// Both ends belong to the window: 7 to 21 accepts 7 and 21 and rejects 22.
bool in_day_window(DayWindow window, int hour) { return hour >= window.from && hour <= window.to; }

void place_person(Person who, std::string_view where) {
  if (NpcRecord* record = person_record(who)) record->npc_room = std::string(where);
}

bool room_has_light(const RoomRow& row) {
  if (row.strong_light_only) return world.light == "normal" || world.light == "magical";
  return world.light != "none";
}

namespace {

// The order here is the order on the screen. The special routine runs after the persons are
// placed, and even when it ends the visit the exits are still registered; only the arrivals are
// dropped.
void show_lit(const RoomRow& row, bool& ends_here) {
  print_marked_up(row.description);
  if (!row.fixtures_before_hours) print_hour_text(row);
  for (RoomRoutine fixture : row.fixtures)
    if (fixture) fixture();
  if (row.fixtures_before_hours) print_hour_text(row);
  if (row.describe) row.describe();
  print_exits(row);
  print_marked_up(row.hints_always);
  if (world.help_text == 2) print_marked_up(row.hints);
  place_persons(row.always, row.key);
  if (row.special) ends_here = row.special();
  register_row_exits(row);
}

// The dark of the model's own rooms: the title stays and an empty list is registered.
void show_model_dark(const RoomRow& row, bool& ends_here) {
  print(dark_room_line);
  if (row.dark_exits.empty()) {
    print_dark_exits_line();
  } else {
    print_dark_exits_line(row.dark_exits);
  }
  if (row.special) ends_here = row.special();
  if (row.dark_registers_exits) {
    register_row_exits(row);
  } else {
    register_room_exits(std::vector<std::string>{});
  }
}

constexpr std::string_view senses_line =
    "In the darkness, you can barely make out your surroundings, relying on your other senses to guide you.\n";

// The dark of the villages and wilds: nothing registered, so the previous room's exits stay.
void show_form_dark(const RoomRow& row, bool& ends_here) {
  if (row.dark_form == DarkForm::titled) {
    print_room_title(row.title);
    print_marked_up(row.dark_text.empty() ? senses_line : row.dark_text);
  } else {
    print(dark_room_line);
  }
  print_dark_form_exits(row);
  if (row.special) ends_here = row.special();
  if (row.dark_registers_exits) register_row_exits(row);
}

}  // namespace

// State comes first because title_for and exits_for may depend on it. A room not marked dark
// counts as lit without a light test. The blind and titled forms print their own opening, so the
// title is printed here for the others only. When special returns true, neither the arrival steps
// nor after_arrivals run.
void show_room(const RoomRow& row) {
  apply_room_state(row);
  if (row.hiding_refused) refuse_hiding();
  const bool form_dark = row.dark_form == DarkForm::blind || row.dark_form == DarkForm::titled;
  const bool lit = row.flags[1] != 'y' || row.dark_form == DarkForm::no_light_test || room_has_light(row);
  if (!lit && form_dark) {
    bool ends_here = false;
    show_form_dark(row, ends_here);
    if (ends_here) return;
  } else {
    if (row.title_for) {
      print_room_title(row.title_for());
    } else {
      print_room_title(row.title);
    }
    bool ends_here = false;
    if (lit) {
      show_lit(row, ends_here);
    } else {
      show_model_dark(row, ends_here);
    }
    if (ends_here) return;
  }
  for (const ArrivalStep& step : row.arrivals) run_arrival_step(step);
  if (row.after_arrivals) row.after_arrivals();
}

// An unknown key returns false before anything is printed or changed, so the caller can try
// something else.
bool run_room(std::string_view key) {
  const RoomRow* row = find_room(key);
  if (!row) return false;
  show_room(*row);
  return true;
}
