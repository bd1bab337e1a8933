// The movement command's own rows for the test rooms, the space station and the new dimension, with their marks.
#include <array>

#include "crime/crime.h"
#include "crime/stealth.h"
#include "locations/exits.h"
#include "locations/locations.h"
#include "locations/room_links.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"
#include "world/room_exits.h"

namespace {

// A trap that fires on every move through its exit until it is disarmed; at 0 health the player stays.
ExitOutcome fire_trap(int state, std::string_view line, int health_loss, int stamina_loss) {
  // Only state 1 fires. Every other value gives back an empty outcome without touching the player,
  // so the hooks can call this on each move and leave the check of the trap's state to this line.
  if (state != 1) return {};
  print(dye_light_red(line));
  // Neither loss is clamped here, so health can be below 0 when it is tested, hence <= 0 and not
  // == 0. With 8 health the heavy temporal trap leaves 8 - 8 = 0 and the outcome is handled; with
  // 9 the player keeps 1 and the row's own move goes on. Stamina plays no part in that decision.
  player.health -= health_loss;
  player.stamina -= stamina_loss;
  if (player.health <= 0) return {ExitResult::handled};
  return {};
}

// Hangs on the three rows that leave the second hallway, north, east and south, so one shared
// state decides for each of them. The way back in, such as west from the habitat area, has no
// hook.
ExitOutcome hallway_trap(const ExitRow&, std::string_view) {
  return fire_trap(locations_state.hallway_trap_state,
                   "You hear a loud boom, a trap has gone off, spikes fly from the walls and hit you, damage taken.\n",
                   3, 0);
}

constexpr std::string_view black_lightning =
    "Black lightning appears and fizzles in the air and some of it strikes you! Damage done and stamina drained!\n";

// Guards the way north into the temporal control heart, the dearer of the two exits. It reads the
// same state as temporal_trap_light(), so a change to that state arms or disarms both exits
// together.
ExitOutcome temporal_trap_heavy(const ExitRow&, std::string_view) {
  return fire_trap(locations_state.temporal_trap_state, black_lightning, 8, 50);
}

// The way southwest to the intersection of time costs less. A player with 7 health survives this
// exit with 2, but not the northern one, where 7 - 8 = -1.
ExitOutcome temporal_trap_light(const ExitRow&, std::string_view) {
  return fire_trap(locations_state.temporal_trap_state, black_lightning, 5, 10);
}

ExitOutcome security_trap(const ExitRow&, std::string_view) {
  return fire_trap(locations_state.security_trap_state,
                   "Stars and sparks appear before your eyes, right before a loud BOOM goes off in your face.\n", 10,
                   15);
}

// The armed paradox trap throws the player north into the management chamber; the move then counts as north,
// unless a failed sneak roll keeps the player where he was.
ExitOutcome paradox_trap(const ExitRow&, std::string_view) {
  // Here only state 2 lets the plain move west go on; any other value counts as armed. fire_trap()
  // works the other way round and fires on 1 alone, so the state itself is not passed to it.
  if (locations_state.paradox_trap_state == 2) return {};
  // The literal 1 forces the trap to fire, since the test above has already settled that it is
  // armed. Passing the state would make values other than 1 harmless, yet still throw the player
  // north.
  ExitOutcome hurt = fire_trap(1,
                               "You hear a crunch and a rip in the air, your eyes go dizzy and you black out for a "
                               "moment.\n",
                               4, 0);
  // A player at 0 health or below must not be thrown into another room, so the handled outcome
  // goes back as it is, before any sneak roll or new destination.
  if (hurt.result == ExitResult::handled) return hurt;
  if (world.hidden == 2) sneak_move_check();
  ExitOutcome thrown{ExitResult::move_unsneaked, "paradox management chamber"};
  // The chamber lies north of the junction in the table, so north is recorded in place of the
  // typed west, to agree with where the player ends up. When sneak_failed is "yes" the field keeps
  // its default.
  if (stealth.sneak_failed != "yes") thrown.recorded_words = "north";
  return thrown;
}

// Hooked to the southwest exit of the chronal safety depths only, so the troll stops the way into
// the security junction but not the way east. An empty outcome means he is elsewhere and the row's
// plain move goes on.
ExitOutcome troll_blocks_exit(const ExitRow&, std::string_view) {
  CreatureRecord& troll = creature_instance(CreatureFamily::troll, 0, 2);
  // Tested before the troll's whereabouts, so in this mode the hop happens even when he is not in
  // the room.
  if (world.gm_mode == 1) {
    print(dye_light_red("You hop past the troll!\n"));
    // The record is held by reference, so this moves the shared troll. With his room set to
    // "nowhere" the comparison with world.location below fails on later moves, and the exit stays
    // open until something puts him back.
    troll.room = "nowhere";
    // The hook enters the room itself, so it must answer handled; an empty outcome would let the
    // row make the same move a second time.
    room_security_junction();
    return {ExitResult::handled};
  }
  if (troll.room == world.location) {
    print(dye_light_red("The troll blocks your way!\n"));
    troll.present = 1;
    return {ExitResult::handled};
  }
  return {};
}

ExitOutcome lift_ride(const ExitRow&, std::string_view) {
  print("The lift moves with barely a whisper nor a sound.\n");
  timed_pause(3);
  return {};
}

// Sits only on the ride down from the 2nd to the 3rd floor; the ride back up uses lift_ride()
// directly and checks nothing. With mohrt.reputation at 14 the ride is refused, at 15 it runs.
ExitOutcome lift_repair_needed(const ExitRow& row, std::string_view line) {
  if (mohrt.reputation < 15) {
    print("Broken, maybe an engineer could fix it?\n");
    locations_state.broken_lift_seen = 1;
    return {ExitResult::end};
  }
  return lift_ride(row, line);
}

ExitOutcome character_first(const ExitRow&, std::string_view) {
  if (!room_links().character_created()) {
    print("Please choose your character & stats.\n");
    return {ExitResult::handled};
  }
  return {};
}

// None of the three branches returns an empty outcome, so this exit is never a plain table move.
// Corvin Slate is checked before hiding, so a hidden player who meets him reads only about him.
ExitOutcome portal_exit(const ExitRow&, std::string_view) {
  if (corvin_slate_records.pool[0].room == "dimensional time portal room") {
    print("Corvin Slate stands in your way.\n");
    return {ExitResult::end};
  }
  if (world.hidden == 2) {
    print("You need to come out hiding to go through the portal.\n");
    return {ExitResult::end};
  }
  // through_portal_1() runs while this outcome is being built and its result becomes the last
  // field, so the call must stay behind both refusals; moved above them, it would run for a
  // refused player as well.
  return {ExitResult::handled, {}, false, through_portal_1()};
}

// The map is reset before the village square is entered, so any mark the room makes on it survives
// the reset. The hook makes the move itself and therefore answers handled.
ExitOutcome new_dimension_exit(const ExitRow&, std::string_view) {
  reset_map();
  room_village_square();
  return {ExitResult::handled};
}

// Serves both ends of the climb, chamber to cupboard and back. It answers end whatever comes of
// climb_command(), so changing the destination in the row alone does not change where the climb
// leads.
ExitOutcome climb_boxes(const ExitRow&, std::string_view line) {
  if (world.hidden == 2) {
    print("You can't climb whilst hidden.\n");
    return {ExitResult::end};
  }
  climb_command(line);
  return {ExitResult::end};
}

// Each row is one direction of one passage: room, accepted words parted by a bar, destination,
// hook or nullptr for a plain move, and two flags that are off throughout. The way back is a row
// of its own and can have a different hook or none. The size is written out and must follow the
// rows: one row too many does not compile, one too few leaves an empty row at the end.
constexpr std::array<ExitRow, 121> rows{{
    {"arena of doom", "southeast", "room1", nullptr, false, false},
    {"room1", "northwest", "arena of doom", nullptr, false, false},
    {"room1", "north", "room4", nullptr, false, false},
    {"room1", "east", "room2", nullptr, false, false},
    {"room1", "go portal|portal", "airlock", nullptr, false, false},
    {"room2", "north", "room3", nullptr, false, false},
    {"room2", "west", "room1", nullptr, false, false},
    {"room4", "north", "room5", nullptr, false, false},
    {"room4", "east", "room3", nullptr, false, false},
    {"room4", "south", "room1", nullptr, false, false},
    {"medical bay", "north", "docking corridor", nullptr, false, false},
    {"docking corridor", "north", "armoury", nullptr, false, false},
    {"docking corridor", "east", "western corridor", nullptr, false, false},
    {"docking corridor", "south", "medical bay", nullptr, false, false},
    {"docking corridor", "west", "docking bay", nullptr, false, false},
    {"observation junction", "north", "passageway to observation area", nullptr, false, false},
    {"observation junction", "east", "temporal history corridor early", nullptr, false, false},
    {"observation junction", "west", "eastern corridor", nullptr, false, false},
    {"passageway to observation area", "north", "observation area", nullptr, false, false},
    {"passageway to observation area", "south", "observation junction", nullptr, false, false},
    {"temporal history corridor later", "north", "temporal history corridor middle", nullptr, false, false},
    {"temporal history corridor later", "southwest", "temporal history corridor current", nullptr, false, false},
    {"corridor of secrets", "north", "junction of time", nullptr, false, false},
    {"corridor of secrets", "south", "outside lift nexus 1st floor", nullptr, false, false},
    {"outside lift nexus 1st floor", "north", "corridor of secrets", nullptr, false, false},
    {"outside lift nexus 1st floor", "lift|go lift", "lift nexus 1st floor", nullptr, false, false},
    {"outside lift nexus 2nd floor", "north", "flickering hallway", nullptr, false, false},
    {"outside lift nexus 2nd floor", "lift|go lift", "lift nexus 2nd floor", nullptr, false, false},
    {"flickering hallway", "north", "hallway to junction of directions", nullptr, false, false},
    {"flickering hallway", "south", "outside lift nexus 2nd floor", nullptr, false, false},
    {"hallway to junction of directions", "north", "junction of directions", nullptr, false, false},
    {"hallway to junction of directions", "south", "flickering hallway", nullptr, false, false},
    {"first hallway", "north", "second hallway", nullptr, false, false},
    {"first hallway", "east", "junction of directions", nullptr, false, false},
    {"second hallway", "north", "third hallway", hallway_trap, false, false},
    {"second hallway", "east", "habitat area", hallway_trap, false, false},
    {"second hallway", "south", "first hallway", hallway_trap, false, false},
    {"corridor of time", "north", "temporal nexus", nullptr, false, false},
    {"corridor of time", "southwest", "entrance to observation", nullptr, false, false},
    {"paradox junction", "north", "paradox management chamber", nullptr, false, false},
    {"paradox junction", "east", "end of the line", nullptr, false, false},
    {"paradox junction", "west", "dimension research chamber", paradox_trap, false, false},
    {"outside lift nexus 3rd floor", "north", "temporal corridor", nullptr, false, false},
    {"outside lift nexus 3rd floor", "lift|go lift", "lift nexus 3rd floor", nullptr, false, false},
    {"temporal corridor", "north", "intersection of time", nullptr, false, false},
    {"temporal corridor", "south", "outside lift nexus 3rd floor", nullptr, false, false},
    {"temporal control room entry", "north", "temporal control heart", temporal_trap_heavy, false, false},
    {"temporal control room entry", "southwest", "intersection of time", temporal_trap_light, false, false},
    {"temporal history corridor current", "northeast", "temporal history corridor later", nullptr, false, false},
    {"temporal history corridor current", "west", "junction of time", nullptr, false, false},
    {"entrance to observation", "northeast", "corridor of time", nullptr, false, false},
    {"entrance to observation", "west", "junction of directions", nullptr, false, false},
    {"intersection of time", "northeast", "temporal control room entry", nullptr, false, false},
    {"intersection of time", "south", "temporal corridor", nullptr, false, false},
    {"security junction", "northeast", "chronal safety depths", security_trap, false, false},
    {"security junction", "east", "portal preparation chamber", security_trap, false, false},
    {"time portal room", "northeast", "portal preparation chamber", nullptr, false, false},
    {"docking bay", "east", "docking corridor", nullptr, false, false},
    {"western corridor", "east", "middle corridor", nullptr, false, false},
    {"western corridor", "west", "docking corridor", nullptr, false, false},
    {"middle corridor", "east", "eastern corridor", nullptr, false, false},
    {"middle corridor", "west", "western corridor", nullptr, false, false},
    {"eastern corridor", "east", "observation junction", nullptr, false, false},
    {"eastern corridor", "west", "middle corridor", nullptr, false, false},
    {"junction of time", "east", "temporal history corridor current", nullptr, false, false},
    {"junction of time", "south", "corridor of secrets", nullptr, false, false},
    {"junction of time", "west", "chronal research labs", nullptr, false, false},
    {"chronal research labs", "east", "junction of time", nullptr, false, false},
    {"junction of directions", "east", "entrance to observation", nullptr, false, false},
    {"junction of directions", "south", "hallway to junction of directions", nullptr, false, false},
    {"junction of directions", "west", "first hallway", nullptr, false, false},
    {"third hallway", "east", "communal area", nullptr, false, false},
    {"third hallway", "south", "second hallway", nullptr, false, false},
    {"third hallway", "west", "canteen area", nullptr, false, false},
    {"canteen area", "east", "third hallway", nullptr, false, false},
    {"dimension research chamber", "east", "paradox junction", nullptr, false, false},
    {"dimension research chamber", "climb boxes", "dimension research cupboard", climb_boxes, false, false},
    {"chronal containment entry", "east", "temporal control heart", nullptr, false, false},
    {"chronal containment entry", "west", "chronal safety depths", nullptr, false, false},
    {"chronal safety depths", "east", "chronal containment entry", nullptr, false, false},
    {"chronal safety depths", "southwest", "security junction", troll_blocks_exit, false, false},
    {"portal preparation chamber", "east", "dimensional time portal room", nullptr, false, false},
    {"portal preparation chamber", "southwest", "time portal room", nullptr, false, false},
    {"portal preparation chamber", "west", "security junction", nullptr, false, false},
    {"temporal history corridor early", "southeast", "temporal history corridor middle", nullptr, false, false},
    {"temporal history corridor early", "west", "observation junction", nullptr, false, false},
    {"end of the line", "southeast", "temporal nexus", nullptr, false, false},
    {"end of the line", "west", "paradox junction", nullptr, false, false},
    {"time dilation chambers", "southeast", "temporal control heart", nullptr, false, false},
    {"room3", "south", "room2", nullptr, false, false},
    {"room3", "west", "room4", nullptr, false, false},
    {"room5", "south", "room4", nullptr, false, false},
    {"armoury", "south", "docking corridor", nullptr, false, false},
    {"observation area", "south", "passageway to observation area", nullptr, false, false},
    {"temporal history corridor middle", "south", "temporal history corridor later", nullptr, false, false},
    {"temporal history corridor middle", "northwest", "temporal history corridor early", nullptr, false, false},
    {"temporal nexus", "south", "corridor of time", nullptr, false, false},
    {"temporal nexus", "northwest", "end of the line", nullptr, false, false},
    {"paradox management chamber", "south", "paradox junction", nullptr, false, false},
    {"temporal control heart", "south", "temporal control room entry", nullptr, false, false},
    {"temporal control heart", "west", "chronal containment entry", nullptr, false, false},
    {"temporal control heart", "northwest", "time dilation chambers", nullptr, false, false},
    {"habitat area", "west", "second hallway", nullptr, false, false},
    {"habitat area", "go door|door", "crew members room", nullptr, false, false},
    {"communal area", "west", "third hallway", nullptr, false, false},
    {"dimensional time portal room", "west", "portal preparation chamber", nullptr, false, false},
    {"dimensional time portal room", "go portal|portal", "", portal_exit, false, false},
    {"lift nexus 2nd floor", "up", "lift nexus 1st floor", lift_ride, false, false},
    {"lift nexus 2nd floor", "down", "lift nexus 3rd floor", lift_repair_needed, false, false},
    {"lift nexus 2nd floor", "exit", "outside lift nexus 2nd floor", nullptr, false, false},
    {"lift nexus 3rd floor", "up", "lift nexus 2nd floor", lift_ride, false, false},
    {"lift nexus 3rd floor", "exit", "outside lift nexus 3rd floor", nullptr, false, false},
    {"lift nexus 1st floor", "down", "lift nexus 2nd floor", lift_ride, false, false},
    {"lift nexus 1st floor", "exit", "outside lift nexus 1st floor", nullptr, false, false},
    {"mystical ferry", "exit", "god shoreline", nullptr, false, false},
    {"mystical ferry return", "exit", "room3", nullptr, false, false},
    {"airlock", "exit", "docking bay", character_first, false, false},
    {"crew members room", "go door|door", "habitat area", nullptr, false, false},
    {"god shoreline", "go portal|portal", "docking bay", nullptr, false, false},
    {"the new dimension", "continue", "village square", new_dimension_exit, false, false},
    {"dimension research cupboard", "climb boxes", "dimension research chamber", climb_boxes, false, false},
}};

// Nothing else here names this object; building it is what hands the rows over under Mover::own.
// The rows are constexpr, so they are complete before this constructor runs.
const ExitTable table{Mover::own, rows};

}  // namespace
