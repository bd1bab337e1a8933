// The carried things: the spellbook's reading loop, the recipes, lights, healing items and the medibot, the wallet
// and the inventory listing.
#include <gtest/gtest.h>

#include <string>

#include "items/floor.h"
#include "items/items.h"
#include "items/reading.h"
#include "items/things.h"
#include "locations/locations_state.h"
#include "magic/magic.h"
#include "tests/harness/game_test.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/guild_state.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/lights.h"
#include "world/player.h"

namespace {

// Drives the handlers of carried things through a scripted game: each test places records in
// hands, rooms or containers, queues rolls and typed lines, calls a handler and compares the
// printed text and the changed state. Items are looked up by id in the shared pools and put in a
// hand with hold, which keeps the record's location and the player's hand slot in step. screen()
// hands over what was printed since it was last called, so one check can cover several calls, and
// the order of the calls and checks matters.
class ThingsTest : public harness::GameTest {
 protected:
  // The base set-up runs first so that the location written here is the one that stays. The room's
  // name is arbitrary but reused below, where the spellbook is laid down in the room the player
  // stands in.
  void SetUp() override {
    harness::GameTest::SetUp();
    world.location = "fixture room";
  }

  // Throws on an unknown id, which fails the test with the id in the message instead of
  // dereferencing null. The result is a reference into the pool, so changes made through it are
  // what the handlers see.
  template <class Pool>
  auto& item(Pool& pool, const std::string& id) {
    auto* record = find_by_id(pool, id);
    if (record == nullptr) throw std::runtime_error("no item " + id);
    return *record;
  }

  // Fills the main hand first and the off hand after that, so the order of calls decides which
  // hand an item gets. A third call without clearing a hand would overwrite the off-hand slot.
  template <class Record>
  void hold(Record& r) {
    // Kept in a constant because the last line changes the flag it is read from.
    const bool main = player.main_hand_used == 0;
    r.location = main ? "in main hand" : "in off hand";
    (main ? player.main_hand : player.off_hand) = r.name;
    (main ? player.main_hand_used : player.off_hand_used) = 1;
  }

  // Searches again one character after each hit, so overlapping matches would count too.
  static int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }

  // Every reading roll and every training roll comes up 5.
  void good_rolls() {
    // Forty is more than the readings need; the tests therefore call clear_rolls afterwards, so
    // that leftover fives don't feed later rolls.
    for (int i = 0; i < 40; ++i) rolls({5});
  }
};

// The empty line goes on to the next page, the second line jumps back to chapter 1 and the third
// leaves. That makes three pages with a prompt after each one, and the chapter heading twice,
// while each word of power is announced as learned just once.
TEST_F(ThingsTest, TheSpellbookReadsChapterOneAgainThenCloses) {
  hold(item(recipes, "thornwick spellbook 1a"));
  good_rolls();
  type({"", "chapter 1", "exit"});
  read_thornwick_spellbook();
  platform::clear_rolls();
  const std::string shown = screen();
  EXPECT_EQ(count(shown, "Chapter 1\n"), 2);
  EXPECT_EQ(count(shown, "You have learned the word of power ignis.\n"), 1);
  EXPECT_EQ(count(shown, "You have learned the word of power lardyk.\n"), 1);
  EXPECT_EQ(count(shown, "You feel more studied on using the Ignis spell for a day.\n"), 1);
  EXPECT_EQ(count(shown, "To stop type exit, or type chapter <number> or hit any key to continue.\n>"), 3);
  EXPECT_NE(shown.find("You close the spellbook.\n"), std::string::npos);
  // A known word is 2 and an unknown one 1, as the tests with a refused or failed reading show.
  EXPECT_EQ(magic_words.word_ignis_known, 2);
  EXPECT_EQ(magic_words.word_lardyk_known, 2);
  EXPECT_EQ(spell_study.ignis_studied_today, 2);
  EXPECT_EQ(spell_study.lardyk_studied_today, 2);
  // Hours are added in so that the check holds for the whole clock: 3 * 8 = 24 minutes, counted
  // from 0:00.
  EXPECT_EQ(calendar.clock_minutes + 60 * calendar.clock_hours, 24);  // three pages of 8 minutes
  // Each page costs eight seconds of waiting, 3 + 5, so three pages come to 24000 ms.
  EXPECT_EQ(waited_ms(), 3 * (3 + 5) * 1000);
}

