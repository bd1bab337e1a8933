// The combat moves: parry and dodge, the five attack moves, their timed dots, balance steps and move history.
#include <array>
#include <string>

#include "combat/combat_actions.h"
#include "combat/fight_links.h"
#include "combat/fight_state.h"
#include "combat/move_lines.h"
#include "platform/dice.h"
#include "text/coloured_text.h"
#include "text/prompts.h"
#include "world/fight.h"
#include "world/globals.h"
#include "world/player.h"

namespace {

// Carries out one combat move: it prints the move's text, waits in one-second dots, shifts the
// balance and records the move. Parry and dodge share defensive_move, and the five attacks share
// attack_move, driven by a row of attack_moves. The balance shift depends on
// fight_state.move_1_turn_before, so balance_step has to run before that field is overwritten with
// the current move. The order of this enum is also the index order of move_words and
// balance_steps, and of attack_moves after taking off 2.
enum class Move { dodge, parry, jab, slice, chop, thrust, feint };
// The same strings are stored as move history and compared in balance_step, so other code that
// writes the history must spell them alike to be matched.
constexpr std::array<std::string_view, 7> move_words{"dodge", "parry", "jab", "slice", "chop", "thrust", "feint"};

// A move's balance step: its base, the adjustment by the previous move (in `move_words` order), its extra rule.
struct BalanceStep {
  int base;
  std::array<int, 7> after;
  void (*extra)(int& balance);
};

// One row per Move, in enum order. A chop after a chop costs 3 for the base and 2 more from its
// own slot, 5 in all; a chop after a dodge costs 3 less 2, so 1.
constexpr std::array<BalanceStep, 7> balance_steps{{
    {2,
     {1, 1, 1, 0, -1, -1, 0},
     [](int& b) {
       // Tested on the balance after the base and history have been added: 4 becomes 3 and 24
       // becomes 25, with no change in between.
       if (b <= 4) --b;
       if (b >= 24) ++b;
     }},
    {2,
     {1, 1, 0, 0, -1, -1, 1},
     [](int& b) {
       // Also tested on the updated balance: 5 becomes 6, while 6 stays.
       if (b <= 5) ++b;
     }},
    {-1, {2, 2, 0, 0, -1, -1, 1}, nullptr},
    {-2, {1, 1, -1, -1, -2, -2, 0}, nullptr},
    {-3, {2, 2, -1, 0, -2, -1, 1}, nullptr},
    {-3, {2, 2, 0, -1, -1, -2, 1}, nullptr},
    {1, {1, 2, 0, -1, -1, -1, 1}, nullptr},
}};

// May leave the balance below zero; the callers clamp it later. A previous move that is empty or
// not in move_words, such as "backstab", adds no adjustment.
void balance_step(Move move) {
  const BalanceStep& step = balance_steps[static_cast<std::size_t>(move)];
  int& balance = combat_rolls.balance;
  balance += step.base;
  for (std::size_t i = 0; i < move_words.size(); ++i)
    if (fight_state.move_1_turn_before == move_words[i]) balance += step.after[i];
  if (step.extra) step.extra(balance);
}

void say(MoveLines set) {
  const auto lines = move_lines(set);
  // The set must hold at least one line, because its size is the divisor.
  const int pick = platform::rand() % static_cast<int>(lines.size());
  print(lines[static_cast<std::size_t>(pick)], "\n");
}

// Only prints the notice; world.hidden keeps its value until attack_move changes it at the end of
// the move.
void say_unhidden(MoveLines set) {
  print(dye_grey("You are no longer hidden.\n"));
  say(set);
}

bool hidden() { return world.hidden == 2; }
bool rogue() { return player.class_name == "Rogue"; }
bool line_is(std::string_view word) { return fight_state.combat_input_line == word; }

// The order of the tests decides the text: a hidden Rogue gets the backstab lines even for
// "punch", while for other classes "punch" comes before hiding.
void jab_move_message() {
  if (hidden() && rogue()) say_unhidden(MoveLines::backstab);
  else if (line_is("punch")) say(MoveLines::jab_punch);
  else if (hidden()) say_unhidden(MoveLines::jab_hidden);
  else say(MoveLines::jab);
}

void slice_move_message() {
  if (hidden()) say_unhidden(MoveLines::slice_hidden);
  else if (line_is("kick")) say(MoveLines::slice_kick);
  else say(MoveLines::slice);
}

void chop_move_message() {
  if (hidden() && rogue()) say_unhidden(MoveLines::chop_rogue_hidden);
  else if (hidden()) say_unhidden(MoveLines::chop_hidden);
  else if (line_is("hand chop")) say(MoveLines::chop_hand);
  else say(MoveLines::chop);
}

void thrust_move_message() {
  if (hidden() && rogue()) say_unhidden(MoveLines::thrust_rogue_hidden);
  else if (hidden()) say_unhidden(MoveLines::thrust_hidden);
  else if (line_is("front kick")) say(MoveLines::thrust_front_kick);
  else say(MoveLines::thrust);
}

void feint_move_message() { say(player.main_hand_used == 0 ? MoveLines::feint_unarmed : MoveLines::feint); }

// current_move is set first so that the sword dance check and the recording run with the new move
// in place.
void note_move(std::string_view word) {
  fight_state.current_move = std::string(word);
  fight_links().check_sword_dances();
  fight_links().record_combat_move();
}

void history_line() {
  if (world.gm_mode != 1) return;
  print("3 turns before = ", fight_state.move_3_turns_before, " -- 2 turns before = ", fight_state.move_2_turns_before,
        " -- 1 turn before = ", fight_state.move_1_turn_before, "\n");
}

void defensive_move(Move move, std::string& stance, std::string_view seconds_text) {
  const std::string_view word = move_words[static_cast<std::size_t>(move)];
  if (move == Move::parry) say(player.main_hand_used == 0 ? MoveLines::parry_unarmed : MoveLines::parry_armed);
  else say(MoveLines::dodge);
  stance = "yes";
  print(seconds_text);
  // The index is captured by value, so each dot keeps its own number and the third one ends the
  // line.
  for (int i = 0; i < 3; ++i) timed_pause(1, [i] { print(i == 2 ? ".\n" : "."); });
  player.stamina -= 1;
  balance_step(move);
  note_move(word);
  // The clamp comes after note_move, so the links called there run with the balance as
  // balance_step left it.
  if (combat_rolls.balance < 0) combat_rolls.balance = 0;
  fight_state.move_1_turn_before = std::string(word);
  history_line();
}

// One attack move: the fields of the wielded weapon it reads, its lead-in line and its hiding form.
struct AttackMove {
  Move move;
  // Pointers to members let one routine read the current values of the player's weapon fields for
  // whichever attack the row describes.
  int PlayerRecord::*damage;
  int PlayerRecord::*seconds;
  // The least number of seconds for the move. A lower value is raised in the player record itself,
  // so it stays raised after the move.
  int floor;
  std::string_view seconds_text;
  void (*message)();
  std::string_view ambush_word;
};

// Must keep the enum's order from jab on, because attack_move_row computes the index.
constexpr std::array<AttackMove, 5> attack_moves{{
    {Move::jab, &PlayerRecord::jab_damage, &PlayerRecord::jab_seconds, 2, " second attack.", jab_move_message,
     "ambush jab"},
    {Move::slice, &PlayerRecord::slice_damage, &PlayerRecord::slice_seconds, 2, " second attack", slice_move_message,
     "ambush slice"},
    {Move::chop, &PlayerRecord::chop_damage, &PlayerRecord::chop_seconds, 2, " second attack", chop_move_message,
     "ambush chop"},
    {Move::thrust, &PlayerRecord::thrust_damage, &PlayerRecord::thrust_seconds, 2, " second attack",
     thrust_move_message, "ambush thrust"},
    {Move::feint, &PlayerRecord::feint_damage, &PlayerRecord::feint_seconds, 1, " second attack", feint_move_message,
     "ambush feint"},
}};

void attack_move(const AttackMove& row) {
  const std::string_view word = move_words[static_cast<std::size_t>(row.move)];
  if (row.move == Move::jab && world.gm_mode == 1)
    print(dye_light_yellow_on_purple("dmg at the START of JAB block = "), combat_rolls.damage_dealt, "\n");
  // weapon_damage_roll adds this to the hit later, so the move has to run before the attack is
  // resolved.
  fight_state.move_damage = player.*row.damage;
  if (hidden()) {
    // Kept for backstab_damage_multiplier, which applies the hiding bonus and then clears the
    // flag.
    fight_state.attack_from_hiding = "yes";
    if (row.move == Move::jab) fight_state.backstab_attack = rogue() ? "yes" : "no";
    row.message();
    // Written before balance_step on purpose of order: "backstab" matches no entry of move_words,
    // so this jab gets its base shift without a history adjustment. The thrust text below has the
    // same effect.
    if (row.move == Move::jab && rogue()) fight_state.move_1_turn_before = "backstab";
    if (row.move == Move::thrust) fight_state.move_1_turn_before = "thrust ambush";
  } else {
    row.message();
  }
  print(player.*row.seconds, row.seconds_text);
  if (player.*row.seconds < row.floor) player.*row.seconds = row.floor;
  fight_state.attack_time = player.*row.seconds;
  attack_time_pause();
  balance_step(row.move);
  note_move(word);
  weapon_element_flavour();
  if (combat_rolls.balance < 0) combat_rolls.balance = 0;
  fight_state.move_1_turn_before = std::string(word);
  // Ends hiding by setting hidden to 1 and replaces the plain word in the history. A Rogue's
  // hidden jab is kept as "backstab", other hidden attacks as the row's ambush word, so a hidden
  // chop becomes "ambush chop".
  if (row.move == Move::jab && fight_state.backstab_attack == "yes") {
    world.hidden = 1;
    fight_state.move_1_turn_before = "backstab";
  } else if (row.move == Move::jab ? fight_state.attack_from_hiding == "yes" : hidden()) {
    world.hidden = 1;
    fight_state.move_1_turn_before = std::string(row.ambush_word);
  }
  history_line();
  if (row.move == Move::jab && world.gm_mode == 1)
    print(dye_light_yellow_on_purple("dmg at the END of JAB block = "), combat_rolls.damage_dealt, "\n");
}

// Jab is 2 in the enum and maps to row 0, feint is 6 and maps to row 4. Dodge and parry have no
// row and must not be passed.
const AttackMove& attack_move_row(Move move) { return attack_moves[static_cast<std::size_t>(move) - 2]; }

}  // namespace

