// The key fuzzer: each seed's lines of raw key bytes, typed on a pseudo-terminal into the real line editor.
#include "tests/fuzz/key_fuzz.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string_view>
#include <thread>

#include "platform/console.h"
#include "platform/line_editor.h"
#include "platform/terminal_mode.h"
#include "platform/utf8.h"
#include "tests/harness/text_checks.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace fuzz {
namespace {

// The UTF-8 form of a code point.
std::string utf8(char32_t code) {
  std::string out;
  platform::append_utf8(out, code);
  return out;
}

// Bytes that are no character: the forms a decoder must refuse.
constexpr std::string_view invalid_forms[] = {
    "\xfc\xb4\xa2\x8f\x81\xa2",  // the old six-byte form
    "\xf8\x88\x80\x80\x80",      // the old five-byte form
    "\xf4\x90\x80\x80",          // above U+10FFFF
    "\xf7\xbf\xbf\xbf",          // far above it
    "\xc0\xaf",                  // over-long '/'
    "\xc1\xbf",                  // over-long DEL
    "\xe0\x80\xaf",              // over-long three bytes
    "\xe0\x9f\xbf",              // over-long, the last below U+0800
    "\xf0\x80\x80\xaf",          // over-long four bytes
    "\xf0\x8f\xbf\xbf",          // over-long, the last below U+10000
    "\xed\xa0\x80",              // high surrogate
    "\xed\xbf\xbf",              // low surrogate
    "\x80",                      // stray continuation bytes
    "\xbf\xbf",
    "\xfe",
    "\xff",
    "\xc2\x80",  // a C1 control character: valid, but no text
    "\xc2\x9b",
};

// What terminals send for keys the game has no use for, after the ESC.
constexpr std::string_view unbound_keys[] = {
    "[5~",   "[6~",   "[2~",   "[15~",   "[17~",  "[18~",   "[19~",      "[20~",      "[21~",
    "[23~",  "[24~",  "[25~",  "[1;5C",  "[1;5D", "[1;5A",  "[1;5B",     "[1;2C",     "[1;3D",
    "[1;2H", "[3;5~", "[5;5~", "[15;2~", "OP",    "OQ",     "OR",        "OS",        "[11~",
    "[Z",    "[I",    "[O",    "[[A",    "[[E",   "[2$",    "[11^",      "[<0;12;5M", "[<0;12;5m",
    "Oj",    "Ox",    "Op",    "[E",     "[G",    "[?1;2c", "[8;24;80t", "[57399u",   "[97;5u",
};

// What terminals send for the editing keys, after the ESC, and the control keys that edit.
constexpr std::string_view editing_sequences[] = {"[A", "[B", "[C", "[D",  "OA",  "OB",  "OC",  "OD", "[H",
                                                  "[F", "OH", "OF", "[1~", "[4~", "[7~", "[8~", "[3~"};
constexpr std::string_view editing_controls = "\x01\x02\x05\x06\x08\x0b\x0c\x0e\x10\x12\x14\x15\x17\x19\x7f";
// Control keys with no use, leaving out those the terminal itself acts on (signals, flow control, the literal
// next key) and those that end the line or the input.
constexpr std::string_view idle_controls = "\x07\x09\x1d\x1e\x1f";

// The keys that move to the start and to the end of the line.
constexpr std::string_view to_start[] = {"\x1b[H", "\x1bOH", "\x1b[1~", "\x1b[7~", "\x01"};
constexpr std::string_view to_end[] = {"\x1b[F", "\x1bOF", "\x1b[4~", "\x1b[8~", "\x05"};
// The keys that bring back the line before.
constexpr std::string_view line_before[] = {"\x1b[A", "\x1bOA", "\x10"};

// The windows the keys are typed on: the usual one, small ones, a large one, one of a single cell, and one that
// gives no size (taken for the usual one).
constexpr WindowSize window_sizes[] = {{24, 80}, {4, 40}, {10, 40}, {3, 20}, {40, 120}, {2, 5}, {1, 1}, {0, 0}};

constexpr std::string_view paste_start = "\x1b[200~";
constexpr std::string_view paste_end = "\x1b[201~";

// What follows the ESC of the strings a terminal sends (OSC, DCS, APC, PM, SOS), and what ends them.
constexpr std::string_view string_starts = "]P_^X";
constexpr std::string_view string_ends[] = {"\x07", "\x1b\\"};
// Bytes of a string's body besides its text: controls that end nothing.
constexpr std::string_view string_controls = "\x01\x09\x0d\x0a\x7f";

using harness::repeated;

class KeyMaker {
 public:
  explicit KeyMaker(unsigned seed) : random_(seed) {}

