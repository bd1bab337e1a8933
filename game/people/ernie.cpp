// Old Ernie in the Thornwick inn: his talk, his dice game with the loaded second die, and the bets.
#include <algorithm>
#include <cstdint>
#include <string>

#include "commands/command_registry.h"
#include "people/people.h"
#include "people/speech.h"
#include "platform/console.h"
#include "platform/dice.h"
#include "platform/state.h"
#include "text/coloured_text.h"
#include "world/calendar.h"
#include "world/globals.h"
#include "world/player.h"
#include "world/purse.h"

// Runs the talk with Ernie and a dice game for coins. talk_ernie passes "dice" to ernie_dice_game,
// which loops over betting and rolling and hands back the last word said, so the talk can go on
// with it. The steps share dice_state: ernie_dice_bet sets bet and stake, play_round tests the
// stake against the purse, and settle moves the coins and keeps the tally. The stake stays from
// round to round, so it is tested again before each roll.
BRV_STATE(DiceState, dice_state)

namespace {

constexpr int ernie_out_of_coins = 1000;

void wait() { platform::console().wait_key(); }
void add_seconds(int s) { calendar.clock_seconds += s; }
// For a non-negative rand() the remainder 0 to 5 is shifted to a face from 1 to 6.
int die() { return platform::rand() % 6 + 1; }
// Never a 1, and a 6 twice as often as any other face.
int loaded_die() { return std::min(platform::rand() % 6 + 2, 6); }

void show_die(int face) { print("   ", dye_black_on_white_int(face), "\n"); }

// The bet prompt: a number 0 to 20 replaces the bet, anything else keeps it; more than the money is asked again.
void ernie_dice_bet() {
  while (true) {
    print(dye_purple(">"));
    const std::string answer = platform::console().read_line();
    // The answer is compared as text with "0" to "20", so "07", "21" or an empty line matches
    // nothing and leaves the old bet standing.
    for (unsigned n = 0; n <= 20; ++n)
      if (answer == std::to_string(n)) dice_state.dice_bet = n;
    // A kept bet is tested too: with 20 kept and 12 satoshi in hand the prompt returns until 12 or
    // less is typed, and 0 passes even with an empty purse.
    if (dice_state.dice_bet <= player.satoshi) break;
    print("You do not have that much money.\n");
  }
  print("Ernie nods at you and matches your ", dice_state.dice_bet, " coins in the middle of the table.\n");
  if (world.gm_mode == 1) print(dye_purple("ernie met bet\n"));
  // The stake follows the bet only after the money test has passed. Rolling and settling read the
  // stake, not the bet.
  dice_state.dice_stake = static_cast<int>(dice_state.dice_bet);
}

void offer_bet() {
  // ernie_winnings counts from the player's side: settle adds the stake when the player wins and
  // takes it off when he loses. A tally of exactly 1000 still allows a bet, 1001 does not.
  if (dice_state.ernie_winnings > ernie_out_of_coins) {
    print(dye_light_aqua("Old Ernie frowns sadly"),
          ": I'm outta coins to bet traveller, we can just roll for fun if you want.\n");
    return;
  }
  print(dye_light_aqua("Old Ernie winks at you"),
        ": how much would you like to bet? I can do a max of 20 coins per bet.\n",
        dye_grey("Type in the number of coins you want to bet, e.g. 10\n"));
  ernie_dice_bet();
}

// A negative stake counts as 0 here; cast directly, -1 would become the largest 64-bit number.
std::uint64_t stake_won() { return static_cast<std::uint64_t>(std::max(dice_state.dice_stake, 0)); }

void no_room_for_a_win() {
  print(dye_light_aqua("Ernie eyes your bulging purse"), ": No room in there for my coins, laddie. Bet less.\n");
}

// Coins change hands only here, not when the bet is laid. Equal totals, say 9 against 9, reach the
// last branch, where neither purse nor tally changes.
void settle(int player_total, int ernie_total) {
  const int stake = dice_state.dice_stake;
  // The round was offered only while the purse could take a win; a win is paid before it is told.
  if (player_total > ernie_total && !credit_satoshi(stake_won())) {
    no_room_for_a_win();
  } else if (player_total > ernie_total) {
    print(dye_light_aqua("Ernie grunts at you"), ": Congratz laddie, you won, take the monies!\n",
          dye_grey("Ernie shoves the small pile of satoshi at you. You won "), stake, dye_grey(" satoshi.\n"));
    dice_state.ernie_winnings += stake;
  } else if (ernie_total > player_total) {
    print(dye_light_aqua("Ernie cackles at you"), ": Hard luck lad, you lost.\n",
          dye_grey("Ernie scoops up the pile of satoshi and puts them in a pouch by his side. You lost "), stake,
          dye_grey(" satoshi.\n"));
    // With a stake of 10 and 25 satoshi the purse drops to 15 and the tally falls by 10.
    player.satoshi -= static_cast<std::uint64_t>(stake);
    dice_state.ernie_winnings -= stake;
  } else {
    print(dye_light_aqua("Ernie shrugs at you"), ": A draw! Rare, but it happens.\n",
          dye_grey("Ernie splits the coins on the table and pushes yours back towards you. You drew.\n"));
  }
  wait();
}

// One round; false when the kept stake is more than the player has, so that a loss cannot wrap the money, or more
// than the purse could take from a win, so that a win is never rolled that could not be paid.
bool play_round() {
  // A stake of 0 passes even with no money, which gives a roll for nothing.
  if (static_cast<std::uint64_t>(dice_state.dice_stake) > player.satoshi) {
    print("You do not have that much money.\n");
    return false;
  }
  if (!purse_holds(stake_won())) {
    no_room_for_a_win();
    return false;
  }
  // The clock moves 6 seconds for each of the four dice and 12 after settling, 36 in a full round.
  // The refusals above return first and cost no time.
  add_seconds(6);
  const int first = die();
  print("You pick the dice up from the table and roll them, the first dice lands on .. \n");
  wait();
  show_die(first);
  add_seconds(6);
  const int second = die();
  print("The second dice lands on .. \n");
  wait();
  show_die(second);
  print("You rolled a total of ", dye_black_on_white_int(first + second), "\n");
  wait();
  print("Old Ernie sweeps up the dice into his hands, he shakes them, and then he rolls them!\n",
        "His first dice lands on ..\n");
  wait();
  add_seconds(6);
  const int his_first = die();
  show_die(his_first);
  print("And his second dice lands on ..\n");
  add_seconds(6);
  // Only his second die is loaded. Its six equally likely results are 2, 3, 4, 5, 6, 6, averaging
  // about 4.3 against 3.5 for a fair die, so his lowest total is 3 and the player's is 2.
  const int his_second = loaded_die();
  wait();
  show_die(his_second);
  print("Ernie rolled a total of ", dye_black_on_white_int(his_first + his_second), "\n");
  wait();
  settle(first + second, his_first + his_second);
  add_seconds(12);
  // True means that a round was played, whoever won it.
  return true;
}

// The answer overwrites the caller's word, and anything but an exact "yes" ends the game.
bool another_game(std::string& said) {
  print(dye_light_aqua("Ernie smiles at you"), ": Would you like another game?\n", dye_grey("You can answer "),
        dye_yellow("yes"), dye_grey(" or "), dye_yellow("no"), dye_grey(".\n"));
  said = player_said();
  return said == "yes";
}

}  // namespace

