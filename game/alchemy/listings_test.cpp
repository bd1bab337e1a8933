// The reagent listings: the framed tables with their widths and colours, the hint lines by caller, the satchel order.
#include "alchemy/listings.h"

#include <gtest/gtest.h>

#include <string>

#include "alchemy/alchemy_state.h"
#include "alchemy/reagents.h"
#include "tests/harness/game_test.h"
#include "text/colours.h"
#include "world/globals.h"
#include "world/item_pools.h"

namespace {

// Sets counts, slots and dialogue flags in the shared game state, runs a listing and compares what
// reached the screen, down to the padding. The fixture adds nothing to the harness. Each read of
// screen() covers the output since the last read, so one test can run several listings in a row,
// while console.text_in gathers the text printed in one colour and joins separate runs with a bar.
class Listings : public harness::GameTest {};

// With nothing held the table still has one blank row between its last two borders. Rows are 41
// characters wide, 24 for the name cell and 13 for the amount cell.
constexpr std::string_view forage_table_empty =
    "+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n"
    "|      Forage Items      ||    Amount   |\n"
    "+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n"
    "|                        ||             |\n"
    "+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n";
constexpr std::string_view forage_hint =
    "Type the different commands to see your other alchemical reagents, ?dried, ?satchel, ?potions.\n";

TEST_F(Listings, AnEmptyForagePouchShowsTheFrameAndTheHint) {
  list_forage_pouch();
  EXPECT_EQ(screen(), std::string(forage_table_empty) + std::string(forage_hint));
}

// Herbs with a count above zero get a row, so valebloom at -1 stays out. Of the roses, red at 1 is
// listed and pink at 5 is not.
TEST_F(Listings, ThreeHerbsAndARoseGetARowEachHerbsFirst) {
  herb_set("thornwick herbs").form(HerbForm::raw).count = 3;
  // Seven digits fill the amount cell exactly after its six leading blanks; the 3 above is
  // followed by six blanks instead.
  herb_set("peakroot").form(HerbForm::raw).count = 1234567;
  forage_items.rose(Rose::red).count = 1;
  forage_items.rose(Rose::pink).count = 5;
  herb_set("valebloom").form(HerbForm::raw).count = -1;
  list_forage_pouch();
  const std::string text = screen();
  const std::string rows =
      "|      thornwick herbs   ||      3      |\n"
      "|      peakroot          ||      1234567|\n"
      "|      red rose          ||      1      |\n";
  EXPECT_NE(text.find(rows), std::string::npos) << text;
  EXPECT_EQ(text.find("pink"), std::string::npos);
  EXPECT_EQ(text.find("valebloom"), std::string::npos);
  // The colour covers the padding too: names are filled up to 18 characters before they are
  // printed.
  EXPECT_EQ(console.text_in(colour_code_to_attribute("lb")),
            "thornwick herbs   |peakroot          |red rose          ");
}

TEST_F(Listings, DriedRowsInHerbOrderAndNoHintInsideTheMortar) {
  herb_set("thornwick herbs").form(HerbForm::lightly_dried).count = 3;
  herb_set("thornwick herbs").form(HerbForm::raw).count = 4;
  herb_set("peakroot").form(HerbForm::heavily_dried).count = 2;
  // The value 2 means the mortar's question is open, which drops the hint line; 1 brings it back
  // below.
  alchemy_state.in_mortar_dialogue = 2;
  list_dried_alchemy_items();
  const std::string frame = "+~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~+\n";
  EXPECT_EQ(screen(), frame + "||     Dried Alchemy Items         |  Amount  ||\n" + frame +
                          "||                                 |          ||\n"
                          "||   lightly dried thornwick herbs |     3    ||\n"
                          "||   heavily dried peakroot        |     2    ||\n" +
                          frame);
  alchemy_state.in_mortar_dialogue = 1;
  list_dried_alchemy_items();
  EXPECT_NE(screen().find("reagents, ?forage, ?satchel, ?potions.\n"), std::string::npos);
}

// Setting owned to 2 is enough for a slot to be listed. Slot index 9 prints as 10, and the number
// sorts before the kind: powdered valebloom 9 comes ahead of crushed valebloom 10, which comes
// ahead of powdered valebloom 10.
TEST_F(Listings, TheSatchelListsHeldSlotsByHerbThenNumberCrushedFirst) {
  herb_set("peakroot").crushed_slots[0].owned = 2;
  herb_set("thornwick herbs").crushed_slots[1].owned = 2;
  herb_set("thornwick herbs").powdered_slots[0].owned = 2;
  herb_set("valebloom").powdered_slots[9].owned = 2;
  herb_set("valebloom").crushed_slots[9].owned = 2;
  herb_set("valebloom").powdered_slots[8].owned = 2;
  herb_set("duskfern").crushed_slots[0].owned = 2;
  list_alchemy_satchel();
  EXPECT_EQ(screen(),
            "powdered thornwick herbs 1.\ncrushed thornwick herbs 2.\ncrushed duskfern 1.\npowdered valebloom 9.\n"
            "crushed valebloom 10.\npowdered valebloom 10.\ncrushed peakroot 1.\n\n");
  EXPECT_EQ(console.text_in(colour_code_to_attribute("y")).find('.'), std::string::npos);
}

TEST_F(Listings, AnEmptySatchelPrintsTheEmptyLine) {
  list_alchemy_satchel();
  EXPECT_EQ(screen(), "\n");
}

TEST_F(Listings, PotionHintsFollowTheCaller) {
  potion_slots[2].slot_state = 2;
  potion_slots[2].name = "Red";
  potion_slots[54].slot_state = 2;
  potion_slots[54].name = "Red";
  const std::string use_hints =
      "To use a potion type use potion.\n"
      "To appraise a potion ensure you are at the main (purple) prompt and then type appraise potion.\n";
  const std::string potions = "Red.\nRed.\n\n";
  // One combination of caller flags and the hint lines it must give; the potions themselves stay
  // the same throughout.
  struct Case {
    int help_text, appraisal, combat;
    std::string hints;
  };
  // The general pair needs help_text at 2. An appraisal shows its own hint even with help_text at
  // 1, and the combat dialogue replaces the general pair although help_text is 2.
  const Case cases[] = {{2, 1, 1, use_hints},
                        {1, 1, 1, ""},
                        {1, 2, 1, "To appraise a potion type in the <potion name>.\n"},
                        {2, 1, 2, "To use a potion type in the <potion name>.\n"}};
  for (const Case& c : cases) {
    world.help_text = c.help_text;
    alchemy_state.in_potion_appraisal = c.appraisal;
    alchemy_state.combat_potion_dialogue = c.combat;
    list_potion_pouch();
    EXPECT_EQ(screen(), "Inside your potion pouch you have;\n" + c.hints + potions);
  }
  // Both potions are called Red, so the colour must follow the slot and not the name: four
  // listings give four runs in this colour, and the other slot's name appears in the next one.
  EXPECT_EQ(console.text_in(colour_code_to_attribute("r")), "Red|Red|Red|Red");
  EXPECT_NE(console.text_in(colour_code_to_attribute("e")).find("Red"), std::string::npos);
}

}  // namespace
