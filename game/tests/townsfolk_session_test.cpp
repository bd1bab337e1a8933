// Scripted comings and goings with fixed dice, and the chatter of the townsfolk present.
#include <gmock/gmock.h>

#include <string>

#include "locations/locations_state.h"
#include "people/chatter.h"
#include "people/people.h"
#include "tests/people_session.h"
#include "text/colours.h"
#include "world/listing.h"
#include "world/people.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using TownsfolkSession = PeopleSession;

// Looks a record up by its kind in the global townsfolk table and returns a reference, so a test
// can put someone in a room by assigning through it. The first match wins. An unknown name throws,
// which fails the test at once instead of letting it work on the wrong person.
TownsfolkRecord& kind(std::string_view name) {
  for (TownsfolkRecord& t : townsfolk)
    if (t.townsfolk_kind == name) return t;
  throw std::logic_error("no such kind");
}

// The rolls are used in pairs, one that decides who comes or goes and one that picks the line: 1
// and 1 for the old man, 3 and 1 for the farmer, 8 and 0 for the dog, 10 and 0 for the owl. No
// roll is left for a second departure, so the young woman stays.
TEST_F(TownsfolkSession, TheSquaresComingsAndGoingsPrintBeforeTheListingThatNamesTheNewcomers) {
  world.location = "village square";
  world.zone = "thornwick village";
  locations_state.inside_building = 1;
  kind("elderly male villager").townsfolk_room = "village square";
  kind("young woman").townsfolk_room = "village square";
  // D1 takes the old man; A5 brings the spotty farmer, A7's 8 brings the small dog, A10 the owl; each line its roll.
  rolls({1, 1, 3, 1, 8, 0, 10, 0});
  // Called to drop the text printed so far, so that the next screen() holds the listing alone.
  screen();
  list_room_contents();
  const std::string t = screen();
  const std::size_t also = t.find("Also here is");
  ASSERT_NE(also, std::string::npos);
  // These comparisons also catch a missing line: find then returns npos, which is never less than
  // a valid position.
  EXPECT_LT(t.find("The old man wanders away, still muttering to himself.\n"), also);
  EXPECT_LT(t.find("A spotty farmer walks up, a hoe over their shoulder.\n"), also);
  EXPECT_LT(t.find("A scruffy small dog trots in, its tail wagging.\n"), also);
  EXPECT_LT(t.find("An owl swoops down and settles on a nearby perch.\n"), also);
  // Cutting the text at the listing matters, because the arrival lines before it name the farmer
  // and the dog too and would satisfy the check on their own.
  EXPECT_THAT(t.substr(also), HasSubstr("spotty farmer"));
  EXPECT_THAT(t.substr(also), HasSubstr("small dog"));
  EXPECT_THAT(t.substr(also), HasSubstr("owl"));
  EXPECT_THAT(t.substr(also), HasSubstr("young woman"));
  EXPECT_THAT(t.substr(also), Not(HasSubstr("elderly male villager")));
  EXPECT_EQ(kind("elderly male villager").townsfolk_room, "nowhere");
  EXPECT_EQ(kind("young woman").townsfolk_room, "village square") << "at most one leaves";
  EXPECT_THAT(console.text_in(colour_code_to_attribute("e")), HasSubstr("A spotty farmer walks up"));
}

// Twelve rolls cover the listing: eight zeros for the departures, 7 and 0 for the beggar, 6 and 0
// for the watchman. The two arrivals barred by the hour use up no roll, so at another hour the
// same numbers would land on different people.
TEST_F(TownsfolkSession, TenateAtNightBringsOnlyBeggarsPriestsAndTheWatch) {
  world.location = "town of tenate - market square";
  world.zone = "town of tenate";
  calendar.clock_hours = 3;
  // Eight departures find nobody; A1 and A3 are out of hours; A2 brings the old beggar, A4 the watchman.
  rolls({0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 6, 0});
  screen();
  list_room_contents();
  const std::string t = screen();
  EXPECT_THAT(t, HasSubstr("A old beggar shuffles in, holding out a chipped wooden bowl.\n"));
  EXPECT_THAT(t, HasSubstr("A night watchman walks in, their lantern swinging on its pole.\n"));
  EXPECT_EQ(kind("night watchman").townsfolk_room, world.location);
}

