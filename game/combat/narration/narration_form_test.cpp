// The narration form: the bands, the drawing and keeping of a variant, the printed cell and the dispatch order.
#include <gtest/gtest.h>

#include "combat/fight_state.h"
#include "combat/narration/catalogue.h"
#include "combat/narration/hit_routes.h"
#include "combat/narration/narration_table.h"
#include "magic/casting.h"
#include "tests/harness/game_test.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Checks the narration from the health band up to the choice of handler for a hit. The tests set
// the shared game state directly, namely the player, the creature records, the fight state and the
// casting state, then call one function and compare its result, the kept variant or the screen
// text. A small two-variant table with short texts stands in for the real ones, so an expected
// line shows at once which variant and band were chosen. Dice are queued with rolls() before the
// call that uses them.
class NarrationFormTest : public harness::GameTest {};

// The lower bounds lie at 80, 60, 40 and 20 per cent and belong to the better band: 48 of 60 is
// exactly 80 per cent and gives band 1, while 47 gives band 2. Any health left below 20 per cent
// is band 5, and zero or less is band 6.
TEST_F(NarrationFormTest, BandsAreFractionsOfTheMaximumWithInclusiveLowerBounds) {
  struct Case {
    int h, m, band;
  };
  // Health above the maximum (40 of 8) stays in band 1, and negative health stays in band 6. Small
  // maximums skip bands: 1 of 1 is full health, so the next step down is band 6.
  constexpr Case cases[] = {{10, 10, 1}, {8, 10, 1},  {7, 10, 2},  {6, 10, 2},  {5, 10, 3},  {4, 10, 3},
                            {3, 10, 4},  {2, 10, 4},  {1, 10, 5},  {0, 10, 6},  {8, 8, 1},   {7, 8, 1},
                            {6, 8, 2},   {5, 8, 2},   {4, 8, 3},   {3, 8, 4},   {2, 8, 4},   {1, 8, 5},
                            {0, 8, 6},   {-5, 8, 6},  {40, 8, 1},  {60, 60, 1}, {48, 60, 1}, {47, 60, 2},
                            {36, 60, 2}, {35, 60, 3}, {30, 60, 3}, {24, 60, 3}, {23, 60, 4}, {12, 60, 4},
                            {11, 60, 5}, {1, 60, 5},  {0, 60, 6},  {-1, 60, 6}, {1, 5, 4},   {1, 1, 1}};
  for (const Case& c : cases) EXPECT_EQ(band_of(c.h, c.m), c.band) << c.h << " of " << c.m;
  // Proves that band_of also works in constant expressions.
  static_assert(band_of(30, 60) == 3 && band_of(11, 60) == 5);
}

// The record is read anew at each call, so changing player.health inside the loop is enough to
// move the band.
TEST_F(NarrationFormTest, ThePlayersBandsAreTheSameTest) {
  player.health_max = 100;
  constexpr int cases[][2] = {{80, 1}, {79, 2}, {60, 2}, {40, 3}, {20, 4}, {19, 5}, {1, 5}, {0, 6}, {-7, 6}};
  for (const auto& c : cases) {
    player.health = c[0];
    EXPECT_EQ(current_band(player_record), c[1]) << c[0];
  }
}

// clang-format off
constexpr std::array<Variant, 2> sample_cells{{
    {{{" one light.\n"}, {" one heavier.\n"}, {" one serious.\n"}, {" one grave.\n"}, {" one near.\n"}, {" one dead.\n"}}},
    {{{" two ", inserted_word, " light.\n"}, {" two heavier.\n"}, {" two serious.\n"}, {" two grave.\n"},
      {" two near.\n"}, {" two dead.\n"}}},
}};
// clang-format on
constexpr NarrationTable sample{"sample", Attack::melee, record_of(CreatureFamily::goblin),
                                VariantStore::hit_variant_roll, sample_cells};

