// Every run-time link is passed in by its owner before the game starts, and an unset one stops it by name.
#include "shell/links_check.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/fight_links.h"
#include "locations/room_links.h"
#include "world/listing.h"
#include "world/room_exits.h"

namespace {

// Clears links in the running program and compares the whole start-up message. check_message()
// turns the thrown error into its text, or an empty string when nothing is thrown. The links are
// globals shared with other tests, so a test that clears some saves them first and puts them back
// before it compares.
std::string check_message() {
  try {
    check_links();
  } catch (const UnsetLinksError& error) {
    return error.what();
  }
  return "";
}

TEST(LinksCheck, EveryLinkIsSetAfterStartUp) {
  EXPECT_EQ(unset_links(), UnsetLinks{});
  EXPECT_EQ(check_message(), "");
}

TEST(LinksCheck, AnUnsetLinkStopsTheStartUpWithItsName) {
  // A copy of the whole group, so one assignment restores both cleared links.
  const FightLinks saved = fight_links();
  fight_links().stamina_status = nullptr;
  fight_links().weapon_wear = nullptr;
  const std::string message = check_message();
  fight_links() = saved;
  // Both names stand in one message, because the check gathers all unset links before it throws.
  EXPECT_EQ(message, "brv: no routine was passed in for fight_links.stamina_status, fight_links.weapon_wear");
}

TEST(LinksCheck, AnUnsetHookIsNamedToo) {
  void (*const saved)() = reset_map_hook;
  reset_map_hook = nullptr;
  const std::string message = check_message();
  reset_map_hook = saved;
  EXPECT_EQ(message, "brv: no routine was passed in for hooks.reset_map_hook");
}

TEST(LinksCheck, TheRoomsLinksAndTheListingHookAreChecked) {
  const RoomLinks saved_rooms = room_links();
  void (*const saved_listing)() = ambient_townsfolk_hook;
  // Empties the whole group at once, so the expected text lists its links by name and changes when
  // a checked one is added.
  room_links() = {};
  ambient_townsfolk_hook = nullptr;
  const std::string message = check_message();
  room_links() = saved_rooms;
  ambient_townsfolk_hook = saved_listing;
  // The room links come before the hook because unset_links() asks the groups in that order.
  EXPECT_EQ(message,
            "brv: no routine was passed in for room_links.show_weather_of_day, "
            "room_links.character_created, room_links.record_room_without_move, "
            "room_links.update_mapper_room, hooks.ambient_townsfolk_hook");
}

}  // namespace
