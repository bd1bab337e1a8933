// The banks of Tenate and Orlan: the clerk's menu, balances, deposits and withdrawals, vault rent and rummaging.
#include <cctype>
#include <limits>
#include <optional>
#include <string>

#include "character/training.h"
#include "items/containers.h"
#include "platform/console.h"
#include "text/coloured_text.h"
#include "trade/bank.h"
#include "trade/prices.h"
#include "trade/shop_state.h"
#include "world/globals.h"
#include "world/people.h"
#include "world/player.h"
#include "world/purse.h"
#include "world/trade_state.h"
#include "world/value_limits.h"

namespace {

// Runs the bank counter and the vaults. Deposits and withdrawals take the same path: bank_open
// checks for the clerk and a bank in this zone, ask_amount repeats its question until it has a
// usable amount or a cancel, and the money then moves between player.satoshi and the balance that
// town_balance picks by zone. bank_open has to come first, since the pointer from town_balance is
// dereferenced without another test. Renting and rummaging go by room instead, through the vaults
// table, and share the days kept in storage_rentals.
constexpr std::uint64_t single_limit = 100'000'000;

bool clerk_here() { return bank_clerk.npc_room == world.location; }

// Points into the shared accounts, so writing through it changes the balance itself; null in a
// zone without a bank.
std::uint64_t* town_balance() {
  if (world.zone == "town of tenate") return &bank_accounts.bank_balance_tenate;
  if (world.zone == "town of orlan") return &bank_accounts.bank_balance_orlan;
  return nullptr;
}

// unreadable means no digits or a number past 64 bits, trailing a number with something behind it:
// "abc" is unreadable, "5,000" is trailing with 5 read.
enum class Reading { number, unreadable, trailing };

// An amount read as the standard unsigned reading does: blanks and a sign in front; a minus wraps around.
Reading read_amount(const std::string& line, std::uint64_t& amount) {
  size_t at = 0;
  while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
  bool negative = false;
  if (at < line.size() && (line[at] == '+' || line[at] == '-')) negative = line[at++] == '-';
  const size_t digits = at;
  std::uint64_t value = 0;
  constexpr std::uint64_t top = std::numeric_limits<std::uint64_t>::max();
  for (; at < line.size() && std::isdigit(static_cast<unsigned char>(line[at])); ++at) {
    const auto digit = static_cast<std::uint64_t>(line[at] - '0');
    // Tests for overflow before multiplying, since unsigned arithmetic would wrap silently. The
    // top is 18446744073709551615: with 1844674407370955161 read so far, a 5 still fits and a 6 is
    // refused.
    if (value > (top - digit) / 10) return Reading::unreadable;
    value = value * 10 + digit;
  }
  if (at == digits) return Reading::unreadable;
  // Minus 5 becomes 18446744073709551611, which ask_amount turns down as too much for a player
  // with 200,000,000. The amount is written for a trailing reading too, so the reading must be
  // checked before it is used.
  amount = negative ? 0 - value : value;
  return at == line.size() ? Reading::number : Reading::trailing;
}

struct AmountTexts {
  std::string_view unreadable, trailing, zero, too_much, limit, cancelled;
};

// clang-format off
constexpr AmountTexts deposit_texts{"Please enter a valid number (no commas, no letters).\n", "That's not a valid number.\n",
                                    "You can't deposit zero satoshi.\n", "You don't have enough satoshi (max: ",
                                    "The bank currently limits single deposits to 100,000,000 satoshi.\n",
                                    "Deposit cancelled.\n"};
constexpr AmountTexts withdraw_texts{"Please enter a valid number.\n",
                                     "Please enter a valid number (digits only, no letters or symbols).\n",
                                     "You can't withdraw zero satoshi.\n",
                                     "You don't have enough satoshi in the bank (max: ",
                                     "The bank limits single withdrawals to 100,000,000 satoshi.\n",
                                     "Withdrawal cancelled.\n"};
// clang-format on

// The amount agreed, or none when the player cancels; every other answer asks again.
std::optional<std::uint64_t> ask_amount(const AmountTexts& texts, void (*ask)(), std::uint64_t most) {
  while (true) {
    ask();
    const std::string line = platform::console().read_line();
    // Just a bare 0 or an empty line cancels; "00", or a 0 after a blank, is read as the number
    // zero and asks again.
    if (line.empty() || line == "0") {
      print(texts.cancelled);
      return std::nullopt;
    }
    std::uint64_t amount = 0;
    const Reading reading = read_amount(line, amount);
    if (reading == Reading::unreadable) {
      print(texts.unreadable);
    } else if (reading == Reading::trailing) {
      print(texts.trailing);
    } else if (amount == 0) {
      print(texts.zero);
    } else if (amount > most) {
      // Tested before the single limit, so a player with 50 who asks for 100,000,001 is told of
      // the 50.
      print(texts.too_much, dye_light_yellow_u64(most), ").\n");
    } else if (amount > single_limit) {
      print(texts.limit);
    } else {
      // Here the amount is from 1 to 100,000,000 and no more than most, which the cast in
      // bank_deposit and the subtraction in bank_withdraw rely on.
      return amount;
    }
  }
}

// The clerk and a bank of this town; false has said why not.
bool bank_open() {
  if (!clerk_here()) {
    print("The bank clerk is not here to assist you.\n");
    return false;
  }
  if (town_balance() == nullptr) {
    print("No bank available in this location.\n");
    return false;
  }
  return true;
}

void say_new_balance(std::uint64_t balance) {
  print(dye_grey("Your bank balance is now "), dye_light_yellow_u64(balance), dye_grey(" satoshi.\n"));
}

struct Vault {
  std::string_view bank_room;
  std::string_view vault_room;
  std::string_view town;
  std::string_view container;
  // Members picked per town, so one offer and one rummage serve both vaults.
  int StorageRentals::*days;
  int ContainerState::*load;
  int ContainerState::*capacity;
};

constexpr Vault vaults[] = {
    {"town of orlan - bank interior", "town of orlan - bank vault", "Orlan", "orlan bank vault",
     &StorageRentals::orlan_vault_rent_days, &ContainerState::orlan_vault_load, &ContainerState::orlan_vault_capacity},
    {"town of tenate - bank", "town of tenate - bank vault", "Tenate", "tenate bank vault",
     &StorageRentals::tenate_vault_rent_days, &ContainerState::tenate_vault_load,
     &ContainerState::tenate_vault_capacity},
};

void offer_vault(const Vault& vault) {
  int& days = storage_rentals.*vault.days;
  print("The bank clerk says: ",
        dye_light_aqua("Welcome to the " + std::string(vault.town) +
                       " bank. You can rent a vault and store your items here for safekeeping.\n"),
        dye_light_aqua("If you want to rent a vault or pay for extra days, you can do so here.\n"),
        dye_light_aqua("Currently you have "), days, dye_light_aqua(" days left on your rental.\n"));
  shop_prices.current_price = rule_price(300, {.floor = 210});
  if (!offer_taken(say_offer("The bank clerk says: ", rent_tail), "The bank clerk")) return;
  pay_current_price();
  print("The bank clerk pulls out a strange metal symbol from a pocket and weaves it at you in a strange pattern;\n",
        dye_light_aqua("That will unlock the bank vault for you for 7 days.\n"),
        dye_grey("You can repeat the payment to add another 7 days on.\n"));
  // days refers into storage_rentals, so this line is what keeps the rental; it adds to the days
  // left, 3 becoming 10.
  days += 7;
  train_trading_on_buy(shop_prices.current_price);
}

}  // namespace

