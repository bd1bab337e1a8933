// The statistics and inventory files as the game state fills them, byte for byte.
#include "mapper_link/status_files.h"

#include <algorithm>

#include "mapper_link/inventory_slots.h"
#include "platform/files.h"
#include "tests/harness/game_test.h"
#include "world/item_pools.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"

namespace {

// Drives the two snapshot writers from hand-filled game state and compares the resulting files
// with expected text. The fixture reads a file back and fills numbered pool entries, where ids and
// locations tie a weapon to its holder. The snapshot tests set the globals first, call a writer,
// then read the file. The last test writes nothing: it checks that the ids built from the belt
// tables exist in the pools.
class StatusSnapshotsTest : public harness::GameTest {
 protected:
  // A file that cannot be read shows up as "<missing>" in the comparison, which keeps it apart
  // from a file that is empty.
  std::string file(std::string_view name) { return platform::read_file(name).value_or("<missing>"); }

  WeaponContainerRecord& holder(int at, std::string_view id, std::string_view name, std::string_view where) {
    auto& h = weapon_containers[at];
    h.id = id, h.name = name, h.location = where;
    return h;
  }
  // For a weapon, where is the full id of its holder, such as "dagger sheath 1b", and not the
  // holder's name.
  void weapon(int at, std::string_view id, std::string_view name, std::string_view where) {
    auto& w = weapons[at];
    w.id = id, w.name = name, w.location = where;
  }
};

TEST_F(StatusSnapshotsTest, StatisticsFromThePlayer) {
  player.strength = 14, player.intelligence = 9, player.dexterity = 12, player.wisdom = 8;
  player.constitution = 11, player.charisma = 10;
  player.health = 45, player.health_max = 50, player.stamina = 30, player.stamina_max = 40;
  player.mana = 2, player.mana_max = 6, player.carryweight = 23, player.level = 3;
  // 4294967296 is 2 to the power 32, one more than 32 unsigned bits can hold, so a narrowed money
  // field would fail here.
  player.experience = 1200, player.exp_for_next_level = 1800, player.satoshi = 4294967296ULL;
  mohrt.reputation = -5;
  write_stats_snapshot();
  // The town reputations were not set, so the zeros are the values the test starts with. The key
  // spellings are part of the expected bytes.
  EXPECT_EQ(file(stats_file_name),
            "Health = 45 | Health Max = 50\n"
            "Stamina = 30 | Stamina Max = 40\n"
            "Mana = 2 | Mana Max = 6\n"
            "Strength = 14 | Intelligence = 9\n"
            "Dexterity = 12 | Wisdom = 8\n"
            "Constitution = 11 | Charisma = 10\n"
            "Carryweight = 23\n"
            "Level = 3\n"
            "Experience = 1200\n"
            "Exp for next level = 1800\n"
            "Weapon equipped = nothing\n"
            "Money / Satoshi = 4294967296\n"
            "Morht Reputation = -5\n"
            "Thornwick Reputation = 0\n"
            "Esu Reputation = 0\n"
            "Tenate Reputation = 0\n"
            "Orlan Reputation = 0\n"
            "Yarom Reputation = 0\n"
            "Dengin Reputation = 0\n"
            "Esora Reputation = 0\n"
            "Alysi Reputation = 0\n");
}

TEST_F(StatusSnapshotsTest, TownReputationsInTheirOrder) {
  // Eight different values, so two towns swapped in the copy or in the file would show.
  town_reputations = {.thornwick_reputation = 12,
                      .esu_reputation = 3,
                      .tenate_reputation = 200,
                      .orlan_reputation = 4,
                      .yarom_reputation = 5,
                      .dengin_reputation = 6,
                      .esora_reputation = 27,
                      .alysi_reputation = 8};
  write_stats_snapshot();
  const std::string stats = file(stats_file_name);
  // Searches for the whole block in one piece, so order and adjacency are checked as well as the
  // values.
  EXPECT_NE(stats.find("Morht Reputation = 1\n"
                       "Thornwick Reputation = 12\n"
                       "Esu Reputation = 3\n"
                       "Tenate Reputation = 200\n"
                       "Orlan Reputation = 4\n"
                       "Yarom Reputation = 5\n"
                       "Dengin Reputation = 6\n"
                       "Esora Reputation = 27\n"
                       "Alysi Reputation = 8\n"),
            std::string::npos)
      << stats;
}

TEST_F(StatusSnapshotsTest, NothingWornGivesOneLineBreak) {
  write_inventory_snapshot();
  // With no pairs the file still holds a line break, so it exists and is not empty.
  EXPECT_EQ(file(inventory_file_name), "\n");
}

TEST_F(StatusSnapshotsTest, WornSlotsThenBeltHolderContents) {
  player.worn_head = "leather helm";
  // An empty string must leave the slot out: no "ears" line is expected below.
  player.worn_ears = "";
  player.main_hand = "longsword";
  player.worn_hands = "leather gloves";
  player.worn_waist1 = "dagger sheath";
  player.worn_legs = "blue cotton trousers";
  player.worn_finger3 = "plain iron ring";
  // 1a lies elsewhere but supplies the reference name; 1b is then the first one at the waist.
  holder(0, "dagger sheath 1a", "dagger sheath", "nowhere");
  holder(1, "dagger sheath 1b", "dagger sheath", "waist");
  holder(2, "dagger sheath 1c", "dagger sheath", "waist");
  weapon(0, "mithril dagger 1a", "mithril dagger", "dagger sheath 1b");
  // Its kind comes before the mithril one in the expected file, although its pool index is higher.
  weapon(1, "rusty dagger 1c", "rusty dagger", "dagger sheath 1b");
  weapon(2, "dagger 1a", "dagger", "dagger sheath 1c");  // the second holder at the waist is not looked into
  // The id says "player dagger" while the name differs; the file shows the name.
  weapon(3, "player dagger 1a", "player crafted dagger", "dagger sheath 1b");
  holder(3, "large axe harness 1a", "large axe harness", "waist");
  weapon(4, "war axe 1b", "war axe", "large axe harness 1a");
  holder(4, "holster 1a", "holster", "shoulder");  // worn elsewhere: not listed
  weapon(5, "blaster 1a", "blaster", "holster 1a");
  write_inventory_snapshot();
  EXPECT_EQ(file(inventory_file_name),
            "head = leather helm\n"
            "hands = leather gloves\n"
            "main hand = longsword\n"
            "waist 1 = dagger sheath\n"
            "legs 1 = blue cotton trousers\n"
            "finger 3 = plain iron ring\n"
            "dagger sheath = rusty dagger\n"
            "dagger sheath = mithril dagger\n"
            "dagger sheath = player crafted dagger\n"
            "large axe harness = war axe\n");
}

TEST_F(StatusSnapshotsTest, AHolderNotOfItsKindIsSkipped) {
  holder(0, "dagger sheath 1a", "dagger sheath", "nowhere");
  // Worn at the waist, but its name differs from that of 1a, so the dagger inside is not listed
  // either.
  holder(1, "dagger sheath 1b", "reinforced dagger sheath", "waist");
  weapon(0, "dagger 1a", "dagger", "dagger sheath 1b");
  write_inventory_snapshot();
  EXPECT_EQ(file(inventory_file_name), "\n");
}

}  // namespace

namespace {

// Every holder and weapon instance the inventory file looks for exists in the pools once the catalogues are filled;
// the scimitars, broadswords and katanas keep the default id and are never placed, so they are never found.
TEST_F(StatusSnapshotsTest, BeltTablesNameRealInstances) {
  const std::vector<std::string_view> never_placed = {"scimitar", "broadsword", "katana"};
  for (const auto& kind : belt_holder_kinds()) {
    for (auto suffix : instance_suffixes) {
      // Builds ids by the same rule as the writer, whose own helper is local to its file.
      std::string holder_id = std::string(kind.label) + " " + std::string(suffix);
      EXPECT_NE(find_by_id(weapon_containers, holder_id), nullptr) << holder_id;
      for (auto weapon_kind : kind.weapon_kinds) {
        std::string weapon_id = std::string(weapon_kind) + " " + std::string(suffix);
        if (std::find(never_placed.begin(), never_placed.end(), weapon_kind) != never_placed.end()) continue;
        EXPECT_NE(find_by_id(weapons, weapon_id), nullptr) << weapon_id;
      }
    }
  }
}

}  // namespace
