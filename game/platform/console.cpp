// The terminal console: ANSI colours and line editing on a terminal, plain text elsewhere, buffered output, a
// self-pipe for wake-up.
#include "platform/console.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <iostream>
#include <memory>
#include <mutex>
#include <streambuf>
#include <thread>
#include <utility>

#include "platform/line_editor.h"
#include "platform/terminal_mode.h"
#include "platform/utf8.h"

namespace platform {
namespace {

// Console colour number to ANSI foreground code, as the Windows pseudo-console renders it.
constexpr int ansi_foreground[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};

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

// Flushes the console whenever a stream tied to it is about to write.
class FlushingBuf final : public std::streambuf {
 public:
  explicit FlushingBuf(Console& console) : console_(console) {}

 protected:
  int sync() override {
    console_.flush();
    return 0;
  }

 private:
  Console& console_;
};

// A screen line as printed, escape codes and all, and the colour in use where it began.
struct ShownLine {
  int start_attribute = 7;
  std::string text;
};

// Past this many bytes the buffer goes out even in the middle of a turn.
constexpr size_t flush_threshold = 16 * 1024;

class TerminalConsole final : public Console {
 public:
  TerminalConsole() {
    fill_closed_standard_descriptors();
    coloured_ = ::isatty(STDOUT_FILENO) == 1;
    open_wake_pipe();
    if (coloured_ && ::isatty(STDIN_FILENO) == 1) start_editor();
    // Error lines share the screen (and the mapper's terminal) with ours: what came first shows first.
    previous_tie_ = std::cerr.tie(&flushing_stream_);
  }

  ~TerminalConsole() override {
    std::cerr.tie(previous_tie_);
    flush();
  }

  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // A turn's many coloured pieces leave in one system call. Another thread's text (the ferry's
  // voices while the game waits) leaves at once.
  void write(std::string_view bytes) override {
    std::lock_guard lock(out_mutex_);
    out_.append(bytes);
    if (editor_) note_shown(bytes);
    if (std::this_thread::get_id() != owner_ || out_.size() >= flush_threshold) flush_locked();
  }

  void flush() override {
    std::lock_guard lock(out_mutex_);
    flush_locked();
  }

  void set_attribute(int attribute) override {
    if (attribute < 0 || attribute > 255) return;
    attribute_ = attribute;
    if (!coloured_) return;
    write(sgr(attribute));
  }

  int attribute() const override { return attribute_; }

  std::string next_line() override {
    flush();
    if (editor_) return edited_line();
    for (;;) {
      auto nl = pending_.find('\n', scanned_);
      if (nl != std::string::npos) return take_line(nl);
      // Only bytes that come later are searched again, and a line beyond the cap keeps its first part.
      if (pending_.size() - head_ > max_line_bytes) {
        pending_.resize(head_ + max_line_bytes);
        dropping_ = true;
      }
      scanned_ = pending_.size();
      if (closed_) {
        if (buffered() == 0) throw InputClosed{};
        return take_line(pending_.size());
      }
      if (take_wake()) return std::string();
      fill();
    }
  }

  void wait_key() override {
    write(key_wait_text);
    flush();
    if (!read_key()) {
      try {
        next_line();
      } catch (const InputClosed&) {
        // A closed input ends the wait; the next line read ends the game.
      }
    }
    write("\n");
  }

  void clear_screen() override {
    if (!coloured_) return flush();
    write("\x1b[2J\x1b[3J\x1b[H");
    flush();
    std::lock_guard lock(shown_mutex_);
    shown_ = ShownLine{attribute_, {}};
  }

  void wake_input() override {
    flush();
    if (wake_pipe_[1] >= 0) write_all(wake_pipe_[1], "x");
  }

 private:
  // In the colour its line began in, so that it looks as it did.
  void show_prompt_again() override {
    const ShownLine prompt = std::exchange(end_key_prompt_, ShownLine{});
    set_attribute(prompt.start_attribute);
    write(prompt.text);
    // The line's own codes left the terminal in the colour of the read that ended.
    attribute_ = end_key_attribute_;
  }

