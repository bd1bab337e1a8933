// Looking at things through the command chain: the routing order, creatures, features, held items, tap and hug.
#include <gtest/gtest.h>

#include <string>

#include "alchemy/alchemy.h"
#include "combat/contract_kills.h"
#include "locations/locations_state.h"
#include "magic/magic.h"
#include "shell/command_chain.h"
#include "tests/harness/game_test.h"
#include "tests/harness/text_checks.h"
#include "world/calendar.h"
#include "world/creatures.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"

namespace {

// Typed look, tap and hug lines are run straight through the command chain, without the turn loop,
// and judged by their exact text and by the game time they cost. The command helper stores the
// line in the world, runs the chain and takes what was printed, so each result holds the output of
// one line alone. Tests place the player, creatures, held items and clock by writing to the
// globals first. Those settings last through a test, so the order of the commands matters wherever
// a look changes state.
class LookSession : public harness::GameTest {
 protected:
  std::string command(std::string_view line) {
    world.command_line = std::string(line);
    run_command_chain(world.command_line);
    return screen();
  }
  // The clock as one number, so a cost can be taken as a difference even when the seconds roll
  // over into minutes. It starts again at midnight, so both readings must fall on the same day.
  int seconds() const { return calendar.clock_seconds + 60 * calendar.clock_minutes + 3600 * calendar.clock_hours; }
};

using harness::has;

// The lines are run in one room, so the wording alone decides which handler answers. A refusal
// costs the same 5 seconds as a description.
TEST_F(LookSession, EachStepReachesItsOwner) {
  world.location = "docking bay";
  struct Case {
    std::string_view line;
    std::string_view shown;
  };
  // Near misses sit beside accepted forms: "look my weapon rack" is answered while "look at my
  // dagger" and the doubled space of "look  dagger" end in the general refusal. An empty expected
  // text means that only the time is checked.
  const Case cases[] = {
      {"look airlock", "The nearest airlock is firmly closed"},
      {"l panels", "The panels are linked to your docked starship"},
      {"look at sundial", "There is no sundial here.\n"},
      {"look my weapon rack", "The weapon rack is made of sturdy oak wood"},
      {"look thornwick cloak", ""},
      {"look longsword", "There is no longsword in your hands.\n"},
      {"look small pouch", "There is no small pouch in your hands.\n"},
      {"look huge red dragon", "A massive red dragon towers before you"},
      {"look corvin slate", "There is no Corvin Slate here.\n"},
      {"look me", "You can't look at that.\n"},
      {"look at my dagger", "You can't look at that.\n"},
      {"look  dagger", "You can't look at that.\n"},
      {"look bookshelf", "You can't look at that.\n"},
      {"look medium sapphire", "There is no medium sapphire in your hands.\n"},
  };
  for (const Case& c : cases) {
    // Taken anew for each line, because the clock runs on through the loop.
    const int before = seconds();
    const std::string text = command(c.line);
    if (!c.shown.empty()) {
      EXPECT_TRUE(has(text, c.shown)) << c.line << ": " << text;
    }
    EXPECT_EQ(seconds() - before, 5) << c.line;
  }
}

TEST_F(LookSession, CreaturesAreDescribedOnlyHereAndOnlyAfterLookOrL) {
  world.location = "deep glade";
  // The third rat of its kind is moved, not the first, so the search has to go beyond the first
  // instance to find one in the glade.
  kind_instances("forest rat")[2].room = "deep glade";
  const std::string first = "A wiry, brown-furred rat with matted fur, the forest rat blends into the underbrush.\n";
  std::string text = command("look forest rat");
  EXPECT_EQ(text.substr(0, first.size()), first);
  // The six line ends pin the length of the whole description, of which the prefix above covers
  // only the first.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
  EXPECT_TRUE(has(command("l forest rat"), first));
  // The longer form "look at" does not reach creatures and prints nothing at all, not even a
  // refusal.
  EXPECT_EQ(command("look at forest rat"), "");
  EXPECT_EQ(command("look rat"), "");  // no space rat here
  EXPECT_EQ(command("look troll"), "");
  EXPECT_EQ(command("look ork noble"), "");
  // A dead creature is marked by its room, so it no longer matches the player's location.
  kind_instances("forest rat")[2].room = "dead";
  EXPECT_EQ(command("look forest rat"), "");
}

TEST_F(LookSession, HeldItemsTapAndHug) {
  player.off_hand = "longsword";
  std::string text = command("look longsword");
  EXPECT_TRUE(text.ends_with("\n\n")) << text;
  EXPECT_FALSE(has(text, "There is no")) << text;
  EXPECT_FALSE(command("tap longsword").empty());
  // The filler words differ by verb: tap takes "at" and hug takes "my", and each refuses the
  // other's. Comparing two outputs also shows that repeating the act does not change its text.
  EXPECT_EQ(command("tap at longsword"), command("tap longsword"));
  EXPECT_EQ(command("hug my longsword"), command("hug longsword"));
  EXPECT_EQ(command("tap my longsword"), "You can't tap that.\n");
  EXPECT_EQ(command("hug at longsword"), "You can't hug that.\n");
  EXPECT_EQ(command("hug dog"), "You can't hug that.\n");
  // A known item that is not held gets its own answer, unlike "hug dog", which is no item to the
  // command.
  EXPECT_EQ(command("tap leather armour"), "There is no leather armour in your hands.\n");

  player.main_hand = "bitcoin paper wallet";
  // Some items answer to a shorter name than the one in the hand: "wallet" stands for the bitcoin
  // paper wallet, and "brown leather pouch" for the thigh pouch, whose full name is refused.
  EXPECT_NE(command("hug wallet"), "There is no wallet in your hands.\n");
  player.main_hand = "brown leather thigh pouch";
  EXPECT_NE(command("tap brown leather pouch"), "There is no brown leather pouch in your hands.\n");
  EXPECT_EQ(command("tap brown leather thigh pouch"), "You can't tap that.\n");
}

TEST_F(LookSession, TheSundialAtTheEdgesOfTheDay) {
  world.location = "village square";
  // The sundial is placed like a person, through npc_room, and has to share the player's location
  // to be seen.
  sundial.npc_room = "village square";
  struct Case {
    int hours, minutes;
    bool readable;
  };
  // Pairs of neighbouring minutes fix both limits: 5:59 is too dark and 6:00 is readable, 21:59 is
  // readable and 22:00 is too dark.
  for (Case c : {Case{5, 59, false}, Case{6, 0, true}, Case{21, 59, true}, Case{22, 0, false}}) {
    calendar.clock_hours = c.hours;
    calendar.clock_minutes = c.minutes;
    // The seconds are put back each time, since the look before has added 10.
    calendar.clock_seconds = 0;
    const std::string text = command("look sundial");
    EXPECT_EQ(has(text, "You look at the sundial to check the time.\nTime = "), c.readable) << c.hours << text;
    EXPECT_EQ(has(text, "It is too dark to tell the time from a sundial.\n"), !c.readable) << text;
    EXPECT_EQ(calendar.clock_seconds, 10) << "5 for the sundial, 5 for the look";
  }
  world.location = "inn front";
  calendar.clock_seconds = 0;
  EXPECT_EQ(command("look sundial"), "There is no sundial here.\n");
  // With no sundial in the room its own 5 seconds are not charged, only those of the look.
  EXPECT_EQ(calendar.clock_seconds, 5);
}

TEST_F(LookSession, TheArtifactTeachesAtorOnceAndTheImagesShowTheVisionOnce) {
  world.location = "passageway to observation area";
  EXPECT_TRUE(has(command("look artifact"), "your mind, well done on learning a new power word.\n"));
  EXPECT_EQ(magic_words.word_ator_known, 2);
  // The second look happens in another room that also answers to the artifact, so it is the known
  // word, not the place, that stops the lesson from repeating.
  world.location = "elders cottage interior";
  const std::string again = command("look artifact");
  EXPECT_TRUE(has(again, "You look at the artifact")) << again;
  EXPECT_FALSE(has(again, "power word")) << again;

  world.location = "entrance to observation";
  EXPECT_TRUE(has(command("look images"), "There you are, it worked!"));
  EXPECT_EQ(locations_state.observation_images_state, 1);
  // Two further looks show that the damaged state lasts and does not swing back to the vision.
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(has(command("look images"), "Alternate dimensional timeline viewer damaged!"));
  }
  // In state 5 the images are gone although the player has not left the room.
  locations_state.observation_images_state = 5;
  EXPECT_EQ(command("look images"), "There are no images here.\n");
}

