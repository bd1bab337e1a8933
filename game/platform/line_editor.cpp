// The terminal line editor: editline with this run's history, the wake pipe and the line cap around it, and the
// line drawn by a view of its own.
#include "platform/line_editor.h"

#include <histedit.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cwchar>
#include <cwctype>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/console.h"
#include "platform/line_view.h"
#include "platform/terminal_mode.h"
#include "platform/utf8.h"

namespace platform {
namespace {

constexpr int history_size = 500;
// How long the rest of an escape sequence, or of a paste, may take to come before what came counts as whole.
constexpr int sequence_wait_ms = 200;
// A longer sequence is no key, only read to its end.
constexpr size_t sequence_cap = 32;
// What follows the ESC of a string a terminal sends: OSC, DCS, APC, PM and SOS.
constexpr std::string_view string_starts = "]P_^X";
// Stands for a string read and dropped, which is a key nowhere.
constexpr std::string_view string_mark = "]";

// An editing key: what editline does for it, the control keys typed for it and what terminals send for it
// after the ESC, separated by spaces. Editline is given a code of ours for each (below), bound to nothing else;
// the terminal's raw bytes never reach editline's own key map, and with it its command prompt and vi mode.
struct EditingKey {
  const wchar_t* function;
  std::string_view controls;
  std::string_view sequences;
};

constexpr EditingKey editing_keys[] = {
    {L"ed-move-to-beg", "\x01", "[H OH [1~ [7~"},  // Ctrl-A, Home
    {L"ed-move-to-end", "\x05", "[F OF [4~ [8~"},  // Ctrl-E, End
    {L"ed-prev-char", "\x02", "[D OD"},            // Ctrl-B, Left
    {L"ed-next-char", "\x06", "[C OC"},            // Ctrl-F, Right
    {L"brv-prev-line", "\x10", "[A OA"},           // Ctrl-P, Up
    {L"brv-next-line", "\x0e", "[B OB"},           // Ctrl-N, Down
    {L"brv-delete-next", "", "[3~"},               // Delete
    {L"brv-end-or-delete", "\x04", ""},            // Ctrl-D
    {L"em-delete-prev-char", "\x08\x7f", ""},      // Backspace
    {L"ed-newline", "\r\n", "OM"},                 // Enter, the keypad's Enter
    {L"brv-kill-to-end", "\x0b", ""},              // Ctrl-K
    {L"brv-kill-line", "\x15", ""},                // Ctrl-U
    {L"brv-kill-word", "\x17", ""},                // Ctrl-W
    {L"brv-yank", "\x19", ""},                     // Ctrl-Y
    {L"ed-transpose-chars", "\x14", ""},           // Ctrl-T
    {L"brv-clear-screen", "\x0c", ""},             // Ctrl-L
    {L"brv-redraw", "\x12", ""},                   // Ctrl-R
};
constexpr size_t editing_key_count = std::size(editing_keys);

// Editline's code for an editing key: C1 control codes, which the terminal's bytes never give (see next_key).
constexpr wchar_t first_editing_code = 0x80;
static_assert(editing_key_count <= 0x20, "the editing keys' codes stay among the C1 controls");

wchar_t editing_code(size_t row) { return static_cast<wchar_t>(first_editing_code + row); }

// The word of a space-separated list that starts at `at`.
constexpr std::string_view word_at(std::string_view list, size_t at) {
  return list.substr(at, std::min(list.find(' ', at), list.size()) - at);
}

constexpr bool listed(std::string_view list, std::string_view word) {
  for (size_t at = 0; at < list.size(); at += word_at(list, at).size() + 1) {
    if (word_at(list, at) == word) return true;
  }
  return false;
}

constexpr bool editing_keys_distinct() {
  std::array<bool, 0x80> control_seen{};
  for (size_t row = 0; row < editing_key_count; ++row) {
    for (char c : editing_keys[row].controls) {
      if (!((c > 0 && c < 0x20) || c == 0x7f) || control_seen[static_cast<size_t>(c)]) return false;
      control_seen[static_cast<size_t>(c)] = true;
    }
    std::string_view list = editing_keys[row].sequences;
    for (size_t at = 0; at < list.size(); at += word_at(list, at).size() + 1) {
      std::string_view word = word_at(list, at);
      if (word.empty() || word.front() == '\x1b' || listed(list.substr(at + word.size()), word)) return false;
      for (size_t other = row + 1; other < editing_key_count; ++other) {
        if (listed(editing_keys[other].sequences, word)) return false;
      }
    }
  }
  return true;
}
static_assert(editing_keys_distinct(), "each control key and sequence means one editing key");

std::optional<size_t> editing_key_of_control(char32_t code) {
  for (size_t row = 0; row < editing_key_count; ++row) {
    if (editing_keys[row].controls.find(static_cast<char>(code)) != std::string_view::npos) return row;
  }
  return std::nullopt;
}

std::optional<size_t> editing_key_of_sequence(std::string_view sequence) {
  if (sequence.empty()) return std::nullopt;
  for (size_t row = 0; row < editing_key_count; ++row) {
    if (listed(editing_keys[row].sequences, sequence)) return row;
  }
  return std::nullopt;
}

// The marks around a bracketed paste, after the ESC.
constexpr std::string_view paste_start = "[200~";
constexpr std::string_view paste_end = "[201~";

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

// Bytes read from the terminal and not yet taken as keys. The terminal is read in blocks, since a flood of
// strings from it would cost a system call a byte; a byte taken back goes in front again.
class KeyBytes {
 public:
  bool empty() const { return at_ == bytes_.size(); }
  unsigned char take() { return static_cast<unsigned char>(bytes_[at_++]); }
  void take_back(unsigned char byte) {
    if (at_ == 0) bytes_.insert(bytes_.begin(), '\0');
    else --at_;
    bytes_[at_] = static_cast<char>(byte);
  }
  // Taken before any byte left.
  void put_front(std::string_view bytes) { bytes_.insert(at_, bytes); }
  // Only once all are taken, so no byte is read out of turn.
  void refill(std::string_view more) {
    bytes_.assign(more);
    at_ = 0;
  }

