// The terminal line editor over a pseudo-terminal: history, editing keys, wake-up, end of input and the cap.
#include "platform/line_editor.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/console.h"
#include "platform/terminal_mode.h"
#include "tests/harness/terminal_screen.h"
#include "tests/harness/text_checks.h"

namespace {

using platform::LineEnd;

constexpr std::string_view purple_prompt = "\x1b[0;35m>\x1b[0m";

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

// A line editor on the terminal end of a pseudo-terminal; the test types on the other end and reads the screen.
class PtyLineEditor : public ::testing::Test {
 public:
  void type_keys(std::string keys) { type(std::move(keys)); }
  platform::EditedLine read_line() { return read(); }
  void forget() { editor_->forget(); }

  // The terminal's window takes another size, as when the player drags its edge.
  void set_size(unsigned short rows, unsigned short columns) {
    std::lock_guard lock(mutex_);
    sizes_.push_back({screen_.size(), rows, columns});
    winsize size{rows, columns, 0, 0};
    ASSERT_EQ(::ioctl(master_, TIOCSWINSZ, &size), 0);
  }

  // The key wait, as the console has it: one key in the terminal's raw key mode.
  bool wait_key() {
    platform::RawKeyMode raw(slave_);
    bool got = editor_->wait_key();
    if (typist_.joinable()) typist_.join();
    return got;
  }

 protected:
  void SetUp() override {
    winsize size{24, 80, 0, 0};
    ASSERT_EQ(::openpty(&master_, &slave_, nullptr, nullptr, &size), 0);
    ASSERT_EQ(::pipe2(wake_, O_NONBLOCK | O_CLOEXEC), 0);
    watcher_ = std::thread([this] { watch_screen(); });
    make_editor();
    ASSERT_TRUE(editor_->active());
  }

  // Terminal types with a colour reset make ncurses keep a copy for every editor set up in one process, which a
  // forked test's leak check would count; these editors get a plain one. The console tests use the real type.
  void make_editor() {
    const char* term = std::getenv("TERM");
    std::string outer = term != nullptr ? term : "";
    ::setenv("TERM", "dumb", 1);
    editor_ = std::make_unique<platform::LineEditor>(slave_, slave_, wake_[0]);
    if (term != nullptr) {
      ::setenv("TERM", outer.c_str(), 1);
    } else {
      ::unsetenv("TERM");
    }
  }

  // A read on a thread of its own, so that the test can type and look at the screen while it runs.
  std::future<platform::EditedLine> read_in_background(std::string shown) {
    return std::async(std::launch::async, [this, shown = std::move(shown)] { return editor_->read(shown); });
  }

  // What the terminal's window shows of all the editor wrote, resized where the test resized it.
  harness::TerminalScreen shown_screen() {
    std::lock_guard lock(mutex_);
    harness::TerminalScreen shown(sizes_.front().rows, sizes_.front().columns);
    size_t at = 0;
    for (const Resize& resize : sizes_) {
      shown.feed(std::string_view(screen_).substr(at, resize.at - at));
      shown.resize(resize.rows, resize.columns);
      at = resize.at;
    }
    shown.feed(std::string_view(screen_).substr(at));
    return shown;
  }

