// The line being edited, drawn on the terminal row by row: the prompt, the rows at the screen's width, the rows
// the screen holds around the cursor, and only the rows that changed.
#include "platform/line_view.h"

#include <algorithm>
#include <cwchar>

#include "platform/utf8.h"

namespace platform {
namespace {

// Stands for a character the screen cannot show, or one wider than the whole screen.
constexpr std::string_view replacement = "\xef\xbf\xbd";

struct ShownLine {
  std::vector<PromptCell> cells;
  std::string codes;   // printed since the last character
  std::string colour;  // the colour codes in force
};

// A colour code; every other escape sequence is dropped, as it has done its work on the screen already.
size_t take_escape(std::string_view shown, size_t at, ShownLine& line) {
  if (at + 1 >= shown.size() || shown[at + 1] != '[') return std::min(at + 2, shown.size());
  size_t end = at + 2;
  while (end < shown.size() && (shown[end] < 0x40 || shown[end] > 0x7e)) ++end;
  if (end >= shown.size()) return end;
  std::string_view code = shown.substr(at, end + 1 - at);
  if (code.back() == 'm') {
    line.codes += code;
    bool resets = code == "\x1b[m" || code.substr(0, 3) == "\x1b[0";
    line.colour = resets ? std::string(code) : line.colour + std::string(code);
  }
  return end + 1;
}

int width_of(const std::vector<PromptCell>& cells) {
  int width = 0;
  for (const PromptCell& cell : cells) width += cell.width;
  return width;
}

void add_cell(ShownLine& line, std::string glyph, int width) {
  line.cells.push_back({std::move(line.codes), std::move(glyph), width, line.colour});
  line.codes.clear();
}

// A character at at; a mark of no width joins the character before it, an undecodable byte is dropped.
size_t take_glyph(std::string_view shown, size_t at, ShownLine& line) {
  std::mbstate_t state{};
  wchar_t wide = 0;
  size_t n = std::mbrtowc(&wide, shown.data() + at, shown.size() - at, &state);
  if (n == 0 || n > shown.size() - at) return at + 1;
  int width = ::wcwidth(wide);
  std::string glyph(shown.substr(at, n));
  if (width > 0) {
    add_cell(line, std::move(glyph), width);
  } else if (width == 0 && !line.cells.empty()) {
    line.cells.back().glyph += glyph;
  }
  return at + n;
}

ShownLine parse_shown(std::string_view shown) {
  ShownLine line;
  size_t at = 0;
  while (at < shown.size()) {
    unsigned char c = static_cast<unsigned char>(shown[at]);
    if (c == 0x1b) {
      at = take_escape(shown, at, line);
    } else if (c == '\r') {
      line.cells.clear();
      ++at;
    } else if (c == '\t') {
      for (int n = 8 - width_of(line.cells) % 8; n > 0; --n) add_cell(line, " ", 1);
      ++at;
    } else if (c < 0x20 || c == 0x7f) {
      ++at;
    } else {
      at = take_glyph(shown, at, line);
    }
  }
  return line;
}

// Drops the rows above the last one; the first cell left is drawn in the colour that was in force there.
void keep_last_row(std::vector<PromptCell>& cells, int columns) {
  int total = width_of(cells);
  if (columns <= 0 || total <= columns) return;
  int row_start = (total - 1) / columns * columns;
  size_t first = 0;
  for (int column = 0; first < cells.size() && column < row_start; ++first) column += cells[first].width;
  cells.erase(cells.begin(), cells.begin() + static_cast<std::ptrdiff_t>(first));
  if (!cells.empty()) cells.front().codes = cells.front().colour;
}

// A screen that gives no size is taken for the usual one.
ScreenSize usable(ScreenSize size) { return {size.rows > 0 ? size.rows : 24, size.columns > 0 ? size.columns : 80}; }

std::string cursor_move(int count, char direction) {
  return count > 0 ? "\x1b[" + std::to_string(count) + direction : std::string();
}

}  // namespace

EditorPrompt editor_prompt(std::string_view shown, int columns) {
  Utf8Scope utf8;
  ShownLine line = parse_shown(shown);
  keep_last_row(line.cells, columns);
  if (line.cells.empty()) return {};
  return {std::move(line.cells), std::move(line.codes), std::move(line.colour)};
}

namespace {

// Where each row of the prompt and the line begins, counted in characters from the prompt's first, and where
// the cursor stands.
struct Layout {
  std::vector<size_t> starts;
  int cursor_row = 0;
  int cursor_column = 0;
  bool past_full_row = false;  // the cursor, at the end, stands on a row of its own after a full one
};

class Characters {
 public:
  Characters(const EditorPrompt& prompt, std::wstring_view line, int columns)
      : prompt_(prompt), line_(line), columns_(columns) {}

  size_t count() const { return prompt_.cells.size() + line_.size(); }

  int width(size_t i) const {
    if (i < prompt_.cells.size()) {
      const int w = prompt_.cells[i].width;
      return w > columns_ ? 1 : w;
    }
    const int w = ::wcwidth(line_[i - prompt_.cells.size()]);
    return w < 0 || w > columns_ ? 1 : w;
  }