 private:
  std::string bytes_;
  size_t at_ = 0;
};

// 0 where the terminal gives no size.
ScreenSize screen_size(int fd) {
  winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) != 0) return {0, 0};
  return {size.ws_row, size.ws_col};
}

// Editline keeps its own copy of the screen it draws on, as many rows as it takes the screen to have, and writes
// past them once a line is taller. What it draws is not shown (the view draws the line), so before a line can
// grow past that copy, editline is told of a taller screen, up to one that holds any line within the cap: each
// character takes at most eight columns there ("\U+10FFFF" for one it cannot show).
constexpr size_t widest_drawn = 8;
constexpr size_t model_columns = 1024;
constexpr size_t most_model_rows = max_line_bytes * widest_drawn / model_columns + 4;

}  // namespace

// This run's lines, oldest first, and where Up and Down stand among them; past the last is the line being
// typed. Editline's own history keeps only the first 1,024 characters of that line, so it is not used.
struct LineHistory {
  std::vector<std::wstring> lines;
  size_t at = 0;
  // Until Enter, what stands in place of a line while another is shown: the line being typed, and each earlier
  // line as it was changed, as a shell keeps them.
  std::map<size_t, std::wstring> changed;

  void start() {
    at = lines.size();
    changed.clear();
  }

  // Leaves the line shown, as it now reads, for the one at `to`, as it read when it was left.
  const std::wstring& move(std::wstring now, size_t to) {
    if (at < lines.size() && now == lines[at]) {
      changed.erase(at);
    } else {
      changed[at] = std::move(now);
    }
    at = to;
    if (auto kept = changed.find(at); kept != changed.end()) return kept->second;
    return at < lines.size() ? lines[at] : changed[at];
  }

  void enter(std::wstring line) {
    if (line.empty() || (!lines.empty() && lines.back() == line)) return;
    if (lines.size() == history_size) lines.erase(lines.begin());
    lines.push_back(std::move(line));
  }
};

struct EditorState {
  EditorState(int in, int out, int wake) : in_fd(in), out_fd(out), wake_fd(wake) {}

  int in_fd;
  int out_fd;
  int wake_fd;
  FILE* in_file = nullptr;
  FILE* out_file = nullptr;
  EditLine* editline = nullptr;
  LineHistory history;
  LineView view;
  std::wstring killed;                // what the last kill took, for a yank to give back
  std::optional<size_t> model_cells;  // how much editline's copy of the screen holds, once asked in a read
  std::string kept;                   // typed before a wake-up, typed again at the next read
  KeyBytes ahead;                     // read from the terminal before they were needed, given to editline first
  Utf8Decoder decoder;
  bool pasting = false;  // inside a bracketed paste: its characters go in, its keys do nothing
  bool woken = false;
  bool editing = false;                  // inside editline's read of a line; the key wait is not
  bool end_key = false;                  // the read ended at Ctrl-D on an empty line, not at the end of the input
  std::optional<size_t> line_bytes;      // the line's length in bytes, while it is known
  bool refused = false;                  // a character did not fit on the line
  std::unique_ptr<RawKeyMode> key_mode;  // the game's mode, kept for the editor's whole life

