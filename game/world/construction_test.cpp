// What the records hold between construction and the start-up catalogues: nothing in the world, no kinds yet.
#include <gtest/gtest.h>

#include "platform/state.h"
#include "tests/harness/game_test.h"
#include "world/creatures.h"
#include "world/gemstones.h"
#include "world/item_pools.h"
#include "world/reset.h"

namespace {

// Checks what records hold from construction alone and how start-up changes it. One test builds
// single records of each item type; the other clears the shared state, looks through the pools,
// then runs reset_world and looks again.
class ConstructionTest : public harness::GameTest {};

template <class Record>
void expect_nowhere(const char* type, const char* second = "nowhere") {
  // The empty braces give the record its member defaults, with nothing a catalogue has written.
  const Record r{};
  EXPECT_EQ(r.location, "nowhere") << type;
  // Armour and shield records start with a different word here from the other types, so the
  // expected value is a parameter.
  EXPECT_EQ(r.second_location, second) << type;
  EXPECT_EQ(r.third_location, "nowhere") << type;
}

TEST_F(ConstructionTest, EveryItemRecordStartsNowhere) {
  expect_nowhere<WeaponRecord>("weapon");
  expect_nowhere<ArmourRecord>("armour", "nowwhere");
  expect_nowhere<ShieldRecord>("shield", "nowwhere");
  expect_nowhere<JewelleryRecord>("jewellery");
  expect_nowhere<ClothesRecord>("clothes");
  expect_nowhere<WeaponContainerRecord>("weapon holder");
  expect_nowhere<ContainerRecord>("container");
  expect_nowhere<LightSourceRecord>("light");
  expect_nowhere<HealingItemRecord>("healing item");
  expect_nowhere<LockpickRecord>("lockpick");
  expect_nowhere<ChestRecord>("chest");
  expect_nowhere<RecipeRecord>("recipe");
  expect_nowhere<JunkRecord>("junk");
  expect_nowhere<GemstoneRecord>("gemstone");
  EXPECT_EQ(WeaponContainerRecord{}.id, "");
  EXPECT_EQ(LightSourceRecord{}.lit, 0);
}

TEST_F(ConstructionTest, BeforeTheCataloguesEveryCreatureIsAMonsterAndLightsAreNeitherLitNorUnlit) {
  // Clears the pools first, since anything that ran a catalogue earlier would have filled them.
  world_state::reset_all_states();
  for (int f = 0; f < creature_family_count; ++f) {
    for (const CreatureRecord& c : creatures.families[f].instances()) {
      EXPECT_EQ(c.name, "monster");
      EXPECT_EQ(c.family, "monster");
      EXPECT_EQ(c.health, 8);
      EXPECT_EQ(c.level, 2);
      EXPECT_EQ(c.room, "dead");
      EXPECT_EQ(c.active, 0);
      EXPECT_EQ(c.distance, 9);
      EXPECT_EQ(c.engaged, "no");
      EXPECT_EQ(c.follow, "");
    }
  }
  for (const LightSourceRecord& l : light_sources) EXPECT_EQ(l.lit, 0);

  // After the full start-up the same lights must read 1, so a 0 marks a light that has not been
  // through it.
  reset_world();
  for (const LightSourceRecord& l : light_sources) EXPECT_EQ(l.lit, 1) << l.id;
  EXPECT_EQ(find_by_id(weapon_containers, "polearm harness 1b")->name, "polearm harness");
}

}  // namespace