// With 3 of 8 left the goblin is in band 4, and a roll of 5 over two variants is kept as 1, the
// second row, hence "two grave".
TEST_F(NarrationFormTest, ARoutineDrawsKeepsBandsAndPrintsItsCell) {
  CreatureRecord& goblin = family_records(CreatureFamily::goblin).current;
  goblin.health = 3;
  goblin.health_max = 8;
  rolls({5});
  narrate(sample);
  EXPECT_EQ(narration.hit_variant_roll, 1);
  // The slot the table does not name has to stay untouched.
  EXPECT_EQ(narration.hit_message_variant, 0);
  // Full health moves the second call to band 1, whose cell holds the inserted word.
  goblin.health = 8;
  rolls({1});
  narrate(sample, "word");
  // The screen gathers the output of both calls in order.
  EXPECT_EQ(screen(), " two grave.\n two word light.\n");
}

// One set of inputs with the route expected under each of the two shot rules.
struct RouteCase {
  int magic;
  std::string_view school, line, hand;
  HitRoute later, early;
};

// A magic_attack of 2 with fire, wind, holy or shadow wins over the weapon; with earth it falls
// through to the weapon, and with 1 the school is ignored.
TEST_F(NarrationFormTest, TheDispatchOrderTakesTheFirstRouteThatHolds) {
  using enum HitRoute;
  // The later rule takes "loose", "snipe" and the short forms "sho", "loo" and "sni". The early
  // rule sends these to melee, as it does "shoot" with a phase cannon, yet accepts "shoot" with a
  // shortbow or heavy blaster.
  constexpr RouteCase cases[] = {
      {2, "fire", "cast ignis", "nothing", fire, fire},
      {2, "wind", "shoot", "longbow", wind, wind},
      {2, "holy", "attack", "longsword", holy, holy},
      {2, "shadow", "shoot", "blaster", shadow, shadow},
      {2, "earth", "attack", "longsword", melee, melee},
      {2, "earth", "shoot", "shortbow", arrow, arrow},
      {1, "fire", "attack", "longsword", melee, melee},
      {1, "shadow", "shoot", "heavy blaster", blaster, blaster},
      {1, "none", "shoot", "phase cannon", blaster, melee},
      {1, "none", "loo", "longbow", arrow, melee},
      {1, "none", "loose", "light crossbow", quarrel, melee},
      {1, "none", "sho", "heavy crossbow", quarrel, melee},
      {1, "none", "sni", "shortbow", arrow, melee},
      {1, "none", "snipe", "blaster", blaster, melee},
      {1, "none", "shoot", "sling", melee, melee},
      {1, "none", "shoot", "nothing", melee, melee},
  };
  // Every case sets all four inputs, so nothing carries over from the case before.
  for (const RouteCase& c : cases) {
    casting.magic_attack = c.magic;
    fight_state.school_of_magic = c.school;
    fight_state.combat_input_line = c.line;
    player.main_hand = c.hand;
    EXPECT_EQ(hit_route(ShotRule::later_families), c.later) << c.line << " " << c.hand;
    EXPECT_EQ(hit_route(ShotRule::early_families), c.early) << c.line << " " << c.hand;
  }
}

// Zero matches neither handler, so a dispatch that runs nothing is noticed.
int ran = 0;
void ran_arrow() { ran = 1; }
void ran_melee() { ran = 2; }

// The opening ends without a space or line break, which is why cells begin with a space or comma.
TEST_F(NarrationFormTest, ALaterFamilyHitPrintsTheOpeningThenItsRoute) {
  family_records(CreatureFamily::cultist).current_name = "initiate";
  fight_state.combat_input_line = "loo";
  player.main_hand = "longbow";
  dispatch_later_family_hit(CreatureFamily::cultist, {.arrow = ran_arrow, .melee = ran_melee});
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(screen(), "You hit the initiate");
  // The handler set names none for quarrels, so the crossbow shot is expected to end in the melee
  // handler.
  player.main_hand = "light crossbow";
  dispatch_later_family_hit(CreatureFamily::cultist, {.arrow = ran_arrow, .melee = ran_melee});
  EXPECT_EQ(ran, 2);
}

}  // namespace
