// The fight's command chain: one ordered table of rows, each bound to its handler by the folder that owns it.
#pragma once

#include <span>
#include <string_view>

// How a fight command ends.
enum class FightEnd {
  turn,       // the engaged family's action ran: its round end follows, then a new round
  new_round,  // a new round without a round end
  prompt,     // the prompt again, in the same round
  pass_on,    // not matched: the chain goes on with the next row
};

enum class FightForm { words, prefix };

struct FightRow {
  std::string_view id;
  std::string_view owner;
  FightForm form;
  std::span<const std::string_view> words;
  int seconds;  // added before the handler runs
};

// The handler gets the rest of the line after a prefix (the whole line for words).
using FightAction = FightEnd (*)(std::string_view rest);

std::span<const FightRow> fight_chain();
// Binds a row's handler; false for an unknown id or a second binding.
bool bind_fight_command(std::string_view id, FightAction action);
FightAction fight_handler(std::string_view id);

struct FightBinding {
  FightBinding(std::string_view id, FightAction action) { bind_fight_command(id, action); }
};

// Runs the chain over the normalised fight line; the no-match reply is the caller's.
FightEnd run_fight_chain(std::string_view line);

// True while a family's current-enemy record is engaged, the test of the rows whose ending depends on it.
bool fight_family_engaged();

// For turn-taking rows: the engaged family's action, the weapon re-derived and its round end; pass_on with none.
FightEnd take_turn(void (*action)(), bool re_derive = true);
