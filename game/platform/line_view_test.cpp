// The line view: the printed prompt taken apart, and what the bytes it writes leave on a terminal's screen.
#include "platform/line_view.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/harness/terminal_screen.h"

namespace {

TEST(EditorPrompt, ThePrintedLineBecomesAPromptTheViewCanDrawAgain) {
  struct Case {
    const char* name;
    std::string_view shown;
    int columns;
    std::string_view drawn;  // each character with the codes before it
    std::string_view after;
    std::string_view colour;
  };
  const Case cases[] = {
      {"coloured prompt", "\x1b[0;35m>\x1b[0m", 80, "\x1b[0;35m>", "\x1b[0m", "\x1b[0m"},
      {"plain question", "Name: ", 80, "Name: ", "", ""},
      {"colour code only", "\x1b[0;33m", 80, "", "", ""},
      {"nothing", "", 80, "", "", ""},
      {"other escapes dropped", "\x1b[2J\x1b[Hab\x07", 80, "ab", "", ""},
      {"carriage return starts over", "old\rnew", 80, "new", "", ""},
      {"tab as spaces", "a\tb", 80, "a       b", "", ""},
      {"last row only, in its colour", "\x1b[0;31mabcdefg\x1b[0mh", 3, "\x1b[0;31mg\x1b[0mh", "", "\x1b[0m"},
      {"a full row stays whole", "abcdef", 3, "def", "", ""},
      {"unknown width", "abcdef", 0, "abcdef", "", ""},
      {"two-byte characters", "caf\xc3\xa9\xe2\x80\x94", 3, "\xc3\xa9\xe2\x80\x94", "", ""},
      {"colours added up", "\x1b[0;33m\x1b[44mName:", 80, "\x1b[0;33m\x1b[44mName:", "", "\x1b[0;33m\x1b[44m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const platform::EditorPrompt prompt = platform::editor_prompt(c.shown, c.columns);
    std::string drawn;
    for (const platform::PromptCell& cell : prompt.cells) drawn += cell.codes + cell.glyph;
    EXPECT_EQ(drawn, c.drawn);
    EXPECT_EQ(prompt.after, c.after);
    EXPECT_EQ(prompt.colour, c.colour);
  }
}

// A view that starts on the top row of an empty screen of the given size.
class ViewOnScreen {
 public:
  ViewOnScreen(std::string_view shown, platform::ScreenSize size) : screen_(size.rows, size.columns), size_(size) {
    screen_.feed(shown);
    view_.start(platform::editor_prompt(shown, size.columns));
  }
  void draw(std::wstring_view line, size_t cursor) { screen_.feed(view_.draw(line, cursor, size_)); }
  void finish(std::wstring_view line) { screen_.feed(view_.finish(line, size_)); }
  void clear_screen() { view_.clear_screen(); }
  const harness::TerminalScreen& screen() const { return screen_; }

 private:
  harness::TerminalScreen screen_;
  platform::LineView view_;
  platform::ScreenSize size_;
};

struct Shown {
  std::vector<std::string> rows;
  int row;
  int column;
};

void expect_shown(const harness::TerminalScreen& screen, const Shown& shown) {
  EXPECT_EQ(screen.rows(), shown.rows);
  EXPECT_EQ(screen.cursor_row(), shown.row);
  EXPECT_EQ(screen.cursor_column(), shown.column);
}

// Each character keeps a whole place on the screen: a wide one goes whole to the next row, a mark stays with its
// character, and one the screen cannot show, or one wider than all of it, stands as the replacement character.
TEST(LineView, EachCharacterIsDrawnWholeWhereTheScreenWillShowIt) {
  struct Case {
    const char* name;
    std::string_view prompt;
    platform::ScreenSize size;
    std::wstring line;
    size_t cursor;
    Shown shown;
  };
  const Case cases[] = {
      {"wide characters go whole to the next row",
       "> ",
       {4, 5},
       L"\u65e5\u65e5\u65e5\u65e5",
       4,
       {{"> \u65e5", "\u65e5\u65e5", "\u65e5", ""}, 2, 2}},
      {"the cursor before a wide character that went on",
       "> ",
       {4, 5},
       L"\u65e5\u65e5",
       1,
       {{"> \u65e5", "\u65e5", "", ""}, 1, 0}},
      {"a mark stays at the end of a full row", "", {3, 5}, L"abcde\u0301", 6, {{"abcde\u0301", "", ""}, 1, 0}},
      {"a character the screen cannot show", "> ", {2, 10}, L"a\uffffb", 3, {{"> a\ufffdb", ""}, 0, 5}},
      {"a wide character on a screen one column wide", "", {3, 1}, L"\u65e5x", 0, {{"\ufffd", "x", ""}, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewOnScreen view(c.prompt, c.size);
    view.draw(c.line, c.cursor);
    expect_shown(view.screen(), c.shown);
  }
}

// A line taller than the screen shows as many of its rows as the screen has, around the cursor.
TEST(LineView, ALineTallerThanTheScreenShowsTheRowsAroundTheCursor) {
  ViewOnScreen view("> ", {3, 4});
  const std::wstring line = L"abcdefghijklmnopqrstu";  // rows "> ab" "cdef" "ghij" "klmn" "opqr" "stu"
  view.draw(line, line.size());
  expect_shown(view.screen(), {{"klmn", "opqr", "stu"}, 2, 3});
  view.draw(line, 10);
  expect_shown(view.screen(), {{"klmn", "opqr", "stu"}, 0, 0});
  view.draw(line, 7);
  expect_shown(view.screen(), {{"ghij", "klmn", "opqr"}, 0, 1});
  view.draw(line, 0);
  expect_shown(view.screen(), {{"> ab", "cdef", "ghij"}, 0, 2});
  view.draw(line.substr(0, 5), 5);
  expect_shown(view.screen(), {{"> ab", "cde", ""}, 1, 3});
  view.draw(L"", 0);
  expect_shown(view.screen(), {{">", "", ""}, 0, 2});
}

// Enter leaves the cursor at the start of the row after the line, with no empty row after a full one.
TEST(LineView, TheFinishedLineLeavesTheCursorOnTheRowAfterIt) {
  struct Case {
    const char* name;
    std::string_view prompt;
    std::wstring line;
    Shown shown;
  };
  const Case cases[] = {
      {"a short line", "> ", L"ab", {{"> ab", "", "", ""}, 1, 0}},
      {"a full row", "> ", L"abc", {{"> abc", "", "", ""}, 1, 0}},
      {"nothing at all", "", L"", {{"", "", "", ""}, 1, 0}},
      {"two rows and a bit", "> ", L"abcdefghi", {{"> abc", "defgh", "i", ""}, 3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewOnScreen view(c.prompt, {4, 5});
    view.draw(c.line, 0);
    view.finish(c.line);
    harness::TerminalScreen shown = view.screen();
    shown.feed("x");
    std::vector<std::string> rows = c.shown.rows;
    rows[static_cast<size_t>(c.shown.row)].replace(static_cast<size_t>(c.shown.column), 1, "x");
    expect_shown(shown, {rows, c.shown.row, c.shown.column + 1});
  }
}

TEST(LineView, ClearingTheScreenDrawsTheLineAtItsTop) {
  ViewOnScreen view("text above\r\n> ", {3, 10});
  view.draw(L"look", 4);
  expect_shown(view.screen(), {{"text above", "> look", ""}, 1, 6});
  view.clear_screen();
  view.draw(L"look", 4);
  expect_shown(view.screen(), {{"> look", "", ""}, 0, 6});
}

}  // namespace