  KeyCase next() {
    KeyCase made;
    made.size = roll(2) == 0 ? window_sizes[0] : pick(window_sizes);
    if (roll(6) == 0) {
      tall(made);
    } else {
      std::string line;
      const bool editing = roll(3) == 0;
      const int pieces = 1 + roll(12);
      const int resize_after = roll(pieces);
      for (int i = 0; i < pieces; ++i) {
        piece(made.keys, line, editing);
        if (i == resize_after) made.resize_at = made.keys.size();
      }
      // Now and then a line past the cap: the line read keeps the whole characters that fit.
      if (!editing && roll(64) == 0) made.keys += past_cap(line);
      if (!editing) made.line = line.substr(0, platform::utf8_cut(line, platform::max_line_bytes));
    }
    made.keys += roll(8) == 0 ? "\n" : "\r";
    if (roll(8) == 0) made.resized = pick(window_sizes);
    if (roll(5) == 0) made.key_wait = one_key();
    // The line the history gives back next, as far as it is known.
    if (!made.line) {
      last_entry_.reset();
    } else if (!made.line->empty()) {
      last_entry_ = made.line;
    }
    return made;
  }

 private:
  int roll(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  template <typename T, size_t N>
  const T& pick(const T (&from)[N]) {
    return from[roll(static_cast<int>(N))];
  }

  // A character that belongs in the line, of any length of form, often at the edges of its range.
  char32_t character() {
    constexpr char32_t edges[] = {0xa0,   0xe9,   0x7ff,  0x800,   0x2014,  0xd7ff,
                                  0xe000, 0xfffd, 0xffff, 0x10000, 0x1f600, 0x10ffff};
    switch (roll(4)) {
      case 0: return pick(edges);
      case 1: {
        char32_t code = 0xa0 + static_cast<char32_t>(random_() % (0x110000 - 0xa0));
        return code >= 0xd800 && code < 0xe000 ? code - 0x800 : code;
      }
      default: return static_cast<char32_t>(0x20 + roll(0x5f));
    }
  }

  std::string text(std::string& line, int count) {
    std::string keys;
    for (int i = 0; i < count; ++i) {
      std::string c = utf8(character());
      keys += c;
      line += c;
    }
    return keys;
  }

  // A line taller than the window, typed or brought back from the history, then typed at its start and at its
  // end, and again now and then; the window may take another size once it stands whole.
  void tall(KeyCase& made) {
    const size_t rows = made.size.rows > 0 ? made.size.rows : 24;
    const size_t columns = made.size.columns > 0 ? made.size.columns : 80;
    const size_t cells = std::max<size_t>(rows * columns, 4);
    std::string line;
    // Under the cap, with room for what is typed at the ends.
    constexpr size_t room = 4096;
    if (last_entry_ && last_entry_->size() + room <= platform::max_line_bytes && roll(3) == 0) {
      made.keys += pick(line_before);
      line = *last_entry_;
    } else {
      const size_t lengths[] = {cells - 3, cells - 1, cells + 1, cells * (2 + static_cast<size_t>(roll(3)))};
      const size_t length = std::min(pick(lengths), (platform::max_line_bytes - room) / 4);
      made.keys += text(line, static_cast<int>(length));
    }
    made.resize_at = made.keys.size();
    for (int i = 0, n = 1 + roll(3); i < n; ++i) {
      std::string front;
      std::string back;
      made.keys += pick(to_start);
      made.keys += text(front, 1 + roll(8));
      made.keys += pick(to_end);
      made.keys += text(back, 1 + roll(static_cast<int>(2 * columns)));
      line = front + line + back;
    }
    made.line = line;
  }

  // One character, often of several bytes, repeated until the line passes the cap by a few characters.
  std::string past_cap(std::string& line) {
    char32_t code = character();
    if (code < 0x80 && roll(4) != 0) code = 0x20ac;
    const std::string c = utf8(code);
    std::string keys;
    while (line.size() < platform::max_line_bytes + 4 * c.size()) {
      keys += c;
      line += c;
    }
    return keys;
  }

  // A string a terminal sends, with a body of text and controls, and its end; now and then a long one, as an
  // image or a pasted file in a title is, past any buffer a reader might keep.
  std::string terminal_string() {
    std::string keys = "\x1b";
    keys += string_starts[static_cast<size_t>(roll(static_cast<int>(string_starts.size())))];
    const size_t body = roll(32) == 0 ? 4097 + static_cast<size_t>(roll(70000 - 4097)) : 0;
    std::string unused;
    for (int i = 0, n = roll(6); i < n || keys.size() < body; ++i) {
      if (roll(4) == 0) {
        keys += string_controls[static_cast<size_t>(roll(static_cast<int>(string_controls.size())))];
      } else {
        keys += text(unused, 1 + roll(8));
      }
    }
    return keys + std::string(pick(string_ends));
  }

  // Many short strings in a row, as a terminal answering a flood of queries sends them.
  std::string string_flood() {
    const std::string one = roll(2) == 0 ? "\x1b]\x07" : "\x1bP\x1b\\";
    return repeated(one, 1000 + static_cast<size_t>(roll(100000)));
  }

  void piece(std::string& keys, std::string& line, bool editing) {
    switch (roll(editing ? 10 : 8)) {
      case 0:
      case 1: keys += text(line, 1 + roll(6)); break;
      case 2:
        // An invalid form, then a character it must not swallow.
        keys += pick(invalid_forms);
        keys += text(line, 1);
        break;
      case 3: {
        // A character cut short, straight before one that is whole.
        std::string whole = utf8(character());
        std::string cut = whole.size() > 1 ? whole.substr(0, 1 + roll(static_cast<int>(whole.size()) - 1)) : "\xe2";
        keys += cut;
        keys += text(line, 1);
        break;
      }
      case 4:
        keys += '\x1b';
        keys += roll(3) == 0 ? made_up_sequence() : std::string(pick(unbound_keys));
        break;
      case 5: {
        // Alt with a key; '[' and 'O' begin sequences and the string starts begin strings, so they stand for
        // themselves only after a quiet spell. Alt with any other character, of any length, is no key either.
        keys += '\x1b';
        if (roll(3) == 0) {
          std::string unused;
          keys += text(unused, 1);
          if (keys.back() == '[' || keys.back() == 'O' || string_starts.find(keys.back()) != std::string_view::npos) {
            keys.back() = 'x';
          }
          break;
        }
        char c = static_cast<char>(0x20 + roll(0x5f));
        if (c == '[' || c == 'O' || string_starts.find(c) != std::string_view::npos) c = 'x';
        keys += c;
        break;
      }
      case 6:
        if (roll(2) == 0) {
          keys += terminal_string();
        } else {
          keys += idle_controls[static_cast<size_t>(roll(static_cast<int>(idle_controls.size())))];
        }
        break;
      case 7: {
        // A paste: its characters go in, the keys and line ends in it do nothing.
        keys += paste_start;
        for (int i = 0, n = 1 + roll(4); i < n; ++i) {
          switch (roll(4)) {
            case 0: keys += roll(2) == 0 ? "\r\n" : "\x7f\x15"; break;
            case 1:
              keys += '\x1b';
              keys += pick(editing_sequences);
              break;
            default: keys += text(line, 1 + roll(5)); break;
          }
        }
        keys += paste_end;
        break;
      }
      case 8:
        keys += '\x1b';
        keys += pick(editing_sequences);
        break;
      default: keys += editing_controls[static_cast<size_t>(roll(static_cast<int>(editing_controls.size())))]; break;
    }
  }

  // A single key of any kind, as pressed at a key wait: the wait takes it all and nothing of it reaches the line.
  std::string one_key() {
    std::string unused;
    switch (roll(7)) {
      case 0: return utf8(character());
      case 1: return std::string(pick(invalid_forms));
      case 2: return "\x1b" + std::string(roll(2) == 0 ? pick(unbound_keys) : pick(editing_sequences));
      case 3:
        return std::string(1, editing_controls[static_cast<size_t>(roll(static_cast<int>(editing_controls.size())))]);
      case 4: return std::string(paste_start) + text(unused, 1 + roll(5)) + std::string(paste_end);
      case 5:
        // A string the terminal sends is no key: the wait goes on to the key after it, after any number of them.
        if (roll(8) == 0) return string_flood() + utf8(character());
        if (roll(2) == 0) return terminal_string() + utf8(character());
        return "\x1b" + utf8(character() | 0x80);
      default: return "\x1b" + std::string(1, static_cast<char>('a' + roll(26)));
    }
  }

  // CSI with parameters no editing key has: two numbers, or one of two digits or more.
  std::string made_up_sequence() {
    std::string s = "[" + std::to_string(10 + roll(190));
    if (roll(2) == 0) return s + "~";
    s += ";" + std::to_string(roll(20));
    return s + static_cast<char>(0x40 + roll(0x3f));
  }

  std::mt19937 random_;
  std::optional<std::string> last_entry_;  // unknown after a line whose keys edit it
};

std::vector<KeyCase> fixed_cases() {
  return {
      {"\xfc\xb4\xa2\x8f\x81\xa2\r", "", ""},
      {"\xfc\xb4\xa2\x8f\x81\xa2look\r", "look", ""},
      {"\x1b[5~\x1b[6~\x1b[2~\x1b[15~\x1b[24~\x1b[1;5Clook\r", "look", ""},
      {"\x1b[200~look\x1b[201~\r", "look", ""},
      {"\x1bxlook\r", "look", ""},
      {"\x1bx\"\r", "\"", ""},
      {"\x1bx'\r", "'", ""},
      {"\xc3look\r", "look", ""},
      {"\xed\xa0\x80\xf4\x90\x80\x80\xc0\xaflook\r", "look", ""},
      {"look\r", "look", "\x1b[5~"},
      {"look\r", "look", "\xfc\xb4\xa2\x8f\x81\xa2"},
      {"\x1b]0;title\x07look\r", "look", ""},
      {"\x1bP1$r0m\x1b\\look\r", "look", ""},
      {"\x1b\xc3\xa9look\r", "look", ""},
      {"look\r", "look", "\x1b]11;rgb:0000/0000/0000\x1b\\y"},
      {repeated("\xe2\x82\xac", 25000) + "\r", repeated("\xe2\x82\xac", platform::max_line_bytes / 3), ""},
      {"\x1b]2;" + std::string(4996, 't') + "\x07look\r", "look", ""},
      {"\x1bP" + std::string(69996, 'q') + "\x1b\\look\r", "look", ""},
      {"\x1b_G" + repeated("AAAA", 17499) + "\x07look\r", "look", ""},
      {"look\r", "look", "\x1b_G" + repeated("AAAA", 17499) + "\x1b\\y"},
      {"look\r", "look", repeated("\x1b]\x07", 100000) + "y"},
      {std::string(2000, 'a') + "\x1b[A\x1b[B\r", std::string(2000, 'a'), ""},
      // Lines taller than the window, typed at both ends.
      {std::string(2000, 'a') + "\x1b[H\x1b[F" + std::string(200, 'b') + "\r",
       std::string(2000, 'a') + std::string(200, 'b'), ""},
      {std::string(159, 'a') + "\x01go \x05" + std::string(41, 'z') + "\r",
       "go " + std::string(159, 'a') + std::string(41, 'z'),
       "",
       {4, 40}},
      {"\x1b[A\x1b[H<\x1b[F>\r", "<go " + std::string(159, 'a') + std::string(41, 'z') + ">", "", {3, 20}},
      {std::string(3000, 'a') + "\x1b[Hx\x1b[Fy\r", "x" + std::string(3000, 'a') + "y", "", {24, 80}, {{4, 40}}, 3000},
      {repeated("\xe2\x82\xac", 10) + "\x01\xe6\x97\xa5\x05!\r",
       "\xe6\x97\xa5" + repeated("\xe2\x82\xac", 10) + "!",
       "",
       {1, 1}},
      {std::string(2000, 'a') + "\x01\x05" + std::string(100, 'b') + "\r",
       std::string(2000, 'a') + std::string(100, 'b'),
       "",
       {0, 0}},
      {repeated("\xe2\x82\xac", 20000) + "\x10\x0e\r", repeated("\xe2\x82\xac", 20000), ""},
  };
}

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

bool plain_line(std::string_view line) { return platform::plain_text(line) && line.size() <= platform::max_line_bytes; }

std::string size_text(WindowSize size) { return std::to_string(size.columns) + "x" + std::to_string(size.rows); }

}  // namespace

std::vector<KeyCase> key_cases(unsigned seed) {
  if (seed == 0) return fixed_cases();
  KeyMaker maker(seed);
  std::vector<KeyCase> cases;
  for (int i = 0; i < 16; ++i) cases.push_back(maker.next());
  return cases;
}

struct KeyTerminal::Parts {
  int master = -1;
  int slave = -1;
  int wake[2] = {-1, -1};
  std::unique_ptr<platform::LineEditor> editor;
  std::thread screen;  // read and thrown away, so editline never waits to draw
  std::atomic<bool> stop{false};

