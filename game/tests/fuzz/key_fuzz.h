// The key fuzzer: raw key bytes, as a terminal sends them, typed into the real line editor on a pseudo-terminal.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/fuzz/turn_fuzz.h"

namespace fuzz {

// The keys of one line, Enter last, and the line they must give when that is known (no editing key in them);
// before them, when not empty, the key pressed at a key wait ("Press any key").
struct KeyCase {
  std::string keys;
  std::optional<std::string> line;
  std::string key_wait;
};

// Seed 0 is the fixed cases (the old six-byte form first); any other seed gives the same random cases each time:
// characters of every UTF-8 form, invalid forms, escape sequences of real keys and made-up ones, Alt keys,
// control keys, the strings terminals send (now and then one of up to 70,000 bytes, or a flood of short ones
// at a key wait), pastes and the editing keys.
std::vector<KeyCase> key_cases(unsigned seed);

struct KeyOutcome {
  bool passed = true;
  std::string failure;  // the seed, the keys that failed and what they gave
  long long lines = 0;
};

// A pseudo-terminal with a line editor on it, kept for a whole run: an editor set up on a terminal type with
// a colour reset leaves a copy of its terminal's data behind each time, which a leak check would count.
class KeyTerminal {
 public:
  KeyTerminal();
  ~KeyTerminal();
  KeyTerminal(const KeyTerminal&) = delete;
  KeyTerminal& operator=(const KeyTerminal&) = delete;
  bool ready() const;
  // Types each case of the seed once the editor has the terminal, and checks the line read: it is the known
  // line, or at least valid UTF-8 with no control character and within the cap. Each seed starts with an
  // editor that has forgotten the seeds before it.
  KeyOutcome play(unsigned seed, Heartbeat* heartbeat = nullptr);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace fuzz
