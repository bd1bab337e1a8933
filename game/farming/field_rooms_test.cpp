// The field rooms byte for byte: a new game's field, a first showing after planting, the title and the mapper's word.
#include <gtest/gtest.h>

#include <string>

#include "farming/crop_texts.h"
#include "farming/farm_state.h"
#include "farming/farm_test_support.h"
#include "locations/room_model.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/room_exits.h"

namespace {

// Compares whole field rooms with expected text built from these constants, so a moved or missing
// line fails. Tests plant slots directly, show the room by its key and then read the area marks
// and the shared crop health. Showing a room changes state, which is why a first and a second
// showing are checked apart. The last test stands outside the room fixture and checks the crop
// text tables themselves.
constexpr std::string_view description =
    "You stand in a large field, the edges lined with low bushes and the centre occupied by a\n"
    "large old oak tree, its branches reaching upwards and outwards, an old worn wooden bench\n"
    "rests underneath its branches like its old friend. In the first lines of crop you can see;\n";
constexpr std::string_view empty_line =
    "This part of the field is empty of any crops, it is just waiting for a farmer to plant seeds.\n";
constexpr std::string_view second_heading =
    "Further along the field the second area for growing crops resides, along this area there is;\n";
constexpr std::string_view third_heading =
    "Along the far end of the field is a final area for growing crops, around here you see;\n";
constexpr std::string_view exits = "<Exits: farm gate>\n";

class FieldRooms : public harness::GameTest {
 protected:
  // A fixed first name makes the title line predictable.
  void SetUp() override {
    GameTest::SetUp();
    player.first_name = "Ann";
  }
  // Also fails the test when no room answers to the key.
  std::string show(std::string_view key) {
    EXPECT_TRUE(run_room(key));
    return screen();
  }
};

TEST_F(FieldRooms, ANewGamesFieldShowsThreeEmptyAreas) {
  const std::string want = "[Old Oak Farm of Ann]\n" + std::string(description) + std::string(empty_line) +
                           std::string(second_heading) + std::string(empty_line) + std::string(third_heading) +
                           std::string(empty_line) + std::string(exits);
  EXPECT_EQ(show("esora farm1"), want);
  EXPECT_EQ(world.location, "esora farm1");
  EXPECT_EQ(world.zone, "esora village outskirts");
  EXPECT_EQ(mapper_link.registered_exits, (std::vector<std::string>{"east"}));
  // Showing an empty area must not mark it as used.
  EXPECT_EQ(farm_field(0).area_used, (std::array<int, 3>{1, 1, 1}));
}

TEST_F(FieldRooms, AFirstShowingMarksTheAreaAndAreaOneTestsAfterItsText) {
  // Health 12 picks the twelfth condition text and 5 days the fifth growth text; the two print as
  // one sentence.
  plant_slot(carrot, 1, 0, 1, 5, 12);
  const std::string carrot_line = "Thick, lush carrot greens swaying in the breeze, they are halfway grown.\n";
  // No empty line follows the carrots, because their description marked the area before the test
  // for it.
  EXPECT_EQ(show("esora farm1"), "[Old Oak Farm of Ann]\n" + std::string(description) + carrot_line +
                                     std::string(second_heading) + std::string(empty_line) +
                                     std::string(third_heading) + std::string(empty_line) + std::string(exits));
  EXPECT_EQ(farm_field(0).area_used[0], 2);
}

TEST_F(FieldRooms, AreasTwoAndThreeTestBeforeTheirTextSoTheFirstShowingSaysBoth) {
  // Farm 3 is "yarom farm1", the fourth key. Health 30 reaches the last condition text and 1 day
  // the first growth text.
  plant_slot(wheat, 1, 3, 2, 1, 30);
  const std::string wheat_line =
      "The supreme pinnacle of wheat perfection — eternal, flawless, divine, they have just sprouted.\n";
  // In area two the empty line comes before the wheat, as the area is still unmarked when it is
  // tested.
  const std::string first = "[Seaview Farm of Ann]\n" + std::string(description) + std::string(empty_line) +
                            std::string(second_heading) + std::string(empty_line) + wheat_line +
                            std::string(third_heading) + std::string(empty_line) + std::string(exits);
  EXPECT_EQ(show("yarom farm1"), first);
  EXPECT_EQ(farm_field(3).area_used[1], 2);
  const std::string later = show("yarom farm1");
  // Equal positions mean that the wheat line now follows the heading directly, without the empty
  // line between them.
  EXPECT_EQ(later.find(std::string(second_heading) + wheat_line), later.find(second_heading)) << later;
  EXPECT_EQ(mapper_link.registered_exits, (std::vector<std::string>{"north"}));
}

TEST_F(FieldRooms, TheFirstSlotInCropOrderIsDescribedAndWeedsFollowTheAreas) {
  // The potato is planted first but sits at pool index 10, while carrot slot 4 sits at index 3, so
  // the carrot is the one described.
  plant_slot(potato, 1, 5, 3, 9, 0);
  // Health 31 is past the last condition text and 14 days are past full growth, which leaves only
  // the overgrown line.
  plant_slot(carrot, 4, 5, 3, 14, 31);
  WeedPatch& normal = weed_patch(5, normal_weeds);
  WeedPatch& exoria = weed_patch(5, exoria_weeds);
  // Both patches are set to present, so the expected text has one line for each kind, after area
  // three and before the exits.
  normal.present = exoria.present = 2;
  normal.damage = 2;
  exoria.damage = 3;
  const std::string text = show("yarom farm3");
  EXPECT_NE(text.find(std::string(third_heading) + std::string(empty_line) +
                      "they are overgrown and starting to wither.\n"
                      "Pale green weeds poke timidly through the soil, scattered thinly across the field.\n"
                      "Dark exoria vines coil menacingly between the crop rows.\n" +
                      std::string(exits)),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("potato"), std::string::npos) << "carrot comes before potato";
  // The shared health is raised when below 1 but not capped at 30.
  EXPECT_EQ(farms.current_crop_health, 31);
}

TEST_F(FieldRooms, AWithheredCropShowsItsFirstConditionAndKeepsItsHealth) {
  // Health 0 is shown through the first condition text, and 10 days is the last age before a crop
  // counts as overgrown.
  CropSlot& slot = plant_slot(onion, 2, 1, 1, 10, 0);
  const std::string text = show("esora farm2");
  EXPECT_EQ(text.find("[Straw Scarecrow Farm of Ann]\n"), 0u);
  EXPECT_NE(text.find("A few dying onion shoots barely breaking soil, they are fully grown.\n"), std::string::npos);
  // The slot still holds 0 while the shared copy holds 1, so showing a room does not heal a crop.
  EXPECT_EQ(slot.health, 0);
  EXPECT_EQ(farms.current_crop_health, 1);
}

}  // namespace

