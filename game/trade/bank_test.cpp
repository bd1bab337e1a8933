// The bank: deposit answers from a table, a withdrawal, each town's own balance, and a rented vault over a day change.
#include <gmock/gmock.h>

#include <string>

#include "tests/harness/game_test.h"
#include "trade/bank.h"
#include "trade/shop_state.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"
#include "world/trade_state.h"
#include "world/value_limits.h"

namespace {

using ::testing::HasSubstr;

// Plays whole bank dialogues with typed answers, then compares the screen text, the purse, the
// balances and the rental days left behind. SetUp puts the player and the clerk in the same Tenate
// room, and some tests then change world.zone or world.location to leave it. Tables cover the
// refused deposits and the moves around money_limit; the other tests follow a withdrawal and a
// rental step by step.
class BankTest : public harness::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    world.location = "town of tenate - bank";
    world.zone = "town of tenate";
    bank_clerk.npc_room = world.location;
    // The rental test counts on the plain price of 300 with this charisma.
    player.charisma = 10;
  }

  // Clears the screen first, so the returned text belongs to this dialogue alone.
  std::string deposit(std::initializer_list<std::string_view> lines) {
    screen();
    type(lines);
    run_until_input_ends([] { bank_deposit(); });
    return screen();
  }
};

TEST_F(BankTest, DepositAnswers) {
  const struct {
    const char* answer;
    const char* reply;
  } cases[] = {
      {"5,000", "That's not a valid number.\n"},
      {"5 ", "That's not a valid number.\n"},
      {"00", "You can't deposit zero satoshi.\n"},
      {"-5", "You don't have enough satoshi (max: 200000000).\n"},
      {"abc", "Please enter a valid number (no commas, no letters).\n"},
      {"99999999999999999999", "Please enter a valid number (no commas, no letters).\n"},
      {"100000001", "The bank currently limits single deposits to 100,000,000 satoshi.\n"},
  };
  for (const auto& c : cases) {
    // 200,000,000 is above the single limit, so 100000001 gets as far as that check instead of
    // failing on the purse.
    player.satoshi = 200'000'000;
    // The reply has to be followed by the question again, which shows that the answer was refused
    // without ending the dialogue; the empty second line then cancels it.
    EXPECT_THAT(deposit({c.answer, ""}), HasSubstr(std::string(c.reply) + "Your current satoshi is")) << c.answer;
    EXPECT_EQ(player.satoshi, 200'000'000u) << c.answer;
  }
  EXPECT_THAT(deposit({""}), HasSubstr("Deposit cancelled.\n"));
  EXPECT_THAT(deposit({"0"}), HasSubstr("Deposit cancelled.\n"));
  player.satoshi = 50;
  // The same answer as in the table, now with 50 in the purse: the purse is checked first and
  // gives the other message.
  EXPECT_THAT(deposit({"100000001", "0"}), HasSubstr("You don't have enough satoshi (max: 50).\n"));
  EXPECT_THAT(deposit({" 5"}), HasSubstr("You deposit 5 satoshi at the bank.\nYour bank balance is now 5 satoshi.\n"));
  EXPECT_EQ(player.satoshi, 45u);
  EXPECT_EQ(bank_accounts.bank_balance_tenate, 5u);
  EXPECT_EQ(bank_accounts.bank_balance_orlan, 0u);
}

TEST_F(BankTest, AWithdrawalAndTheBankOfAnotherTown) {
  bank_accounts.bank_balance_tenate = 30;
  // 31 is one more than the balance and is asked again; 30 empties the account.
  type({"31", "30"});
  run_until_input_ends([] { bank_withdraw(); });
  EXPECT_THAT(screen(), HasSubstr("You don't have enough satoshi in the bank (max: 30).\n"));
  EXPECT_EQ(player.satoshi, 30u);
  world.zone = "town of orlan";
  check_bank_balance();
  EXPECT_EQ(screen(), "Your current Orlan bank balance is 0 satoshi.\n");
  world.zone = "esu trading post";
  player.satoshi = 10;
  // No answer is typed, because bank_open turns the player away before the question. The clerk
  // still counts as present, so the message is about the bank.
  bank_deposit();
  EXPECT_EQ(screen(), "No bank available in this location.\n");
  EXPECT_EQ(player.satoshi, 10u);
}

// Money the other side cannot hold whole stays where it was, with a line that says why; to the limit it moves.
TEST_F(BankTest, AMoveThatWouldPassTheMoneyLimitLeavesBothSidesAsTheyWere) {
  constexpr std::uint64_t limit = money_limit;
  // Each case moves 5. A receiving side at limit - 4 would end one past the limit and is refused;
  // at limit - 5 it lands on the limit and the move goes through.
  const struct {
    const char* what;
    void (*dialogue)();
    std::uint64_t purse, balance;
    std::uint64_t purse_after, balance_after;
    const char* said;
  } cases[] = {
      {"a deposit into a full account", bank_deposit, 1000, limit, 1000, limit,
       "The bank clerk says: your account cannot hold that much more; your money stays with you.\n"},
      {"a deposit one past the limit", bank_deposit, 1000, limit - 4, 1000, limit - 4,
       "your account cannot hold that much more"},
      {"a deposit that fills the account", bank_deposit, 1000, limit - 5, 995, limit,
       "You deposit 5 satoshi at the bank.\n"},
      {"a withdrawal into a full purse", bank_withdraw, limit, 1000, limit, 1000,
       "The bank clerk says: your purse cannot hold that much more; the money stays in the bank.\n"},
      {"a withdrawal one past the limit", bank_withdraw, limit - 4, 1000, limit - 4, 1000,
       "your purse cannot hold that much more"},
      {"a withdrawal that fills the purse", bank_withdraw, limit - 5, 1000, limit, 995,
       "You withdraw 5 satoshi from the bank.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    player.satoshi = c.purse;
    bank_accounts.bank_balance_tenate = c.balance;
    screen();
    type({"5"});
    run_until_input_ends(c.dialogue);
    EXPECT_THAT(screen(), HasSubstr(c.said));
    EXPECT_EQ(player.satoshi, c.purse_after);
    EXPECT_EQ(bank_accounts.bank_balance_tenate, c.balance_after);
  }
}

TEST_F(BankTest, ARentedVaultCountsItsDaysDown) {
  player.satoshi = 1000;
  type({"yes"});
  run_until_input_ends([] { rent_vault(); });
  EXPECT_THAT(screen(), HasSubstr("That will cost 300 satoshi to rent for 7 days."));
  EXPECT_EQ(player.satoshi, 700u);
  EXPECT_EQ(storage_rentals.tenate_vault_rent_days, 7);
  // Each call takes a day off the rental: six of them bring 7 down to 1.
  for (int day = 0; day < 6; ++day) end_workshop_rental();
  world.location = "town of tenate - bank vault";
  rummage_vault();
  EXPECT_THAT(screen(), HasSubstr("Your vault has 1 days left on it.\nYour vault has used 0/200 capacity.\n"));
  end_workshop_rental();
  // The call before this one reaches 0, and this one shows that the count stops there.
  end_workshop_rental();
  EXPECT_EQ(storage_rentals.tenate_vault_rent_days, 0);
  rummage_vault();
  EXPECT_EQ(screen(), "This bank vault rental fee has ran out, you will need to pay for it to use it.\n");
}

}  // namespace
