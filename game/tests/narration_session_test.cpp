// A fight's hits told in a new game: a shadow in the northern woods, a zombie, and a goblin archer's arrow.
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/turn_loop.h"
#include "tests/harness/game_test.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Scripts one fight at a time: a test places a creature in the player's room, feeds typed lines to
// the turn loop and checks the words that follow a known opening. The room has to be set before
// the creature is placed, because place() copies world.location into the record.
class NarrationSession : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player.health = player.health_max = 200;
    player.stamina = player.stamina_max = 200;
    player.skill_unarmed = 90;
    world.location = "deep glade";
    world.zone = "northern woods";
  }
  CreatureRecord& place(std::string_view kind, int distance) {
    CreatureRecord& c = kind_instances(kind)[0];
    c.room = world.location;
    c.readiness = 10;
    c.distance = distance;
    c.health = c.health_max = 500;
    return c;
  }
  std::string fight(std::initializer_list<std::string_view> lines) {
    type(lines);
    run_until_input_ends([] { run_turn_loop(); });
    return screen();
  }
};

// The text after the opening up to the end of its `lines`-th line.
std::string told_after(const std::string& shown, std::string_view opening, int lines) {
  // A missing opening gives an empty string, which the callers assert against. The search starts
  // one past the end of the opening, and the closing line break is kept: with opening "ab" and 2
  // lines, "xab c\nd\n" gives " c\nd\n". If the lines run out, end is npos and the length wraps to
  // a huge count, which substr cuts to the rest of the text.
  const std::size_t at = shown.find(opening);
  if (at == std::string::npos) return {};
  std::size_t end = at + opening.size();
  for (int i = 0; i < lines && end != std::string::npos; ++i) end = shown.find('\n', end + 1);
  return shown.substr(at + opening.size(), end - at - opening.size() + 1);
}

TEST_F(NarrationSession, AHitOnAShadowInTheNorthernWoodsIsToldInShadowAndVoid) {
  place("shadow", 1);
  const std::string told = told_after(fight({"inv", "jab"}), "You hit the shadow", 3);
  // An empty text would pass the none_of check below, so it must stop the test here.
  ASSERT_FALSE(told.empty());
  EXPECT_TRUE(std::none_of(told.begin(), told.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) << told;
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 3) << told;
}

TEST_F(NarrationSession, AHitOnAZombieIsToldInFleshAndIchor) {
  place("zombie", 1);
  const std::string told = told_after(fight({"inv", "jab"}), "You hit the zombie", 2);
  ASSERT_FALSE(told.empty());
  EXPECT_TRUE(told.starts_with(" on its ") || told.starts_with(" across its ")) << told;
  // Without a line break npos + 1 wraps to 0, and the leading blank then fails the capital check.
  const std::size_t second = told.find('\n') + 1;
  EXPECT_TRUE(told[second] >= 'A' && told[second] <= 'Z') << told;
}

TEST_F(NarrationSession, AGoblinArchersArrowIsToldAfterTheAttackersLine) {
  place("goblin archer", 4);
  const std::string shown = fight({"inv", "dodge", "dodge", "dodge", "dodge"});
  // The backspace is a real character in the captured text, so it has to stand in the expected
  // opening too.
  constexpr std::string_view opening = "The goblin archer hit you \b, ";
  const std::size_t at = shown.find(opening);
  ASSERT_NE(at, std::string::npos) << shown;
  const std::string_view rest = std::string_view(shown).substr(at + opening.size());
  EXPECT_TRUE(rest.starts_with("an arrow ") || rest.starts_with("a glancing arrow ")) << rest.substr(0, 60);
}

}  // namespace
