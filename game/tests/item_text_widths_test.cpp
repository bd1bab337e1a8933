// What items show when looked at, tapped, hugged or read fits the 90 columns of the game's listing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "items/things.h"
#include "tests/harness/game_test.h"
#include "tests/harness/line_widths.h"
#include "world/gemstones.h"
#include "world/guild_state.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

// Given to the game word for word, though wider than the listing.
constexpr std::string_view given_record_lines[] = {
    "It is a masterfully crafted dwarven full plate armour, etched with runes for superior protection.",
    "It looks like a piece of paper with a QR code on it, it has a tag that says 'bitcoin paper wallet'.",
    "It looks like a small black metal key, it has a tag on it that says 'station utility cabinet'.",
    "It looks like a small foraging pouch, a string of leather is laced into the top for you to pull the "
    "pouch close, a shimmer of magic surrounds it.",
    "It looks like a small leather pouch, a string of leather is laced into the top for you to pull the "
    "pouch close.",
    "It looks like a thick leather bound spellbook, it has a tag on it that says 'thornwick spellbook'.",
    "You hug your cartographer's backpack, it feels like a regular backpack but you can feel the extra "
    "pouches for mapping tools.",
    "You hug your occult tome, a hundred tiny little fingers emerge from the cover and hug you back.",
};

// Excuses for the look tests, one entry per printed line and without its newline. The adjacent
// literals are joined by the compiler, so only a comma ends an entry; a dropped comma would merge
// two lines into one that matches nothing. The cloak and the spellbook share much of their wording
// but need separate entries where they differ, as in "upper half" and "front cover".
constexpr std::string_view given_look_lines[] = {
    "It is a small package containing stims, emergency skin regen plasters, and blood restoration "
    "hypo-jabs. Using it will restore your health.",
    "It is a small package of healths and ointments crushed and packaged together for easy and quick "
    "application.",
    "It looks like an old, weathered dented chest, its wood faded and splintered, with rusted hinges "
    "creaking softly.",
    "It looks like an old, weathered iron banded chest, its wood faded and splintered, with rusted "
    "hinges creaking softly.",
    "It looks like an old, weathered rusty chest, its wood faded and splintered, with rusted hinges "
    "creaking softly.",
    "It looks like an old, weathered tarnished chest, its wood faded and splintered, with rusted hinges "
    "creaking softly.",
    "It looks like an old, weathered worn chest, its wood faded and splintered, with rusted hinges "
    "creaking softly.",
    "The Thornwick cloak, woven from weathered light brown wool, bears the marks of time, its edges "
    "frayed and faintly tattered,",
    "as though it has wandered through countless seasons of wind, rain and long nights beside the fire. "
    "Golden thread runs",
    "along its edges, dulled but still catching the light, and a single small red rose is worked upon its "
    "upper half, its petals",
    "worn soft by the touch of many hands. Faint silver runes hide deep within the close weave, glimmering "
    "only when the light falls just so,",
    "along its edges, dulled but still catching the light, and a single small red rose is worked upon its "
    "front cover, its petals",
    "worn soft by the touch of many scholars. Faint silver runes hide deep within the close weave, glimmering "
    "only when the light falls just so,",
    "The expert bandages are made of high quality materials and are designed to provide superior healing.",
    "They are more effective than common bandages and are often used to treat more severe injuries.",
};

// Excuses for the reading test. Several entries stop in mid-sentence because a page breaks its
// sentences over lines and the width is judged per line. The entry ending in "most of" is 91
// characters long, one over the limit of 90.
constexpr std::string_view given_reading_lines[] = {
    "As you turn the pages you are faced with drawings and images of individuals or groups of people "
    "seemingly",
    "The next few pages repeatedly depict the drawing of just two people, a caster and someone opposite "
    "them.",
    "Turning the pages reveals more glyphs and drawn images of hands in various motions, most of",
    "You open the dusty alchemy recipe, its an dusty papyrus scroll, weathered and rough to the touch.",
    "You open the old alchemy recipe, its an old papyrus scroll, weathered and rough to the touch.",
    "Your greater knowledge and skills of magic reveals to you another few more pages, add another power "
    "word.",
    "Your greater knowledge and skills of magic reveals to you another few more pages. These pages",
    "Your greater knowledge and skills of scholarship and magic reveals to you another few more pages.",
    "the simplest of healing potions, or you can continue with adding further herbs or actions at",
};

