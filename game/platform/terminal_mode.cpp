// Raw key mode and the signal and exit hooks that give the terminal its own mode back.
#include "platform/terminal_mode.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace platform {
namespace {

// The signals that end the program from a key wait unless something restores the terminal first.
constexpr std::array ending_signals = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

// What the hooks need, set before they are armed and left alone while they are: a signal may come on any thread.
struct RawModeHooks {
  termios saved{};
  int fd = -1;
  std::array<struct sigaction, ending_signals.size()> previous{};
  std::array<bool, ending_signals.size()> caught{};
  std::atomic<bool> armed{false};
  bool exit_hook_registered = false;
};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler reads the flag");

RawModeHooks hooks;

void restore_terminal() {
  if (hooks.armed.load()) ::tcsetattr(hooks.fd, TCSANOW, &hooks.saved);
}

// Async-signal-safe: puts the saved mode back, then lets the signal do what it did before the wait.
void restore_and_reraise(int signal_number) {
  int saved_errno = errno;
  restore_terminal();
  for (size_t i = 0; i < ending_signals.size(); ++i) {
    if (ending_signals[i] == signal_number) ::sigaction(signal_number, &hooks.previous[i], nullptr);
  }
  ::raise(signal_number);
  errno = saved_errno;
}

void catch_ending_signals() {
  struct sigaction action{};
  action.sa_handler = restore_and_reraise;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < ending_signals.size(); ++i) {
    hooks.caught[i] = false;
    if (::sigaction(ending_signals[i], nullptr, &hooks.previous[i]) != 0) continue;
    // A signal the program was started to ignore stays ignored.
    if (hooks.previous[i].sa_handler == SIG_IGN) continue;
    hooks.caught[i] = ::sigaction(ending_signals[i], &action, nullptr) == 0;
  }
}

void release_ending_signals() {
  for (size_t i = 0; i < ending_signals.size(); ++i) {
    if (hooks.caught[i]) ::sigaction(ending_signals[i], &hooks.previous[i], nullptr);
    hooks.caught[i] = false;
  }
}

}  // namespace

RawKeyMode::RawKeyMode(int fd) {
  termios saved{};
  if (::tcgetattr(fd, &saved) != 0) return;
  if (!hooks.exit_hook_registered) hooks.exit_hook_registered = std::atexit(restore_terminal) == 0;
  hooks.saved = saved;
  hooks.fd = fd;
  catch_ending_signals();
  hooks.armed.store(true);
  termios raw = saved;
  raw.c_lflag &= ~(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  ::tcsetattr(fd, TCSANOW, &raw);
  active_ = true;
}

RawKeyMode::~RawKeyMode() {
  if (!active_) return;
  restore_terminal();
  hooks.armed.store(false);
  release_ending_signals();
}

}  // namespace platform
