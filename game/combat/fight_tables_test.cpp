// The fight's tables: closing in, the retreat gain, facing and the next target, disengaging, the turn pass and its rolls.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "combat/combat.h"
#include "combat/fight.h"
#include "combat/fight_chain.h"
#include "combat/fight_state.h"
#include "combat/kind_hooks.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

using F = CreatureFamily;

// Fixture for tests that reach creatures by family, kind and instance. Kinds and instances count
// from zero, so instance 2 is the creature the game calls c.
class FightTables : public harness::GameTest {
 protected:
  CreatureRecord& at(F family, int kind, int letter) { return creature_instance(family, kind, letter); }
  // An engagement is held in three places, and all are set here to agree: the creature's own mark,
  // the player's word for the family, and the family's enemy record. The player's distance is left
  // alone, so a test that depends on it sets it itself.
  CreatureRecord& engage(F family, int kind, int letter, int distance) {
    CreatureRecord& r = at(family, kind, letter);
    r.engaged = "yes";
    r.present = 1;
    r.distance = distance;
    r.room = world.location;
    player.engaged_with = std::string(traits(family).word);
    enemy_record(family).engaged = "yes";
    return r;
  }
  void SetUp() override {
    GameTest::SetUp();
    world.location = "whispering clearing";
  }
};