namespace {

TEST(CropTexts, EveryCropSharesItsFirstAndLastGrowthWordsAndWheatStandsTall) {
  for (int crop = 0; crop < crop_count; ++crop) {
    const CropTexts& texts = crop_texts(static_cast<Crop>(crop));
    EXPECT_EQ(texts.growth[0], "they have just sprouted.\n");
    EXPECT_EQ(texts.growth[9], "they are fully grown.\n");
    // Each condition must end in a comma and a space because the growth words are printed straight
    // after it to finish the sentence.
    for (std::string_view line : texts.condition) EXPECT_TRUE(line.ends_with(", ")) << line;
    // Entry 29 is the text for health 30, the best condition that has one.
    EXPECT_NE(texts.condition[29].find("—"), std::string_view::npos);
  }
  // Wheat has its own words for days 7 and 8, at entries 6 and 7; herb stands here for the wording
  // by size.
  EXPECT_EQ(crop_texts(wheat).growth[6], "they are nearly full height.\n");
  EXPECT_EQ(crop_texts(wheat).growth[7], "they look tall and almost ready.\n");
  EXPECT_EQ(crop_texts(herb).growth[6], "they are nearly full size.\n");
  // Counts the dashes across all sentences of a crop's harvest. Searching again from one byte
  // further on cannot find the same dash twice.
  auto dashes = [](Crop crop) {
    int n = 0;
    for (std::string_view sentence : harvest_narration(crop))
      for (std::size_t at = sentence.find("—"); at != std::string_view::npos; at = sentence.find("—", at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(dashes(herb), 1);
  EXPECT_EQ(dashes(wheat), 2);
  EXPECT_EQ(dashes(carrot), 0);
  EXPECT_TRUE(harvest_narration(carrot)[0].ends_with("..."));
}

}  // namespace
