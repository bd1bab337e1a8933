// The gate guards: the four posts with their daily passes, talking to and paying the guards, their chatter,
// and the rules of the guarded passages that the movement handlers carry out.
#pragma once

#include <string_view>

void gate_guard_info();
void pay_guards_dispatch();
void guard_chatter();
// Tells the player that the passage needs the guards' daily pass and names "talk to guards".
void guards_fee_notice();

struct GatePassage {
  std::string_view from;
  std::string_view word_a;  // the two movement words of the passage
  std::string_view word_b;
  std::string_view to;
  int closed_from;  // closed hours, inclusive; -1 when never closed
  int closed_to;
  int pass_post;  // the post whose daily pass is needed, -1 for none
  bool hidden_refused;
  bool narrated;  // the route narration comes before the destination
};

enum class GateVerdict { refused, sneak_roll, open };

// The passage for this word from this room, or null.
const GatePassage* find_gate_passage(std::string_view room, std::string_view word);
// Tests the closed hours, the pass and a hidden player, printing the refusal; the mover does the rest.
GateVerdict check_gate_passage(const GatePassage& passage);