  void flush_locked() {
    write_all(STDOUT_FILENO, out_);
    out_.clear();
  }

  static std::string sgr(int attribute) {
    if (attribute == 7) return "\x1b[0m";
    std::string code = "\x1b[0;" + std::to_string(ansi_foreground[attribute % 16]);
    // Background 0 is the terminal's own background, as after a reset.
    if (attribute / 16 != 0) code += ";" + std::to_string(ansi_foreground[attribute / 16] + 10);
    return code + "m";
  }

  // Descriptors 0 to 2 that were closed at start get /dev/null, so no file or pipe opened later takes their role.
  static void fill_closed_standard_descriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
      if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
      int null_fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
      if (null_fd < 0) return;
      if (null_fd != fd) {
        ::dup2(null_fd, fd);
        ::close(null_fd);
      } else {
        ::fcntl(fd, F_SETFD, 0);
      }
    }
  }

  // Both ends above descriptor 2 even without /dev/null: standard input must never be the wake pipe.
  void open_wake_pipe() {
    int made[2];
    if (::pipe2(made, O_NONBLOCK | O_CLOEXEC) != 0) return;
    for (int i = 0; i < 2; ++i) {
      wake_pipe_[i] = ::fcntl(made[i], F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
      ::close(made[i]);
    }
  }

  void start_editor() {
    editor_ = std::make_unique<LineEditor>(STDIN_FILENO, STDOUT_FILENO, wake_pipe_[0]);
    if (!editor_->active()) editor_.reset();
  }

  // What stands on the screen line the cursor is on, as it was printed; any thread may print.
  void note_shown(std::string_view bytes) {
    std::lock_guard lock(shown_mutex_);
    auto nl = bytes.rfind('\n');
    if (nl != std::string_view::npos) {
      shown_.text.assign(bytes.substr(nl + 1));
      shown_.start_attribute = attribute_;
    } else {
      shown_.text.append(bytes);
    }
    // A line this long is far wider than any screen: its start no longer counts.
    if (shown_.text.size() > max_line_bytes) shown_.text.erase(0, shown_.text.size() - max_line_bytes / 2);
  }

  ShownLine take_shown() {
    std::lock_guard lock(shown_mutex_);
    return std::exchange(shown_, ShownLine{attribute_, {}});
  }

  // On a terminal: the line editor, with a wake-up and the end of input as on the plain path.
  std::string edited_line() {
    if (closed_) throw InputClosed{};
    if (take_wake()) return std::string();
    ShownLine prompt = take_shown();
    EditedLine got = editor_->read(prompt.text);
    switch (got.end) {
      case LineEnd::line:
        // The editor ended the line, so the cursor stands at the start of the next.
        take_shown();
        return got.text;
      case LineEnd::woken: return std::string();
      case LineEnd::end_key:
        // The editor showed nothing for the key: what is printed next starts a line of its own.
        write("\n");
        take_shown();
        end_key_prompt_ = std::move(prompt);
        end_key_attribute_ = attribute_;
        throw EndKeyPressed{};
      case LineEnd::closed: break;
    }
    closed_ = true;
    if (got.text.empty()) throw InputClosed{};
    return got.text;
  }

  size_t buffered() const { return pending_.size() - head_; }

  // The line that ends at end (a line break or the end of what is buffered), cut to the cap.
  std::string take_line(size_t end) {
    std::string line = pending_.substr(head_, std::min(end - head_, max_line_bytes));
    if (line.size() == max_line_bytes) line.resize(utf8_cut(line, max_line_bytes));
    head_ = std::min(end + 1, pending_.size());
    scanned_ = head_;
    // Consumed bytes go once they are half the buffer, so each byte is moved a bounded number of times.
    if (head_ * 2 >= pending_.size()) {
      pending_.erase(0, head_);
      head_ = scanned_ = 0;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }

  // A key at once on a terminal with nothing buffered; false when a line must stand for the key.
  bool read_key() {
    if (::isatty(STDIN_FILENO) != 1 || buffered() != 0) return false;
    // The editor keeps the terminal in its key mode, and reads a key whole, so what is left of it does not end
    // the next waits or stand in the next line.
    if (editor_) {
      if (closed_ || !editor_->wait_key()) closed_ = true;
      return true;
    }
    RawKeyMode raw(STDIN_FILENO);
    if (!raw.active()) return false;
    char c;
    ssize_t n;
    do n = ::read(STDIN_FILENO, &c, 1);
    while (n < 0 && errno == EINTR);
    if (n <= 0) closed_ = true;
    return true;
  }

  bool take_wake() {
    if (wake_pipe_[0] < 0) return false;
    char buf[64];
    bool woke = false;
    while (::read(wake_pipe_[0], buf, sizeof buf) > 0) woke = true;
    return woke;
  }

  // Blocks until standard input or the wake pipe has something.
  void fill() {
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wake_pipe_[0], POLLIN, 0}};
    int count = wake_pipe_[0] >= 0 ? 2 : 1;
    int r = ::poll(fds, count, -1);
    if (r < 0) {
      if (errno == EINTR) return;
      closed_ = true;
      return;
    }
    if (count == 2 && (fds[1].revents & POLLIN)) return;
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) {
      char buf[4096];
      ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
      if (n > 0) {
        keep(std::string_view(buf, static_cast<size_t>(n)));
      } else if (n == 0 || errno != EINTR) {
        closed_ = true;
      }
    }
  }

  // New bytes; while a line is over the cap, those up to its line break are dropped.
  void keep(std::string_view bytes) {
    if (dropping_) {
      auto nl = bytes.find('\n');
      if (nl == std::string_view::npos) return;
      bytes.remove_prefix(nl);
      dropping_ = false;
    }
    pending_.append(bytes);
  }

  bool coloured_ = false;
  int attribute_ = 7;
  std::mutex out_mutex_;
  std::string out_;  // written but not yet sent
  const std::thread::id owner_ = std::this_thread::get_id();
  FlushingBuf flushing_buf_{*this};
  std::ostream flushing_stream_{&flushing_buf_};
  std::ostream* previous_tie_ = nullptr;
  int wake_pipe_[2] = {-1, -1};
  std::string pending_;
  size_t head_ = 0;     // where the unread part of pending_ starts
  size_t scanned_ = 0;  // pending_ holds no line break from head_ up to here
  bool dropping_ = false;
  bool closed_ = false;
  std::unique_ptr<LineEditor> editor_;
  std::mutex shown_mutex_;
  ShownLine shown_;            // printed since the last line break
  ShownLine end_key_prompt_;   // what stood on the line when a read ended at Ctrl-D
  int end_key_attribute_ = 7;  // and the colour in use then
};

Console* installed = nullptr;
std::function<bool()> asked_at_end_key;
bool end_key_unasked = false;

}  // namespace

std::string Console::read_line() {
  for (;;) {
    try {
      return next_line();
    } catch (const EndKeyPressed&) {
      if (!asked_at_end_key || end_key_unasked) throw;
    }
    bool end = false;
    {
      EndKeyUnasked inside_the_question;
      const std::function<bool()> ask = asked_at_end_key;
      end = ask();
    }
    if (end) throw EndChosen{};
    show_prompt_again();
  }
}

void set_end_key_question(std::function<bool()> question) { asked_at_end_key = std::move(question); }

const std::function<bool()>& end_key_question() { return asked_at_end_key; }

EndKeyUnasked::EndKeyUnasked() : was_unasked_(std::exchange(end_key_unasked, true)) {}

EndKeyUnasked::~EndKeyUnasked() { end_key_unasked = was_unasked_; }

Console& terminal_console() {
  static TerminalConsole terminal;
  return terminal;
}

Console& console() { return installed ? *installed : terminal_console(); }

void set_console(Console* c) { installed = c; }

Console* installed_console() { return installed; }

}  // namespace platform
