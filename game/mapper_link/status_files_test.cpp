// The common status-file writer and the formats of the statistics, profile and inventory files.
#include "mapper_link/status_files.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/files.h"
#include "tests/harness/game_test.h"
#include "world/reset.h"

namespace {

// Covers the shared writer first and the single formats after it. The writer's tests look at the
// file on disk, both its text and its file number, to tell a skipped write from a repeated one.
// The format tests fill a snapshot or a list, write it and compare the text, with "<missing>"
// standing for a file that cannot be read. The time bands are checked directly, without any file.
class StatusFilesTest : public harness::GameTest {
 protected:
  std::string file(std::string_view name) { return platform::read_file(name).value_or("<missing>"); }
};

TEST_F(StatusFilesTest, OneFinalLineBreak) {
  struct Case {
    std::string_view content, written;
  };
  // Only a missing final break is added. Two breaks at the end stay two, and empty content still
  // gives a file with one.
  const Case cases[] = {{"", "\n"}, {"a", "a\n"}, {"a\n", "a\n"}, {"a\n\n", "a\n\n"}};
  for (const auto& c : cases) {
    EXPECT_TRUE(write_status_file("brv-map-x.txt", c.content));
    EXPECT_EQ(file("brv-map-x.txt"), c.written);
  }
  // Nothing but the file itself is left behind in the folder.
  int entries = 0;
  // All four cases write to one name, so a second entry could only be a leftover temporary file.
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.path())) ++entries;
  EXPECT_EQ(entries, 1);
}

