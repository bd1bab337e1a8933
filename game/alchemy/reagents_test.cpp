// The reagent pool at start: names, full names, base qualities, free slots, and the slots placed after a load.
#include "alchemy/reagents.h"

#include <gtest/gtest.h>

#include "alchemy/alchemy.h"
#include "world/reset.h"

namespace {

// The pool is shared by the whole program, so every test begins from a reset world and cannot see
// counts or slots changed by an earlier one.
class Reagents : public ::testing::Test {
 protected:
  void SetUp() override { reset_world(); }
};

// The expected 1, 2 and "nowhere" are the defaults of ForageItemRecord, which building the pool
// leaves alone in the slots.
TEST_F(Reagents, EveryCountIsZeroAndEverySlotFreeAtStart) {
  for (const HerbMortarSet& set : forage_items.herbs) {
    for (const ForageItemRecord& form : set.forms) EXPECT_EQ(form.count, 0);
    for (const auto* slots : {&set.crushed_slots, &set.powdered_slots}) {
      for (const ForageItemRecord& slot : *slots) {
        EXPECT_EQ(slot.location, "nowhere");
        EXPECT_EQ(slot.owned, 1);
        EXPECT_EQ(slot.quality, 2);
      }
    }
  }
  for (const ForageItemRecord& rose : forage_items.roses) {
    EXPECT_EQ(rose.count, 0);
    // The default name stays because init_reagent_names goes through the herbs only.
    EXPECT_EQ(rose.name, "FORAGE ITEM NAME - BUGGED");
  }
}

TEST_F(Reagents, SlotsShareTheShortNameAndDifferInTheNumber) {
  const HerbMortarSet& cliffmoss = herb_set("cliffmoss");
  for (int s = 0; s < slots_per_form; ++s) {
    EXPECT_EQ(cliffmoss.crushed_slots[s].name, "crushed cliffmoss");
    EXPECT_EQ(cliffmoss.crushed_slots[s].full_name, "crushed cliffmoss " + std::to_string(s + 1));
  }
  // Index 10 is the last slot, and its number is one higher.
  EXPECT_EQ(herb_set("peakroot").powdered_slots[10].full_name, "powdered peakroot 11");
  EXPECT_EQ(herb_set("thornwick herbs").form(HerbForm::lightly_dried).name, "lightly dried thornwick herbs");
  EXPECT_EQ(herb_set("valebloom").form(HerbForm::raw).name, "valebloom");
}

TEST_F(Reagents, BaseQualitiesRiseByTenADryingDegree) {
  struct Case {
    std::string_view herb;
    HerbForm form;
    int quality;
  };
  // Taking off 10 for each drying step gives the raw values behind these: stonebloom 70 - 20 = 50,
  // peakroot 80 - 30 = 50, thornwick herbs 20 - 10 = 10, and grasswhistle 10 as it stands.
  const Case cases[] = {{"stonebloom", HerbForm::medium_dried, 70},
                        {"grasswhistle", HerbForm::raw, 10},
                        {"peakroot", HerbForm::heavily_dried, 80},
                        {"thornwick herbs", HerbForm::lightly_dried, 20}};
  for (const Case& c : cases) EXPECT_EQ(herb_set(c.herb).form(c.form).base_quality, c.quality) << c.herb;
}

// Both slots start out "in mortar", but only the first is owned. The load step must therefore send
// them to different places by ownership, without regard to the old location.
TEST_F(Reagents, AfterALoadHeldSlotsLieInTheSatchelAndTheRestNowhere) {
  HerbMortarSet& set = herb_set("moldspike");
  set.powdered_slots[0].owned = 2;
  set.powdered_slots[0].location = "in mortar";
  set.powdered_slots[1].location = "in mortar";
  place_reagent_slots_after_load();
  EXPECT_EQ(set.powdered_slots[0].location, "in satchel");
  EXPECT_EQ(set.powdered_slots[1].location, "nowhere");
}

// Each form is counted by itself, so one lightly dried vine leaves the raw count at 0, and an
// unknown herb counts as 0 too.
TEST_F(Reagents, CountsOtherSubsystemsTakeByName) {
  herb_set("crimson vine").form(HerbForm::lightly_dried).count = 1;
  EXPECT_EQ(forage_item_count("lightly dried crimson vine"), 1);
  EXPECT_EQ(forage_item_count("crimson vine"), 0);
  EXPECT_EQ(forage_item_count("lightly dried nothing"), 0);
  use_forage_item("lightly dried crimson vine");
  // The second use finds nothing left and must leave the count at 0, not at -1.
  use_forage_item("lightly dried crimson vine");
  EXPECT_EQ(forage_item_count("lightly dried crimson vine"), 0);
}

}  // namespace
