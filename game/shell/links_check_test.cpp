// Every run-time link is passed in by its owner before the game starts, and an unset one stops it by name.
#include "shell/links_check.h"

#include <gtest/gtest.h>

#include <string>

#include "combat/fight_links.h"

namespace {

TEST(LinksCheck, EveryLinkIsSetAfterStartUp) {
  EXPECT_EQ(unset_links(), UnsetLinks{});
  EXPECT_NO_THROW(check_links());
}

TEST(LinksCheck, AnUnsetLinkStopsTheStartUpWithItsName) {
  const FightLinks saved = fight_links();
  fight_links().stamina_status = nullptr;
  fight_links().weapon_wear = nullptr;
  std::string message;
  try {
    check_links();
  } catch (const UnsetLinksError& error) {
    message = error.what();
  }
  fight_links() = saved;
  EXPECT_EQ(message, "brv: no routine was passed in for fight_links.stamina_status, fight_links.weapon_wear");
}

}  // namespace
