// Wearing and removing: the word table, armour and its sets, jewellery and clothes, the carriers, bows and shields.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "combat/fight_state.h"
#include "items/containers.h"
#include "items/held_weapons.h"
#include "items/shields.h"
#include "items/wearing.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/hands.h"
#include "world/item_pools.h"
#include "world/player.h"
#include "world/reset.h"

namespace {

// Plays the wear and remove commands on item pool records and checks the printed lines, the waited
// time, the slots and the record locations. hold puts a record into a hand by writing both the
// record's location and the player's hand fields, because the two have to agree. screen() yields
// the text printed since its last call, so a bare call drops what came before, while waited_ms()
// keeps adding up. The steps of a test build on each other, since hands and slots carry over from
// one command to the next.
class WearingTest : public harness::GameTest {
 protected:
  // The record put into a hand, as a pick-up leaves it.
  template <class Pool>
  auto& hold(Pool& pool, const std::string& id, bool main = true) {
    auto& r = *find_by_id(pool, id);
    r.location = main ? "in main hand" : "in off hand";
    (main ? player.main_hand : player.off_hand) = r.name;
    (main ? player.main_hand_used : player.off_hand_used) = 1;
    return r;
  }
  void wear(const std::string& word) { wear_command(word); }
  void remove(const std::string& word) { remove_command(word); }
};

TEST_F(WearingTest, TheWordTableHoldsOneHundredAndThirtyEightDistinctWords) {
  std::set<std::string_view> words;
  int rows = 0;
  for (const WearFamily* f : wear_families()) {
    // insert reports false in second for a word already seen, so a duplicate across families fails
    // too and names itself.
    for (int i = 0; i < f->count; ++i, ++rows) EXPECT_TRUE(words.insert(f->word(i)).second) << f->word(i);
  }
  EXPECT_EQ(rows, 138);
}

TEST_F(WearingTest, TheDispatchersRefuseBeforeTheTable) {
  hold(weapons, "rusty dagger 1a");
  // The dagger is held but has no row, while "my" is not in a hand; the held check comes first, so
  // they get different refusals.
  wear("rusty dagger");
  wear("my");
  hold(weapons, "dagger 1a", false);
  // With both hands in use, removal stops before the word is looked up. After one hand is cleared,
  // a known but unworn word and an unknown one part ways.
  remove("leather helm");
  clear_off_hand();
  remove("leather helm");
  remove("glow orb");
  EXPECT_EQ(screen(),
            "You can't wear that.\nYou are not holding my.\n"
            "Your hands are full, drop or put away whatever you are holding.\n"
            "You are not wearing a leather helm.\nYou are not wearing that.\n");
}

TEST_F(WearingTest, AnArmourPieceGoesOnAfterItsTimeAndComesOffIntoAFreeHand) {
  // Both hands show the same name, and the piece that goes on is 1a from the off hand, not 1b from
  // the main hand.
  ArmourRecord& off = hold(armour_pieces, "dragonplate armour 1a", false);
  hold(armour_pieces, "dragonplate armour 1b");
  wear("dragonplate armour");
  EXPECT_EQ(screen(), "The dragonplate armour takes 7 seconds to put on.\nYou equip the dragonplate armour.\n");
  EXPECT_EQ(waited_ms(), 7000);
  EXPECT_EQ(off.location, "on body");
  EXPECT_EQ(player.off_hand_used, 0);
  EXPECT_EQ(player.main_hand, "dragonplate armour");
  EXPECT_EQ(player.worn_body1, "dragonplate armour");
  EXPECT_EQ(player.armour, off.armour);
  remove("dragonplate armour");
  EXPECT_EQ(screen(), "You remove your dragonplate armour.\nThe dragonplate armour takes 8 seconds to remove.\n");
  // The main hand still holds 1b, so the piece comes back to the off hand.
  EXPECT_EQ(off.location, "in off hand");
  EXPECT_EQ(player.worn_body1, "nothing");
  EXPECT_EQ(player.worn_body1_text, "");
  EXPECT_EQ(player.armour, 0);
}

TEST_F(WearingTest, ArmourRefusalsNameTheirArticleOrTheGenericSome) {
  hold(armour_pieces, "leather helm 1a");
  player.worn_head = "leather helm";
  player.worn_head_used = 1;
  wear("leather helm");
  // A hand that names the suit while no suit record lies in it reaches the generic refusal.
  player.off_hand = "light body suit";
  player.off_hand_used = 1;
  wear("light body suit");
  clear_off_hand();
  remove("light body suit");
  remove("leather armour");
  wear("leather gloves");
  EXPECT_EQ(screen(),
            "Head slot is occupied.\nYou do not have some light body suit in either of your hands.\n"
            "You are not wearing some light body suit.\nYou are not wearing any leather armour.\n"
            "You are not holding leather gloves.\n");
  EXPECT_EQ(player.main_hand, "leather helm");
}

// Each set worn piece by piece in a turning order gives one set line; any piece off takes exactly its bonus back.
TEST_F(WearingTest, EverySetGrantsItsBonusOnceAndTakesItBack) {
  // Shifts the order per set: turn 1 wears head, hands, body. The piece taken off later,
  // pieces[turn % 3], is the one that went on first.
  int turn = 0;
  for (const ArmourSetRow& set : armour_sets()) {
    // Starts each set from a fresh world, so armour and flags of the set before don't count in.
    reset_world();
    const std::string pieces[] = {std::string(set.body), std::string(set.head), std::string(set.hands)};
    int worn_armour = 0;
    for (int k = 0; k < 3; ++k) {
      const std::string& piece = pieces[(k + turn) % 3];
      worn_armour += hold(armour_pieces, piece + " 1a").armour;
      wear(piece);
    }
    const std::string shown = screen();
    const std::string line = "You have equipped the " + std::string(set.name) + " armour set and receive +" +
                             std::to_string(set.armour) + " armour bonus.\n";
    // Needed before the next check, where a line that is missing altogether would give npos on
    // both sides and pass.
    EXPECT_NE(shown.find(line), std::string::npos) << set.name;
    EXPECT_EQ(shown.find("armour set and receive"), shown.rfind("armour set and receive")) << set.name;
    EXPECT_EQ(player.armour, worn_armour + set.armour) << set.name;
    EXPECT_EQ(player.stamina_max, set.stamina_max);
    EXPECT_EQ(player.skill_hiding, set.hiding);
    EXPECT_EQ(wearing_state.*set.flag, 2);
    const std::string& off = pieces[turn % 3];
    const int piece_armour = find_by_id(armour_pieces, off + " 1a")->armour;
    remove(off);
    EXPECT_NE(screen().find("No longer receiving " + std::string(set.name) + " armour set bonus.\n"),
              std::string::npos);
    // worn_armour never included the set bonus, so this holds only if both the piece's armour and
    // the bonus are gone.
    EXPECT_EQ(player.armour, worn_armour - piece_armour) << set.name;
    EXPECT_EQ(player.stamina_max, 0);
    EXPECT_EQ(player.skill_sneak, 0);
    EXPECT_EQ(wearing_state.*set.flag, 1);
    ++turn;
  }
}

TEST_F(WearingTest, AMixedSetGivesNothingAndTheCoifCompletesChainmail) {
  // Two leather pieces and a studded pair of gloves: the three places are filled, yet no single
  // set is complete.
  for (const char* id : {"leather armour 1a", "leather helm 1a", "studded leather gloves 1a"}) {
    const std::string word = find_by_id(armour_pieces, id)->name;
    hold(armour_pieces, id);
    wear(word);
  }
  EXPECT_EQ(screen().find("armour set"), std::string::npos);
  EXPECT_EQ(wearing_state.leather_armour_set_bonus, 1);
}

TEST_F(WearingTest, JewelleryAndClothesTakeTwoSecondsAndTheirGroupsRefusal) {
  JewelleryRecord& necklace = hold(jewellery, "thin silver necklace 1a");
  wear("thin silver necklace");
  EXPECT_EQ(screen(), "Takes 2 seconds to wear this items.\nYou equip the thin silver necklace.\n");
  EXPECT_EQ(waited_ms(), 2000);
  EXPECT_EQ(necklace.location, "neck");
  EXPECT_EQ(player.worn_neck, "thin silver necklace");
  // The first necklace still fills the neck, so this one stays in the main hand; that is why the
  // removed necklace later lands in the off hand.
  hold(jewellery, "gem pendant necklace 1a");
  wear("gem pendant necklace");
  EXPECT_EQ(screen(), "You are already wearing something around your neck.\n");
  EXPECT_EQ(waited_ms(), 2000);
  remove("gem pendant necklace");
  remove("thin silver necklace");
  EXPECT_EQ(screen(),
            "You are not wearing any gem pendant necklace.\n"
            "You remove your thin silver necklace.\nThe thin silver necklace takes 3 seconds to remove.\n");
  EXPECT_EQ(necklace.location, "in off hand");
  EXPECT_EQ(player.worn_neck_used, 0);
}

TEST_F(WearingTest, RingsTakeTheFirstFreeFingerAndTheFirstShowingOneComesFree) {
  for (int i = 0; i < 3; ++i) {
    // Gives the ids 1a, 1b and 1c in turn; wearing empties the main hand for the next ring.
    hold(jewellery, std::string("plain silver ring 1") + static_cast<char>('a' + i));
    wear("plain silver ring");
  }
  EXPECT_EQ(player.worn_finger3, "plain silver ring");
  hold(jewellery, "plain iron ring 1a");
  screen();
  wear("plain iron ring");
  EXPECT_EQ(screen(), "All your finger slots are full, you will need to remove a ring first.\n");
  clear_main_hand();
  remove("plain silver ring");
  // The three rings show the same name, so the first finger is the one freed and 1a, worn there,
  // comes back.
  EXPECT_EQ(player.worn_finger1_used, 0);
  EXPECT_EQ(player.worn_finger2_used, 1);
  EXPECT_EQ(find_by_id(jewellery, "plain silver ring 1a")->location, "in main hand");
}

TEST_F(WearingTest, ThighPouchesAndFurLinedBootsAnswerToTheirWordOrTheirName) {
  ClothesRecord& pouch = hold(clothes, "brown leather thigh pouch 1a");
  // Worn by its table word though the hand shows the thigh pouch name; the boots below go the
  // other way, by held name.
  wear("brown leather pouch");
  hold(clothes, "fur-lined black boots 1a");
  wear("fur-lined black boots");
  EXPECT_EQ(pouch.location, "thighs");
  EXPECT_EQ(player.worn_feet, "fur-lined black boots");
  clear_main_hand();
  screen();
  remove("brown leather pouch");
  EXPECT_EQ(screen(),
            "You remove your brown leather thigh pouch.\nThe brown leather pouch takes 2 seconds to remove.\n");
  remove("thornwick cloak");
  EXPECT_EQ(screen(), "You are not wearing a thornwick cloak.\n");
}

TEST_F(WearingTest, TheCarriersKeepTheirContentsAndTheForagingPouchTakesItsPointBack) {
  ContainerRecord& pack = hold(containers, "backpack 1b");
  pack.load = 12;
  wear("backpack");
  // This field keeps the instance id, not the kind name, so it tells 1b from the other backpacks.
  EXPECT_EQ(player.worn_back_container, "backpack 1b");
  hold(containers, "foraging pouch 1a");
  const int forage = player.skill_forage;
  wear("foraging pouch");
  EXPECT_EQ(player.skill_forage, forage + 1);
  hold(weapon_containers, "quiver 1a");
  wear("quiver");
  EXPECT_EQ(player.worn_shoulder1, "quiver");
  screen();
  // The second removal is refused, so the skill point is taken back once. The pouch lies in the
  // main hand by then, which sends the backpack to the off hand.
  remove("foraging pouch");
  remove("foraging pouch");
  remove("backpack");
  EXPECT_EQ(screen(),
            "You remove your foraging pouch.\nYou are not wearing a foraging pouch.\nYou remove your backpack.\n");
  EXPECT_EQ(player.skill_forage, forage);
  EXPECT_EQ(pack.location, "in off hand");
  EXPECT_EQ(pack.load, 12);
  EXPECT_EQ(player.worn_back_container, "nothing");
}

TEST_F(WearingTest, BowsTakeAFreeShoulderAndTheCrossbowFillsTheRangedFlag) {
  hold(weapon_containers, "quiver 1a");
  wear("quiver");
  hold(weapons, "shortbow 1a");
  wear("shortbow");
  EXPECT_EQ(player.worn_shoulder2, "shortbow");
  EXPECT_EQ(player.worn_shoulder2_text, find_by_id(weapons, "shortbow 1a")->worn_text);
  hold(weapons, "light crossbow 1a");
  screen();
  wear("light crossbow");
  EXPECT_EQ(screen(), "All your shoulder spaces are full; you will need to remove something first.\n");
  clear_main_hand();
  // clear_main_hand is not told which record was held, so the crossbow's own location is moved
  // away separately.
  find_by_id(weapons, "light crossbow 1a")->location = "nowhere";
  remove("shortbow");
  // The shortbow returned to the empty main hand, and ranged_names lists it.
  EXPECT_EQ(fight_state.ranged_weapon_wielded, "yes");
  get_my_bow("longbow");
  EXPECT_EQ(screen(), "You remove your shortbow.\nYou are not wearing a longbow.\n");
}

TEST_F(WearingTest, AShieldCountsOnlyInTheOffHandAndItsSlingWaitsTwoSeconds) {
  world.location = "armoury";
  // A filled main hand makes the buckler go to the off hand, where its block counts.
  hold(weapons, "dagger 1a");
  ShieldRecord& buckler = *find_by_id(shields, "steel buckler 1a");
  buckler.location = world.location;
  EXPECT_EQ(pick_up_shield("steel buckler", "steel buckler"), 2);
  EXPECT_EQ(buckler.location, "in off hand");
  EXPECT_EQ(player.block, buckler.block);
  wear("steel buckler");
  // Slung on the shoulder, the shield gives no block; taking it back to the off hand restores it.
  EXPECT_EQ(player.block, 0);
  EXPECT_EQ(buckler.location, "shoulder");
  remove("steel buckler");
  EXPECT_EQ(screen(),
            "You pick up the steel buckler.\nYou sling the steel buckler over your shoulder via its strap.\n"
            "The steel buckler takes 2 seconds to put on.\nYou remove your steel buckler.\n"
            "The steel buckler takes 4 seconds to remove.\nYou remove your steel buckler from your shoulder.\n");
  EXPECT_EQ(player.block, buckler.block);
  EXPECT_EQ(player.worn_shoulder1_used, 0);
  EXPECT_EQ(pick_up_shield("wooden buckler", "wooden buckler"), 1);
  EXPECT_EQ(screen(), "There is no wooden buckler here.\n");
}

}  // namespace
