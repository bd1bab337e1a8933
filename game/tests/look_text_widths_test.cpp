// The descriptions "look" prints at creatures, each kind and the dragon, fit the 90 columns of the game's listing.
#include <gtest/gtest.h>

#include <string_view>

#include "locations/creature_looks.h"
#include "locations/look_at.h"
#include "tests/harness/game_test.h"
#include "tests/harness/line_widths.h"
#include "text/coloured_text.h"
#include "world/globals.h"

namespace {

// Descriptions are printed through the game, read back from the screen and handed to a width
// sweep, which gathers the lines that are too wide. One test walks the creature rows and the
// dragon, the other the feature sites, and both fail with the sweep's report if faults remain. The
// fixture adds nothing of its own, but it supplies the screen and the world that printing needs.
// Emptying the screen before each print keeps one text from being charged to the next label.
class LookTextWidths : public harness::GameTest {};

TEST_F(LookTextWidths, EveryCreatureKindFits) {
  // No exceptions are passed, so a single wide creature line fails the test.
  harness::WidthSweep sweep({});
  int kinds = 0;
  for (const CreatureLookRow& row : creature_look_rows()) {
    ++kinds;
    screen();
    print(row.text);
    sweep.collect(screen(), row.kind);
  }
  screen();
  // The dragon has no row in the table and is reached through the look itself.
  look_at_creature("huge red dragon", "look huge red dragon");
  sweep.collect(screen(), "huge red dragon");
  // Guards against an empty or cut-down table, over which the sweep would pass without measuring
  // much.
  EXPECT_GT(kinds, 40);
  EXPECT_TRUE(sweep.faults().empty()) << sweep.report();
}

// Given to the game word for word, though wider than the listing.
constexpr std::string_view given_feature_lines[] = {
    "Holographic images jump to life as you look at the walls, telling what seems to be multiple stories at once,",
    "Holopgrahic signs hover in the air before you, pointing northwards is the observational area, westward",
    "Looking closer at the schematics you notice a repeating pattern, that of a mandala network overlaying",
    "On the shelves are various alchemical tomes, such as 'The Art of Potion Making' and 'The Art of Crushing'.",
    "Some of the screens flicker red and black with large WARNING TEMPORAL INSTABILITY flashing on them.",
    "The armour stand is a tall, sturdy structure made of dark wood, designed to hold various pieces of armour.",
    "The farmer's rack is a simple wooden structure, designed to hold various farming tools and equipment.",
    "The menhirs are large, weathered stone pillars standing in a circle. Each one is engraved with a",
    "The nearest airlock is firmly closed and through it you see your starship on the other side. You have",
    "The panels are linked to your docked starship, and provide extra technical services. Such as;",
    "The wormhole generators were used to punch open the portals. Much to researchers surprise, early travels",
    "Unfortunately for you these time machines on display are just shells of the real things, as "
    "such these are non-functional",
    "You look at some of the working screens and images of the reality you know flicker before you. "
    "Of the world computer that",
    "and your reputation in thornwick will improve. These are repeatable quests and you can complete",
    "different figure, each figure seems to be performing a different move, one parrying, one jabbing,",
    "is the armoury, medical bay and docking bay and eastward is the temporal history corridor and lift.",
    "to get in there and be able to do their work. For every contract completed we offer satoshi",
};

TEST_F(LookTextWidths, EveryFeatureFitsInItsRoom) {
  harness::WidthSweep sweep(given_feature_lines);
  for (const FeatureSite& site : feature_sites()) {
    // A site without a room is looked at from wherever the previous site left the player, so it
    // must not depend on the location.
    if (!site.room.empty()) world.location = std::string(site.room);
    screen();
    // The look has to be taken up by a feature; otherwise the sweep would measure a screen without
    // the description and find no fault.
    EXPECT_TRUE(look_at_feature(site.word)) << site.word;
    sweep.collect(screen(), site.word);
  }
  EXPECT_TRUE(sweep.faults().empty()) << sweep.report();
  // Each exception must still turn up in the text. When a wide line is reworded, its old entry
  // fails here and has to be removed, so the list cannot go on excusing lines that are no longer
  // printed.
  for (std::string_view line : given_feature_lines) EXPECT_TRUE(sweep.seen(line)) << line;
}

}  // namespace
