// The places that carry the player off without a move (the jail, a caravan ride, a burglar's flight, the
// spent stat points) name the new room in the room file, and so do the words that take him on as a move does
// (the airlock's skip, the ferry boarded or stayed on); a peer, which puts the player back, names none.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "character/character_state.h"
#include "crime/crime.h"
#include "locations/room_model.h"
#include "mapper_link/room_file.h"
#include "platform/files.h"
#include "shell/command_chain.h"
#include "tests/burglary_session.h"
#include "world/calendar.h"
#include "world/player.h"
#include "world/reset.h"
#include "world/trade_state.h"

namespace {

class MapperLinkRelocation : public BurglaryTest {
 protected:
  // Empty before any record: a dark start room writes none.
  std::string room_file() { return platform::read_file(room_file_name).value_or(""); }
  // The start room as the file names it, so that a step that writes nothing leaves exactly that.
  void start_in(std::string_view room) {
    ASSERT_TRUE(run_room(room));
    std::filesystem::remove(folder.path() / room_file_name);
    record_room_without_move();
    screen();
  }
};

std::string record(std::string_view move, std::string_view header, std::string_view exits) {
  std::string text = move.empty() ? "" : ">" + std::string(move) + "\n";
  return text + "[" + std::string(header) + "]\n(no description captured)\n<Exits: " + std::string(exits) + ">\n\n";
}

void typed(std::string_view line) {
  world.command_line = std::string(line);
  run_command_chain(world.command_line);
}

TEST_F(MapperLinkRelocation, EachStepThatCarriesThePlayerOffNamesTheRoomReached) {
  struct Case {
    std::string_view name;
    std::string_view start;
    std::function<void()> arrange;
    void (*act)();
    std::string added;  // the records after the start room's, exactly
  };
  const Case cases[] = {
      {"jail", "town of orlan - market street",
       [] {
         wanted_levels.jurisdiction = "town of orlan";
         wanted_levels.wanted_orlan = 20;
         wanted_levels.wanted_level_global = 10;
         player.satoshi = 1000;
         platform::queue_rolls({19, 19});
       },
       [] { guard_check(); }, record("", "town of orlan - dungeons - town of orlan - castle dungeon cell", "south")},
      {"caravan ride", "eastern woods edge",
       [] {
         calendar.clock_hours = 8;
         show_passenger_caravan();
       },
       [] { typed("pay driver"); },
       record("", "thornwick caravan route - thornwick caravan route - esu west gate",
              "west, northeast, southeast, east")},
      {"burglar's flight", "town of tenate - south street",
       [] {
         wanted_levels.jurisdiction = "town of tenate";
         world.location = "common house1";
         burglary.in_burglary = 2;
         burglary.burglary_entry_room = "town of tenate - south street";
         burglary.house_chest = 2;
         wanted_levels.wanted_tenate = 400;
         platform::queue_rolls({0, 9});
       },
       [] { typed("steal chest"); },
       record("", "town of tenate - town of tenate - south street", "north, south, store")},
      {"the last stat point", "room5",
       [this] {
         character.stat_screen_from_game = 1;  // left the panels with points to spend
         player.stat_points = 1;
         type("1");
       },
       [] { typed("char"); }, record("", "space station 1st floor - docking bay", "east")},
      {"skip", "airlock", [] {}, [] { typed("skip"); },
       record("skip", "thornwick village dimension - the new dimension", "continue")},
      {"the ferry boarded in the dark", "room3", [] {}, [] { typed("go ferry"); },
       record("go ferry", "god zone - mystical ferry", "exit, stay")},
      {"the ferry boarded", "god shoreline", [] {}, [] { typed("go ferry"); },
       record("go ferry", "god zone - mystical ferry return", "exit, stay")},
      {"the ferry stayed on", "mystical ferry", [] {}, [] { typed("stay"); },
       record("stay", "god zone - mystical ferry return", "exit, stay")},
      {"the ferry back stayed on", "mystical ferry return", [] {}, [] { typed("stay"); },
       record("stay", "god zone - mystical ferry", "exit, stay")},
      {"peer", "village square", [] {}, [] { typed("peer n"); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset_world();
    new_game_base_values();
    recompute_vitals();
    start_in(c.start);
    const std::string before = room_file();
    c.arrange();
    c.act();
    const std::string text = screen();
    ASSERT_EQ(room_file().substr(0, before.size()), before);
    EXPECT_EQ(room_file().substr(before.size()), c.added) << text;
    EXPECT_TRUE(c.added.empty() || c.added.find(world.location) != std::string::npos) << world.location;
  }
}

}  // namespace