// The tests reach the texts in three ways: straight from the fields of the item records, through
// look functions called without the turn loop, and through the reading functions fed with queued
// input. The harness sweep gathers lines wider than the listing, except those it was given as
// excuses.
class ItemTextWidths : public harness::GameTest {
 protected:
  // A template because each pool holds its own record type; the record must have an id and a
  // description, while the tap and hug texts are optional. The sweep is the caller's, so several
  // pools can be gathered into one report.
  template <class Pool>
  void sweep_pool(harness::WidthSweep& sweep, const Pool& pool) {
    for (const auto& record : pool) {
      // The id goes along with each text as its label, so that a failure can be traced to the
      // record.
      const std::string& where = record.id;
      sweep.collect(record.description, where);
      // The condition depends on the pool's type, so for a record without a tap_text the call is
      // dropped at compile time instead of failing to build. A field renamed in the record would
      // therefore be skipped silently here; the excuses that must be seen catch this only where
      // they cover a line from that field.
      if constexpr (requires { record.tap_text; }) sweep.collect(record.tap_text, where);
      if constexpr (requires { record.hug_text; }) sweep.collect(record.hug_text, where);
      // Counts records, not texts: an item with a description, a tap text and a hug text adds one.
      ++records;
    }
  }

  // Changes only the record's location and leaves the player's own hand fields alone, which is why
  // several things can be "in main hand" at once. The assertion leaves this function only, so
  // after an unknown id the caller still runs on with a failure recorded.
  template <class Pool>
  void hold(Pool& pool, std::string_view id) {
    auto* record = find_by_id(pool, id);
    ASSERT_NE(record, nullptr) << id;
    record->location = "in main hand";
  }

  // The spellbook read through by a mage of the fifth rank, then the three recipes.
  std::string read_everything() {
    // All four must be in hand before the reading functions are called below, since those are run
    // directly and no command picks anything up.
    hold(recipes, "thornwick spellbook 1a");
    hold(recipes, "old alchemy recipe 1a");
    hold(recipes, "worn alchemy recipe 1a");
    hold(recipes, "dusty alchemy recipe 1a");
    // Class, scholarship and rank are set before the reading because the expected lines include
    // those that open with "Your greater knowledge"; a weaker reader could leave these excuses
    // unseen and fail the test.
    player.class_name = "Mage";
    player.skill_scholarship = 18;
    guilds.mage_rank = 5;
    // The input has to be queued before the call that consumes it. The spellbook gets ten empty
    // entries, the three recipes share the five queued after it.
    type({"", "", "", "", "", "", "", "", "", ""});
    read_thornwick_spellbook();
    type({"", "", "", "", ""});
    read_old_alchemy_recipe();
    read_worn_alchemy_recipe();
    read_dusty_alchemy_recipe();
    return screen();
  }

  // Each text read, from the line after "Trying to read" up to the first line that is not its own.
  static std::vector<std::string> read_texts(std::string_view shown) {
    // Compared with the start of a line only, so the same words in the middle of a page do not cut
    // it short. A new message printed after a reading needs its opening here, or it will be
    // counted as part of the page.
    constexpr std::string_view ends[] = {"You have learned", "To stop type", "on the first", "say that on the first"};
    std::vector<std::string> texts;
    for (auto at = shown.find("Trying to read"); at != std::string_view::npos;
         at = shown.find("Trying to read", at + 1)) {
      std::string text;
      // Starts behind the newline that ends the "Trying to read" line, so that line is left out of
      // the text.
      for (auto line = shown.find('\n', at) + 1; line < shown.size(); line = shown.find('\n', line) + 1) {
        const std::string_view rest = shown.substr(line);
        if (std::any_of(std::begin(ends), std::end(ends),
                        [rest](std::string_view end) { return rest.starts_with(end); }))
          break;
        // The newline is kept with its line, which lets the caller get the number of lines by
        // counting newlines.
        text += rest.substr(0, rest.find('\n') + 1);
      }
      texts.push_back(text);
    }
    return texts;
  }

  // Raised by sweep_pool. GoogleTest builds a new fixture object for each test, so it starts from
  // zero every time.
  int records = 0;
};

// One sweep serves all the pools because the excused lines are spread over them; with a sweep per
// pool, the check that each excuse was seen could not hold.
TEST_F(ItemTextWidths, EveryItemRecordFits) {
  harness::WidthSweep sweep(given_record_lines);
  sweep_pool(sweep, weapons);
  sweep_pool(sweep, armour_pieces);
  sweep_pool(sweep, shields);
  sweep_pool(sweep, jewellery);
  sweep_pool(sweep, clothes);
  sweep_pool(sweep, healing_items);
  sweep_pool(sweep, chests);
  sweep_pool(sweep, lockpicks);
  sweep_pool(sweep, weapon_containers);
  sweep_pool(sweep, containers);
  sweep_pool(sweep, light_sources);
  sweep_pool(sweep, recipes);
  sweep_pool(sweep, junk_items);
  sweep_pool(sweep, gemstones);
  // A floor against a hollow pass: empty pools would have no wide lines either.
  EXPECT_GT(records, 500);
  EXPECT_TRUE(sweep.faults().empty()) << sweep.report();
  // The reverse check keeps the excuses current. Once a text is reworded or shortened, its old
  // entry is no longer seen and must be taken out of the list.
  for (std::string_view line : given_record_lines) EXPECT_TRUE(sweep.seen(line)) << line;
}