// The player's class is left as the fixture sets it. The refusal must be the last thing printed,
// and fulmen stays unknown at 1.
TEST_F(ThingsTest, ANonMageIsStoppedAtChapterTwo) {
  hold(item(recipes, "thornwick spellbook 1a"));
  good_rolls();
  type({"", "Chapter 2"});
  read_thornwick_spellbook();
  platform::clear_rolls();
  const std::string shown = screen();
  EXPECT_NE(shown.find("You have learned the word of power lardyk.\n"), std::string::npos);
  EXPECT_TRUE(shown.ends_with("Unfortunetly you can not make these out no matter how much you stare at the page.\n"));
  EXPECT_EQ(magic_words.word_fulmen_known, 1);
  // Both typed lines were used up, so the refusal came after the second prompt and not before it.
  EXPECT_EQ(console.lines_left(), 0);
}

// Asking for chapter 2 at the first prompt skips the rest of chapter 1. The empty line then tries
// the following page, where class alone is not enough; the rank is not set here and stays at the
// fixture's value.
TEST_F(ThingsTest, AMageOfRankOneReadsFulmenButNotIgnisFulmen) {
  hold(item(recipes, "thornwick spellbook 1a"));
  player.class_name = "Mage";
  good_rolls();
  type({"chapter 2", ""});
  read_thornwick_spellbook();
  platform::clear_rolls();
  const std::string shown = screen();
  EXPECT_NE(shown.find("Chapter 2\n"), std::string::npos);
  EXPECT_NE(shown.find("You have learned the word of power fulmen.\n"), std::string::npos);
  EXPECT_TRUE(shown.ends_with("Your mage skills and rank are not good enough to read anymore.\n"));
}

// A roll of 0 ends the reading on the first page, before any prompt, so no lines are typed. The
// page's 8 minutes are spent all the same.
TEST_F(ThingsTest, AFailedRollCostsTheTimeButTeachesNothing) {
  hold(item(recipes, "thornwick spellbook 1a"));
  rolls({0});
  read_thornwick_spellbook();
  EXPECT_TRUE(screen().ends_with(
      "You try to read the spellbook but you are having difficulty making out the words and give up.\n"));
  EXPECT_EQ(magic_words.word_ignis_known, 1);
  EXPECT_EQ(calendar.clock_minutes, 8);
  clear_main_hand();
  // The book now lies in the player's own room, which shows that being within reach is not enough:
  // it has to be in a hand.
  item(recipes, "thornwick spellbook 1a").location = "fixture room";
  // Empties the captured output so that the next check sees the refusal alone.
  screen();
  read_thornwick_spellbook();
  EXPECT_EQ(screen(), "You do not have that spellbook in either of your hands.\n");
}

// The title's two stages are looked for as one passage, with the line break where the game puts
// it. The reading stops for a single key press.
TEST_F(ThingsTest, TheOldRecipeTellsItsTwoStages) {
  hold(item(recipes, "old alchemy recipe 1a"));
  good_rolls();
  type({"", ""});
  read_old_alchemy_recipe();
  platform::clear_rolls();
  const std::string shown = screen();
  EXPECT_NE(shown.find("Trying to read...\nYou open the old alchemy recipe"), std::string::npos);
  EXPECT_NE(shown.find("on the first cauldron stage you should wait and that on the second\n"
                       "cauldron stage you should add raw thornwick herbs.\n"),
            std::string::npos);
  EXPECT_EQ(console.key_waits, 1);
}

// Lantern 1a goes to the main hand and 1b to the off hand. The first held lantern is the one
// tried, so the dry 1a is reported although 1b has oil for 5.
TEST_F(ThingsTest, LanternsAndTheGlowOrb) {
  LightSourceRecord& dry = item(light_sources, "lantern 1a");
  LightSourceRecord& oiled = item(light_sources, "lantern 1b");
  oiled.oil = 5;
  hold(dry);
  hold(oiled);
  light_lantern();
  EXPECT_EQ(screen(), "You try to light it but your lantern is out of oil.\n");
  dry.oil = 1;
  light_lantern();
  EXPECT_EQ(world.light, "normal");
  // 2 means hidden and 1 not hidden. Hiding blocks lighting but not dousing, so the three calls
  // print a success, a refusal and a success.
  world.hidden = 2;
  light_lantern();
  douse_lantern();
  EXPECT_EQ(screen(),
            "You light your lantern.\nYou cannot light your lantern while hidden.\nYou put your lantern out.\n");
  world.hidden = 1;

  LightSourceRecord& orb = item(light_sources, "glow orb 1a");
  light_glow_orb();
  EXPECT_EQ(screen(), "You need to be holding a glow orb in either of your hands to light it.\n");
  // Both hands still hold lanterns; freeing the off hand lets hold put the orb there.
  clear_off_hand();
  hold(orb);
  light_glow_orb();
  light_glow_orb();
  // 2 is the lit state, and the second attempt to light the orb leaves it unchanged.
  EXPECT_EQ(glow_orb_lit(), 2);
  look_at_glow_orb();
  douse_glow_orb();
  EXPECT_EQ(screen(),
            "You light your glow orb.\nIt is already giving light.\n"
            "The glow orb is lit and shines brightly.\nTo put out the glow orb type douse my glow orb.\n"
            "You put your glow orb out.\n");
}