// A set drops repeats, so an order that lists one family twice in place of another comes out at 10
// instead of 11. The monster order must hold every family but the villain's.
TEST_F(FightTables, EveryFamilyOrderHoldsEachFamilyOnce) {
  for (auto order : {pool_order(), targeting_order(), advance_all_order(), attack_transfer_order()}) {
    std::set<F> seen(order.begin(), order.end());
    EXPECT_EQ(seen.size(), 11u);
  }
  std::set<F> monsters(monster_order().begin(), monster_order().end());
  EXPECT_EQ(monsters.size(), 10u);
  EXPECT_FALSE(monsters.contains(F::corvin_slate));
  for (F f : pool_order()) {
    const auto rows = family_kind_rows(f);
    if (rows.empty()) continue;
    const auto names = family_kind_names(f);
    // Rows and names are parallel lists joined by the kind's index. The assertion on their sizes
    // stops the test before the loop could read past the shorter one.
    ASSERT_EQ(rows.size(), names.size()) << traits(f).word;
    for (std::size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(rows[k].kind, names[k]) << traits(f).word;
  }
}

// An advance from 9 or 6 closes straight to 5 without a word; nearer in it gains one step, 3 to 2
// or 2 to 1. At 1 there is nowhere left to go, yet the call still returns 2 and keeps both
// distances at 1.
TEST_F(FightTables, AdvancingFromEachDistance) {
  struct Case {
    int from, to;
    const char* line;
  };
  for (const Case& c : {Case{9, 5, ""}, Case{6, 5, ""}, Case{3, 2, "You are in pole range of the forest rat.\n"},
                        Case{2, 1, "You move forward to melee range of the forest rat.\n"},
                        Case{1, 1, "You move forward to melee range of the forest rat.\n"}}) {
    CreatureRecord& rat = engage(F::rat, 1, 0, c.from);
    // The melee line is held back once this flag is 2. Without the reset, the case that starts at
    // 1 would print nothing after the case before it had reached melee range.
    fight_state.melee_notice_given = 1;
    // Reading the screen also empties it, so this call throws away old text and the later check
    // sees the output of one step.
    screen();
    EXPECT_EQ(advance_step(F::rat), 2);
    EXPECT_EQ(rat.distance, c.to);
    EXPECT_EQ(player.distance, c.to);
    EXPECT_EQ(screen(), c.line) << c.from;
  }
  // The last case left the notice flag set and the rat at distance 1, so the same advance now
  // passes in silence.
  advance_step(F::rat);
  EXPECT_EQ(screen(), "");  // once a round
}

// Player and engaged rat move together, 4 to 6 and 3 to 5. The goblin has a distance of 4 as well,
// but with present at 0 it takes no part and must keep it.
TEST_F(FightTables, ARetreatGainsTwoForEveryoneTakingPart) {
  for (auto [from, to] : {std::pair{4, 6}, std::pair{3, 5}}) {
    CreatureRecord& rat = engage(F::rat, 1, 0, from);
    CreatureRecord& bystander = at(F::goblin, 0, 0);
    bystander.present = 0;
    bystander.distance = 4;
    player.distance = from;
    player_retreat_distance_gain();
    EXPECT_EQ(player.distance, to);
    EXPECT_EQ(rat.distance, to);
    EXPECT_EQ(bystander.distance, 4);
  }
}

// Family order outranks distance: the rat at 3 is faced although a goblin stands at 1. The second
// rat is nearer than the first, but its present value of 0 rules it out.
TEST_F(FightTables, FacingTakesTheNearestTakingPartAndTheNextTargetGoesByFamily) {
  at(F::rat, 2, 0).present = 1;
  at(F::rat, 2, 0).distance = 3;
  at(F::rat, 2, 1).present = 0;
  at(F::rat, 2, 1).distance = 1;
  at(F::goblin, 0, 0).present = 1;
  at(F::goblin, 0, 0).distance = 1;
  corvin_slate_records.pool[0].present = 1;
  player.engaged_with = "no";
  auto_face_next_target();
  EXPECT_EQ(at(F::rat, 2, 0).engaged, "yes");
  EXPECT_EQ(at(F::rat, 2, 1).engaged, "no");
  EXPECT_EQ(player.engaged_with, "rat");
  EXPECT_EQ(screen(), "You turn to face a feral rat.\n");
  // Corvin Slate was present during the first call too and lost to the rat. With rat and goblin
  // gone he is the one left to face. The player's word must go back to "no" first, as it still
  // names the rat.
  at(F::rat, 2, 0).present = 0;
  at(F::goblin, 0, 0).present = 0;
  player.engaged_with = "no";
  auto_face_next_target();
  EXPECT_EQ(player.engaged_with, "corvin");
  EXPECT_EQ(screen(), "You turn to face Corvin Slate.\n");
}

// Only the third instance of a family's third or fourth kind tells the developer; the later families write blanks
// as underscores.
TEST_F(FightTables, AnAutomaticFaceOfAThirdInstanceHasItsDeveloperLine) {
  struct Case {
    F family;
    int kind, instance;
    std::string_view line;
  };
  // Three cases expect the developer line and three do not: a second instance, a third instance of
  // a first kind, and a first instance of a fourth kind.
  constexpr Case cases[] = {
      {F::rat, 2, 2, "You turn to face a feral rat.\nferal rat c engaged = yes\n"},
      {F::rat, 2, 1, "You turn to face a feral rat.\n"},
      {F::manimal, 2, 2, "You turn to face a drop bear.\ndrop_bear c engaged = yes\n"},
      {F::troll, 3, 2, "You turn to face a mountain troll.\nmountain troll c engaged = yes\n"},
      {F::ork, 0, 2, "You turn to face a space ork.\n"},
      {F::rat, 3, 0, "You turn to face a boss rat.\n"},
  };
  world.gm_mode = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line));
    at(c.family, c.kind, c.instance).present = 1;
    at(c.family, c.kind, c.instance).distance = 1;
    player.engaged_with = "no";
    auto_face_kind(c.family, c.kind);
    const std::string shown = screen();
    // Developer mode prints more text ahead of the facing line. Only the tail is compared,
    // starting at the end of the "engaged globally" line, which also proves that nothing follows
    // the expected text.
    EXPECT_TRUE(shown.ends_with("engaged globally.\n" + std::string(c.line))) << shown;
    // The table returns to the same rat kind with another instance. A creature left present at
    // distance 1 would still be a candidate there and could be faced instead.
    at(c.family, c.kind, c.instance).present = 0;
    at(c.family, c.kind, c.instance).distance = 9;
  }
}

