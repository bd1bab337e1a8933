// A terminal's screen for tests: cells, a cursor and the few controls a line editor writes.
#include "tests/harness/terminal_screen.h"

#include <locale.h>

#include <algorithm>
#include <cwchar>

namespace harness {
namespace {

// Widths as the editor measures them: by the UTF-8 locale, whatever the test runs in.
int width_of(const std::string& glyph) {
  // Made once and kept. If the system has no such locale the handle is null, and the width is
  // measured in the thread's own locale.
  static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  // uselocale changes the calling thread only, and the locale it returns is put back below.
  const locale_t previous = utf8 != locale_t{} ? ::uselocale(utf8) : locale_t{};
  std::mbstate_t state{};
  wchar_t wide = 0;
  const size_t n = std::mbrtowc(&wide, glyph.data(), glyph.size(), &state);
  // mbrtowc reports broken or unfinished bytes as the largest size_t values, so one test against
  // the size catches both. Those and a NUL count as one column; so does a negative wcwidth, while
  // 0 stays 0 for marks that combine.
  const int width = n == 0 || n > glyph.size() ? 1 : ::wcwidth(wide);
  if (previous != locale_t{}) ::uselocale(previous);
  return width < 0 ? 1 : width;
}

// The length is read from the lead byte alone: 0xc3 starts two bytes, 0xe4 three, 0xf0 four.
size_t utf8_length(unsigned char lead) { return lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1; }

// The first number of a sequence's parameters, or the given default when there is none (or it is 0).
int first_number(std::string_view parameters, int otherwise) {
  int n = 0;
  bool any = false;
  for (char c : parameters) {
    // Stops at the first byte that is no digit: "12;5" gives 12, and ";5" gives the default.
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    any = true;
  }
  return any && n > 0 ? n : otherwise;
}

}  // namespace

// Sizes below 1 become 1, so that the cell under the cursor exists from the start.
TerminalScreen::TerminalScreen(int rows, int columns)
    : rows_(std::max(rows, 1)),
      columns_(std::max(columns, 1)),
      cells_(static_cast<size_t>(rows_), std::vector<Cell>(static_cast<size_t>(columns_))) {}

// Works byte by byte and keeps unfinished bytes in pending_, so a character or a sequence may be
// split between two calls.
void TerminalScreen::feed(std::string_view bytes) {
  for (char c : bytes) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (!pending_.empty() && pending_[0] == '\x1b') {
      pending_ += c;
      if (pending_.size() == 2 && c != '[') {
        pending_.clear();  // ESC and one byte: nothing the editor writes
      } else if (pending_.size() > 2 && byte >= 0x40 && byte <= 0x7e) {
        // The parameters lie between "ESC [" and the final byte: "ESC [12;5H" is 7 bytes, so 4 are
        // taken from position 2, "12;5". The view points into pending_, which may be cleared only
        // after the call.
        sequence(c, std::string_view(pending_).substr(2, pending_.size() - 3));
        pending_.clear();
      }
      continue;
    }
    if (!pending_.empty()) {
      pending_ += c;
      if (pending_.size() < utf8_length(static_cast<unsigned char>(pending_[0]))) continue;
      std::string glyph = std::move(pending_);
      pending_.clear();
      put(glyph, width_of(glyph));
      continue;
    }
    // With nothing pending, a byte from 0x80 to 0xbf cannot start a character; it matches no
    // branch here and is dropped.
    if (byte == 0x1b || byte >= 0xc0) {
      pending_ = c;
    } else if (byte < 0x20 || byte == 0x7f) {
      control(byte);
    } else if (byte < 0x80) {
      put(std::string(1, c), 1);
    }
  }
}

void TerminalScreen::put(std::string glyph, int width) {
  if (width == 0) {
    // A mark joins the character before it.
    int at = wrap_next_ ? column_ : column_ - 1;
    // While a wrap is due the cursor still rests on the last column, so the mark goes there and
    // not one to the left. At column 0 with no wrap due there is nothing to join, and the mark is
    // dropped.
    if (at >= 0) cells_[row_][at].glyph += glyph;
    return;
  }
  // A wide character that does not fit in what is left of the row starts the next one.
  if (wrap_next_ || (column_ > 0 && column_ + width > columns_)) {
    // On 80 columns a wide character at column 79 needs 81, so it moves down. The test for column
    // 0 keeps one wider than the whole screen from skipping a row.
    wrap_next_ = false;
    column_ = 0;
    line_feed();
  }
  cells_[row_][column_] = {std::move(glyph), false};
  for (int i = 1; i < width && column_ + i < columns_; ++i) cells_[row_][column_ + i] = {"", true};
  column_ += width;
  if (column_ >= columns_) {
    // The wrap waits for the next character, so filling the bottom row to its edge does not scroll
    // the screen yet.
    column_ = columns_ - 1;
    wrap_next_ = true;
  }
}