  // Editline's drawing goes nowhere, as the view draws the line; only its bell is rung.
  void draw(std::string_view bytes) const {
    const size_t bells = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\a'));
    if (bells > 0) write_all(out_fd, std::string(bells, '\a'));
  }

  std::wstring_view line() const {
    const LineInfoW* line = el_wline(editline);
    return {line->buffer, static_cast<size_t>(line->lastchar - line->buffer)};
  }

  // The line as it stands now; keys waiting to be read are read first, so a paste is drawn once.
  void show() {
    pollfd ready{in_fd, POLLIN, 0};
    if (!ahead.empty() || ::poll(&ready, 1, 0) == 1) return;
    const LineInfoW* line = el_wline(editline);
    write_all(out_fd, view.draw(this->line(), static_cast<size_t>(line->cursor - line->buffer), screen_size(out_fd)));
  }

  // Called before the line can grow to this many characters.
  void make_room(size_t characters) {
    if (!model_cells) {
      int rows = 0;
      int columns = 0;
      el_get(editline, EL_GETTC, "li", &rows);
      el_get(editline, EL_GETTC, "co", &columns);
      // Two rows spare: editline writes one past the line's last row before it scrolls its copy.
      model_cells = rows > 2 && columns > 0 ? static_cast<size_t>(rows - 2) * static_cast<size_t>(columns) : 0;
    }
    const size_t cells = (characters + 1) * widest_drawn;
    if (cells <= *model_cells) return;
    // Twice what is needed, so that a line typed long is given room a few times only.
    const size_t rows = std::min(2 * cells / model_columns + 4, most_model_rows);
    const std::wstring rows_text = std::to_wstring(rows);
    const std::wstring columns_text = std::to_wstring(model_columns);
    el_wset(editline, EL_SETTC, L"co", columns_text.c_str(), nullptr);
    el_wset(editline, EL_SETTC, L"li", rows_text.c_str(), nullptr);
    // Editline keeps its cursor where it stood on the old copy, which may lie outside the new one: drawn again
    // from its start, the copy and the cursor agree.
    el_set(editline, EL_REFRESH);
    model_cells = (rows - 2) * model_columns;
  }

  bool take_wake() {
    if (wake_fd < 0) return false;
    char buf[64];
    bool woke = false;
    while (::read(wake_fd, buf, sizeof buf) > 0) woke = true;
    return woke;
  }

  enum class Wait { byte, woken, closed, interrupted, quiet };

  // A byte read that belongs to the key after the one being read.
  void hold(unsigned char byte) { ahead.take_back(byte); }

