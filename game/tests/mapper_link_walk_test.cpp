// A new character walks into the station: the room file and the four character files the mapper reads, byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "mapper_link/mapper_link.h"
#include "mapper_link/plain_text.h"
#include "platform/files.h"
#include "tests/harness/game_test.h"

namespace {

class MapperLinkWalk : public harness::GameTest {
 protected:
  std::string file(std::string_view name) { return platform::read_file(name).value_or("<missing>"); }
};

TEST_F(MapperLinkWalk, StatusFilesAfterAWalk) {
  // A middle-aged dragonkin with twenty points on constitution.
  type({"1", "Rhaz", "Ember", "1", "6", "41", "28", "10", "7", "1", "12", "7"});
  for (int i = 0; i < 12; ++i) type("3");
  // "exit" out of the airlock is the map's east; "west" out of the armoury finds no exit and records nothing.
  auto game = play({"exit", "e", "north", "west", "end", "yes"});
  ASSERT_NE(game.transcript.find("You can't move in that direction."), std::string::npos);

  EXPECT_EQ(file("brv-map-room.txt"),
            "[space station 1st floor - airlock]\n(no description captured)\n<Exits: exit>\n\n"
            ">east\n[space station 1st floor - docking bay]\n(no description captured)\n<Exits: east>\n\n"
            ">east\n[space station 1st floor - docking corridor]\n(no description captured)\n"
            "<Exits: north, east, south, west>\n\n"
            ">north\n[space station 1st floor - armoury]\n(no description captured)\n<Exits: south>\n\n");
  EXPECT_EQ(file("brv-map-profile.txt"),
            "Time: Can't see sky.\n"
            "Sky info: nothing\n"
            "It is a Solarday, day 1 in the month of Lux, of the year 3500.\n"
            "\n"
            "You see Newb Rhaz Ember. A Dragonkin Traveller.\n"
            "Rhaz has red eyes.\n"
            "His skin is dark with a few tinted gold scales.\n"
            "He is bald with a long, neatly groomed beard.\n"
            "At 41 years old he is a middle-aged Dragonkin.\n"
            "He was born in the year 3459, in the month of Tenebris on day 28, a Naejday.\n"
            "\n"
            "He is wearing, nothing.\n"
            "\n"
            "He is at peak condition, showing no signs of injury or fatigue.\n");
  EXPECT_EQ(file("brv-map-stats.txt"),
            "Health = 54 | Health Max = 54\n"
            "Stamina = 177 | Stamina Max = 177\n"
            "Mana = 65 | Mana Max = 65\n"
            "Strength = 12 | Intelligence = 10\n"
            "Dexterity = 10 | Wisdom = 9\n"
            "Constitution = 24 | Charisma = 8\n"
            "Carryweight = 68\n"
            "Level = 1\n"
            "Experience = 0\n"
            "Exp for next level = 120\n"
            "Weapon equipped = nothing\n"
            "Money / Satoshi = 0\n"
            "Morht Reputation = 1\n"
            "Thornwick Reputation = 0\n"
            "Esu Reputation = 0\n"
            "Tenate Reputation = 0\n"
            "Orlan Reputation = 0\n"
            "Yarom Reputation = 0\n"
            "Dengin Reputation = 0\n"
            "Esora Reputation = 0\n"
            "Alysi Reputation = 0\n");
  EXPECT_EQ(file("brv-map-inventory.txt"), "\n");
  EXPECT_EQ(file("brv-map-skills.txt"),
            "Mind Status\nMind Status -------- Totally Clear\n\n"
            "Weapon Skills\n\nDefensive Skills\n\nGeneral Skills\n\nLore Skills\n\nMagic Skills\n\n");
  // The look-at-self text went to the file, not to the screen.
  EXPECT_EQ(game.transcript.find("He is bald"), std::string::npos);
}

TEST_F(MapperLinkWalk, OutdoorsTheProfileShowsTheHourAndTheSkyLine) {
  // The sky line is set at the end of the first turn, so the second turn's files show it.
  play({"vtrax7", "look", "end", "yes"});
  EXPECT_EQ(file("brv-map-profile.txt"),
            "Time: 0 to 2\n"
            "Sky info: Midnight lies under a clear, starry sky, the air warm and dry in the stillness.\n"
            "\n"
            "You see a glowing white ethereal ball of nothingness with misty tendrils drifting off it.\n");
  EXPECT_EQ(file("brv-map-room.txt"),
            "[thornwick village - village square]\n(no description captured)\n<Exits: north, east, south, west>\n\n");
}

// The skip goes through the portal without the move block; the map follows it all the same, so that its travel
// buttons offer the new dimension's way on, not the airlock's.
TEST_F(MapperLinkWalk, SkippingTheStationNamesTheNewDimensionLast) {
  type({"1", "Rhaz", "Ember", "1", "6", "41", "28", "10", "7", "1", "12", "7"});
  for (int i = 0; i < 12; ++i) type("3");
  auto game = play({"skip", "end", "yes"});
  const auto shown = game.transcript.rfind("\n[");
  ASSERT_NE(shown, std::string::npos);
  EXPECT_EQ(game.transcript.substr(shown, 21), "\n[The New Dimension]\n");
  EXPECT_EQ(file("brv-map-room.txt"),
            "[space station 1st floor - airlock]\n(no description captured)\n<Exits: exit>\n\n"
            ">skip\n[thornwick village dimension - the new dimension]\n(no description captured)\n"
            "<Exits: continue>\n\n");
}

TEST_F(MapperLinkWalk, ContinuingOutOfTheNewDimensionStartsTheRoomFileAgain) {
  type({"1", "Rhaz", "Ember", "1", "6", "41", "28", "10", "7", "1", "12", "7"});
  for (int i = 0; i < 12; ++i) type("3");
  auto game = play({"skip", "continue", "look", "end", "yes"});
  ASSERT_NE(game.transcript.find("Welcome to Thornwick Village, your map has been reset."), std::string::npos);
  EXPECT_EQ(file("brv-map-room.txt"),
            ">continue\n[thornwick village - village square]\n(no description captured)\n"
            "<Exits: north, east, south, west>\n\n");
}

// Every file the mapper reads is UTF-8 without a control code but the line break.
TEST_F(MapperLinkWalk, TheFilesHoldPlainText) {
  type({"1", "Rhaz", "Ember", "1", "6", "41", "28", "10", "7", "1", "12", "7"});
  for (int i = 0; i < 12; ++i) type("3");
  play({"exit", "e", "look self", "skills", "7", "end", "yes"});
  for (auto name : {"brv-map-room.txt", "brv-map-profile.txt", "brv-map-stats.txt", "brv-map-inventory.txt",
                    "brv-map-skills.txt"}) {
    const std::string text = file(name);
    EXPECT_EQ(plain_file_text(text), text) << name;
    EXPECT_EQ(text.find('\x1b'), std::string::npos) << name;
    EXPECT_EQ(text.find('\r'), std::string::npos) << name;
  }
}

TEST_F(MapperLinkWalk, NothingButTheFilesIsLeftInTheWorkingFolder) {
  type({"vtrax7", "end", "yes"});
  play({});
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"brv-map-inventory.txt", "brv-map-profile.txt", "brv-map-room.txt",
                                             "brv-map-skills.txt", "brv-map-stats.txt"}));
  // The start-up sweep knows them all: a file it left out would keep a killed write's temporary for ever.
  std::vector<std::string> swept(mapper_file_names.begin(), mapper_file_names.end());
  std::sort(swept.begin(), swept.end());
  EXPECT_EQ(swept, names);
}

}  // namespace
