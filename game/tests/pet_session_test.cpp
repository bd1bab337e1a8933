// Scripted petting and picking up: the attempt's roll, the answers by area, the rabbit's two lines and the flags.
#include <gmock/gmock.h>

#include <string>

#include "commands/command_registry.h"
#include "people/people.h"
#include "tests/people_session.h"
#include "world/people.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The fixture has two ways to play a line: turns() from the base class runs typed lines through
// the turn loop, while row() calls one command's handler directly. Tests that count rolls, waits
// or clock seconds mostly take row(), because nothing else then draws from the queue.
class PetSession : public PeopleSession {
 protected:
  // The row's handler alone, so that the queued rolls reach the attempt.
  std::string row(std::string_view id, std::string_view room, std::string_view zone) {
    world.location = std::string(room);
    world.zone = std::string(zone);
    // The output printed so far is drained here, so the text returned below is the handler's own.
    screen();
    command_handlers(command_index(id)).action(ChainMatch{});
    return screen();
  }
};

TEST_F(PetSession, AnAbsentAnimalGetsOnlyItsAbsenceLine) {
  std::string t = turns("village square", "thornwick village", {"pet small dog", "pet owl", "pick up kitten"});
  EXPECT_THAT(t, HasSubstr("There is no small dog here.\n"));
  // The other two lines are answered by the animal's name, so this refusal belongs to "pet owl".
  EXPECT_THAT(t, HasSubstr("Computer says no."));
  EXPECT_THAT(t, HasSubstr("There is no kitten here.\n"));
  EXPECT_THAT(t, Not(HasSubstr("You attempt to pet")));
  // No wait at all shows that the attempt itself never began; a real one waits 5000 ms.
  EXPECT_EQ(waited_ms(), 0);
}

TEST_F(PetSession, ACalmSmallDogAnswersSetsItsFlagAndCountsAPetting) {
  animal_small_dog.townsfolk_room = "village square";
  player.skill_animal_lore = 0;
  // Runs away 0 + 1 against a chance of 5 + 1: it stays; its first line.
  rolls({0, 5, 0});
  const std::string t = row("pet_small_dog", "village square", "thornwick village");
  EXPECT_THAT(t, HasSubstr("You attempt to pet the dog.....\n"
                           "The small dog yips with joy, tail wagging like a storm as you scratch its ears.\n"));
  // In these flags 1 means not yet petted and 2 means petted.
  EXPECT_EQ(pet_state.petted[0], 2);
  EXPECT_EQ(pet_state.pet_outcome, 1);
  EXPECT_EQ(animal_small_dog.petted, 1);
  EXPECT_EQ(waited_ms(), 5000);
  EXPECT_EQ(calendar.clock_seconds, 0);
}

// The first roll gives 9 + 1 = 10 against a chance of 0 + 1, so the kitten bolts. Its flag in slot
// 4 must then still be 1.
TEST_F(PetSession, AFrightenedKittenInYaromRunsOffAndLeavesTheRoom) {
  animal_kitten.townsfolk_room = "yarom village square";
  rolls({9, 0, 1});
  const std::string t = row("pet_kitten", "yarom village square", "yarom village");
  EXPECT_THAT(t, HasSubstr("The village kitten puffs up its fur and dashes off.\n"));
  EXPECT_EQ(animal_kitten.townsfolk_room, "nowhere");
  EXPECT_EQ(pet_state.petted[4], 1);
}

TEST_F(PetSession, ARabbitPettedInYaromAnswersTwiceAndIsGoneEitherWay) {
  animal_rabbit.townsfolk_room = "yarom village square";
  player.skill_animal_lore = 10;
  // A petting with one answer queues three rolls; the second answer takes the fourth.
  rolls({0, 0, 0, 0});
  const std::string t = row("pet_rabbit", "yarom village square", "yarom village");
  EXPECT_THAT(t, HasSubstr("The wild rabbit twitches its nose"));
  EXPECT_THAT(t, HasSubstr("The field rabbit twitches its nose"));
  // The rabbit stayed calm and answered, yet it leaves the square, unlike the owl, which stays
  // after being picked up.
  EXPECT_EQ(animal_rabbit.townsfolk_room, "nowhere");
  EXPECT_EQ(pet_state.petted[2], 2) << "the woods' table holds Thornwick's flag";
  EXPECT_EQ(pet_state.petted[5], 2);
  EXPECT_EQ(townsfolk[47].petted, 1);
}

TEST_F(PetSession, APickedUpOwlStaysAndSaysItsThanks) {
  animal_owl.townsfolk_room = "village square";
  player.skill_animal_lore = 10;
  rolls({0, 0, 4});
  const std::string t = row("pick_up_owl", "village square", "thornwick village");
  EXPECT_THAT(t, HasSubstr("You pick up the owl. It hoots softly in your hands and says: \n"
                           "It looks into your eyes and says, 'Hoot! Thanks for picking me up Pelliwen!'\n"));
  EXPECT_EQ(animal_owl.townsfolk_room, "village square");
  EXPECT_EQ(pet_state.pet_outcome, 1);
}

// With all flags at 2 beforehand, both pettings must print the master line, not just the first.
TEST_F(PetSession, EveryFlagSetMakesEachCalmPettingTheAnimalPetMaster) {
  pet_state.petted.fill(2);
  animal_chicken.townsfolk_room = "village square";
  player.skill_animal_lore = 10;
  rolls({0, 0, 0, 0, 0, 0});
  const std::string t = turns("village square", "thornwick village", {"pet chicken", "pet chicken"});
  const std::string master = "You have petted every animal in the kingdom! You are now the Animal Pet Master!\n";
  // The first and last match differ only if the line is printed at least twice. If it is missing,
  // both searches give npos and the check fails too.
  EXPECT_NE(t.find(master), t.rfind(master));
  EXPECT_EQ(pet_state.animal_pet_master_flag, 2);
}

TEST_F(PetSession, LookingAtAnAnimalNeedsItHere) {
  animal_small_dog.townsfolk_room = "village square";
  world.location = "village square";
  // The comparison below is exact, so earlier output has to be drained first.
  screen();
  look_at_small_dog();
  look_at_owl();
  EXPECT_EQ(screen(), "A small dog with floppy ears and a wagging tail looks up eagerly.\nThere is no owl here.\n");
}

}  // namespace