// Taking something out needs a worn container and a free hand. The orb gets the main hand, so the
// wallet that follows lands in the off hand.
TEST_F(ThingsTest, TheGlowOrbAndTheWalletComeOutOfAWornPouch) {
  ContainerRecord& pouch = item(containers, "small pouch 1a");
  pouch.location = "waist";
  pouch.load = 5;
  LightSourceRecord& orb = item(light_sources, "glow orb 1a");
  orb.location = "small pouch 1a";
  take_glow_orb_on_player();
  EXPECT_EQ(screen(), "You get your glow orb from your small pouch.\n");
  // The orb takes 2 off the pouch's load: 5 - 2 = 3.
  EXPECT_EQ(pouch.load, 3);
  EXPECT_EQ(player.main_hand, "glow orb");
  EXPECT_EQ(orb.third_location, "in main hand");

  JunkRecord& wallet = item(junk_items, "bitcoin paper wallet 1a");
  wallet.location = "small pouch 1a";
  take_paper_wallet_on_player();
  EXPECT_EQ(player.off_hand, "bitcoin paper wallet");
  look_at_paper_wallet();
  const std::string shown = screen();
  EXPECT_NE(shown.find("You get your paper wallet from your small pouch.\n"), std::string::npos);
  EXPECT_NE(shown.find("pubkey = 1BrisvaneFakeAddressNotRea1FundsXX\n"), std::string::npos);
  take_paper_wallet_on_player();
  EXPECT_EQ(screen(), "Your hands are full, drop or put away whatever you are holding.\n");
  clear_main_hand();
  // Pouch 1b was not put on the waist, so an orb inside it does not count as carried. The main
  // hand is cleared first, otherwise full hands could be the reason for the refusal.
  item(light_sources, "glow orb 1a").location = "small pouch 1b";
  take_glow_orb_on_player();
  EXPECT_EQ(screen(), "You do not have a glow orb.\n");
}