void attack_time_pause() {
  // The wait is capped at 14 dots, so an attack_time of 20 pauses 14 times while the field keeps
  // 20. Zero or less gives no dots and no line end.
  const int dots = fight_state.attack_time < 14 ? fight_state.attack_time : 14;
  for (int i = 0; i < dots; ++i) timed_pause(1, [i, dots] { print(i == dots - 1 ? ".\n" : "."); });
}

void weapon_element_flavour() {
  // About half of the calls end here without text; the picks below use 3 because each array holds
  // three lines.
  if (platform::rand() % 2 != 1) return;
  constexpr std::string_view sword[] = {"Electricity ripples along your sword.",
                                        "Blue and purple sparks flicker across your sword.",
                                        "Your sword hums with energy."};
  constexpr std::string_view staff[] = {"Your staff glows with a soft light.", "Your staff pulses with magical energy.",
                                        "Arcane symbols briefly shimmer around your staff."};
  if (player.main_hand == "electrified longsword") print(dye_light_purple(sword[platform::rand() % 3]), "\n");
  const bool mage = player.class_name == "Mage" || player.class_name == "Archmage" || player.class_name == "Sorcerer";
  if (mage && player.main_hand == "mage staff") print(dye_light_purple(staff[platform::rand() % 3]), "\n");
}

void parry_move() { defensive_move(Move::parry, fight_state.parry_stance, "3 seconds parrying"); }
void dodge_move() { defensive_move(Move::dodge, fight_state.dodge_stance, "3 seconds dodging"); }
void jab_move() { attack_move(attack_move_row(Move::jab)); }
void slice_move() { attack_move(attack_move_row(Move::slice)); }
void chop_move() { attack_move(attack_move_row(Move::chop)); }
void thrust_move() { attack_move(attack_move_row(Move::thrust)); }
void feint_move() { attack_move(attack_move_row(Move::feint)); }
