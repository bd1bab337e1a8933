// The movement command's own rows for the test rooms, the space station and the new dimension, with their marks.
#include <array>

#include "character/character_state.h"
#include "crime/crime.h"
#include "locations/exits.h"
#include "locations/locations.h"
#include "mapper_link/mapper_link.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// A trap that fires on every move through its exit until it is disarmed; at 0 health the player stays.
ExitOutcome fire_trap(int state, std::string_view line, int health_loss, int stamina_loss) {
  if (state != 1) return {};
  print(dye_light_red(line));
  player.health -= health_loss;
  player.stamina -= stamina_loss;
  if (player.health <= 0) return {ExitResult::handled};
  return {};
}

ExitOutcome hallway_trap(const ExitRow&) {
  return fire_trap(locations_state.hallway_trap_state,
                   "You hear a loud boom, a trap has gone off, spikes fly from the walls and hit you, damage taken.\n",
                   3, 0);
}

constexpr std::string_view black_lightning =
    "Black lightning appears and fizzles in the air and some of it strikes you! Damage done and stamina drained!\n";

ExitOutcome temporal_trap_heavy(const ExitRow&) {
  return fire_trap(locations_state.temporal_trap_state, black_lightning, 8, 50);
}

ExitOutcome temporal_trap_light(const ExitRow&) {
  return fire_trap(locations_state.temporal_trap_state, black_lightning, 5, 10);
}

ExitOutcome security_trap(const ExitRow&) {
  return fire_trap(locations_state.security_trap_state,
                   "Stars and sparks appear before your eyes, right before a loud BOOM goes off in your face.\n", 10,
                   15);
}

// The armed paradox trap throws the player north into the management chamber; the move then counts as north.
ExitOutcome paradox_trap(const ExitRow&) {
  if (locations_state.paradox_trap_state == 2) return {};
  ExitOutcome hurt = fire_trap(1, "You hear a crunch and a rip in the air, your eyes go dizzy and you black out for a "
                                  "moment.\n",
                               4, 0);
  if (hurt.result == ExitResult::handled) return hurt;
  world.command_line = "north";
  return {ExitResult::move, "paradox management chamber"};
}