  void set_size(WindowSize size) const {
    winsize window{size.rows, size.columns, 0, 0};
    ::ioctl(master, TIOCSWINSZ, &window);
  }

  // The editor has read every key typed so far.
  void all_read() const {
    for (int i = 0; i < 5000; ++i) {
      int waiting = 0;
      if (::ioctl(slave, FIONREAD, &waiting) != 0 || waiting == 0) return;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }

  // Editline has switched the terminal to its own mode, so typed keys reach it one by one.
  bool editing_soon() const {
    for (int i = 0; i < 5000; ++i) {
      termios mode{};
      if (::tcgetattr(slave, &mode) == 0 && (mode.c_lflag & ICANON) == 0) return true;
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
  }
};

KeyTerminal::KeyTerminal() : parts_(std::make_unique<Parts>()) {
  Parts& p = *parts_;
  winsize size{24, 80, 0, 0};
  if (::openpty(&p.master, &p.slave, nullptr, nullptr, &size) != 0) return;
  if (::pipe2(p.wake, O_NONBLOCK | O_CLOEXEC) != 0) return;
  p.screen = std::thread([&p] {
    char buf[4096];
    while (!p.stop.load()) {
      pollfd ready{p.master, POLLIN, 0};
      if (::poll(&ready, 1, 20) > 0) (void)!::read(p.master, buf, sizeof buf);
    }
  });
  // The terminal the players have, whatever this run was started from.
  const char* term = std::getenv("TERM");
  const std::string outer = term != nullptr ? term : "";
  ::setenv("TERM", "xterm-256color", 1);
  {
#if defined(__SANITIZE_ADDRESS__)
    // ncurses keeps this type's data, for its colour reset, only until an editor on another type starts in the
    // same process (as the tests run, in any order): that loss is the library's, not the editor's.
    __lsan::ScopedDisabler library_data;
#endif
    p.editor = std::make_unique<platform::LineEditor>(p.slave, p.slave, p.wake[0]);
  }
  if (term != nullptr) {
    ::setenv("TERM", outer.c_str(), 1);
  } else {
    ::unsetenv("TERM");
  }
}

KeyTerminal::~KeyTerminal() {
  Parts& p = *parts_;
  p.editor.reset();
  p.stop.store(true);
  if (p.screen.joinable()) p.screen.join();
  for (int fd : {p.master, p.slave, p.wake[0], p.wake[1]}) {
    if (fd >= 0) ::close(fd);
  }
}

bool KeyTerminal::ready() const { return parts_->editor != nullptr && parts_->editor->active(); }

KeyOutcome KeyTerminal::play(unsigned seed, Heartbeat* heartbeat) {
  Parts& p = *parts_;
  KeyOutcome out;
  const std::vector<KeyCase> cases = key_cases(seed);
  // Nothing typed for an earlier seed may come back, so that a seed replays alone as it ran.
  p.editor->forget();
  std::vector<std::string> typed;
  typed.reserve(cases.size());
  if (heartbeat != nullptr) {
    heartbeat->seed = seed;
    heartbeat->lines = &typed;
  }
  for (const KeyCase& c : cases) {
    typed.push_back(c.key_wait + c.keys);
    p.set_size(c.size);
    std::thread typist([&] {
      if (!p.editing_soon()) return;
      const std::string all = c.key_wait + c.keys;
      const size_t first = c.resized ? c.key_wait.size() + c.resize_at : all.size();
      write_all(p.master, std::string_view(all).substr(0, first));
      if (!c.resized) return;
      p.all_read();
      p.set_size(*c.resized);
      write_all(p.master, std::string_view(all).substr(first));
    });
    bool waited = true;
    if (!c.key_wait.empty()) {
      platform::RawKeyMode raw(p.slave);
      waited = p.editor->wait_key();
    }
    const platform::EditedLine got = p.editor->read("> ");
    typist.join();
    ++out.lines;
    if (heartbeat != nullptr) ++heartbeat->beats;
    std::string why;
    if (!waited) {
      why = "the key wait found the input ended";
    } else if (got.end != platform::LineEnd::line) {
      why = "the read ended without a line";
    } else if (c.line && got.text != *c.line) {
      why = "the line read was " + quote_line(got.text) + ", not " + quote_line(*c.line);
    } else if (!plain_line(got.text)) {
      why = "the line read, " + quote_line(got.text) + ", is no clean text";
    }
    if (!why.empty()) {
      out.passed = false;
      out.failure =
          "key seed " + std::to_string(seed) + ": the keys " + quote_line(c.keys) +
          (c.key_wait.empty() ? "" : " after " + quote_line(c.key_wait) + " at a key wait") + " on " +
          size_text(c.size) +
          (c.resized ? ", resized to " + size_text(*c.resized) + " after " + std::to_string(c.resize_at) + " bytes"
                     : "") +
          ": " + why + "\n";
      break;
    }
  }
  if (heartbeat != nullptr) heartbeat->lines = nullptr;
  return out;
}

}  // namespace fuzz