std::string ernie_dice_game(std::string said) {
  print(dye_light_aqua("Ernie beams at you"), ": We can play for nothing, or you can bet some coins.\n");
  while (true) {
    print(dye_grey("You can say "), dye_yellow("bet"), dye_grey(" or "), dye_yellow("roll dice"), dye_grey(" or "),
          dye_yellow("quit"), dye_grey(".\n"),
          dye_grey("Place a bet then roll dice, or just roll dice. \nIf you roll without changing the bet, the bet "
                   "will be the same as last time.\n"),
          dye_purple(">"));
    const std::string answer = platform::console().read_line();
    // Hands back "dice" if no round was finished, or "yes" after a round that was followed by
    // another game.
    if (answer == "quit") return said;
    if (answer == "bet") offer_bet();
    // The order of the tests matters: a refused round skips the question about another game and
    // shows the choices again, so the player can lower the bet. An unknown answer also just
    // repeats the choices.
    if (answer == "roll dice" && play_round() && !another_game(said)) return said;
  }
}

void talk_ernie() {
  print("Ernie greets you with a wave and beckons you over.\n",
        dye_light_aqua("Old Ernie smiles a gap tooth smile at you"),
        ": 'Ello travallah! Fancy a roll of the dice against me?\n", "Or did you need a chest or two picked?\n",
        dye_grey("You can reply "), dye_yellow("dice"), dye_grey(" or "), dye_yellow("pick chest"), dye_grey(" or "),
        dye_yellow("back"), dye_grey(".\n"));
  std::string said = player_said();
  if (said == "dice") said = ernie_dice_game(said);
  // Tested apart from "dice", because the game may have replaced the word: a player who answers
  // "pick chest" when offered another game is served here, while "no" ends in the scoff below.
  if (said == "pick chest") {
    print("Sure I can do for that laddie, it'll cost you a satoshi or few mind, depending on how tricky the lock is.\n",
          dye_grey("Have the chest you want unlocked in one of your hands and say "), dye_yellow("pick my chest"),
          ".\n");
  } else if (said == "join rogue guild" || said == "join rogues guild") {
    print(dye_light_aqua("Old Ernie's eyes widen at you"),
          ": The rogues guild eh? A shadowy bunch, but if you're looking to join them, I can show you the way.\n",
          dye_grey("Exit this dialogue and type "), dye_yellow("join rogues guild"),
          dye_grey(" to join the rogues guild.\n"));
  } else {
    print(dye_light_aqua("Old Ernie scoffs at you"), ": maybe another time then.\n");
  }
}

namespace {

bool in_the_inn() { return world.location == "thornwick inn"; }

RowResult ernie_row(const ChainMatch&) {
  talk_ernie();
  return RowResult::done;
}

// The room test is handed over with the binding, so ernie_row itself does not look at the
// location.
const CommandBinding bind_ernie("talk_to_ernie", ernie_row, in_the_inn);

}  // namespace
