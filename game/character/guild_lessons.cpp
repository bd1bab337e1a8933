// Printing a guild lesson piece by piece and finding the lesson of a rank.
#include "character/guild_lessons.h"

#include "platform/console.h"
#include "text/coloured_text.h"

void print_pieces(std::span<const LessonPiece> pieces) {
  for (const LessonPiece& p : pieces) {
    if (p.colour == "pause") {
      platform::console().wait_key();
    } else if (p.colour.empty()) {
      print(p.text);
    } else {
      print(coloured(p.text, p.colour));
    }
  }
}

const Lesson* lesson_for(std::span<const Lesson> lessons, unsigned rank) {
  for (const Lesson& l : lessons) {
    if (rank >= l.from && rank <= l.to) return &l;
  }
  return nullptr;
}