ExitOutcome troll_blocks_exit(const ExitRow&) {
  CreatureRecord& troll = creature_instance(CreatureFamily::troll, 0, 2);
  if (world.gm_mode == 1) {
    print(dye_light_red("You hop past the troll!\n"));
    troll.room = "nowhere";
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

ExitOutcome lift_ride(const ExitRow&) {
  print("The lift moves with barely a whisper nor a sound.\n");
  timed_pause(3);
  return {};
}

ExitOutcome lift_repair_needed(const ExitRow& row) {
  if (mohrt.reputation < 15) {
    print("Broken, maybe an engineer could fix it?\n");
    locations_state.broken_lift_seen = 1;
    return {ExitResult::end};
  }
  return lift_ride(row);
}

ExitOutcome character_first(const ExitRow&) {
  if (character.character_created == 0) {
    print("Please choose your character & stats.\n");
    return {ExitResult::handled};
  }
  return {};
}

ExitOutcome portal_exit(const ExitRow&) {
  if (corvin_slate_records.pool[0].room == "dimensional time portal room") {
    print("Corvin Slate stands in your way.\n");
    return {ExitResult::end};
  }
  if (world.hidden == 2) {
    print("You need to come out hiding to go through the portal.\n");
    return {ExitResult::end};
  }
  through_portal_1();
  return {ExitResult::handled};
}

ExitOutcome new_dimension_exit(const ExitRow&) {
  reset_room_file();
  room_village_square();
  return {ExitResult::handled};
}

ExitOutcome climb_boxes(const ExitRow&) {
  if (world.hidden == 2) {
    print("You can't climb whilst hidden.\n");
    return {ExitResult::end};
  }
  climb_command();
  return {ExitResult::end};
}

constexpr std::array<ExitRow, 121> rows{{
    {"arena of doom", "southeast", "room1"},
    {"room1", "northwest", "arena of doom"},
    {"room1", "north", "room4"},
    {"room1", "east", "room2"},
    {"room1", "go portal|portal", "airlock"},
    {"room2", "north", "room3"},
    {"room2", "west", "room1"},
    {"room4", "north", "room5"},
    {"room4", "east", "room3"},
    {"room4", "south", "room1"},
    {"medical bay", "north", "docking corridor"},
    {"docking corridor", "north", "armoury"},
    {"docking corridor", "east", "western corridor"},
    {"docking corridor", "south", "medical bay"},
    {"docking corridor", "west", "docking bay"},
    {"observation junction", "north", "passageway to observation area"},
    {"observation junction", "east", "temporal history corridor early"},
    {"observation junction", "west", "eastern corridor"},
    {"passageway to observation area", "north", "observation area"},
    {"passageway to observation area", "south", "observation junction"},
    {"temporal history corridor later", "north", "temporal history corridor middle"},
    {"temporal history corridor later", "southwest", "temporal history corridor current"},
    {"corridor of secrets", "north", "junction of time"},
    {"corridor of secrets", "south", "outside lift nexus 1st floor"},
    {"outside lift nexus 1st floor", "north", "corridor of secrets"},
    {"outside lift nexus 1st floor", "lift|go lift", "lift nexus 1st floor"},
    {"outside lift nexus 2nd floor", "north", "flickering hallway"},
    {"outside lift nexus 2nd floor", "lift|go lift", "lift nexus 2nd floor"},
    {"flickering hallway", "north", "hallway to junction of directions"},
    {"flickering hallway", "south", "outside lift nexus 2nd floor"},
    {"hallway to junction of directions", "north", "junction of directions"},
    {"hallway to junction of directions", "south", "flickering hallway"},
    {"first hallway", "north", "second hallway"},
    {"first hallway", "east", "junction of directions"},
    {"second hallway", "north", "third hallway", hallway_trap},
    {"second hallway", "east", "habitat area", hallway_trap},
    {"second hallway", "south", "first hallway", hallway_trap},
    {"corridor of time", "north", "temporal nexus"},
    {"corridor of time", "southwest", "entrance to observation"},
    {"paradox junction", "north", "paradox management chamber"},
    {"paradox junction", "east", "end of the line"},
    {"paradox junction", "west", "dimension research chamber", paradox_trap},
    {"outside lift nexus 3rd floor", "north", "temporal corridor"},
    {"outside lift nexus 3rd floor", "lift|go lift", "lift nexus 3rd floor"},
    {"temporal corridor", "north", "intersection of time"},
    {"temporal corridor", "south", "outside lift nexus 3rd floor"},
    {"temporal control room entry", "north", "temporal control heart", temporal_trap_heavy},
    {"temporal control room entry", "southwest", "intersection of time", temporal_trap_light},
    {"temporal history corridor current", "northeast", "temporal history corridor later"},
    {"temporal history corridor current", "west", "junction of time"},
    {"entrance to observation", "northeast", "corridor of time"},
    {"entrance to observation", "west", "junction of directions"},
    {"intersection of time", "northeast", "temporal control room entry"},
    {"intersection of time", "south", "temporal corridor"},
    {"security junction", "northeast", "chronal safety depths", security_trap},
    {"security junction", "east", "portal preparation chamber", security_trap},
    {"time portal room", "northeast", "portal preparation chamber"},
    {"docking bay", "east", "docking corridor"},
    {"western corridor", "east", "middle corridor"},
    {"western corridor", "west", "docking corridor"},
    {"middle corridor", "east", "eastern corridor"},
    {"middle corridor", "west", "western corridor"},
    {"eastern corridor", "east", "observation junction"},
    {"eastern corridor", "west", "middle corridor"},
    {"junction of time", "east", "temporal history corridor current"},
    {"junction of time", "south", "corridor of secrets"},
    {"junction of time", "west", "chronal research labs"},
    {"chronal research labs", "east", "junction of time"},
    {"junction of directions", "east", "entrance to observation"},
    {"junction of directions", "south", "hallway to junction of directions"},
    {"junction of directions", "west", "first hallway"},
    {"third hallway", "east", "communal area"},
    {"third hallway", "south", "second hallway"},
    {"third hallway", "west", "canteen area"},
    {"canteen area", "east", "third hallway"},
    {"dimension research chamber", "east", "paradox junction"},
    {"dimension research chamber", "climb boxes", "dimension research cupboard", climb_boxes},
    {"chronal containment entry", "east", "temporal control heart"},
    {"chronal containment entry", "west", "chronal safety depths"},
    {"chronal safety depths", "east", "chronal containment entry"},
    {"chronal safety depths", "southwest", "security junction", troll_blocks_exit},
    {"portal preparation chamber", "east", "dimensional time portal room"},
    {"portal preparation chamber", "southwest", "time portal room"},
    {"portal preparation chamber", "west", "security junction"},
    {"temporal history corridor early", "southeast", "temporal history corridor middle"},
    {"temporal history corridor early", "west", "observation junction"},
    {"end of the line", "southeast", "temporal nexus"},
    {"end of the line", "west", "paradox junction"},
    {"time dilation chambers", "southeast", "temporal control heart"},
    {"room3", "south", "room2"},
    {"room3", "west", "room4"},
    {"room5", "south", "room4"},
    {"armoury", "south", "docking corridor"},
    {"observation area", "south", "passageway to observation area"},
    {"temporal history corridor middle", "south", "temporal history corridor later"},
    {"temporal history corridor middle", "northwest", "temporal history corridor early"},
    {"temporal nexus", "south", "corridor of time"},
    {"temporal nexus", "northwest", "end of the line"},
    {"paradox management chamber", "south", "paradox junction"},
    {"temporal control heart", "south", "temporal control room entry"},
    {"temporal control heart", "west", "chronal containment entry"},
    {"temporal control heart", "northwest", "time dilation chambers"},
    {"habitat area", "west", "second hallway"},
    {"habitat area", "go door|door", "crew members room"},
    {"communal area", "west", "third hallway"},
    {"dimensional time portal room", "west", "portal preparation chamber"},
    {"dimensional time portal room", "go portal|portal", "", portal_exit},
    {"lift nexus 2nd floor", "up", "lift nexus 1st floor", lift_ride},
    {"lift nexus 2nd floor", "down", "lift nexus 3rd floor", lift_repair_needed},
    {"lift nexus 2nd floor", "exit", "outside lift nexus 2nd floor"},
    {"lift nexus 3rd floor", "up", "lift nexus 2nd floor", lift_ride},
    {"lift nexus 3rd floor", "exit", "outside lift nexus 3rd floor"},
    {"lift nexus 1st floor", "down", "lift nexus 2nd floor", lift_ride},
    {"lift nexus 1st floor", "exit", "outside lift nexus 1st floor"},
    {"mystical ferry", "exit", "god shoreline"},
    {"mystical ferry return", "exit", "room3"},
    {"airlock", "exit", "docking bay", character_first},
    {"crew members room", "go door|door", "habitat area"},
    {"god shoreline", "go portal|portal", "docking bay"},
    {"the new dimension", "continue", "village square", new_dimension_exit},
    {"dimension research cupboard", "climb boxes", "dimension research chamber", climb_boxes},
}};

const ExitTable table{Mover::own, rows};

}  // namespace