TEST_F(LookSession, PosterSkyAlchemyAndTheRacks) {
  world.location = "elders cottage interior";
  // A stored 26 is expected to print as 25, above the target of 20 and not cut down to it, while
  // the untouched ork count prints as 0.
  contract_kills.goblin_contract_kills = 26;
  const std::string poster = command("look poster");
  EXPECT_TRUE(has(poster, "Kill 20 Goblins | current = 25/ 20.\n")) << poster;
  EXPECT_TRUE(has(poster, "Kill 20 Orks    | current = 0/ 20.\n")) << poster;

  // The flag decides, not the room's name: 2 is indoors and 1 is outdoors, while the location
  // stays the cottage interior throughout.
  locations_state.inside_building = 2;
  EXPECT_EQ(command("look at sky"), "You need to be outside to see the sky.\n");
  locations_state.inside_building = 1;
  const int before = seconds();
  const std::string sky = command("look at sky");
  EXPECT_TRUE(sky.ends_with("\n\n")) << sky;
  // Looking at the sky is free, unlike the 5 seconds of the other looks, so the "l sky" that
  // follows sees the same moment and must match word for word.
  EXPECT_EQ(seconds(), before);
  EXPECT_EQ(command("l sky"), sky);

  EXPECT_EQ(command("look oven"), "There is no oven here.\n");
  // Nothing but the station's level changes between the two looks, so the level is what makes the
  // oven appear.
  alchemy_station.alchemy_station_level = 5;
  EXPECT_TRUE(has(command("look oven"), "The oven is white"));
  EXPECT_EQ(command("look mayor"), "There is no mayor here.\n");
  EXPECT_EQ(command("look esora mayor"), "There is no mayor here.\n");
}

}  // namespace