bool bank_clerk_present() { return clerk_here(); }

void bank_clerk_menu() {
  print("The bank clerk greets you: ", dye_light_aqua("Hello friend, you can either;\n"), dye_yellow("deposit\n"),
        dye_yellow("withdraw\n"), dye_yellow("check balance\n"), dye_yellow("rent vault\n"));
}

// Needs no clerk, and prints nothing in a zone without a bank.
void check_bank_balance() {
  if (world.zone == "town of tenate") {
    print("Your current Tenate bank balance is ", dye_light_yellow_u64(bank_accounts.bank_balance_tenate),
          dye_grey(" satoshi.\n"));
  } else if (world.zone == "town of orlan") {
    print("Your current Orlan bank balance is ", dye_light_yellow_u64(bank_accounts.bank_balance_orlan),
          dye_grey(" satoshi.\n"));
  }
}

void bank_deposit() {
  if (!bank_open()) return;
  const auto amount = ask_amount(
      deposit_texts,
      [] {
        print("Your current satoshi is ", dye_light_yellow_u64(player.satoshi), dye_grey(" satoshi.\n"),
              "How much would you like to deposit? (0 to cancel)\n", dye_purple(">"));
      },
      player.satoshi);
  if (!amount) return;
  std::uint64_t& balance = *town_balance();
  // The room in the account is tested before the purse is touched, so a refusal leaves both sides
  // as they were.
  if (!money_fits(balance, *amount)) {
    print("The bank clerk says: your account cannot hold that much more; your money stays with you.\n");
    return;
  }
  take_satoshi(static_cast<std::int64_t>(*amount));
  balance = money_sum(balance, *amount);
  print(dye_grey("You deposit "), dye_light_yellow_u64(*amount), dye_grey(" satoshi at the bank.\n"));
  say_new_balance(balance);
}

