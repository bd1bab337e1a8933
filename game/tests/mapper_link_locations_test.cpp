// The shipped room source "game/data/locations": written from the room table, and read back by the fallback reader.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "locations/room_model.h"
#include "mapper_link/mapper_link.h"
#include "platform/files.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"

namespace {

const char* const shipped_path = BRV_SOURCE_DIR "/game/data/locations";

std::vector<std::string> split_names(std::string_view names) {
  std::vector<std::string> list;
  while (!names.empty()) {
    auto comma = names.find(", ");
    list.emplace_back(names.substr(0, comma));
    names = comma == std::string_view::npos ? std::string_view{} : names.substr(comma + 2);
  }
  return list;
}

// Each room with the names it registers, or the names it prints where it registers none.
std::vector<LocationsEntry> room_table_entries() {
  std::vector<LocationsEntry> entries;
  for (auto region : room_regions()) {
    for (const RoomRow& row : region) {
      bool own_list = !row.registered.empty() && row.registered != "-";
      entries.push_back({std::string(row.key), split_names(own_list ? row.registered : row.exits)});
    }
  }
  return entries;
}

std::string read_shipped() {
  std::ifstream in(shipped_path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// BRV_WRITE_LOCATIONS=1 brv_tests --gtest_filter=ShippedLocations.* writes the file anew from the room table.
TEST(ShippedLocations, EveryListedRoomReadsBackItsExits) {
  const auto entries = room_table_entries();
  if (std::getenv("BRV_WRITE_LOCATIONS")) {
    std::ofstream(shipped_path, std::ios::binary | std::ios::trunc) << locations_source_text(entries);
  }
  const std::string shipped = read_shipped();
  ASSERT_FALSE(shipped.empty()) << shipped_path;
  int listed = 0;
  for (const auto& room : entries) {
    // A room of the table missing from the file would get no exits from the fallback.
    EXPECT_NE(shipped.find("location = \"" + room.key + "\""), std::string::npos)
        << room.key << " is not in " << shipped_path
        << "; write it anew with BRV_WRITE_LOCATIONS=1 brv_tests --gtest_filter=ShippedLocations.*";
    if (shipped.find("location = \"" + room.key + "\"") == std::string::npos) continue;
    ++listed;
    EXPECT_EQ(exits_from_locations_text(shipped, room.key), room.exits)
        << room.key << ": " << shipped_path
        << " is out of date; write it anew with BRV_WRITE_LOCATIONS=1 brv_tests --gtest_filter=ShippedLocations.*";
  }
  EXPECT_GT(listed, 0);
}

class ShippedLocationsInPlay : public harness::GameTest {};

TEST_F(ShippedLocationsInPlay, BeforeAnyRoomRegistersTheRecordTakesItsExitsFromTheFile) {
  platform::write_file_atomic(locations_file_name, read_shipped());
  world.zone = "the void", world.location = "the void";
  update_room_record("");
  EXPECT_EQ(platform::read_file(room_file_name).value_or(""),
            "[the void - the void]\n(no description captured)\n<Exits: respawn, end>\n\n");
}

}  // namespace