// The look functions print to the screen instead of filling a record field, so their output is
// gathered from there. A new item with its own look function has to be added to the array by hand.
TEST_F(ItemTextWidths, EveryOwnLookFits) {
  // Puts the recipes, the spellbook and the wallet in hand first, because the look functions are
  // called directly with no command to fetch the items.
  hold(recipes, "thornwick spellbook 1a");
  hold(recipes, "old alchemy recipe 1a");
  hold(recipes, "worn alchemy recipe 1a");
  hold(recipes, "dusty alchemy recipe 1a");
  hold(junk_items, "bitcoin paper wallet 1a");
  constexpr void (*looks[])() = {
      look_at_thornwick_cloak,
      look_at_thornwick_spellbook,
      look_at_old_alchemy_recipe,
      look_at_worn_alchemy_recipe,
      look_at_dusty_alchemy_recipe,
      look_at_medipack,
      look_at_healing_salve,
      look_at_common_bandages,
      look_at_expert_bandages,
      look_at_elven_bandages,
      look_at_glow_orb,
      look_at_old_oak_chest,
      look_at_worn_chest,
      look_at_rusty_chest,
      look_at_tarnished_chest,
      look_at_dented_chest,
      look_at_iron_banded_chest,
      look_at_paper_wallet,
      look_at_cabinet_key,
  };
  harness::WidthSweep sweep(given_look_lines);
  // All the looks run before the screen is read once, so a fault is reported under the common
  // label "looks" and has to be matched to its item by its wording.
  for (auto look : looks) look();
  const std::string shown = screen();
  sweep.collect(shown, "looks");
  // Shows that a long description was printed to its last words, so that missing output cannot
  // pass for output that fits.
  EXPECT_NE(shown.find("enduring artistry.\n"), std::string::npos);
  EXPECT_TRUE(sweep.faults().empty()) << sweep.report();
  for (std::string_view line : given_look_lines) EXPECT_TRUE(sweep.seen(line)) << line;
}

// The cloak's look and the spellbook's, drawn from it, keep their length and their five lines.
TEST_F(ItemTextWidths, TheCloakAndTheSpellbookKeepTheirLengthAndLines) {
  // The length is the size of the whole output in bytes, newlines included, so any edit to these
  // texts that changes their size must change the number too.
  struct Look {
    void (*look)();
    std::size_t length;
    std::string_view opening;
  };
  const Look cases[] = {
      {look_at_thornwick_cloak, 578,
       "The Thornwick cloak, woven from weathered light brown wool, bears the marks of time, its edges frayed and "
       "faintly tattered,\n"},
      {look_at_thornwick_spellbook, 546,
       "The Thornwick spellbook,bears the marks of time, its edges frayed and faintly tattered,\n"},
  };
  hold(recipes, "thornwick spellbook 1a");
  for (const Look& c : cases) {
    // Reading the screen also empties it. Without this the second case would hold both looks, 578
    // + 546 = 1124 characters, instead of its own 546.
    screen();
    c.look();
    const std::string shown = screen();
    EXPECT_EQ(shown.size(), c.length) << shown;
    // Together with the check that the text ends in a newline, five newlines mean five complete
    // lines with nothing left open.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 5) << shown;
    EXPECT_TRUE(shown.starts_with(c.opening)) << shown;
    EXPECT_TRUE(shown.ends_with("a haunting elegance, etched with Thornwick's enduring artistry.\n")) << shown;
  }
}

TEST_F(ItemTextWidths, EverySpellbookPageAndRecipeFits) {
  const std::string shown = read_everything();
  // Both phrases must be on the screen, so a reading that broke off early cannot pass merely
  // because it printed too little to be wide.
  EXPECT_NE(shown.find("only the first of them remains: sircas.\n"), std::string::npos);
  EXPECT_NE(shown.find("cauldron stage you should add raw gloomwort.\n"), std::string::npos);
  harness::WidthSweep sweep(given_reading_lines);
  sweep.collect(shown, "reading");
  EXPECT_TRUE(sweep.faults().empty()) << sweep.report();
  for (std::string_view line : given_reading_lines) EXPECT_TRUE(sweep.seen(line)) << line;
}

// Shortened to fit, the pages keep their number of lines: a recipe's opening three, the spellbook's as drawn.
TEST_F(ItemTextWidths, ReadTextsKeepTheirLineCounts) {
  const std::vector<std::string> texts = read_texts(read_everything());
  // In reading order: the first ten numbers belong to the spellbook, the last three to the old,
  // the worn and the dusty recipe.
  const std::vector<int> lines = {5, 4, 4, 6, 6, 5, 5, 7, 6, 6, 3, 3, 3};
  // Has to stop the test, since the loop below indexes the expected counts by the position of the
  // text.
  ASSERT_EQ(texts.size(), lines.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(std::count(texts[i].begin(), texts[i].end(), '\n'), lines[i]) << texts[i];
  }
}

}  // namespace
