// A terminal's screen as a player sees it: what the bytes written to a terminal leave on its rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace harness {

// Keeps the cells of a screen of the given size and moves its cursor as an xterm does for the bytes the line
// editor writes: characters with their widths (wrapping at the right edge, scrolling at the bottom), CR, LF,
// the cursor moves, the erasures; colours and other sequences change no cell. Not a whole terminal.
class TerminalScreen {
 public:
  TerminalScreen(int rows, int columns);
  void feed(std::string_view bytes);
  // As an xterm resizes: rows and columns are cut or padded, nothing is wrapped again, and rows go over the top
  // when the cursor's would be past the new bottom.
  void resize(int rows, int columns);
  // Each row's characters, with the blanks at its end left out.
  std::vector<std::string> rows() const;
  int cursor_row() const { return row_; }
  int cursor_column() const { return column_; }

 private:
  struct Cell {
    std::string glyph;    // empty: blank
    bool filler = false;  // the right half of a wide character
  };

  void put(std::string glyph, int width);
  void control(unsigned char byte);
  void sequence(char final, std::string_view parameters);
  void line_feed();
  void erase(int row, int from, int to);

  int rows_;
  int columns_;
  std::vector<std::vector<Cell>> cells_;
  int row_ = 0;
  int column_ = 0;
  bool wrap_next_ = false;  // the last column was written: the next character starts the next row
  std::string pending_;     // bytes of a character or a sequence not whole yet
};

}  // namespace harness