  // Each row is drawn in its own colours, so that a row can be drawn again alone.
  std::string row(size_t first, size_t end, int& width) const {
    width = 0;
    for (size_t i = first; i < end; ++i) width += this->width(i);
    const size_t prompt = prompt_.cells.size();
    std::string out;
    if (first >= prompt) out += prompt_.colour;
    for (size_t i = first; i < end; ++i) {
      if (i >= prompt) {
        const wchar_t c = line_[i - prompt];
        const int w = ::wcwidth(c);
        if (w < 0 || w > columns_) {
          out += replacement;
        } else {
          append_utf8(out, static_cast<char32_t>(c));
        }
        continue;
      }
      const PromptCell& cell = prompt_.cells[i];
      out += i == first && i > 0 ? cell.colour : cell.codes;
      out += cell.width > columns_ ? std::string(replacement) : cell.glyph;
      if (i + 1 == prompt) out += prompt_.after;
    }
    return out;
  }

 private:
  const EditorPrompt& prompt_;
  std::wstring_view line_;
  int columns_;
};

Layout lay_out(const Characters& characters, size_t cursor, int columns) {
  Layout layout;
  layout.starts.push_back(0);
  int column = 0;
  const size_t count = characters.count();
  for (size_t i = 0; i < count; ++i) {
    const int w = characters.width(i);
    // A mark of no width stays with the character before it, even at the end of a full row.
    if (w > 0 && column > 0 && column + w > columns) {
      layout.starts.push_back(i);
      column = 0;
    }
    if (i == cursor) {
      layout.cursor_row = static_cast<int>(layout.starts.size()) - 1;
      layout.cursor_column = column;
    }
    column += w;
  }
  if (cursor < count) return layout;
  if (column >= columns) {
    layout.starts.push_back(count);
    column = 0;
    layout.past_full_row = true;
  }
  layout.cursor_row = static_cast<int>(layout.starts.size()) - 1;
  layout.cursor_column = column;
  return layout;
}

}  // namespace

Utf8Scope::Utf8Scope() {
  static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
  if (utf8 != locale_t{}) previous_ = ::uselocale(utf8);
}

Utf8Scope::~Utf8Scope() {
  if (previous_ != locale_t{}) ::uselocale(previous_);
}

void LineView::start(EditorPrompt prompt) {
  prompt_ = std::move(prompt);
  top_ = 0;
  size_ = {0, 0};
  clear_ = false;
  start_again();
}

void LineView::start_again() {
  drawn_.clear();
  row_ = 0;
  column_ = -1;
  rows_made_ = 1;
  redraw_ = false;
}

void LineView::clear_screen() { clear_ = true; }

void LineView::redraw() { redraw_ = true; }

std::string LineView::move_to(int row) {
  std::string out;
  if (row < row_) {
    out += cursor_move(row_ - row, 'A');
  } else if (row > row_) {
    out += cursor_move(std::min(row, rows_made_ - 1) - row_, 'B');
    for (int r = std::max(row_, rows_made_ - 1); r < row; ++r) out += "\r\n";
    rows_made_ = std::max(rows_made_, row + 1);
  }
  row_ = row;
  return out;
}

std::string LineView::draw(std::wstring_view line, size_t cursor, ScreenSize size) {
  Utf8Scope utf8;
  size = usable(size);
  std::string out;
  if (clear_) {
    out += "\x1b[H\x1b[2J";
    clear_ = false;
    start_again();
  } else if (!drawn_.empty() && (size.rows != size_.rows || size.columns != size_.columns)) {
    // The terminal has cut or wrapped again what stood there; the rows above the cursor's are taken to be
    // where they were, as a terminal that cuts them leaves them.
    out += move_to(0) + "\r\x1b[J";
    start_again();
  }
  size_ = size;

  const Characters characters(prompt_, line, size.columns);
  const Layout layout = lay_out(characters, prompt_.cells.size() + std::min(cursor, line.size()), size.columns);
  const size_t total = layout.starts.size();
  const size_t shown = std::min(total, static_cast<size_t>(size.rows));
  size_t top = std::min(top_, total - shown);
  const size_t cursor_row = static_cast<size_t>(layout.cursor_row);
  if (cursor_row < top) top = cursor_row;
  if (cursor_row >= top + shown) top = cursor_row + 1 - shown;

  std::vector<std::string> rows;
  rows.reserve(shown);
  for (size_t i = 0; i < shown; ++i) {
    const size_t r = top + i;
    int width = 0;
    rows.push_back(characters.row(layout.starts[r], r + 1 < total ? layout.starts[r + 1] : characters.count(), width));
    if (!redraw_ && i < drawn_.size() && drawn_[i] == rows.back()) continue;
    out += move_to(static_cast<int>(i)) + "\r\x1b[K" + rows.back();
    // After the last column the cursor stands nowhere a move can count from.
    column_ = width < size.columns ? width : -1;
  }
  // What the last drawing had below stays only if nothing is drawn there now.
  if (drawn_.size() > shown) {
    out += move_to(static_cast<int>(shown)) + "\r\x1b[J";
    column_ = 0;
  }
  drawn_ = std::move(rows);
  top_ = top;
  redraw_ = false;

  const int row = static_cast<int>(cursor_row - top);
  const int column = std::min(layout.cursor_column, size.columns - 1);
  if (row != row_ || column != column_) out += move_to(row) + "\r" + cursor_move(column, 'C');
  column_ = column;
  past_full_row_ = layout.past_full_row;
  return out;
}

std::string LineView::finish(std::wstring_view line, ScreenSize size) {
  std::string out = draw(line, line.size(), size);
  // After a full row the cursor already stands at the start of the next.
  if (!past_full_row_) out += "\r\n";
  return out;
}

}  // namespace platform