// A loaded game has only the hand slots to say where the wallet is; a slot that is not held does not count.
TEST_F(ThingsTest, AfterALoadTheHandThatHoldsTheWalletPlacesIt) {
  struct Case {
    std::string_view name;
    std::string_view main_hand;
    int main_used;
    std::string_view off_hand;
    int off_used;
    std::string_view place;
  };
  // A hand counts when its used flag is 1 and its slot has the wallet's full name; shorter forms
  // don't match. If both hands qualify, the main hand wins.
  const Case cases[] = {
      {"main hand", "bitcoin paper wallet", 1, "nothing", 0, "in main hand"},
      {"off hand", "dagger", 1, "bitcoin paper wallet", 1, "in off hand"},
      {"both hands name it", "bitcoin paper wallet", 1, "bitcoin paper wallet", 1, "in main hand"},
      {"named but not held", "bitcoin paper wallet", 0, "nothing", 0, "nowhere"},
      {"the kind's word only", "wallet", 1, "paper wallet", 1, "nowhere"},
      {"empty hands", "nothing", 0, "nothing", 0, "nowhere"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    JunkRecord& wallet = item(junk_items, "bitcoin paper wallet 1a");
    // The rows share one fixture, so both location fields go back to "nowhere" before each row;
    // otherwise a row expecting "nowhere" would see the place left by the one before.
    wallet.location = wallet.second_location = "nowhere";
    player.main_hand = c.main_hand;
    player.main_hand_used = c.main_used;
    player.off_hand = c.off_hand;
    player.off_hand_used = c.off_used;
    place_paper_wallet_after_load();
    EXPECT_EQ(wallet.location, c.place);
    EXPECT_EQ(wallet.second_location, c.place);
  }
  // Placing the wallet prints nothing in any of the rows.
  EXPECT_EQ(screen(), "");
}

// Begins at full health but with stamina 5 short, and with no salve in hand: the answer is still
// about health, so that is tested before the hands and stamina does not count as a reason to use
// one.
TEST_F(ThingsTest, HealingItemsAndTheirUses) {
  player.health_max = 100;
  player.health = 100;
  player.stamina_max = 50;
  player.stamina = 45;
  use_healing_salve();
  EXPECT_EQ(screen(), "Your health is already at maximum.\n");
  HealingItemRecord& medipack = item(healing_items, "medipack 1b");
  hold(medipack);
  use_medipack();
  EXPECT_EQ(screen(), "You feel no health effect because your health is already at maximum health.\n");
  // Unlike the salve, a medipack used at full health is spent: the record goes to "nowhere" and
  // the hand is freed.
  EXPECT_EQ(medipack.location, "nowhere");
  EXPECT_EQ(player.main_hand_used, 0);

  player.health = 95;
  HealingItemRecord& salve = item(healing_items, "healing salve 1a");
  // The dagger takes the main hand so that the salve sits in the off hand. Using the salve must
  // empty that hand and leave the dagger where it is.
  hold(item(weapons, "dagger 1a"));
  hold(salve);
  EXPECT_EQ(use_healing_salve(), 2);
  EXPECT_EQ(screen(), "You use the healing salve and feel some health and stamina restored....\n");
  // Health goes from 95 to 100 and stamina from 45 to 50, both exactly to their maximum.
  EXPECT_EQ(player.health, 100);
  EXPECT_EQ(player.stamina, 50);
  EXPECT_EQ(player.main_hand, "dagger");
  EXPECT_EQ(player.off_hand_used, 0);
  EXPECT_EQ(waited_ms(), 3000);
  // Health is full again by now and no bandages are held, so the result is 1, nothing used.
  EXPECT_EQ(use_common_bandages(), 1);
}

// The first three calls meet the refusals in turn: no medibot in the room, one that is not
// repaired, and a purse of 79, one short of the price of 80.
TEST_F(ThingsTest, TheMedibotMakesMedipacksWhileFewerThanThreeAreInTheWorld) {
  buy_medipack_from_medibot();
  world.location = "medical bay";
  buy_medipack_from_medibot();
  locations_state.medibot_state = 2;
  player.satoshi = 79;
  buy_medipack_from_medibot();
  EXPECT_EQ(screen(),
            "There is no medical bot here to buy from.\nThe medical bot is not repaired.\n"
            "You do not have enough satoshi.\n");
  // Money for four, but the fourth call finds three medipacks in the world: it makes none and
  // takes nothing, so 320 - 3 * 80 = 80 is left.
  player.satoshi = 80 * 4;
  for (int i = 0; i < 4; ++i) buy_medipack_from_medibot();
  EXPECT_EQ(count(screen(), "out pops a medipack onto a table.\n"), 3);
  EXPECT_EQ(player.satoshi, 80u);
  EXPECT_EQ(count_medipacks(), 3);
  EXPECT_EQ(item(healing_items, "medipack 1c").location, "medical bay");
  EXPECT_EQ(item(healing_items, "medipack 1c").issued, 1);

  hold(item(healing_items, "medipack 1a"));
  player.health_max = 100;
  player.health = 50;
  // Using 1a sends it back to "nowhere" and adds 20 health, 50 to 70. With two left in the world
  // the next purchase goes through and spends the last 80.
  use_medipack();
  buy_medipack_from_medibot();
  EXPECT_EQ(screen(),
            "You use the medipack and feel healthier.\n"
            "You slot in some satoshi to the side of the medibot, it beeps and boops and out pops a "
            "medipack onto a table.\n");
  EXPECT_EQ(player.health, 70);
  EXPECT_EQ(player.satoshi, 0u);
}

// Starts with nothing worn or held, then fills slots in mixed ways. The expected text runs from
// the head through the hand and waist to the finger.
TEST_F(ThingsTest, TheInventoryListsSlotsHandsWaistAndHolders) {
  show_inventory();
  EXPECT_EQ(screen(), "Nothing is equipped.\n");
  player.worn_head = "leather helm";
  player.worn_head_used = 1;
  // The flag alone, without a name for the slot, must not produce a line: the expected text has
  // none for the legs.
  player.worn_legs_used = 1;
  // The two waist slots get names but no used flags, and both are still listed, joined on one
  // line.
  player.worn_waist2 = "holster";
  player.worn_waist3 = "dagger sheath";
  player.worn_finger2 = "plain iron ring";
  player.worn_finger2_used = 1;
  hold(item(weapons, "longsword 1a"));
  WeaponContainerRecord& holster = item(weapon_containers, "holster 1b");
  // The contents lines depend on the holder records too, so these are placed at the waist to match
  // the named slots.
  holster.location = "waist";
  WeaponContainerRecord& sheath = item(weapon_containers, "dagger sheath 1a");
  sheath.location = "waist";
  sheath.load = 6;
  // A weapon belongs to a holder when its location is the holder's id, here "dagger sheath 1a".
  // The holster is given none and is reported as empty.
  item(weapons, "dagger 1c").location = "dagger sheath 1a";
  item(weapons, "mithril dagger 1a").location = "dagger sheath 1a";
  show_inventory();
  EXPECT_EQ(screen(),
            "On your head you are wearing - leather helm\n"
            "In your main hand you have - longsword\n"
            "On your waist you are wearing - holster, dagger sheath\n"
            "  - Your holster is empty.\n"
            "  - Your dagger sheath contains: - dagger - mithril dagger\n"
            "On your second finger you are wearing - plain iron ring\n");
}

}  // namespace