  // Blocks until a byte comes on the terminal or, while editing, the wake pipe has something; or for at most
  // wait_ms when that is not negative.
  Wait next_byte(unsigned char& byte, int wait_ms) {
    if (!ahead.empty()) {
      byte = ahead.take();
      return Wait::byte;
    }
    pollfd fds[2] = {{in_fd, POLLIN, 0}, {wake_fd, POLLIN, 0}};
    const bool wakeable = editing && wake_fd >= 0;
    int ready = ::poll(fds, wakeable ? 2 : 1, wait_ms);
    if (ready == 0) return Wait::quiet;
    if (ready < 0) return errno == EINTR ? Wait::interrupted : Wait::closed;
    if (wakeable && (fds[1].revents & POLLIN) && take_wake()) return Wait::woken;
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) == 0) return Wait::interrupted;
    char block[4096];
    ssize_t n = ::read(in_fd, block, sizeof block);
    if (n <= 0) return n < 0 && (errno == EINTR || errno == EAGAIN) ? Wait::interrupted : Wait::closed;
    ahead.refill(std::string_view(block, static_cast<size_t>(n)));
    byte = ahead.take();
    return Wait::byte;
  }

  // The next byte, across interruptions; back from Ctrl-Z the shell has written on the screen, so the line is
  // drawn again where the cursor stands.
  Wait take_byte(unsigned char& byte, int wait_ms) {
    for (;;) {
      Wait got = next_byte(byte, wait_ms);
      if (got != Wait::interrupted) return got;
      if (editing && take_continued()) {
        view.start_again();
        show();
      }
    }
  }

  // The rest of a character whose lead byte came after an ESC: Alt with it is no key, and the character is no
  // text either. A byte that cannot go on with it is held back for the next key.
  Wait skip_character(unsigned char lead) {
    Utf8Decoder character;
    char32_t code = 0;
    unsigned char byte = lead;
    for (Utf8Decoder::Step step = character.feed(byte, code); step == Utf8Decoder::Step::more;
         step = character.feed(byte, code)) {
      Wait got = take_byte(byte, sequence_wait_ms);
      if (got == Wait::quiet) return Wait::byte;
      if (got != Wait::byte) return got;
      if (byte < 0x80 || byte > 0xbf) {
        hold(byte);
        return Wait::byte;
      }
    }
    return Wait::byte;
  }

  // The body of a string a terminal sends (a title, a colour or a status reply, an image), up to its BEL, ST,
  // CAN or SUB, or a quiet spell; all of it is dropped, whatever its length, as none of it is kept. An ESC that
  // starts no ST ends the string and is read again as the start of the next key.
  Wait skip_string() {
    unsigned char byte = 0;
    for (;;) {
      Wait got = take_byte(byte, sequence_wait_ms);
      if (got == Wait::quiet) return Wait::byte;
      if (got != Wait::byte) return got;
      if (byte == '\x07' || byte == '\x18' || byte == '\x1a') return Wait::byte;
      if (byte != 0x1b) continue;
      got = take_byte(byte, sequence_wait_ms);
      if (got == Wait::quiet) return Wait::byte;
      if (got != Wait::byte) return got;
      if (byte == '\\') return Wait::byte;
      hold(byte);
      hold(0x1b);
      return Wait::byte;
    }
  }

  // The rest of an escape sequence after its ESC, into `sequence`; left empty when the bytes were no whole
  // sequence. A byte that cannot belong to one is held back for the next key, so Enter after a cut sequence
  // still ends the line. A lone ESC, Alt with a key and a terminal's string come back as nothing the editor
  // binds.
  Wait read_sequence(std::string& sequence) {
    sequence.clear();
    unsigned char byte = 0;
    Wait got = take_byte(byte, sequence_wait_ms);
    if (got == Wait::quiet) return Wait::byte;
    if (got != Wait::byte) return got;
    if (byte >= 0xc2 && byte <= 0xf4) return skip_character(byte);
    if (byte < 0x20 || byte >= 0x7f) {
      hold(byte);
      return Wait::byte;
    }
    if (string_starts.find(static_cast<char>(byte)) != std::string_view::npos) {
      sequence = string_mark;
      return skip_string();
    }
    sequence += static_cast<char>(byte);
    if (byte != '[' && byte != 'O') return Wait::byte;
    // After ESC O one key follows; after ESC [ parameters and a final byte, or, on the Linux console, a second
    // '[' and a letter; rxvt ends some of its keys with '$'.
    bool final_next = byte == 'O';
    for (;;) {
      got = take_byte(byte, sequence_wait_ms);
      if (got == Wait::quiet) {
        sequence.clear();
        return Wait::byte;
      }
      if (got != Wait::byte) return got;
      if (byte < 0x20 || byte >= 0x7f) {
        hold(byte);
        sequence.clear();
        return Wait::byte;
      }
      if (sequence.size() < sequence_cap) sequence += static_cast<char>(byte);
      if (sequence == "[[") {
        final_next = true;
      } else if (final_next || byte >= 0x40 || byte == '$') {
        return Wait::byte;
      }
    }
  }

  // An editing key may change the line, so its length in bytes is counted afresh when it matters.
  int editing_key(size_t row, wchar_t* key) {
    line_bytes = std::nullopt;
    refused = false;
    *key = editing_code(row);
    return 1;
  }

  bool line_empty() const {
    const LineInfoW* line = el_wline(editline);
    return line->lastchar == line->buffer;
  }

  // Whether the character would take the line past the cap in bytes. Once one is refused the line takes no
  // more characters until an editing key has changed it, so what stays is the start of what was typed.
  bool line_full(char32_t code) {
    const LineInfoW* line = el_wline(editline);
    const size_t characters = static_cast<size_t>(line->lastchar - line->buffer);
    // No character is longer than four bytes: a short line needs no count.
    if (!refused && (characters + 1) * 4 <= max_line_bytes) {
      line_bytes = std::nullopt;
      return false;
    }
    if (!line_bytes) {
      line_bytes = 0;
      for (const wchar_t* c = line->buffer; c < line->lastchar; ++c)
        *line_bytes += utf8_size(static_cast<char32_t>(*c));
    }
    refused = refused || *line_bytes + utf8_size(code) > max_line_bytes;
    if (!refused) *line_bytes += utf8_size(code);
    return refused;
  }

  // Editline's key source: -1 ends the read for a wake-up, 0 is the end of input. Only characters and the
  // editing keys' own codes reach editline; anything else the terminal sends is read whole and left out.
  int next_key(wchar_t* key) {
    for (;;) {
      show();
      unsigned char byte = 0;
      Wait got = take_byte(byte, pasting ? sequence_wait_ms : -1);
      if (got == Wait::quiet) {
        // A paste whose end mark never came: what follows is typed again.
        pasting = false;
        continue;
      }
      if (got == Wait::woken) {
        woken = true;
        return -1;
      }
      if (got == Wait::closed) return 0;
      char32_t code = 0;
      if (decoder.feed(byte, code) != Utf8Decoder::Step::character) continue;
      if (code == 0x1b) {
        std::string sequence;
        got = read_sequence(sequence);
        if (got == Wait::woken) {
          woken = true;
          return -1;
        }
        if (got == Wait::closed) return 0;
        if (sequence == paste_start || sequence == paste_end) {
          pasting = sequence == paste_start;
        } else if (std::optional<size_t> row = editing_key_of_sequence(sequence); row && !pasting) {
          return editing_key(*row, key);
        }
        continue;
      }
      if (code < 0x20 || code == 0x7f) {
        if (pasting) continue;
        // A Ctrl-D typed in the terminal's line mode, just before editline took over, arrives as a NUL.
        if (code == 0 && line_empty()) {
          end_key = true;
          return 0;
        }
        if (std::optional<size_t> row = editing_key_of_control(code)) return editing_key(*row, key);
        continue;
      }
      // C1 control codes are no text, and among them are the editing keys' codes.
      if (control_character(code)) continue;
      // A full line takes no more characters; the keys that edit or end it still work.
      if (line_full(code)) continue;
      make_room(line().size() + 1);
      *key = static_cast<wchar_t>(code);
      return 1;
    }
  }

  // The key wait's key, whole; a paste counts as one key, a terminal's string as none. Any number of strings
  // may come before the key, so they are skipped in a loop.
  bool wait_key() {
    for (;;) {
      unsigned char byte = 0;
      if (take_byte(byte, -1) != Wait::byte) return false;
      if (byte != 0x1b) return rest_of_key(byte);
      std::string sequence;
      if (read_sequence(sequence) == Wait::closed) return false;
      if (sequence == string_mark) continue;
      return sequence != paste_start || skip_paste();
    }
  }

  // The rest of a bracketed paste after its start mark; false at the end of input.
  bool skip_paste() {
    for (;;) {
      unsigned char byte = 0;
      Wait got = take_byte(byte, sequence_wait_ms);
      if (got == Wait::closed) return false;
      // A paste whose end mark never came ends at a quiet spell.
      if (got != Wait::byte) return true;
      if (byte != 0x1b) continue;
      std::string sequence;
      if (read_sequence(sequence) == Wait::closed) return false;
      if (sequence == paste_end) return true;
    }
  }

  // The continuation bytes that come with a lead byte, or with a byte that is no character, are its own.
  bool rest_of_key(unsigned char byte) {
    Utf8Decoder key;
    char32_t code = 0;
    Utf8Decoder::Step step = key.feed(byte, code);
    while (step != Utf8Decoder::Step::character) {
      Wait got = take_byte(byte, sequence_wait_ms);
      if (got == Wait::closed) return false;
      if (got == Wait::quiet) break;
      if (byte < 0x80 || byte > 0xbf) {
        hold(byte);
        break;
      }
      step = key.feed(byte, code);
    }
    return true;
  }
};

