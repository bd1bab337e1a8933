// Every run-time link is passed in by its owner before the game starts, and an unset one stops it by name.
#include "shell/links_check.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/fight_links.h"
#include "world/room_exits.h"

namespace {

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
  const FightLinks saved = fight_links();
  fight_links().stamina_status = nullptr;
  fight_links().weapon_wear = nullptr;
  const std::string message = check_message();
  fight_links() = saved;
  EXPECT_EQ(message, "brv: no routine was passed in for fight_links.stamina_status, fight_links.weapon_wear");
}

TEST(LinksCheck, AnUnsetHookIsNamedToo) {
  void (*const saved)() = reset_map_hook;
  reset_map_hook = nullptr;
  const std::string message = check_message();
  reset_map_hook = saved;
  EXPECT_EQ(message, "brv: no routine was passed in for hooks.reset_map_hook");
}

}  // namespace