TEST_F(TownsfolkSession, TheBardAnswersOnlyWhereHeStandsWithALineOfHisTown) {
  std::string t = turns("town of tenate - market square", "town of tenate", {"talk to bard"});
  EXPECT_THAT(t, HasSubstr("Computer says no."));
  // Until this line the bard is not in the square and the command gets the stock refusal. Moving
  // his record into the room is all it takes for the same words to be answered, in either case.
  kind("bard").townsfolk_room = "town of tenate - market square";
  t = turns("town of tenate - market square", "town of tenate", {"Talk To Bard", "talk to bard", "talk to bard"});
  EXPECT_THAT(t, Not(HasSubstr("Computer says no.")));
  const ChatterKind& bard = chatter_kinds()[20];
  // The index 20 depends on the order of the chatter table. The check stops the test if the table
  // is rearranged, before another kind's lines are taken for the bard's.
  ASSERT_EQ(bard.kind, "bard");
  const std::string said = console.text_in(colour_code_to_attribute("a"));
  int heard = 0;
  // Counts the different lines heard, not the times he spoke. Three requests may draw the same
  // line, so only one hit is certain.
  for (std::string_view line : bard.branches[0].lines) heard += said.find(line) != std::string::npos;
  for (std::string_view line : bard.branches[1].lines) EXPECT_EQ(said.find(line), std::string::npos) << line;
  EXPECT_GE(heard, 1);
  // Talking takes no time: the seconds have not moved after three requests.
  EXPECT_EQ(calendar.clock_seconds, 0);
}

TEST_F(TownsfolkSession, TheServantsAnswerOnlyToTheirShortNames) {
  kind("young female servant").townsfolk_room = "town of tenate - inside castle";
  const std::string t = turns("town of tenate - inside castle", "town of tenate - inside castle",
                              {"talk to young female servant", "talk to young servant"});
  // The first and last match coincide when the refusal appears exactly once, so one of the two
  // names was answered. They also coincide when it never appears, as both are npos, which is why
  // the next check is needed.
  EXPECT_EQ(t.find("Computer says no."), t.rfind("Computer says no."));
  EXPECT_THAT(t, HasSubstr("Computer says no."));
}

TEST_F(TownsfolkSession, TheWoodsRabbitRunsOffAndCannotComeBackInTheSameListing) {
  world.location = "western woods path";
  world.zone = "western woods";
  locations_state.inside_building = 1;
  animal_rabbit.townsfolk_room = world.location;
  // This listing ends on a 10 and still leaves the rabbit nowhere. The next one, rolled 0, 10, 0,
  // brings it back, so a departure rules out a return only within the same listing.
  rolls({6, 0, 10});
  screen();
  list_room_contents();
  std::string t = screen();
  EXPECT_THAT(t, HasSubstr("The rabbit bolts into the undergrowth.\n"));
  EXPECT_EQ(animal_rabbit.townsfolk_room, "nowhere");
  rolls({0, 10, 0});
  list_room_contents();
  t = screen();
  EXPECT_THAT(t, HasSubstr("A wild rabbit hops cautiously into the clearing, its ears twitching at every sound.\n"));
  // Same path, but with inside_building at 2 instead of 1: on its single roll of 0 the listing
  // must not mention a squirrel.
  locations_state.inside_building = 2;
  animal_squirrel.townsfolk_room = "";
  rolls({0});
  list_room_contents();
  EXPECT_THAT(screen(), Not(HasSubstr("squirrel")));
}

// Reads the chatter table directly, without a game. Each entry gives a kind's index, a zone and a
// position, and the line at that position in the branch serving that zone must match to the
// letter. Reordering kinds or lines therefore breaks this test even when no text has changed.
TEST(ChatterTable, TheQuotedLinesStandAtTheirPlaces) {
  struct Quoted {
    std::size_t kind;
    std::string_view zone;
    std::size_t position;
    std::string_view line;
  };
  const Quoted quoted[] = {
      {7, "town of tenate", 8,
       "He stamps a foot and says, \"Did you know that Mithril weapons can do extra damage against the cursed undead?.\"\n"},
      {8, "town of orlan", 2,
       "\"We lock the pier gates at midnight. No business after that without a pass,\" he states, checking his keys.\n"},
      {0, "thornwick village", 3, "Fifty years since the Night o' Brisvanes. Me joints creak like the old mill now.\n"},
  };
  for (const Quoted& q : quoted) {
    bool found = false;
    for (const ChatterBranch& b : chatter_kinds()[q.kind].branches) {
      for (std::string_view zone : b.zones) {
        if (zone != q.zone) continue;
        // The position is not checked against the length of the list, so an entry must point
        // inside its branch.
        EXPECT_EQ(b.lines[q.position], q.line);
        found = true;
      }
    }
    // Without this a misspelt zone would match no branch, skip every comparison and pass.
    EXPECT_TRUE(found) << q.zone;
  }
}

}  // namespace
