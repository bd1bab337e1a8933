// The command chain as one ordered table: each position's words, owning folder and time cost.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// How a row takes a line.
enum class Form : std::uint8_t {
  words,      // the line equals one of the words (a word may be built from a hand slot or the first name)
  prefix,     // the line starts with the word; the rest is handed to the handler
  container,  // the line starts with the word and holds the phrase; the item text goes to the handler
  step,       // no words: runs for every line that reaches it
};

// The player's text a built word takes its middle from.
enum class Slot : std::uint8_t { none, main_hand, off_hand, first_name };

// A word: literal text, or text + slot text + tail when the slot is set.
struct Word {
  std::string_view text;
  Slot slot = Slot::none;
  std::string_view tail = {};
};

// A word written in a row's own line: a literal, or built_word(text, slot, tail). The letters live in the template
// argument, so the row's word list is constant data with no array of its own to keep beside it.
template <std::size_t N, std::size_t M = 1>
struct WordSpec {
  char text[N]{};
  Slot slot = Slot::none;
  char tail[M]{};
  constexpr WordSpec(const char (&t)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = t[i];
  }
  constexpr WordSpec(const char (&t)[N], Slot s, const char (&u)[M]) : slot(s) {
    for (std::size_t i = 0; i < N; ++i) text[i] = t[i];
    for (std::size_t i = 0; i < M; ++i) tail[i] = u[i];
  }
  constexpr Word word() const { return {{text, N - 1}, slot, {tail, M - 1}}; }
};

template <std::size_t N, std::size_t M>
constexpr WordSpec<N, M> built_word(const char (&text)[N], Slot slot, const char (&tail)[M]) {
  return {text, slot, tail};
}

template <WordSpec... W>
inline constexpr Word command_words[] = {W.word()...};

enum class Unit : std::uint8_t { none, seconds, minutes, hours };
// first: added before the handler runs; after: once it has run; in_handler: the handler adds it on its own branch.
enum class Timing : std::uint8_t { none, first, after, in_handler };

struct Cost {
  int amount = 0;
  Unit unit = Unit::none;
  Timing timing = Timing::none;
};

struct CommandEntry {
  int position;
  std::string_view id;     // stable key that bind_command uses
  std::string_view owner;  // folder whose subsystem binds the row
  Form form;
  std::span<const Word> words;
  std::string_view phrase;  // container rows: " from my backpack" ...
  Cost cost;
};

inline constexpr int command_chain_length = 548;

// All rows, position 1 first.
std::span<const CommandEntry> command_table();