namespace {

EditorState* state_of(EditLine* editline) {
  void* data = nullptr;
  el_get(editline, EL_CLIENTDATA, &data);
  return static_cast<EditorState*>(data);
}

// The view draws the prompt; editline's copy of the screen starts each line at its first column.
char* prompt_of(EditLine*) {
  static char none[] = "";
  return none;
}

int next_key_of(EditLine* editline, wchar_t* key) { return state_of(editline)->next_key(key); }

unsigned char delete_next(EditLine* editline, int) {
  const LineInfoW* line = el_wline(editline);
  if (line->cursor == line->lastchar) return CC_ERROR;
  el_cursor(editline, 1);
  el_deletestr(editline, 1);
  return CC_REFRESH;
}

size_t cursor_of(EditLine* editline) {
  const LineInfoW* line = el_wline(editline);
  return static_cast<size_t>(line->cursor - line->buffer);
}

// Takes the characters from `from` to the cursor out of the line.
void delete_before_cursor(EditLine* editline, size_t from) {
  el_wdeletestr(editline, static_cast<int>(cursor_of(editline) - from));
}

// In place of the line shown, with the cursor at its end.
void show_line(EditLine* editline, const std::wstring& text) {
  EditorState& s = *state_of(editline);
  s.make_room(text.size());
  el_cursor(editline, static_cast<int>(s.line().size() - cursor_of(editline)));
  delete_before_cursor(editline, 0);
  if (!text.empty()) el_winsertstr(editline, text.c_str());
}

void show_entry(EditLine* editline, size_t entry) {
  EditorState& s = *state_of(editline);
  // A copy: the line shown is changed before the entry is read.
  show_line(editline, std::wstring(s.history.move(std::wstring(s.line()), entry)));
}

unsigned char previous_line(EditLine* editline, int) {
  const LineHistory& history = state_of(editline)->history;
  if (history.at == 0) return CC_ERROR;
  show_entry(editline, history.at - 1);
  return CC_REFRESH;
}

unsigned char next_line(EditLine* editline, int) {
  const LineHistory& history = state_of(editline)->history;
  if (history.at == history.lines.size()) return CC_ERROR;
  show_entry(editline, history.at + 1);
  return CC_REFRESH;
}

// The kills keep what they take for a yank, as editline's own do; the yank is held to the cap here, as
// typed characters are, so that the line never outgrows editline's copy of the screen.
void kill(EditLine* editline, size_t from, size_t to) {
  EditorState& s = *state_of(editline);
  s.killed.assign(s.line().substr(from, to - from));
  el_cursor(editline, static_cast<int>(to) - static_cast<int>(cursor_of(editline)));
  delete_before_cursor(editline, from);
}

unsigned char kill_to_end(EditLine* editline, int) {
  kill(editline, cursor_of(editline), state_of(editline)->line().size());
  return CC_REFRESH;
}

unsigned char kill_line(EditLine* editline, int) {
  kill(editline, 0, state_of(editline)->line().size());
  return CC_REFRESH;
}

// A word as emacs has it: letters, digits and the characters that name files and patterns.
bool word_character(wchar_t c) { return std::iswalnum(static_cast<wint_t>(c)) || std::wcschr(L"*?_-.[]~=", c); }

// The word before the cursor and the other characters between it and the cursor.
unsigned char kill_word(EditLine* editline, int) {
  const std::wstring_view line = state_of(editline)->line();
  size_t from = cursor_of(editline);
  if (from == 0) return CC_ERROR;
  while (from > 0 && !word_character(line[from - 1])) --from;
  while (from > 0 && word_character(line[from - 1])) --from;
  kill(editline, from, cursor_of(editline));
  return CC_REFRESH;
}

unsigned char yank(EditLine* editline, int) {
  EditorState& s = *state_of(editline);
  if (s.killed.empty()) return CC_NORM;
  size_t bytes = 0;
  for (wchar_t c : s.line()) bytes += utf8_size(static_cast<char32_t>(c));
  size_t fits = 0;
  while (fits < s.killed.size() && bytes + utf8_size(static_cast<char32_t>(s.killed[fits])) <= max_line_bytes) {
    bytes += utf8_size(static_cast<char32_t>(s.killed[fits++]));
  }
  if (fits == 0) return CC_ERROR;
  s.make_room(s.line().size() + fits);
  el_winsertstr(editline, s.killed.substr(0, fits).c_str());
  return CC_REFRESH;
}

unsigned char clear_screen(EditLine* editline, int) {
  state_of(editline)->view.clear_screen();
  return CC_NORM;
}

unsigned char redraw(EditLine* editline, int) {
  state_of(editline)->view.redraw();
  return CC_NORM;
}

// Ctrl-D ends the input on an empty line without showing itself, as in the terminal's line mode; elsewhere it
// deletes the character under the cursor, as Delete does.
unsigned char end_or_delete(EditLine* editline, int key) {
  const LineInfoW* line = el_wline(editline);
  if (line->lastchar == line->buffer) {
    state_of(editline)->end_key = true;
    return CC_EOF;
  }
  return delete_next(editline, key);
}

// Each editing key's code is bound to its function; false when editline knows one of them not.
bool bind_editing_keys(EditLine* editline) {
  struct Function {
    const wchar_t* name;
    const wchar_t* help;
    unsigned char (*run)(EditLine*, int);
  };
  constexpr Function own[] = {
      {L"brv-end-or-delete", L"End the input or delete a character", end_or_delete},
      {L"brv-delete-next", L"Delete the character under the cursor", delete_next},
      {L"brv-prev-line", L"Show the line before in the history", previous_line},
      {L"brv-next-line", L"Show the line after in the history", next_line},
      {L"brv-kill-to-end", L"Kill from the cursor to the end of the line", kill_to_end},
      {L"brv-kill-line", L"Kill the whole line", kill_line},
      {L"brv-kill-word", L"Kill the word before the cursor", kill_word},
      {L"brv-yank", L"Put back what was killed last", yank},
      {L"brv-clear-screen", L"Clear the screen", clear_screen},
      {L"brv-redraw", L"Draw the line again", redraw},
  };
  // The wide calls keep the names as given; the narrow ones copy them and never free the copies.
  for (const Function& f : own) {
    if (el_wset(editline, EL_ADDFN, f.name, f.help, f.run) != 0) return false;
  }
  for (size_t row = 0; row < editing_key_count; ++row) {
    const wchar_t code[] = {editing_code(row), L'\0'};
    if (el_wset(editline, EL_BIND, code, editing_keys[row].function, nullptr) != 0) return false;
  }
  // Editline keeps its Meta keys on the codes of these characters; each is a character here, typed as itself.
  for (wchar_t c = 0xa0; c <= 0xff; ++c) {
    const wchar_t code[] = {c, L'\0'};
    if (el_wset(editline, EL_BIND, code, L"ed-insert", nullptr) != 0) return false;
  }
  return true;
}

ssize_t draw_of(void* state, const char* bytes, size_t size) {
  static_cast<EditorState*>(state)->draw(std::string_view(bytes, size));
  return static_cast<ssize_t>(size);
}

std::string capped(std::string line) {
  if (line.size() > max_line_bytes) line.resize(utf8_cut(line, max_line_bytes));
  return line;
}

std::string typed_so_far(EditLine* editline) {
  const LineInfo* line = el_line(editline);
  return std::string(line->buffer, static_cast<size_t>(line->lastchar - line->buffer));
}

// Typed again as keys, so only the characters that insert themselves.
std::string printable(const std::string& typed) {
  std::string kept;
  for (char c : typed) {
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) kept += c;
  }
  return kept;
}

