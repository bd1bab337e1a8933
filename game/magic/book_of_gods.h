// The Book of the Gods in the Thornwick chapel: its chapters and the reading of it.
#pragma once

#include <array>
#include <string_view>

#include "world/words_of_power.h"

struct BookChapter {
  std::string_view title;
  std::string_view text;
  std::string_view hidden_power;  // grey, before the word taught; empty for a chapter that teaches none
  int MagicWordsState::*teaches;
  std::string_view word;
};

const std::array<BookChapter, 11>& book_chapters();