// Disengaging reaches creatures that never fought: the ork goes from 3 health to 25 and the troll
// loses its 4 effect turns, though neither was engaged. Distances survive the plain call, so the
// rat stays at 2; the resetting call puts rat and player at 6.
TEST_F(FightTables, DisengagingRestoresTheFamiliesAndClearsEveryMark) {
  CreatureRecord& rat = engage(F::rat, 1, 0, 2);
  rat.health = 1;
  at(F::ork, 0, 0).health = 3;
  at(F::troll, 2, 0).effect_turns = 4;
  disengage_all_creatures();
  EXPECT_EQ(rat.engaged, "no");
  EXPECT_EQ(rat.health, 9);
  EXPECT_EQ(rat.distance, 2);
  EXPECT_EQ(at(F::ork, 0, 0).health, 25);
  EXPECT_EQ(at(F::troll, 2, 0).effect_turns, 0);
  EXPECT_EQ(at(F::troll, 2, 0).spell_charges, 3);
  EXPECT_EQ(player.engaged_with, "no");
  disengage_all_and_reset();
  EXPECT_EQ(rat.distance, 6);
  EXPECT_EQ(player.distance, 6);
}

// The rat is the fifth of its kind and the goblin the first of its own, yet the rat acts first, so
// the family comes before the instance in the order of turns.
TEST_F(FightTables, TheTurnPassGoesInInstanceOrderInTheExactRoom) {
  CreatureRecord& goblin = at(F::goblin, 0, 0);
  CreatureRecord& rat = at(F::rat, 0, 4);
  CreatureRecord& elsewhere = at(F::rat, 0, 0);
  for (CreatureRecord* r : {&goblin, &rat}) {
    r->room = world.location;
    r->readiness = 10;
    r->distance = 6;
    r->present = 1;
  }
  // The room is compared letter for letter. A capital W is enough to keep this rat out of the
  // pass, even with a readiness of 20, and its turn state stays at 1.
  elsewhere.room = "Whispering clearing";
  elsewhere.readiness = 20;
  enemy_turn_pass();
  const std::string shown = screen();
  EXPECT_LT(shown.find("The space rat has focused"), shown.find("The space goblin has focused"));
  EXPECT_EQ(rat.distance, 5);
  EXPECT_EQ(elsewhere.turn_state, 1);
}

TEST_F(FightTables, AnArchersHitAtRangeAndTheExtraThatLeaks) {
  player.health = 50;
  player.armour = 2;
  CreatureRecord& archer = engage(F::goblin, 2, 0, 3);
  archer.readiness = 10;
  archer.damage = 5;
  // The call below is given a family and no creature, so the archer has to be put in the shared
  // current creature and current name beforehand.
  current_creature = &archer;
  current_name(F::goblin) = archer.name;
  // Attack roll 7, evasion roll 0; the extra roll 1, the archer's roll 1 (+1 = 2).
  rolls({7, 0, 1, 1});
  archer.turn_state = 1;
  ranged_act(F::goblin);
  const std::string shown = screen();
  EXPECT_NE(shown.find("It is the goblin archer turn.\nWith a scream it looses an arrow directly at you!"),
            std::string::npos);
  // The loss of 6 fits the archer's damage of 5 plus 1 and 2 from the last two rolls, less the
  // armour of 2.
  EXPECT_EQ(player.health, 50 - 6);
  // The extra is a shared value that outlives the blow: it still holds 2 after the damage has been
  // taken off the player's health.
  EXPECT_EQ(fight_state.monster_extra_damage, 2);
  EXPECT_EQ(archer.turn_state, 3);
}