bool plain_line(std::string_view bytes) {
  if (bytes.empty() || bytes.back() != '\n') return false;
  bytes.remove_suffix(1);
  return plain_text(bytes);
}

// What the terminal holds in its own line mode when a read starts. A plain line of text typed while the game
// was busy has been shown by the terminal already and is taken as it is; an end of input typed then would be
// lost once editline changes the mode. Anything else (keys that came just after editline's last line, arrow keys typed
// ahead) goes to editline as keys, in `ahead`.
std::optional<EditedLine> typed_ahead(int fd, KeyBytes& ahead) {
  termios mode{};
  if (::tcgetattr(fd, &mode) != 0 || (mode.c_lflag & ICANON) == 0) return std::nullopt;
  pollfd ready{fd, POLLIN, 0};
  if (::poll(&ready, 1, 0) != 1) return std::nullopt;
  // The terminal holds no longer line than this in its line mode.
  char buf[4096];
  ssize_t n = ::read(fd, buf, sizeof buf);
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return std::nullopt;
  if (n <= 0) return EditedLine{LineEnd::closed, {}};
  std::string bytes(buf, static_cast<size_t>(n));
  if (!plain_line(bytes)) {
    ahead.refill(bytes);
    return std::nullopt;
  }
  bytes.pop_back();
  return EditedLine{LineEnd::line, std::move(bytes)};
}

