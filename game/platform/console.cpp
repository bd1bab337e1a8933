// The terminal console: ANSI colours on a terminal, plain text elsewhere, a self-pipe for wake-up.
#include "platform/console.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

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

class TerminalConsole final : public Console {
 public:
  TerminalConsole() {
    coloured_ = ::isatty(STDOUT_FILENO) == 1;
    if (::pipe(wake_pipe_) == 0) {
      for (int fd : wake_pipe_) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    } else {
      wake_pipe_[0] = wake_pipe_[1] = -1;
    }
  }

  void write(std::string_view bytes) override { write_all(STDOUT_FILENO, bytes); }

  void set_attribute(int attribute) override {
    if (attribute < 0 || attribute > 255) return;
    attribute_ = attribute;
    if (!coloured_) return;
    write(sgr(attribute));
  }

  int attribute() const override { return attribute_; }

  std::string read_line() override {
    for (;;) {
      auto nl = pending_.find('\n');
      if (nl != std::string::npos) {
        std::string line = pending_.substr(0, nl);
        pending_.erase(0, nl + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line;
      }
      if (closed_) {
        if (pending_.empty()) throw InputClosed{};
        std::string line;
        line.swap(pending_);
        return line;
      }
      if (take_wake()) return std::string();
      fill();
    }
  }

  void wait_key() override {
    write(key_wait_text);
    if (::isatty(STDIN_FILENO) == 1 && pending_.empty()) {
      termios saved{};
      if (::tcgetattr(STDIN_FILENO, &saved) == 0) {
        termios raw = saved;
        raw.c_lflag &= ~(ICANON | ECHO);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
        char c;
        ssize_t n;
        do n = ::read(STDIN_FILENO, &c, 1); while (n < 0 && errno == EINTR);
        ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
        if (n <= 0) closed_ = true;
        write("\n");
        return;
      }
    }
    try {
      read_line();
    } catch (const InputClosed&) {
      // A closed input ends the wait; the next line read ends the game.
    }
    write("\n");
  }

  void clear_screen() override {
    if (coloured_) write("\x1b[2J\x1b[3J\x1b[H");
  }

  void wake_input() override {
    if (wake_pipe_[1] >= 0) write_all(wake_pipe_[1], "x");
  }

 private:
  static std::string sgr(int attribute) {
    if (attribute == 7) return "\x1b[0m";
    std::string code = "\x1b[0;" + std::to_string(ansi_foreground[attribute % 16]);
    // Background 0 is the terminal's own background, as after a reset.
    if (attribute / 16 != 0) code += ";" + std::to_string(ansi_foreground[attribute / 16] + 10);
    return code + "m";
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
        pending_.append(buf, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        closed_ = true;
      }
    }
  }

  bool coloured_ = false;
  int attribute_ = 7;
  int wake_pipe_[2];
  std::string pending_;
  bool closed_ = false;
};

Console* installed = nullptr;

}  // namespace

Console& terminal_console() {
  static TerminalConsole terminal;
  return terminal;
}

Console& console() { return installed ? *installed : terminal_console(); }

void set_console(Console* c) { installed = c; }

}  // namespace platform