TEST_F(FightTables, EqualRollsHitAndThePistolLowersTheExtra) {
  player.health = 50;
  CreatureRecord& corvin = corvin_slate_records.pool[0];
  corvin.room = world.location;
  corvin.distance = 4;
  corvin.readiness = 10;
  corvin.attack = 0;
  fight_state.monster_extra_damage = 0;
  combat_rolls.balance = 20;
  // The drain roll, attack roll 3, evasion roll 3 (equal: a hit), the extra roll 0.
  rolls({0, 3, 3, 0});
  corvin_slate_1a_turn();
  EXPECT_NE(screen().find("Corvin Slate hit you "), std::string::npos);
  // The extra started at 0 and its roll was 0, so the whole -2 is the pistol's doing. The value
  // goes below zero and is not held at 0.
  EXPECT_EQ(fight_state.monster_extra_damage, -2);
}

// Progress goes 11 + 14 + 2 = 27. One carry takes 12 of it and gives one point of readiness,
// leaving 15. That is still more than 12, but a single tick does not carry twice.
TEST_F(FightTables, ReadinessCarriesTwelvePointsAtATime) {
  CreatureRecord& boss = at(F::rat, 3, 0);
  boss.room = world.location;
  boss.readiness_progress = 11;
  player.engaged_with = "rat";
  rolls({2, 1});  // the boss rat's gain 12 + 2, the fight's extra 1 + 1
  readiness_tick_family(F::rat);
  EXPECT_EQ(boss.readiness, 1);
  EXPECT_EQ(boss.readiness_progress, 15);
}

// Within the rats the kind is searched before the instance, so the fifth rat of kind 0 beats the
// second rat of kind 1. Each family may start a fight of its own in the same check; the orks come
// after the rats, so the player ends up facing the ork.
TEST_F(FightTables, AggressionTakesTheFirstReadyOfEachFamily) {
  for (CreatureRecord* r : {&at(F::rat, 1, 1), &at(F::rat, 1, 3), &at(F::rat, 0, 4), &at(F::ork, 1, 0)}) {
    r->room = world.location;
    r->readiness = 10;
  }
  at(F::rat, 2, 0).room = world.location;
  at(F::rat, 2, 0).readiness = 9;
  aggression_check_all();
  EXPECT_EQ(at(F::rat, 0, 4).engaged, "yes");
  EXPECT_EQ(at(F::rat, 1, 1).engaged, "no");
  EXPECT_EQ(at(F::rat, 2, 0).engaged, "no");
  EXPECT_EQ(player.engaged_with, "ork");
  EXPECT_EQ(screen(),
            "You turn to face the space rat as it initiated combat.\n"
            "You turn to face the ork thug as it initiated combat.\n");
}

TEST_F(FightTables, AReinforcementIsNamedByItsShownName) {
  at(F::troll, 0, 0).present = 1;
  fight_state.notice_gate = 1;
  rolls({0, 0, 0, 0, 1});  // the gate roll, the rats', goblins' and orks' tiers lost, the trolls' 1 in 3
  notice_hidden_creatures();
  EXPECT_EQ(screen().find("Out of the corner of your eye you notice a BTC troll.\n"), 0u);
  EXPECT_EQ(spawn_state.spawn_roll_trolls, 1);
}

struct ReinforcementCase {
  std::string_view kind;
  int earlier_families;   // each loses its first tier roll
  std::vector<int> wins;  // N + 1 for each 1-in-N tier up to the kind's own
  std::string_view line;
};