// A finished line is valid UTF-8.
std::wstring wide(std::string_view text) {
  std::wstring line;
  Utf8Decoder decoder;
  for (char byte : text) {
    char32_t code = 0;
    if (decoder.feed(static_cast<unsigned char>(byte), code) == Utf8Decoder::Step::character) {
      line += static_cast<wchar_t>(code);
    }
  }
  return line;
}

std::string finished(std::string line) {
  if (!line.empty() && line.back() == '\n') line.pop_back();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return capped(std::move(line));
}

}  // namespace

LineEditor::LineEditor(int in_fd, int out_fd, int wake_fd)
    : state_(std::make_unique<EditorState>(in_fd, out_fd, wake_fd)) {
  EditorState& s = *state_;
  Utf8Scope utf8;
  termios own_mode{};
  const bool has_mode = ::tcgetattr(in_fd, &own_mode) == 0;
  int in_copy = ::dup(in_fd);
  s.in_file = in_copy >= 0 ? ::fdopen(in_copy, "r") : nullptr;
  if (s.in_file == nullptr && in_copy >= 0) ::close(in_copy);
  s.out_file = ::fopencookie(&s, "w", cookie_io_functions_t{nullptr, draw_of, nullptr, nullptr});
  if (s.in_file == nullptr || s.out_file == nullptr) return;
  s.editline = el_init_fd("brv", s.in_file, s.out_file, stderr, in_fd, out_fd, STDERR_FILENO);
  if (s.editline == nullptr) return;
  el_set(s.editline, EL_CLIENTDATA, &s);
  el_set(s.editline, EL_EDITOR, "emacs");
  el_set(s.editline, EL_SIGNAL, 0);
  el_set(s.editline, EL_PROMPT, prompt_of);
  el_set(s.editline, EL_GETCFN, next_key_of);
  if (!bind_editing_keys(s.editline)) {
    el_end(s.editline);
    s.editline = nullptr;
    return;
  }
  // Between reads too the terminal neither shows the keys nor holds them for a whole line: what is typed during
  // a pause waits, unseen, for the next read, which shows it as the editor's own.
  el_wset(s.editline, EL_SETTY, L"-x", L"-icanon", L"-echo", nullptr);
  // Editline sets that mode at once; the guard must keep the terminal's own to give back.
  if (has_mode) ::tcsetattr(in_fd, TCSANOW, &own_mode);
  s.key_mode = std::make_unique<RawKeyMode>(in_fd);
}