void TerminalScreen::control(unsigned char byte) {
  switch (byte) {
    case '\r':
      column_ = 0;
      wrap_next_ = false;
      break;
    case '\n':
      wrap_next_ = false;
      // A line feed keeps the column; only a carriage return goes back to the left edge.
      line_feed();
      break;
    case '\b':
      column_ = std::max(column_ - 1, 0);
      wrap_next_ = false;
      break;
    default: break;
  }
}

void TerminalScreen::sequence(char final, std::string_view parameters) {
  // Private sequences such as "ESC [?25l" change no cell here and leave a due wrap standing.
  if (!parameters.empty() && (parameters[0] == '?' || parameters[0] == '>')) return;
  const int n = first_number(parameters, 1);
  switch (final) {
    case 'A': row_ = std::max(row_ - n, 0); break;
    case 'B': row_ = std::min(row_ + n, rows_ - 1); break;
    case 'C': column_ = std::min(column_ + n, columns_ - 1); break;
    case 'D': column_ = std::max(column_ - n, 0); break;
    case 'H': {
      const size_t semicolon = parameters.find(';');
      // Positions count from 1 on the wire and from 0 here. On 24 by 80, "5;200" gives row 4 and
      // column 79; no parameters give the top left corner.
      row_ = std::min(first_number(parameters, 1), rows_) - 1;
      column_ = semicolon == std::string_view::npos
                    ? 0
                    : std::min(first_number(parameters.substr(semicolon + 1), 1), columns_) - 1;
      break;
    }
    case 'K': {
      const int mode = first_number(parameters, 0);
      // Mode 0 clears from the cursor to the end of the row, 1 from the start through the cursor,
      // 2 the whole row. The end is exclusive, hence the + 1.
      erase(row_, mode == 0 ? column_ : 0, mode == 1 ? column_ + 1 : columns_);
      break;
    }
    case 'J': {
      const int mode = first_number(parameters, 0);
      if (mode == 0) {
        erase(row_, column_, columns_);
        for (int r = row_ + 1; r < rows_; ++r) erase(r, 0, columns_);
      } else if (mode >= 2) {
        for (int r = 0; r < rows_; ++r) erase(r, 0, columns_);
      }
      break;
    }
    default: return;  // colours and the rest change no cell and leave the cursor
  }
  // Each sequence handled above, erasures included, cancels a due wrap; colours return before this
  // and keep it.
  wrap_next_ = false;
}

void TerminalScreen::line_feed() {
  if (row_ + 1 < rows_) {
    ++row_;
    return;
  }
  // The top row goes and a blank one comes in below, so the number of rows and the cursor's row
  // stay the same.
  cells_.erase(cells_.begin());
  cells_.emplace_back(static_cast<size_t>(columns_));
}

void TerminalScreen::erase(int row, int from, int to) {
  for (int c = std::max(from, 0); c < std::min(to, columns_); ++c) cells_[row][c] = {};
}

void TerminalScreen::resize(int rows, int columns) {
  rows = std::max(rows, 1);
  columns = std::max(columns, 1);
  // With the cursor on row 20, a cut to 10 rows gives 20 - 9 = 11: the top 11 rows go and the
  // cursor lands on row 9. The resize below then cuts what is left under it.
  const int over = row_ - (rows - 1);
  if (over > 0) {
    cells_.erase(cells_.begin(), cells_.begin() + over);
    row_ -= over;
  }
  cells_.resize(static_cast<size_t>(rows), std::vector<Cell>(static_cast<size_t>(columns)));
  for (std::vector<Cell>& row : cells_) {
    row.resize(static_cast<size_t>(columns));
    // A wide character cut in half leaves a blank.
    if (!row.empty() && row.back().glyph.size() > 0 && width_of(row.back().glyph) > 1) row.back() = {};
  }
  rows_ = rows;
  columns_ = columns;
  column_ = std::min(column_, columns_ - 1);
  wrap_next_ = false;
}

std::vector<std::string> TerminalScreen::rows() const {
  std::vector<std::string> out;
  for (const std::vector<Cell>& row : cells_) {
    std::string text;
    for (const Cell& cell : row) {
      // Fillers are skipped so that a wide character shows once, and blanks become spaces so that
      // later text keeps its column.
      if (!cell.filler) text += cell.glyph.empty() ? " " : cell.glyph;
    }
    // In a row of blanks nothing is found, and npos + 1 wraps to 0, so the whole row is cleared.
    text.erase(text.find_last_not_of(' ') + 1);
    out.push_back(std::move(text));
  }
  return out;
}

}  // namespace harness