// A write renames a new file into place, so an unchanged file number means the file was left alone.
ino_t file_number(std::string_view name) {
  struct stat st {};
  // A missing file gives 0, which then differs from the number of the file written next.
  return ::stat(platform::working_path(name).c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST_F(StatusFilesTest, TheSameTextAgainIsOnlyWrittenWhenTheFileNoLongerHoldsIt) {
  struct Case {
    std::string_view between;
    std::function<void()> act;
    // Whether the second write of the same text must put a new file in place.
    bool written;
  };
  // Only the first case leaves both the file and the writer's memory alone. The next three change
  // the file behind the writer's back; the last goes through reset_world, after which the same
  // text must be written anew.
  const Case cases[] = {
      {"nothing", [] {}, false},
      {"the file deleted", [] { std::filesystem::remove(platform::working_path(stats_file_name)); }, true},
      {"another writer", [] { platform::write_file_atomic(stats_file_name, "Health = 1\n"); }, true},
      {"the file emptied", [] { std::ofstream(platform::working_path(stats_file_name), std::ios::trunc); }, true},
      {"a new world", [] { reset_world(); }, true},
  };
  StatsSnapshot s;
  s.health = 7;
  for (const Case& c : cases) {
    ASSERT_TRUE(write_stats_file(s));
    const std::string first = file(stats_file_name);
    c.act();
    // Taken after the step in between, so a file replaced by the other writer is not mistaken for
    // the work of the second write.
    const ino_t before = file_number(stats_file_name);
    // A skipped write also returns true, because the file holds the wanted text either way.
    EXPECT_TRUE(write_stats_file(s)) << c.between;
    EXPECT_EQ(file(stats_file_name), first) << c.between;
    EXPECT_EQ(file_number(stats_file_name) != before, c.written) << c.between;
  }
  // Going from 7 to 8 keeps the length of the text, so the difference must be found in the text
  // and not in the size.
  s.health = 8;
  const ino_t number = file_number(stats_file_name);
  EXPECT_TRUE(write_stats_file(s));
  EXPECT_NE(file_number(stats_file_name), number);
  EXPECT_TRUE(file(stats_file_name).starts_with("Health = 8 |"));
  // The same text in another working folder is that folder's first write.
  harness::TempFolder other;
  // The remembered entry belongs to the old folder's full path and must not suppress the write
  // here.
  platform::set_working_folder(other.path());
  EXPECT_TRUE(write_stats_file(s));
  EXPECT_TRUE(file(stats_file_name).starts_with("Health = 8 |"));
}

TEST_F(StatusFilesTest, AFileThatCannotBeWrittenKeepsNothingElseFromGoingOn) {
  // A folder under the file's name cannot be replaced by renaming a file onto it, which makes the
  // write fail.
  std::filesystem::create_directory(platform::working_path(stats_file_name));
  EXPECT_FALSE(write_stats_file({}));
  // One failed file leaves no state that would stop the writing of another.
  EXPECT_TRUE(write_inventory_file({}));
}

TEST_F(StatusFilesTest, StatisticsFileByteForByte) {
  StatsSnapshot s;
  s.strength = 12, s.dexterity = 11, s.constitution = 13, s.intelligence = 9, s.wisdom = 8, s.charisma = 10;
  // Negative health must come out with its sign and not be raised to 0.
  s.health = -3, s.health_max = 50, s.stamina = 40, s.stamina_max = 45, s.mana = 0, s.mana_max = 5;
  s.carryweight = 17, s.level = 2, s.experience = 340, s.exp_for_next_level = 600;
  // Too large for 32 bits, whose unsigned limit is 4294967295; this guards the wider type of the
  // field.
  s.satoshi = 5000000000ULL;
  s.mohrt_reputation = 35, s.thornwick_reputation = -2, s.esu_reputation = 1, s.tenate_reputation = 2;
  s.orlan_reputation = 3, s.yarom_reputation = 4, s.dengin_reputation = 5, s.esora_reputation = 6;
  s.alysi_reputation = 7, s.weapon_equipped = "nothing";
  write_stats_file(s);
  EXPECT_EQ(file(stats_file_name),
            "Health = -3 | Health Max = 50\n"
            "Stamina = 40 | Stamina Max = 45\n"
            "Mana = 0 | Mana Max = 5\n"
            "Strength = 12 | Intelligence = 9\n"
            "Dexterity = 11 | Wisdom = 8\n"
            "Constitution = 13 | Charisma = 10\n"
            "Carryweight = 17\n"
            "Level = 2\n"
            "Experience = 340\n"
            "Exp for next level = 600\n"
            "Weapon equipped = nothing\n"
            "Money / Satoshi = 5000000000\n"
            "Morht Reputation = 35\n"
            "Thornwick Reputation = -2\n"
            "Esu Reputation = 1\n"
            "Tenate Reputation = 2\n"
            "Orlan Reputation = 3\n"
            "Yarom Reputation = 4\n"
            "Dengin Reputation = 5\n"
            "Esora Reputation = 6\n"
            "Alysi Reputation = 7\n");
}

TEST_F(StatusFilesTest, TimeBands) {
  struct Case {
    int hour;
    bool indoors;
    std::string_view text;
  };
  // The hours sit mostly on the edges of bands, such as 2 and 3 or 10 and 11, where a wrong bound
  // would show. 24 and -1 lie just outside the day, and the two indoor cases show that the hour
  // then no longer matters, not even an impossible one.
  const Case cases[] = {
      {0, false, "Time: 0 to 2"},         {2, false, "Time: 0 to 2"},    {3, false, "Time: 3 to 5"},
      {8, false, "Time: 6 to 8"},         {9, false, "Time: 9 to 10"},   {10, false, "Time: 9 to 10"},
      {11, false, "Time: 11 to 12"},      {13, false, "Time: 13 to 15"}, {18, false, "Time: 16 to 18"},
      {19, false, "Time: 19 to 21"},      {22, false, "Time: 22 to 23"}, {23, false, "Time: 22 to 23"},
      {24, false, "Time: unknown"},       {-1, false, "Time: unknown"},  {9, true, "Time: Can't see sky."},
      {99, true, "Time: Can't see sky."},
  };
  for (const auto& c : cases) EXPECT_EQ(time_band_for(c.hour, c.indoors), c.text) << c.hour;
}

TEST_F(StatusFilesTest, InventoryPairs) {
  std::vector<InventoryPair> pairs;
  // An empty list still creates the file, so an earlier inventory does not linger.
  write_inventory_file(pairs);
  EXPECT_EQ(file(inventory_file_name), "\n");
  add_inventory_pair(pairs, "head", "leather helm");
  add_inventory_pair(pairs, "ears", "nothing");
  add_inventory_pair(pairs, "neck", "");
  add_inventory_pair(pairs, "dagger sheath", "mithril dagger");
  // The same label twice must give two lines in the order added, not one replacing the other.
  add_inventory_pair(pairs, "dagger sheath", "dagger");
  // Pushed directly, past the check in add_inventory_pair, to show that the writer itself leaves
  // out a pair without a label.
  pairs.push_back({"", "stray"});
  write_inventory_file(pairs);
  EXPECT_EQ(file(inventory_file_name), "head = leather helm\ndagger sheath = mithril dagger\ndagger sheath = dagger\n");
}

TEST_F(StatusFilesTest, EmptyProfileGetsItsPlaceholder) {
  // The placeholder gets its final line break from the shared writer.
  write_profile_file("");
  EXPECT_EQ(file(profile_file_name), "(no profile captured)\n");
}

}  // namespace