LineEditor::~LineEditor() {
  EditorState& s = *state_;
  if (s.editline != nullptr) el_end(s.editline);
  if (s.out_file != nullptr) std::fclose(s.out_file);
  if (s.in_file != nullptr) std::fclose(s.in_file);
}

bool LineEditor::active() const { return state_->editline != nullptr; }

bool LineEditor::wait_key() { return state_->wait_key(); }

void LineEditor::forget() {
  EditorState& s = *state_;
  s.history = {};
  s.kept.clear();
  s.pasting = false;
  s.decoder = {};
  s.killed.clear();
}

EditedLine LineEditor::read(std::string_view shown) {
  EditorState& s = *state_;
  if (s.kept.empty() && s.ahead.empty()) {
    if (std::optional<EditedLine> line = typed_ahead(s.in_fd, s.ahead)) return remembered(std::move(*line));
  }
  Utf8Scope utf8;
  // The printed part of the screen line is drawn again in place, before the line.
  s.view.start(editor_prompt(shown, screen_size(s.out_fd).columns));
  s.woken = false;
  // Typed again as keys, before any typed since, and held to the cap as they are.
  s.ahead.put_front(s.kept);
  s.kept.clear();
  take_continued();
  s.end_key = false;
  s.line_bytes = std::nullopt;
  s.refused = false;
  s.model_cells = std::nullopt;
  s.history.start();
  s.editing = true;
  int count = 0;
  const char* got = el_gets(s.editline, &count);
  s.editing = false;
  // Editline leaves the terminal in its own line mode, which would show what is typed before the next read.
  if (s.key_mode) s.key_mode->set_again();
  // The line ends at its NUL: what editline counts may run past it.
  if (got != nullptr && count > 0) {
    std::wstring_view line = s.line();
    if (!line.empty() && line.back() == L'\n') line.remove_suffix(1);
    write_all(s.out_fd, s.view.finish(line, screen_size(s.out_fd)));
    return remembered({LineEnd::line, std::string(got)});
  }
  std::string typed = typed_so_far(s.editline);
  if (s.woken) {
    s.kept = printable(typed);
    return {LineEnd::woken, {}};
  }
  if (s.end_key) return {LineEnd::end_key, {}};
  return {LineEnd::closed, capped(std::move(typed))};
}

EditedLine LineEditor::remembered(EditedLine got) {
  if (got.end != LineEnd::line) return got;
  got.text = finished(std::move(got.text));
  state_->history.enter(wide(got.text));
  return got;
}

}  // namespace platform
