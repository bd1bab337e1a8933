// The daily farm pass with fixed dice: rats, overgrowth, the clamp, and the weeds' growth, damage and bands.
#include <gtest/gtest.h>

#include "farming/farm_state.h"
#include "farming/farm_test_support.h"
#include "farming/farming.h"
#include "farming/weeds.h"
#include "platform/dice.h"
#include "tests/harness/game_test.h"
#include "world/creatures.h"
#include "world/globals.h"

namespace {

// Feeds fixed dice to the daily farm pass and checks the health, ages and flags it leaves behind.
// Tests of the whole pass plant slots, mark fields as owned where rats or weeds matter, queue the
// rolls and run the day. Rolls are spent in pass order: first the rat roll of each owned field,
// then the weed rolls, so with two owned fields the first two numbers are for rats. Two tests skip
// the pass and call the damage bands or the one-field growth directly.
class DailyPass : public harness::GameTest {
 protected:
  static void own(int farm) { farm_field(farm).owned = 2; }
};

TEST_F(DailyPass, OvergrowthCountsTheAgeBeforeTheDaysGrowth) {
  struct Case {
    int days, health, want_days, want_health;
  };
  // Age 13 is 3 past day 10, so health 1 drops to -2 and is clamped to 0. Age 10 loses nothing
  // although it ends the day at 11.
  for (Case c : {Case{10, 5, 11, 5}, Case{11, 5, 12, 4}, Case{13, 1, 14, 0}}) {
    SCOPED_TRACE(c.days);
    CropSlot& slot = plant_slot(carrot, 1, 0, 1, c.days, c.health);
    farm_daily_update();
    EXPECT_EQ(slot.days_grown, c.want_days);
    EXPECT_EQ(slot.health, c.want_health);
  }
}

TEST_F(DailyPass, NoOwnedFieldDrawsNothingYetCropsAgeAndFreeSlotsStay) {
  CropSlot& growing = plant_slot(wheat, 2, 4, 3, 3, 6);
  CropSlot& free = crop_slot(onion, 1);
  free.days_grown = 12;
  free.planted_on[4] = 2;
  free.health = 7;
  farm_field(2).area_tended = {2, 2, 2};
  // A roll of 1 would bring a rat or start weeds on an owned field. With no owner, all three must
  // still be queued afterwards.
  rolls({1, 1, 1});
  farm_daily_update();
  EXPECT_EQ(platform::queued_rolls(), 3);
  EXPECT_EQ(growing.days_grown, 4);
  EXPECT_EQ(free.days_grown, 12) << "a free slot never ages";
  EXPECT_EQ(free.health, 7) << "nor overgrows";
  EXPECT_EQ(farm_field(2).area_tended, (std::array<int, 3>{1, 1, 1}));
}

TEST_F(DailyPass, RatsTakeTwoFromEverySlotPlantedOnTheOwnedField) {
  own(1);
  CropSlot& first = plant_slot(carrot, 1, 1, 1, 3, 9);
  CropSlot& idle = crop_slot(potato, 4);  // planted there but not in use
  idle.planted_on[1] = 2;
  idle.health = 5;
  CropSlot& elsewhere = plant_slot(herb, 1, 2, 1, 3, 9);
  rolls({3, 0});  // forest rat 1a; no weeds
  farm_daily_update();
  EXPECT_EQ(find_creature("forest rat 1a")->room, "esora farm2");
  EXPECT_EQ(farms.rats_present[1], 2);
  EXPECT_EQ(first.health, 7);
  // An idle slot is bitten like a growing one, 5 - 2 = 3, because the damage goes by where a slot
  // is planted and not by its use.
  EXPECT_EQ(idle.health, 3);
  EXPECT_EQ(elsewhere.health, 9);
}

TEST_F(DailyPass, ALaterFieldTakesFeralRatOneAYetBothFieldsAreBitten) {
  own(0);
  own(3);
  CropSlot& early = plant_slot(carrot, 1, 0, 1, 2, 9);
  CropSlot& late = plant_slot(carrot, 2, 3, 2, 2, 9);
  rolls({2, 1, 0, 0});  // rats on esora farm1 then yarom farm1; the weed rolls start nothing
  farm_daily_update();
  // There is one record per rat, so the later field's roll of 1 pulls feral rat 1a away from the
  // first. The first field keeps 1b and its flag, and both crops go from 9 to 7.
  EXPECT_EQ(find_creature("feral rat 1a")->room, "yarom farm1");
  EXPECT_EQ(find_creature("feral rat 1b")->room, "esora farm1");
  EXPECT_EQ(farms.rats_present[0], 2);
  EXPECT_EQ(farms.rats_present[3], 2);
  EXPECT_EQ(early.health, 7);
  EXPECT_EQ(late.health, 7);
  EXPECT_EQ(platform::queued_rolls(), 0);

  // A rat counts only by its room, so any room that is no field frees the flag at the next pass.
  find_creature("feral rat 1b")->room = "dead";
  rolls({0, 0, 0, 0});
  farm_daily_update();
  EXPECT_EQ(farms.rats_present[0], 1) << "its rat was killed";
  EXPECT_EQ(farms.rats_present[3], 2) << "feral rat 1a is still there";
}

TEST_F(DailyPass, OutsideDeveloperModeThePassPrintsNothing) {
  own(0);
  plant_slot(carrot, 1, 0, 1, 2, 9);
  // Roll 1 brings feral rat 1a and roll 3 starts exoria weeds on the first field.
  rolls({1, 3});
  farm_daily_update();
  EXPECT_EQ(screen(), "");
  world.gm_mode = 1;
  // Roll 5 starts nothing, so both messages come from what the day before left on the field.
  rolls({5, 5});
  farm_daily_update();
  EXPECT_EQ(screen(), "rats on esora1\nEXORIA DMG") << "feral rat 1a is still on the field";
}

TEST_F(DailyPass, WeedsLeftAloneFollowTheirHealthAndDamage) {
  struct Step {
    int health, damage;
  };
  own(0);
  own(5);
  rolls({0, 0, 1, 9});  // no rats; normal weeds on esora farm1, exoria weeds on yarom farm3
  farm_daily_update();
  const WeedPatch& normal = weed_patch(0, normal_weeds);
  const WeedPatch& exoria = weed_patch(5, exoria_weeds);
  // Normal weeds start at 5 and gain 10 a day, exoria weeds start at 7 and gain 15. Past 60 and 90
  // the damage is no longer set and keeps its last value, as on the final day of each row.
  const Step normal_days[] = {{5, 1}, {15, 1}, {25, 2}, {35, 3}, {45, 4}, {55, 4}, {65, 4}};
  const Step exoria_days[] = {{7, 1}, {22, 2}, {37, 3}, {52, 4}, {67, 5}, {82, 6}, {97, 6}};
  for (std::size_t day = 0; day < std::size(normal_days); ++day) {
    SCOPED_TRACE(day);
    EXPECT_EQ(normal.health, normal_days[day].health);
    EXPECT_EQ(normal.damage, normal_days[day].damage);
    EXPECT_EQ(exoria.health, exoria_days[day].health);
    EXPECT_EQ(exoria.damage, exoria_days[day].damage);
    // Two owned fields draw a rat roll and a weed roll each, hence four zeros per day.
    rolls({0, 0, 0, 0});
    farm_daily_update();
  }
}

TEST_F(DailyPass, EachFieldHasItsOwnExoriaNumber) {
  own(0);
  own(1);
  rolls({0, 0, 9, 3});
  farm_daily_update();
  EXPECT_EQ(weed_patch(0, exoria_weeds).present, 1) << "9 starts nothing on the first field";
  EXPECT_EQ(weed_patch(1, exoria_weeds).present, 1) << "3 starts nothing on the second";
  // The same two numbers swapped: 3 starts exoria weeds on the first field and 9 on the second.
  rolls({0, 0, 3, 9});
  farm_daily_update();
  EXPECT_EQ(weed_patch(0, exoria_weeds).present, 2);
  EXPECT_EQ(weed_patch(1, exoria_weeds).present, 2);
  EXPECT_EQ(weed_patch(0, normal_weeds).present, 1);
}

TEST_F(DailyPass, BothKindsBiteEverySlotOfTheirFieldAndTheClampEndsAtZero) {
  own(2);
  WeedPatch& normal = weed_patch(2, normal_weeds);
  WeedPatch& exoria = weed_patch(2, exoria_weeds);
  normal.present = exoria.present = 2;
  normal.health = 20;  // 30 after the day: damage 3
  exoria.health = 30;  // 45: damage 4
  CropSlot& area3 = plant_slot(cucumber, 1, 2, 3, 2, 10);
  CropSlot& weak = plant_slot(lettuce, 1, 2, 1, 2, 1);
  rolls({0, 0});
  farm_daily_update();
  // Both kinds bite in any area of the field: 10 - 3 - 4 = 3, while the weak slot's 1 - 7 = -6 is
  // clamped to 0.
  EXPECT_EQ(area3.health, 3);
  EXPECT_EQ(weak.health, 0);
}

TEST_F(DailyPass, DamageBandsByKindAndHealth) {
  struct Case {
    WeedKind kind;
    int health, before, want;
  };
  // The cases sit on the band edges. Normal weeds change from 1 to 2 between 15 and 16, exoria
  // weeds from 5 to 6 between 74 and 75. Above 60 or 90 the starting damage must come back
  // unchanged.
  const Case cases[] = {{normal_weeds, -3, 2, 1}, {normal_weeds, 15, 2, 1},  {normal_weeds, 16, 1, 2},
                        {normal_weeds, 44, 1, 3}, {normal_weeds, 59, 1, 4},  {normal_weeds, 60, 1, 4},
                        {normal_weeds, 61, 3, 3}, {normal_weeds, 120, 2, 2}, {exoria_weeds, 60, 1, 5},
                        {exoria_weeds, 74, 1, 5}, {exoria_weeds, 75, 1, 6},  {exoria_weeds, 90, 1, 6},
                        {exoria_weeds, 91, 4, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    WeedPatch patch;
    patch.health = c.health;
    patch.damage = c.before;
    band_weed_damage(patch, c.kind);
    EXPECT_EQ(patch.damage, c.want);
  }
}

TEST_F(DailyPass, TheGrowthCharmAgesOnlyThatFieldsCrops) {
  CropSlot& here = plant_slot(tomato, 1, 4, 1, 3, 5);
  CropSlot& there = plant_slot(tomato, 2, 3, 1, 3, 5);
  // Needs no owned field and no dice; the same crop on field 3 shows that the routine keeps to the
  // field it is given.
  grow_planted_crops_one_day(4);
  EXPECT_EQ(here.days_grown, 4);
  EXPECT_EQ(there.days_grown, 3);
}

}  // namespace
