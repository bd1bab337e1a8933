// The console's item, creature and mount words: what they place, clear and take away.
#include <gtest/gtest.h>

#include <string>

#include "farming/farm_state.h"
#include "items/containers.h"
#include "shell/console_forms.h"
#include "shell/console_word_test.h"
#include "world/globals.h"
#include "world/mounts.h"
#include "world/player.h"
#include "world/reset.h"

namespace {

using ConsoleItemWords = ConsoleWordTest;

// Types console words through word() and checks two things for each: the exact text that comes
// back and the world state left behind. The first test repeats one word and follows which record
// each call places. The second walks a table in which each case names a word, an optional setup,
// the expected text and a reader that turns the affected fields into one string. Each table case
// starts from reset_world() with the player in the village square, so it does not depend on the
// row before it.
TEST_F(ConsoleItemWords, SapphiresComeOneAfterAnotherUntilAllFiveArePlaced) {
  for (std::string_view letter : {"1a", "1b", "1c", "1d", "1e"}) {
    EXPECT_EQ(word("sw sap"), "small sapphire spawned.\n");
    const GemstoneRecord& s = instance(gemstones, "small sapphire " + std::string(letter));
    EXPECT_EQ(s.location, "village square");
    EXPECT_EQ(s.second_location, "on floor");
    EXPECT_EQ(s.placed, 1);
  }
  // A sixth call finds no sapphire left to place and has to stay silent, so the expected text is
  // empty.
  EXPECT_EQ(word("sw sap"), "");
}

TEST_F(ConsoleItemWords, EachWordPrintsItsLineAndLeavesItsField) {
  struct Case {
    std::string_view word;
    // May be null when the reset world already suits the word; the loop checks before calling it.
    void (*start)();
    std::string_view text;
    // Reads the state back as text, so one comparison can cover several fields joined together.
    std::string (*field)();
    std::string_view after;
  };
  // Starting values differ from the expected ones where a change must show: longsword 1a goes from
  // 40 to 100 under ss, while ssb keeps 1b at 40.
  const Case cases[] = {
      {"sw lp2", nullptr, "You spawn a large pouc 1bh.\n", [] { return location_of("large pouch 1b"); },
       "village square"},
      {"ss", [] { instance(weapons, "longsword 1a").durability = 40; }, "You spawn a longsword.\n",
       [] { return std::to_string(instance(weapons, "longsword 1a").durability); }, "100"},
      {"ssb", [] { instance(weapons, "longsword 1b").durability = 40; }, "You spawn a longsword.\n",
       [] { return location_of("longsword 1b") + " " + std::to_string(instance(weapons, "longsword 1b").durability); },
       "village square 40"},
      {"giv all", [] { player.main_hand = "torch"; },
       "Energy sparkles around you.\nYou equip the sturdy backpack to "
       "your back.\nYou spawn a heavy blaster.\n",
       [] { return location_of("heavy blaster 1a") + "|" + location_of("large pouch 1a") + "|" + player.main_hand; },
       "village square|in main hand|torch"},
      {"kill corvin", nullptr, "", [] { return creature("corvin slate").room; }, "dead"},
      {"kill space ork", [] { creature("space ork 1a").room = "village square"; }, "ork killed\n",
       [] { return creature("space ork 1a").room; }, "dead"},
      {"kill rats",
       [] {
         creature("feral rat 1b").room = "village square";
         // Starts at 2 so that the drop to 1 shows up as the digit at the end of "nowhere1".
         farms.rats_present[4] = 2;
       },
       "rats killed\n", [] { return creature("feral rat 1b").room + std::to_string(farms.rats_present[4]); },
       "nowhere1"},
      {"sw ca arr", [] { common_arrow.count_in_quiver_1a = 12; }, "common arrows appeared\n",
       [] { return std::to_string(common_arrow.count_in_quiver_1a); }, "5"},
      {"clear quiv", [] { containers_state.quiver_1a_total = 9, elven_arrow.count_in_quiver_1a = 4; },
       "quiver cleared\n",
       [] { return std::to_string(containers_state.quiver_1a_total) + std::to_string(elven_arrow.count_in_quiver_1a); },
       "00"},
      {"rem hos", [] { horse1.location = horse2.location = "village square"; }, "",
       [] { return horse1.location + "|" + horse2.location + "|" + std::to_string(horse1.owned); },
       "nowhere|village square|1"},
      {"rem hos2", [] { horse1.location = horse2.location = "village square"; }, "",
       [] { return horse1.location + "|" + horse2.location; }, "village square|nowhere"},
      {"car1 heavy", nullptr, "caravan 1 cap increased\n", [] { return std::to_string(trader_caravans[0].goods_load); },
       "10"},
      // A worn item placed here leaves its slot naming it.
      {"sw hsuit",
       [] {
         instance(armour_pieces, "heavy body suit 1a").location = "on body";
         player.worn_body1 = "heavy body suit";
       },
       "You spawn a heavy body suit.\n", [] { return location_of("heavy body suit 1a") + "|" + player.worn_body1; },
       "village square|heavy body suit"},
  };
  for (const Case& c : cases) {
    // Has to come before start(), or the reset would undo the case's own setup.
    reset_world();
    world.location = "village square";
    if (c.start) c.start();
    // The word must run before field() reads the state; the streamed word names the failing row.
    EXPECT_EQ(word(c.word), c.text) << c.word;
    EXPECT_EQ(c.field(), c.after) << c.word;
  }
}

}  // namespace
