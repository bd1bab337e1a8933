// Passes the mover's speed, the rooms and their flags, the banks, the disguise, the net's hold, the room shown and the stealth and perception training into crime.
#include <array>
#include <string_view>

#include "character/experience.h"
#include "character/guild_table.h"
#include "character/soul_powers.h"
#include "character/training.h"
#include "combat/fight_state.h"
#include "crime/crime_links.h"
#include "locations/locations.h"
#include "locations/locations_state.h"
#include "locations/room_model.h"
#include "locations/thornwick_state.h"
#include "magic/casting.h"
#include "mapper_link/room_file.h"
#include "people/people.h"
#include "people/speech.h"
#include "shell/shell_state.h"
#include "time/bleeding.h"
#include "time/weather.h"
#include "trade/shop_state.h"
#include "world/globals.h"

namespace {

// Pairs the name crime uses for a flag with the address of the variable that holds it.
struct RoomFlagRow {
  std::string_view name;
  int* flag;
};

// Returns the address of the live variable, so a caller can change the flag as well as read it. An
// unknown name gives null, which the caller has to check before using the pointer.
int* room_flag(std::string_view name) {
  // The names are crime's own and needn't match the fields: "mill_trap_disarmed" leads to
  // mill_trap_state. The size must follow the list, as too many rows won't compile and too few
  // leave blank entries with a null flag.
  const std::array<RoomFlagRow, 11> rows{{
      {"cellar_hatch_unlocked", &thornwick_state.cellar_hatch_picked},
      {"mausoleum_door_open", &locations_state.mausoleum_door_open},
      {"shadow_helper_charges", &casting.shadow_helper_charges},
      {"station_cabinet_closed", &locations_state.station_cabinet_closed},
      {"old_cellar_found", &thornwick_state.old_cellar_found},
      {"mill_trap_disarmed", &thornwick_state.mill_trap_state},
      {"hallway_trap_disarmed", &locations_state.hallway_trap_state},
      {"paradox_trap_disarmed", &locations_state.paradox_trap_state},
      {"temporal_trap_disarmed", &locations_state.temporal_trap_state},
      {"security_trap_disarmed", &locations_state.security_trap_state},
      {"hammer_found", &quest_state.hammer_found},
  }};
  for (const RoomFlagRow& row : rows)
    if (row.name == name) return row.flag;
  return nullptr;
}

// Fills crime's table of links, so that crime can call movement, training, fights and banks
// without including their headers. Functions whose signature already fits are assigned directly;
// small lambdas wrap plain variables.
const CrimeLinkSetter set([] {
  crime_links().movement_speed = current_movement_speed;
  crime_links().inside_building = [] { return locations_state.inside_building; };
  crime_links().train_hiding = train_hiding;
  crime_links().train_sneak = train_sneak;
  crime_links().train_perception = train_perception;
  // Setter and getter work on the same training value, so what crime stores here is what it reads
  // back next.
  crime_links().set_perception_reference = [](int value) { training.perception_training_value = value; };
  crime_links().perception_reference = [] { return training.perception_training_value; };
  crime_links().room_flag = room_flag;
  crime_links().train_climbing = train_climbing;
  crime_links().train_swimming = train_swimming;
  crime_links().train_lockpick = train_lockpick;
  crime_links().train_disarm = train_disarm;
  crime_links().train_stealing = train_stealing;
  crime_links().check_level_up = check_level_up;
  crime_links().set_stealth_roll = [](int value) { fight_state.stealth_roll = value; };
  // Both fight fields are set to 2 together, so a fight begun from crime has the enemy turns
  // forced and the combat marked as continuing in one step.
  crime_links().start_fight = [] { fight_state.force_enemy_turns = fight_state.combat_continues = 2; };
  // Gives crime direct access to the stored training value, so writes through the pointer last.
  // Only these four skills are known by name; any other, "stealing" included, returns null.
  crime_links().training_value = [](std::string_view skill) -> int* {
    if (skill == "climbing") return &training.climbing_training_value;
    if (skill == "swimming") return &training.swimming_training_value;
    if (skill == "lockpick") return &training.lockpick_training_value;
    if (skill == "disarm") return &training.disarm_training_value;
    return nullptr;
  };
  // Both fields are compared with exactly 2, so any other value, including 1, counts as not
  // sitting or not kneeling.
  crime_links().sitting_or_kneeling = [] { return shell_state.sitting == 2 || world.kneeling == 2; };
  crime_links().update_bleeding = update_bleeding;
  crime_links().update_mapper_room = update_mapper_room;
  crime_links().update_weather = update_sky;
  crime_links().rogue_guildmaster_here = [] { return seat_is_here(guild_row(Guild::rogues)); };
  crime_links().player_said = player_said;
  // Only orlan and tenate have an account here. The pointer leads to the balance itself, so a
  // caller can withdraw through it, but must first test for null in any other town. The balance is
  // unsigned, so taking more than it holds would wrap to a huge sum.
  crime_links().bank_balance = [](std::string_view town) -> std::uint64_t* {
    if (town == "orlan") return &bank_accounts.bank_balance_orlan;
    if (town == "tenate") return &bank_accounts.bank_balance_tenate;
    return nullptr;
  };
  crime_links().soul_disguise_bonus = [] { return souls.disguise_level; };
  // Overwrites the turns left in the hold instead of adding to them, so a second call replaces the
  // first.
  crime_links().set_held_turns = [](int turns) { fight_state.held_turns = turns; };
  crime_links().show_current_room = show_current_room;
  crime_links().enter_room = run_room;
  crime_links().record_room_without_move = record_room_without_move;
});

}  // namespace