  // The window comes to show these rows, with the cursor at this row and column.
  ::testing::AssertionResult screen_becomes(const std::vector<std::string>& rows, int row, int column) {
    std::vector<std::string> last;
    for (int i = 0; i < 200; ++i) {
      harness::TerminalScreen shown = shown_screen();
      last = shown.rows();
      if (last == rows && shown.cursor_row() == row && shown.cursor_column() == column) {
        return ::testing::AssertionSuccess();
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    harness::TerminalScreen shown = shown_screen();
    ::testing::AssertionResult failed = ::testing::AssertionFailure();
    failed << "the cursor stands at " << shown.cursor_row() << "," << shown.cursor_column() << ", not " << row << ","
           << column << "; the screen shows:\n";
    for (const std::string& r : last) failed << "|" << r << "|\n";
    return failed;
  }

  void TearDown() override {
    if (typist_.joinable()) typist_.join();
    editor_.reset();
    stop_watching();
    for (int fd : {master_, slave_, wake_[0], wake_[1]}) {
      if (fd >= 0) ::close(fd);
    }
  }

  // Types the keys once the editor has the terminal, then, if asked, wakes it once the screen shows `then_wake_on`.
  void type(std::string keys, std::string then_wake_on = {}) {
    if (typist_.joinable()) typist_.join();
    typist_ = std::thread([this, keys = std::move(keys), then_wake_on = std::move(then_wake_on)] {
      if (!editing_soon()) return;
      write_all(master_, keys);
      if (!then_wake_on.empty() && screen_shows(then_wake_on)) write_all(wake_[1], "x");
    });
  }

  // Types at once, as a player types during a pause.
  void type_ahead(std::string_view keys) { write_all(master_, keys); }

  // The terminal shows typed keys itself, or holds them for a whole line.
  bool shows_typed_keys() {
    termios mode{};
    return ::tcgetattr(slave_, &mode) != 0 || (mode.c_lflag & (ECHO | ICANON)) != 0;
  }

  void set_line_mode() {
    termios mode{};
    ASSERT_EQ(::tcgetattr(slave_, &mode), 0);
    mode.c_lflag |= ECHO | ICANON;
    ASSERT_EQ(::tcsetattr(slave_, TCSANOW, &mode), 0);
  }

  // The terminal has taken at least this many typed bytes, for a read to come.
  bool keys_waiting(int bytes) {
    for (int i = 0; i < 2000; ++i) {
      int waiting = 0;
      if (::ioctl(slave_, FIONREAD, &waiting) == 0 && waiting >= bytes) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  platform::EditedLine read(std::string_view shown = {}) {
    platform::EditedLine got = editor_->read(shown);
    if (typist_.joinable()) typist_.join();
    return got;
  }

  std::string screen() {
    std::lock_guard lock(mutex_);
    return screen_;
  }

  // The other end goes away, as when the terminal window is closed.
  void hang_up() {
    stop_watching();
    ::close(master_);
    master_ = -1;
  }

  bool screen_shows(std::string_view what) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(10), [&] { return screen_.find(what) != std::string::npos; });
  }

  int wake_[2] = {-1, -1};

 private:
  // Editline has switched the terminal to its own mode, so typed keys reach it one by one.
  bool editing_soon() {
    for (int i = 0; i < 1000; ++i) {
      termios mode{};
      if (::tcgetattr(slave_, &mode) == 0 && (mode.c_lflag & ICANON) == 0) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  void watch_screen() {
    char buf[4096];
    while (!stop_.load()) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      ssize_t n = ::read(master_, buf, sizeof buf);
      if (n <= 0) continue;
      std::lock_guard lock(mutex_);
      screen_.append(buf, static_cast<size_t>(n));
      changed_.notify_all();
    }
  }

  void stop_watching() {
    stop_.store(true);
    if (watcher_.joinable()) watcher_.join();
  }

  struct Resize {
    size_t at;  // how much the editor had written by then
    unsigned short rows;
    unsigned short columns;
  };
  std::vector<Resize> sizes_{{0, 24, 80}};
  int master_ = -1;
  int slave_ = -1;
  std::unique_ptr<platform::LineEditor> editor_;
  std::thread typist_;
  std::thread watcher_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string screen_;
};

TEST_F(PtyLineEditor, TheUpKeyBringsBackTheEarlierLineAndLeftAndRightMoveInIt) {
  type("look\r");
  EXPECT_EQ(read().text, "look");
  type("\x1b[A\r");
  platform::EditedLine again = read();
  EXPECT_EQ(again.end, LineEnd::line);
  EXPECT_EQ(again.text, "look");
  type("nrth\x1b[D\x1b[D\x1b[Do\x1b[C\x1b[C\x1b[C!\r");
  EXPECT_EQ(read().text, "north!");
  type("\x1b[A\x1b[A\x1b[A\x1b[B\r");
  EXPECT_EQ(read().text, "north!");
}

TEST_F(PtyLineEditor, ThePrintedPromptIsDrawnAgainInItsColoursAndTheTypedTextAfterItInTheDefault) {
  type("look\r");
  EXPECT_EQ(read(purple_prompt).text, "look");
  type("\x1b[A\r");
  EXPECT_EQ(read(purple_prompt).text, "look");
  type("end\r");
  EXPECT_EQ(read().text, "end");
  ASSERT_TRUE(screen_shows("end"));
  std::string shown = screen();
  EXPECT_NE(shown.find("\r\x1b[K\x1b[0;35m>\x1b[0m"), std::string::npos) << shown;
  EXPECT_NE(shown.find("\x1b[0;35m>\x1b[0mlook"), std::string::npos) << shown;
  // Each time editline draws the purple mark, the colour is reset right after it; the marks are never shown.
  size_t drawn = 0;
  for (size_t at = shown.find("\x1b[0;35m>"); at != std::string::npos; at = shown.find("\x1b[0;35m>", at + 1)) {
    ++drawn;
    EXPECT_EQ(shown.substr(at, purple_prompt.size()), purple_prompt) << shown;
  }
  EXPECT_GE(drawn, 3u) << shown;
  EXPECT_EQ(shown.find_first_of("\1\x1f"), std::string::npos) << shown;
}

TEST_F(PtyLineEditor, AWakeUpReturnsAnEmptyLineAndKeepsWhatWasHalfTyped) {
  write_all(wake_[1], "x");
  platform::EditedLine woken = read();
  EXPECT_EQ(woken.end, LineEnd::woken);
  EXPECT_EQ(woken.text, "");
  type("lo", "lo");
  woken = read();
  EXPECT_EQ(woken.end, LineEnd::woken);
  EXPECT_EQ(woken.text, "");
  type("ok\r");
  EXPECT_EQ(read().text, "look");
}

TEST_F(PtyLineEditor, CtrlDDeletesInTheLineAndOnAnEmptyLineIsTheEndKeyUnseen) {
  type("abc\x1b[D\x1b[D\x04\r");
  EXPECT_EQ(read().text, "ac");
  type("ab\x04\x7f\x7f\x04");
  platform::EditedLine end = read();
  EXPECT_EQ(end.end, LineEnd::end_key);
  EXPECT_EQ(end.text, "");
  EXPECT_EQ(screen().find("^D"), std::string::npos) << screen();
}

// The terminal keeps a Ctrl-D typed in its line mode as a NUL once the mode changes under it.
TEST_F(PtyLineEditor, ACtrlDTypedBeforeTheEditorTookTheTerminalStillEndsTheInput) {
  type(std::string("look\r\0", 6));
  EXPECT_EQ(read().text, "look");
  EXPECT_EQ(read().end, LineEnd::end_key);
  // The terminal is still there: the next line is read as typed.
  type("north\r");
  EXPECT_EQ(read().text, "north");
}

TEST_F(PtyLineEditor, LinesAndAnEndOfInputTypedAheadInTheTerminalsLineModeAreTakenAsTyped) {
  type_ahead("look\r\x04");
  EXPECT_EQ(read().text, "look");
  EXPECT_EQ(read().end, LineEnd::end_key);
}

// Something else may put the terminal back in its line mode; a line typed then is still taken, and the next
// read has the terminal in the editor's mode again.
TEST_F(PtyLineEditor, ALineTypedInTheTerminalsOwnLineModeIsTakenAndTheModeIsTheEditorsAgain) {
  set_line_mode();
  type_ahead("look\r");
  EXPECT_EQ(read().text, "look");
  set_line_mode();
  type("north\r");
  EXPECT_EQ(read().text, "north");
  EXPECT_FALSE(shows_typed_keys());
}

// Keys typed while the game is busy between two reads (a timed pause) are neither shown by the terminal nor
// lost: the next read shows them as the editor's own and takes them.
TEST_F(PtyLineEditor, KeysTypedBetweenReadsAreNotShownUntilTheNextReadTakesThem) {
  type("search\r");
  EXPECT_EQ(read("> ").text, "search");
  EXPECT_FALSE(shows_typed_keys());
  const size_t shown_before = screen().size();
  type_ahead("stats\r");
  ASSERT_TRUE(keys_waiting(6));
  EXPECT_EQ(screen().substr(shown_before).find("stats"), std::string::npos) << screen();
  EXPECT_EQ(read("> ").text, "stats");
  ASSERT_TRUE(screen_shows("> stats"));
  EXPECT_FALSE(shows_typed_keys());
}

TEST_F(PtyLineEditor, ALineTypedAheadGoesIntoTheHistoryToo) {
  type_ahead("look\r");
  EXPECT_EQ(read().text, "look");
  type("\x1b[A\r");
  EXPECT_EQ(read().text, "look");
}

// Keys typed fast after an Enter reach the terminal around the change of mode, and still work as keys.
TEST_F(PtyLineEditor, KeysTypedRightAfterALineStillEditTheNext) {
  type("look\r\x1b[A\r");
  EXPECT_EQ(read().text, "look");
  EXPECT_EQ(read().text, "look");
}

TEST_F(PtyLineEditor, AHangUpEndsTheInputWithWhatWasTyped) {
  type("ab");
  std::thread closer([this] {
    if (screen_shows("ab")) hang_up();
  });
  platform::EditedLine end = read();
  closer.join();
  EXPECT_EQ(end.end, LineEnd::closed);
  EXPECT_EQ(end.text, "ab");
}

TEST_F(PtyLineEditor, ALineOverTheCapKeepsItsFirstPart) {
  type(std::string(platform::max_line_bytes + 10, 'a') + "b\r");
  platform::EditedLine long_line = read();
  EXPECT_EQ(long_line.end, LineEnd::line);
  EXPECT_EQ(long_line.text, std::string(platform::max_line_bytes, 'a'));
}

// Each case is typed on its own line and read back; a key the game has no use for leaves nothing behind.
struct TypedCase {
  const char* name;
  std::string keys;
  std::string line;
};

void expect_lines(PtyLineEditor& editor, const std::vector<TypedCase>& cases);

using harness::repeated;

// The cap counts bytes, and the character that would pass it goes whole, with all typed after it.
TEST_F(PtyLineEditor, ALineOverTheCapKeepsWholeCharactersOnly) {
  const size_t cap = platform::max_line_bytes;
  const std::string euros = repeated("\xe2\x82\xac", cap / 3);
  expect_lines(
      *this,
      {
          {"a name of 25,000 euro signs", repeated("\xe2\x82\xac", 25000) + "\r", euros},
          {"a letter after the refused character", repeated("\xe2\x82\xac", 25000) + "ok\r", euros},
          {"a two-byte character one byte short", std::string(cap - 1, 'a') + "\xc3\xa9\r", std::string(cap - 1, 'a')},
          {"a four-byte character at the edge", std::string(cap - 4, 'a') + "\xf0\x9f\x98\x80!\r",
           std::string(cap - 4, 'a') + "\xf0\x9f\x98\x80"},
          {"a deletion makes room again", std::string(cap, 'a') + "b\x7f" + "c\r", std::string(cap - 1, 'a') + "c"},
      });
}

// Editline keeps only the first 1,024 characters of the line being typed when the history moves away from it.
TEST_F(PtyLineEditor, ALongLineComesBackWholeThroughTheHistory) {
  const std::string as = std::string(20000, 'a');
  const std::string euros = repeated("\xe2\x82\xac", 20000);
  const std::string up_down = "\x1b[A\x1b[B\r";
  const std::string ctrl_p_n = "\x10\x0e\r";
  type_keys("look\r");
  read_line();
  expect_lines(
      *this, {
                 {"1,024 a, Up, Down", as.substr(0, 1024) + up_down, as.substr(0, 1024)},
                 {"1,025 a, Up, Down", as.substr(0, 1025) + up_down, as.substr(0, 1025)},
                 {"20,000 a, Up, Down", as + up_down, as},
                 {"1,024 euro signs, Ctrl-P, Ctrl-N", euros.substr(0, 3 * 1024) + ctrl_p_n, euros.substr(0, 3 * 1024)},
                 {"1,025 euro signs, Up, Down", euros.substr(0, 3 * 1025) + up_down, euros.substr(0, 3 * 1025)},
                 {"20,000 euro signs, Up, Down", euros + up_down, euros},
                 {"the last line, brought back", "\x1b[A\r", euros},
                 {"20,000 a, brought back from further up", "\x1b[A\x1b[A\x1b[A\x1b[A\r", as},
                 {"edited after coming back", as + "\x1b[A\x1b[B!\r", as + "!"},
                 {"20,000 euro signs, Ctrl-U, Ctrl-Y", euros + "\x15\x19\r", euros},
             });
}

// Editline cannot draw a line taller than the screen: the editor draws it, and editline only edits.
TEST_F(PtyLineEditor, ALineTallerThanTheScreenIsEditedAtBothEndsAndReadBackWhole) {
  struct Size {
    unsigned short rows;
    unsigned short columns;
  };
  for (Size size : {Size{4, 40}, Size{24, 80}}) {
    set_size(size.rows, size.columns);
    const size_t screen = size_t{size.rows} * size.columns;
    for (size_t length : {screen - 1, screen + 1, size_t{65000}}) {
      SCOPED_TRACE(std::to_string(length) + " letters at " + std::to_string(size.columns) + "x" +
                   std::to_string(size.rows));
      const std::string as(length, 'a');
      // More than a row typed at the end, so that the line goes on to a row of its own.
      const std::string zs(size.columns + 1u, 'z');
      expect_lines(*this, {
                              {"Home and End", as + "\x1b[H[\x1b[F" + zs + "\r", "[" + as + zs},
                              {"Ctrl-A and Ctrl-E", as + "\x01[\x05" + zs + "\r", "[" + as + zs},
                              {"brought back with Up", "\x1b[A\x01<\x05>\r", "<[" + as + zs + ">"},
                          });
    }
  }
}

// The rows of a prompt and a line of one-column characters on a screen this wide, the cursor's row at the end.
std::vector<std::string> rows_of(const std::string& text, size_t columns) {
  std::vector<std::string> rows;
  for (size_t at = 0; at <= text.size(); at += columns) rows.push_back(text.substr(at, columns));
  return rows;
}

std::vector<std::string> rows_from(const std::vector<std::string>& rows, size_t first, size_t count) {
  return {rows.begin() + static_cast<std::ptrdiff_t>(first), rows.begin() + static_cast<std::ptrdiff_t>(first + count)};
}

// What the player reads back is what he sees: the screen shows the rows of the line around the cursor, and
// after the window narrows the line is drawn again at the new width.
TEST_F(PtyLineEditor, ALineTallerThanTheScreenShowsTheRowsAroundTheCursorAlsoAfterTheWindowNarrows) {
  set_size(4, 40);
  std::string digits;
  for (int i = 0; i < 250; ++i) digits += static_cast<char>('0' + i % 10);
  std::future<platform::EditedLine> line = read_in_background("> ");
  type_ahead(digits);
  const std::vector<std::string> wide = rows_of("> " + digits, 40);
  ASSERT_EQ(wide.size(), 7u);
  EXPECT_TRUE(screen_becomes(rows_from(wide, 3, 4), 3, 12));
  type_ahead("\x1b[H");
  EXPECT_TRUE(screen_becomes(rows_from(wide, 0, 4), 0, 2));
  type_ahead("\x1b[C\x1b[C\x1b[C");
  EXPECT_TRUE(screen_becomes(rows_from(wide, 0, 4), 0, 5));
  type_ahead("\x05");
  EXPECT_TRUE(screen_becomes(rows_from(wide, 3, 4), 3, 12));
  set_size(4, 20);
  type_ahead("!");
  const std::vector<std::string> narrow = rows_of("> " + digits + "!", 20);
  ASSERT_EQ(narrow.size(), 13u);
  EXPECT_TRUE(screen_becomes(rows_from(narrow, 9, 4), 3, 13));
  type_ahead("\x01");
  EXPECT_TRUE(screen_becomes(rows_from(narrow, 0, 4), 0, 2));
  type_ahead("\r");
  ASSERT_EQ(line.wait_for(std::chrono::seconds(10)), std::future_status::ready);
  EXPECT_EQ(line.get().text, digits + "!");
}

// A recalled line that is changed keeps the change while Up and Down move away and back, as a shell keeps it;
// Enter gives every line of the history back as it was entered.
TEST_F(PtyLineEditor, AnEditToARecalledLineIsKeptUntilEnter) {
  expect_lines(*this, {
                          {"alpha", "alpha\r", "alpha"},
                          {"beta", "beta\r", "beta"},
                          {"beta changed to gamma, left and come back", "\x1b[A\x15gamma\x1b[A\x1b[B\r", "gamma"},
                          {"beta is beta again", "\x1b[A\x1b[A\r", "beta"},
                          {"the line typed and a changed one, both kept",
                           "north\x1b[A\x1b[A!\x1b[B\x1b[B\x10\x10\x0e\x0e\x10\x10\r", "gamma!"},
                          {"gamma as entered", "\x1b[A\x1b[A\x1b[A\r", "gamma"},
                      });
}

TEST_F(PtyLineEditor, AfterForgettingNoEarlierLineOrKilledTextComesBack) {
  type_keys("look north\x17\r");
  EXPECT_EQ(read_line().text, "look ");
  forget();
  expect_lines(*this, {
                          {"Up", "\x1b[A\r", ""},
                          {"Ctrl-Y", "\x19\r", ""},
                          {"a new line", "west\r", "west"},
                          {"Up to it", "\x1b[A\x1b[A\r", "west"},
                      });
}

TEST_F(PtyLineEditor, StringsTheTerminalSendsAreDroppedWhole) {
  expect_lines(*this, {
                          {"a title ended by BEL", "\x1b]0;title\x07look\r", "look"},
                          {"a title ended by ST", "\x1b]2;a title\x1b\\look\r", "look"},
                          {"a colour reply", "lo\x1b]11;rgb:0000/0000/0000\x1b\\ok\r", "look"},
                          {"DCS", "\x1bP1$r0m\x1b\\look\r", "look"},
                          {"APC", "\x1b_Gi=1;OK\x1b\\look\r", "look"},
                          {"PM", "\x1b^privacy\x1b\\look\r", "look"},
                          {"SOS", "\x1bXstart of string\x07look\r", "look"},
                          {"a body with characters and controls", "\x1b]0;\xc3\xa9t\xc3\xa9\r\x01\x07look\r", "look"},
                          {"cancelled by CAN", "\x1b]0;title\x18look\r", "look"},
                          {"a title of 5,000 bytes", "\x1b]0;" + std::string(4996, 't') + "\x07look\r", "look"},
                          {"DCS of 70,000 bytes", "\x1bP" + std::string(69996, 'q') + "\x1b\\look\r", "look"},
                          {"APC of 70,000 bytes", "\x1b_G" + repeated("AAAA", 17499) + "\x07look\r", "look"},
                          {"an ESC that starts no ST ends it", "\x1b]0;title\x1b[Dlook\r", "look"},
                          {"Alt with a two-byte character", "\x1b\xc3\xa9look\r", "look"},
                          {"Alt with a three-byte character", "lo\x1b\xe2\x82\xacok\r", "look"},
                          {"Alt with a four-byte character", "\x1b\xf0\x9f\x98\x80look\r", "look"},
                          {"Alt with a cut character", "\x1b\xe2\x82look\r", "look"},
                      });
}

TEST_F(PtyLineEditor, InvalidUtf8NeverReachesTheLineAndAValidCharacterAfterItIsKept) {
  expect_lines(*this, {
                          {"old six-byte form", "\xfc\xb4\xa2\x8f\x81\xa2look\r", "look"},
                          {"six-byte form alone", "\xfc\xb4\xa2\x8f\x81\xa2\r", ""},
                          {"five-byte form", "\xf8\x88\x80\x80\x80look\r", "look"},
                          {"above U+10FFFF", "\xf4\x90\x80\x80look\r", "look"},
                          {"lead byte of no form", "\xf5\x80\x80\x80look\r", "look"},
                          {"over-long slash", "\xc0\xaflook\r", "look"},
                          {"over-long three bytes", "\xe0\x80\xaflook\r", "look"},
                          {"over-long four bytes", "\xf0\x80\x80\xaflook\r", "look"},
                          {"high surrogate", "\xed\xa0\x80look\r", "look"},
                          {"low surrogate", "\xed\xbf\xbflook\r", "look"},
                          {"stray continuation", "\x80\xbflook\r", "look"},
                          {"stray lead then a letter", "\xc3look\r", "look"},
                          {"stray lead then a two-byte character", "\xe2\xc3\xa9t\xc3\xa9\r", "\xc3\xa9t\xc3\xa9"},
                          {"cut four-byte lead then a letter", "\xf0\x9f\x98look\r", "look"},
                          {"every edge of the valid forms",
                           "\xc2\x80\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbd\xf0\x90\x80\x80"
                           "\xf4\x8f\xbf\xbf\r",
                           "\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xef\xbf\xbd\xf0\x90\x80\x80"
                           "\xf4\x8f\xbf\xbf"},
                      });
}

TEST_F(PtyLineEditor, KeysWithNoUseAreReadWholeAndLeaveNothingInTheLine) {
  expect_lines(*this, {
                          {"PgUp", "\x1b[5~look\r", "look"},
                          {"PgDn", "\x1b[6~look\r", "look"},
                          {"Insert", "\x1b[2~look\r", "look"},
                          {"F1 to F4", "\x1bOP\x1bOQ\x1bOR\x1bOSlook\r", "look"},
                          {"F5", "\x1b[15~look\r", "look"},
                          {"F6 to F8", "\x1b[17~\x1b[18~\x1b[19~look\r", "look"},
                          {"F9 to F12", "\x1b[20~\x1b[21~\x1b[23~\x1b[24~look\r", "look"},
                          {"Shift-F5", "\x1b[15;2~look\r", "look"},
                          {"Ctrl-Right", "\x1b[1;5Clook\r", "look"},
                          {"Ctrl-Left", "look\x1b[1;5D\r", "look"},
                          {"Ctrl-Up and Ctrl-Down", "\x1b[1;5A\x1b[1;5Blook\r", "look"},
                          {"Shift-Tab", "\x1b[Zlook\r", "look"},
                          {"Linux console F1", "\x1b[[Alook\r", "look"},
                          {"rxvt Shift-Insert", "\x1b[2$look\r", "look"},
                          {"focus in and out", "\x1b[I\x1b[Olook\r", "look"},
                          {"mouse report", "\x1b[<0;12;5Mlook\r", "look"},
                          {"a sequence cut by Enter", "look\x1b[1;\r", "look"},
                          {"control keys of no use", "lo\x07\x09\x1dok\x1e\x1f\r", "look"},
                          {"C1 control character", "lo\xc2\x9b\xc2\x85ok\r", "look"},
                          {"Alt-b",
                           "\x1b"
                           "blook\r",
                           "look"},
                          {"Alt-d after text",
                           "look\x1b[D\x1b[D\x1b"
                           "d\r",
                           "look"},
                          {"Meta by the eighth bit", "\xf8\xe2look\r", "look"},
                      });
}

TEST_F(PtyLineEditor, ABracketedPasteInsertsOnlyWhatWasPasted) {
  expect_lines(*this, {
                          {"paste of look", "\x1b[200~look\x1b[201~\r", "look"},
                          {"paste into typed text", "go \x1b[200~north\x1b[201~!\r", "go north!"},
                          {"pasted line break is not an Enter", "\x1b[200~look\r\n\x1b[201~\r", "look"},
                          {"pasted keys do not edit", "ab\x1b[200~\x7f\x15\x1b[D\x1b[201~c\r", "abc"},
                          {"pasted invalid bytes", "\x1b[200~\xfc\xb4\xa2\x8f\x81\xa2look\x1b[201~\r", "look"},
                      });
}

TEST_F(PtyLineEditor, AltXOpensNoCommandPromptAndTheNextLineIsReadAsTyped) {
  expect_lines(*this, {
                          {"Alt-x", "\x1bxlook\r", "look"},
                          {"Alt-x then a line", "\x1bx\rnorth\r", ""},
                          {"the line after", "", "north"},
                      });
}

TEST_F(PtyLineEditor, EscXAndAQuoteAreOnlyTheQuote) {
  expect_lines(*this, {
                          {"ESC x double quote", "\x1bx\"\r", "\""},
                          {"ESC x single quote", "\x1bx'\r", "'"},
                          {"ESC : quote", "\x1b:\"\r", "\""},
                          {"ESC ESC x", "\x1b\x1bx\"\r", "\""},
                      });
}

TEST_F(PtyLineEditor, TheEditingKeysStillEdit) {
  expect_lines(*this, {
                          {"Home", "ook\x1b[Hl\r", "look"},
                          {"Home, application form", "ook\x1bOHl\r", "look"},
                          {"Home, VT form", "ook\x1b[1~l\r", "look"},
                          {"End", "ok\x1b[Hlo\x1b[F!\r", "look!"},
                          {"End, application form", "ok\x1b[Hlo\x1bOF!\r", "look!"},
                          {"End, VT form", "ok\x1b[Hlo\x1b[4~!\r", "look!"},
                          {"Delete", "xlook\x1b[H\x1b[3~\r", "look"},
                          {"Delete on an empty line", "\x1b[3~look\r", "look"},
                          {"arrows", "lk\x1b[Do\x1b[Do\x1b[C\x1b[C!\r", "look!"},
                          {"arrows, application form", "lk\x1bODo\x1bODo\x1bOC\x1bOC!\r", "look!"},
                          {"Ctrl-A and Ctrl-E", "ook\x01l\x05!\r", "look!"},
                          {"Ctrl-B and Ctrl-F", "lk\x02o\x02o\x06\x06!\r", "look!"},
                          {"Ctrl-K", "lookxyz\x1b[D\x1b[D\x1b[D\x0b\r", "look"},
                          {"Ctrl-U", "junk\x15look\r", "look"},
                          {"Ctrl-W", "look junk\x17\r", "look "},
                          {"Ctrl-W then Ctrl-Y", "look north\x17\x19\r", "look north"},
                          {"Backspace", "lookk\x7f\r", "look"},
                          {"Ctrl-H", "lookk\x08\r", "look"},
                          {"Ctrl-T", "loko\x02\x14\r", "look"},
                          {"Up after a line", "\x1b[A\r", "look"},
                          {"Up, application form", "\x1bOA\r", "look"},
                          {"Enter as Ctrl-J", "look\n", "look"},
                      });
}

// A line typed while the game was busy skips the editor; its bytes are held to the same rules.
TEST_F(PtyLineEditor, InvalidUtf8TypedAheadIsDroppedAndTheLineIsSafeToBringBack) {
  type_ahead("\xf4\x90\x80\x80look\r");
  EXPECT_EQ(read().text, "look");
  type("\x1b[A\r");
  EXPECT_EQ(read().text, "look");
}

TEST_F(PtyLineEditor, AControlCharacterTypedAheadIsDroppedToo) {
  type_ahead("no\xc2\x80rth\r");
  EXPECT_EQ(read().text, "north");
}

// A key at the key wait is read whole: what is left of it would end the next waits or stand in the next line.
TEST_F(PtyLineEditor, AKeyAtTheKeyWaitIsTakenWholeAndLeavesNothingForTheNextLine) {
  const TypedCase cases[] = {
      {"a letter", "y", ""},
      {"PgUp", "\x1b[5~", ""},
      {"F5", "\x1b[15~", ""},
      {"F1", "\x1bOP", ""},
      {"Ctrl-Right", "\x1b[1;5C", ""},
      {"Alt-x", "\x1bx", ""},
      {"a two-byte character", "\xc3\xa9", ""},
      {"a four-byte character", "\xf0\x9f\x98\x80", ""},
      {"the old six-byte form", "\xfc\xb4\xa2\x8f\x81\xa2", ""},
      {"a paste", "\x1b[200~look\x1b[201~", ""},
      {"a title reply, then a letter", "\x1b]0;title\x07y", ""},
      {"a status reply, then F1", "\x1bP1$r0m\x1b\\\x1bOP", ""},
      {"a million short strings, then a letter", repeated("\x1b]\x07", 1'000'000) + "y", ""},
      {"a title of 5,000 bytes, then a letter", "\x1b]2;" + std::string(4996, 't') + "\x07y", ""},
      {"DCS of 70,000 bytes, then a letter", "\x1bP" + std::string(69996, 'q') + "\x1b\\y", ""},
      {"Alt with a two-byte character", "\x1b\xc3\xa9", ""},
  };
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.name);
    type(c.keys + "\x1b[1;5C" + "north\r");
    EXPECT_TRUE(wait_key());
    // A second wait takes the next key only, and the line after it is whole.
    EXPECT_TRUE(wait_key());
    platform::EditedLine got = read();
    EXPECT_EQ(got.end, LineEnd::line);
    EXPECT_EQ(got.text, "north");
  }
}

TEST_F(PtyLineEditor, TheKeyWaitEndsAtTheEndOfInputAndKeepsAWakeUpForTheNextLine) {
  write_all(wake_[1], "x");
  type("y");
  EXPECT_TRUE(wait_key());
  EXPECT_EQ(read().end, LineEnd::woken);
  hang_up();
  EXPECT_FALSE(wait_key());
}

void expect_lines(PtyLineEditor& editor, const std::vector<TypedCase>& cases) {
  for (const TypedCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.keys.empty()) editor.type_keys(c.keys);
    platform::EditedLine got = editor.read_line();
    EXPECT_EQ(got.end, LineEnd::line);
    EXPECT_EQ(got.text, c.line);
  }
}

}  // namespace
