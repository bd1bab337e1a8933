// A guild lesson as data: its coloured pieces with key-press pauses, and what the training grants beside the rank.
#pragma once

#include <span>
#include <string_view>

// A piece of text in a colour code ("" the default colour); the code "pause" waits for a key instead.
struct LessonPiece {
  std::string_view colour;
  std::string_view text;
};

inline constexpr LessonPiece lesson_pause{"pause", ""};

struct Lesson {
  unsigned from, to;  // the ranks trained from that hear it
  std::span<const LessonPiece> pieces;
  void (*grant)();
};

void print_pieces(std::span<const LessonPiece> pieces);
// The lesson for training from `rank`, or nullptr.
const Lesson* lesson_for(std::span<const Lesson> lessons, unsigned rank);
// Per guild, its table.
std::span<const Lesson> fighter_lessons();
std::span<const Lesson> mage_lessons();
std::span<const Lesson> rogue_lessons();
std::span<const Lesson> cleric_lessons();