void bank_withdraw() {
  if (!bank_open()) return;
  std::uint64_t& balance = *town_balance();
  const auto amount = ask_amount(
      withdraw_texts,
      [] {
        // The balance is looked up again because a lambda passed as a plain function pointer
        // cannot capture the reference above.
        print("Your current bank balance is ", dye_light_yellow_u64(*town_balance()), dye_grey(" satoshi.\n"),
              "How much would you like to **withdraw**? (0 to cancel)\n", dye_purple(">"));
      },
      balance);
  if (!amount) return;
  // credit_satoshi both tests and fills the purse, so the balance goes down only once the money
  // has arrived. The balance cannot wrap below zero, as ask_amount was given it as the most.
  if (!credit_satoshi(*amount)) {
    print("The bank clerk says: your purse cannot hold that much more; the money stays in the bank.\n");
    return;
  }
  balance -= *amount;
  print(dye_grey("You withdraw "), dye_light_yellow_u64(*amount), dye_grey(" satoshi from the bank.\n"));
  say_new_balance(balance);
}

void rent_vault() {
  for (const Vault& vault : vaults)
    if (world.location == vault.bank_room) return offer_vault(vault);
  print("There is no bank clerk here.\n");
}

void rummage_vault() {
  for (const Vault& vault : vaults) {
    if (world.location != vault.vault_room) continue;
    const int days = storage_rentals.*vault.days;
    if (days <= 0) {
      print("This bank vault rental fee has ran out, you will need to pay for it to use it.\n");
      return;
    }
    print("You rummage through your bank vault belongings.\n");
    // The container to list is passed through this shared field, as list_container_contents takes
    // no argument, so it has to be set first.
    containers_state.listed_container = std::string(vault.container);
    list_container_contents();
    print(dye_grey("Your vault has "), dye_grey_int(days), dye_grey(" days left on it.\n"),
          dye_grey("Your vault has used "), dye_grey_int(containers_state.*vault.load), dye_grey("/"),
          dye_grey_int(containers_state.*vault.capacity), dye_grey(" capacity.\n"));
    return;
  }
  print("You are not in a bank vault to rummage through belongings.\n");
}
