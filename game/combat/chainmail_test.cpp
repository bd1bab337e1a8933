// The chainmail enchantment: which armour must be worn and what each kind does per fight round.
#include <gtest/gtest.h>

#include "combat/combat_actions.h"
#include "tests/harness/game_test.h"
#include "world/fight.h"
#include "world/item_pools.h"
#include "world/player.h"

namespace {

class Chainmail : public harness::GameTest {
 protected:
  // The result is dereferenced unchecked, so the id must be one that the armour pool holds.
  ArmourRecord& mail(std::string_view id) { return *find_by_id(armour_pieces, id); }
  // Writes to the first armour whichever piece a test wears, because that is the record
  // chainmail_regeneration reads.
  void enchant(int kind, int amount) {
    mail("chainmail armour 1a").enchantments[0] = kind;
    mail("chainmail armour 1a").enchantments[3] = amount;
  }
  // The regeneration enchantment, this armour worn and the player at health of ten.
  void regenerating_while_wearing(std::string_view id, int health) {
    enchant(17, 2);
    mail(id).location = "on body";
    player.health_max = 10;
    player.health = health;
  }
};

TEST_F(Chainmail, RegenerationHealsUpToTheMaximumAndSaysSo) {
  // One point is missing and the amount is 2, so the cap at the maximum decides the result.
  regenerating_while_wearing("chainmail armour 1a", 9);
  chainmail_worn_check();
  EXPECT_EQ(player.health, 10);
  EXPECT_EQ(screen(), "Your chainmail armour regenerates your health by 2 points.\n");
  // At full health the second call must neither heal nor print.
  chainmail_worn_check();
  EXPECT_EQ(player.health, 10);
  EXPECT_EQ(screen(), "");
}

TEST_F(Chainmail, OnlyTheFirstArmourCarriesTheEnchantment) {
  // The worn check finds 1b and runs the regeneration, which then stops because 1a, the enchanted
  // piece, is not on the body.
  regenerating_while_wearing("chainmail armour 1b", 5);
  chainmail_worn_check();
  EXPECT_EQ(player.health, 5);
  EXPECT_EQ(screen(), "");
}

TEST_F(Chainmail, ANewGamesArmourChangesNothing) {
  // No enchantment is set here, so the values the record starts with have to select no effect.
  mail("chainmail armour 1a").location = "on body";
  player.health_max = 10;
  player.health = 5;
  const int balance = combat_rolls.balance;
  chainmail_worn_check();
  EXPECT_EQ(player.health, 5);
  EXPECT_EQ(player.health_max, 10);
  EXPECT_EQ(combat_rolls.balance, balance);
}

TEST_F(Chainmail, MaximaGrowEveryRoundAndTheBalanceBonusRuns) {
  struct Case {
    int kind;
    // A pointer to member lets one loop check the three maxima, each against its own enchantment
    // kind.
    int PlayerRecord::*field;
  };
  for (const Case c :
       {Case{14, &PlayerRecord::health_max}, Case{15, &PlayerRecord::stamina_max}, Case{16, &PlayerRecord::mana_max}}) {
    enchant(c.kind, 1);
    mail("chainmail armour 1a").location = "on body";
    const int before = player.*c.field;
    chainmail_worn_check();
    chainmail_worn_check();
    // Each of the two calls adds 10 x 1, and the gain of the first stays in place.
    EXPECT_EQ(player.*c.field, before + 20) << c.kind;
  }
  // The armour is still on the body from the loop, so only the enchantment has to change.
  enchant(2, 3);
  const int balance = combat_rolls.balance;
  chainmail_worn_check();
  chainmail_worn_check();
  EXPECT_EQ(player.chainmail_balance_bonus, 6);
  // The bonus runs 3 and then 6, and the whole of it is added each round, 9 in all.
  EXPECT_EQ(combat_rolls.balance, balance + 3 + 6);
}

}  // namespace
