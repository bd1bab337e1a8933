// How the line being edited is drawn on the terminal: the printed prompt before it, its rows at the screen's
// width, the rows of them the screen holds around the cursor, and the bytes that bring the screen there.
#pragma once

#include <locale.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// While one lives, the calling thread decodes and measures characters as UTF-8, as the game's text is,
// whatever the program's locale.
class Utf8Scope {
 public:
  Utf8Scope();
  ~Utf8Scope();
  Utf8Scope(const Utf8Scope&) = delete;
  Utf8Scope& operator=(const Utf8Scope&) = delete;

 private:
  locale_t previous_{};
};

// One character of what was printed on the screen line: the codes printed just before it, its bytes (with
// any marks of no width after it), its width, and the colour codes in force where it stands.
struct PromptCell {
  std::string codes;
  std::string glyph;
  int width;
  std::string colour;
};

// The part of the screen line already printed, drawn again in front of the line.
struct EditorPrompt {
  std::vector<PromptCell> cells;
  std::string after;   // codes printed after the last character, written after it each time it is drawn
  std::string colour;  // the colour codes in force after all of it, which the typed text is drawn in
};

// Only the last screen row of what was printed counts, on a screen of the given width (0: unknown).
EditorPrompt editor_prompt(std::string_view shown, int columns);

struct ScreenSize {
  int rows;
  int columns;
};

// Draws a line as it is edited, from the screen row the cursor stands on when it starts. A line taller than
// the screen shows the screen's height of its rows, scrolled to keep the cursor in sight. After the size
// changes, the line is drawn again from the row the top of it stood on.
class LineView {
 public:
  void start(EditorPrompt prompt);
  // The bytes that bring the screen from what was drawn last to this line, with the cursor before the
  // character at `cursor` (or after the last one).
  std::string draw(std::wstring_view line, size_t cursor, ScreenSize size);
  // The bytes that show the end of the line and leave the cursor at the start of the row after it.
  std::string finish(std::wstring_view line, ScreenSize size);
  // Something else wrote on the screen: the next draw starts again on the row the cursor stands on.
  void start_again();
  // The next draw clears the screen and starts at its top.
  void clear_screen();
  // The next draw writes every row again, where it stands.
  void redraw();

 private:
  std::string move_to(int row);

  EditorPrompt prompt_;
  std::vector<std::string> drawn_;  // the rows on the screen, from the first one shown
  size_t top_ = 0;                  // the line's row shown first
  int row_ = 0;                     // the row the cursor stands on, counted from the first one shown
  int rows_made_ = 1;               // how many rows, from the first one shown, the drawing has reached
  int column_ = -1;                 // the cursor's column; -1 where no move can count from it
  ScreenSize size_{0, 0};
  bool past_full_row_ = false;  // the cursor stands at the start of the row after a full one
  bool clear_ = false;
  bool redraw_ = false;
};

}  // namespace platform