TEST_F(FightTables, EachFamilyNoticesAKindAfterWinningEveryTierUpToIt) {
  const std::vector<ReinforcementCase> cases{
      {"ork assassin", 2, {5, 4, 4, 4}, "Out of the corner of your eye you notice an ork assassin.\n"},
      {"skeleton", 4, {5}, "Out of the corner of your eye you notice a skeleton.\n"},
      {"vampire spawn", 4, {5, 4}, "Out of the corner of your eye you notice a vampire.\n"},
      {"indoctrinated", 5, {4}, "Out of the corner of your eye you notice an indoctrinated cultist.\n"},
      {"mountain giant", 6, {4, 4, 4, 4}, "Out of the corner of your eye you notice a mountain giant.\n"},
      {"abyss sorcerer", 7, {4, 4, 4, 4}, "Out of the corner of your eye you notice an abyss sorcerer.\n"},
      {"ogre mage", 8, {5, 4, 3, 4}, "Out of the corner of your eye you notice an ogre mage.\n"},
      {"wild tiger", 9, {5, 4}, "Out of the corner of your eye you notice a wild tiger.\n"},
      {"huge spider", 9, {5, 4, 3, 3, 4}, "Out of the corner of your eye you notice a huge spider.\n"},
  };
  for (const ReinforcementCase& c : cases) {
    SCOPED_TRACE(c.kind);
    CreatureFamily family{};
    int kind = 0;
    // The lookup fills in family and kind through its arguments. If the name is unknown the test
    // ends here, before either is used as an index.
    ASSERT_TRUE(find_kind(c.kind, family, kind));
    at(family, kind, 0).present = 1;
    // Noticing something leaves the gate at 0, so it has to be opened again for every case.
    fight_state.notice_gate = 1;
    // Rolls join the end of the queue, so the order of these calls is the order of the draws: the
    // gate, one lost tier for each earlier family, then the wins. For the ork assassin that makes
    // 0, 0, 0, 5, 4, 4, 4.
    rolls({0});
    for (int i = 0; i < c.earlier_families; ++i) rolls({0});
    for (int roll : c.wins) rolls({roll});
    notice_hidden_creatures();
    EXPECT_EQ(screen().find(c.line), 0u);
    // The tiger and the spider share a family, and a family's first present kind is the one
    // noticed. A tiger left present would take the spider's place.
    at(family, kind, 0).present = 0;
  }
}

TEST_F(FightTables, OnlyTheFirstPresentKindOfAFamilyIsNoticedAndSomeKindsNever) {
  for (std::string_view name :
       {"boss rat", "space ork", "ork assassin", "ork warlock", "leader", "demon noble", "ogre king"}) {
    CreatureFamily family{};
    int kind = 0;
    ASSERT_TRUE(find_kind(name, family, kind));
    at(family, kind, 0).present = 1;
  }
  fight_state.notice_gate = 1;
  // A queue full of ones keeps the tiers from being lost to bad rolls, so a kind that stays
  // unnoticed does so by rule and not by chance.
  for (int i = 0; i < 80; ++i) rolls({1});
  notice_hidden_creatures();
  const std::string shown = screen();
  EXPECT_EQ(shown.find("Out of the corner of your eye you notice a space ork.\n"), 0u);
  // The search starts one character in, past the line already found at 0, so it would catch a
  // second notice.
  EXPECT_EQ(shown.find("Out of the corner", 1), std::string::npos);
  EXPECT_EQ(fight_state.notice_gate, 0);
}

// Both robbers are ready, and the later instance is the one that engages. This is the reverse of
// the aggression check, which stops at the first ready creature of a family.
TEST_F(FightTables, TheLastReadyRobberAmbushesAndTheBridgeScoutWaits) {
  for (CreatureRecord* r : {&at(F::humanoid, 0, 0), &at(F::humanoid, 0, 4)}) {
    r->room = world.location;
    r->readiness = 10;
  }
  EXPECT_EQ(creature_ambush_check(""), 2);
  EXPECT_EQ(at(F::humanoid, 0, 4).engaged, "yes");
  EXPECT_EQ(at(F::humanoid, 0, 0).engaged, "no");
}

// Standing at the approach is not enough: "look" returns 1 and the same room with "go bridge"
// returns 2. The test sets only the scout's room, yet readiness must read 10 once the ambush has
// begun.
TEST_F(FightTables, GoBridgeAtTheApproachMeetsTheScout) {
  world.location = "bridge approach";
  at(F::ork, 2, 0).room = world.location;
  EXPECT_EQ(creature_ambush_check("look"), 1);
  EXPECT_EQ(creature_ambush_check("go bridge"), 2);
  EXPECT_EQ(at(F::ork, 2, 0).readiness, 10);
  EXPECT_EQ(player.engaged_with, "ork");
}

}  // namespace
