// The key fuzzer: raw key bytes, as a terminal sends them, typed into the real line editor on a pseudo-terminal.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/fuzz/turn_fuzz.h"

namespace fuzz {

// A terminal window's size in rows and columns; 0 where the terminal gives none.
struct WindowSize {
  unsigned short rows;
  unsigned short columns;
  bool operator==(const WindowSize&) const = default;
};

// The keys of one line, Enter last, and the line they must give when that is known (no editing key in them, or
// only those that move to the line's ends); before them, when not empty, the key pressed at a key wait ("Press
// any key"). They are typed on a window of the given size, which may take another once the first of them are
// read.
struct KeyCase {
  KeyCase() = default;
  KeyCase(std::string typed, std::optional<std::string> read, std::string at_key_wait, WindowSize window = {24, 80},
          std::optional<WindowSize> then = std::nullopt, size_t then_after = 0)
      : keys(std::move(typed)),
        line(std::move(read)),
        key_wait(std::move(at_key_wait)),
        size(window),
        resized(then),
        resize_at(then_after) {}

  std::string keys;
  std::optional<std::string> line;
  std::string key_wait;
  WindowSize size{24, 80};
  std::optional<WindowSize> resized;
  size_t resize_at = 0;  // how many bytes of the keys are read before the window takes the other size
};

// Seed 0 is the fixed cases (the old six-byte form first); any other seed gives the same random cases each time:
// characters of every UTF-8 form, invalid forms, escape sequences of real keys and made-up ones, Alt keys,
// control keys, the strings terminals send (now and then one of up to 70,000 bytes, or a flood of short ones
// at a key wait), pastes and the editing keys; and lines taller than the window, typed or brought back from the
// history, then typed at both ends. Windows of several sizes, small ones among them, and a window resized in
// the middle of a line.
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
