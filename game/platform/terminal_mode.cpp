// The terminal mode guard, raw key mode, and the signal and exit hooks that give the terminal its own mode back.
#include "platform/terminal_mode.h"

#include <pthread.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <memory>

namespace platform {
namespace {

void restore_and_reraise(int signal_number);
void stop_in_own_mode(int signal_number);

struct CaughtSignal {
  int number;
  void (*handler)(int);
};

// The signals that end or stop the program while the terminal is in a mode of ours. The mode is kept for the
// whole run, so an abort or a crash gives it back too.
constexpr std::array<CaughtSignal, 10> caught_signals = {{
    {SIGINT, restore_and_reraise},
    {SIGQUIT, restore_and_reraise},
    {SIGTERM, restore_and_reraise},
    {SIGHUP, restore_and_reraise},
    {SIGABRT, restore_and_reraise},
    {SIGSEGV, restore_and_reraise},
    {SIGBUS, restore_and_reraise},
    {SIGFPE, restore_and_reraise},
    {SIGILL, restore_and_reraise},
    {SIGTSTP, stop_in_own_mode},
}};

// Room for the handlers here and for a sanitizer's, which may run on the same stack after them.
constexpr size_t alternate_stack_size = 256 * 1024;

// A stack overflow leaves the thread no stack to run a handler on, so the handlers run on a stack of their own:
// one for each thread that guards a terminal and has none yet (a sanitizer gives each thread its own).
class AlternateStack {
 public:
  AlternateStack() {
    stack_t current{};
    if (::sigaltstack(nullptr, &current) != 0 || (current.ss_flags & SS_DISABLE) == 0) return;
    memory_ = std::make_unique_for_overwrite<char[]>(alternate_stack_size);
    stack_t own{};
    own.ss_sp = memory_.get();
    own.ss_size = alternate_stack_size;
    if (::sigaltstack(&own, nullptr) != 0) memory_.reset();
  }
  // The thread ends: its stack must not be used once freed.
  ~AlternateStack() {
    if (!memory_) return;
    stack_t off{};
    off.ss_flags = SS_DISABLE;
    ::sigaltstack(&off, nullptr);
  }
  AlternateStack(const AlternateStack&) = delete;
  AlternateStack& operator=(const AlternateStack&) = delete;

 private:
  std::unique_ptr<char[]> memory_;
};

void give_thread_alternate_stack() { thread_local AlternateStack stack; }

// What the hooks need, set before they are armed and left alone while they are: a signal may come on any thread.
struct GuardHooks {
  termios saved{};
  int fd = -1;
  std::array<struct sigaction, caught_signals.size()> previous{};
  std::array<bool, caught_signals.size()> caught{};
  std::atomic<bool> armed{false};
  std::atomic<bool> continued{false};
  bool exit_hook_registered = false;
};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handlers read and set the flags");

GuardHooks hooks;

void restore_terminal() {
  if (hooks.armed.load()) ::tcsetattr(hooks.fd, TCSANOW, &hooks.saved);
}

size_t slot_of(int signal_number) {
  size_t i = 0;
  while (i + 1 < caught_signals.size() && caught_signals[i].number != signal_number) ++i;
  return i;
}

// Async-signal-safe: puts the saved mode back, then lets the signal do what it did before the guard.
void restore_and_reraise(int signal_number) {
  int saved_errno = errno;
  restore_terminal();
  ::sigaction(signal_number, &hooks.previous[slot_of(signal_number)], nullptr);
  ::raise(signal_number);
  errno = saved_errno;
}

// Async-signal-safe: the shell gets the terminal in its own mode while the program is stopped, and the
// program gets the mode it was using back when it goes on.
void stop_in_own_mode(int signal_number) {
  int saved_errno = errno;
  termios in_use{};
  bool kept = hooks.armed.load() && ::tcgetattr(hooks.fd, &in_use) == 0;
  restore_terminal();
  struct sigaction ours {};
  ::sigaction(signal_number, &hooks.previous[slot_of(signal_number)], &ours);
  sigset_t only_this, before;
  sigemptyset(&only_this);
  sigaddset(&only_this, signal_number);
  // The stop itself happens inside raise, once the signal is no longer blocked; raise returns on SIGCONT.
  ::pthread_sigmask(SIG_UNBLOCK, &only_this, &before);
  ::raise(signal_number);
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  ::sigaction(signal_number, &ours, nullptr);
  if (kept && hooks.armed.load()) ::tcsetattr(hooks.fd, TCSANOW, &in_use);
  hooks.continued.store(true);
  errno = saved_errno;
}

void catch_signals() {
  for (size_t i = 0; i < caught_signals.size(); ++i) {
    hooks.caught[i] = false;
    if (::sigaction(caught_signals[i].number, nullptr, &hooks.previous[i]) != 0) continue;
    // A signal the program was started to ignore stays ignored.
    if (hooks.previous[i].sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = caught_signals[i].handler;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    hooks.caught[i] = ::sigaction(caught_signals[i].number, &action, nullptr) == 0;
  }
}

void release_signals() {
  for (size_t i = 0; i < caught_signals.size(); ++i) {
    if (hooks.caught[i]) ::sigaction(caught_signals[i].number, &hooks.previous[i], nullptr);
    hooks.caught[i] = false;
  }
}

}  // namespace

TerminalModeGuard::TerminalModeGuard(int fd) {
  termios saved{};
  if (hooks.armed.load() || ::tcgetattr(fd, &saved) != 0) return;
  if (!hooks.exit_hook_registered) hooks.exit_hook_registered = std::atexit(restore_terminal) == 0;
  hooks.saved = saved;
  hooks.fd = fd;
  give_thread_alternate_stack();
  catch_signals();
  hooks.armed.store(true);
  active_ = true;
}

TerminalModeGuard::~TerminalModeGuard() {
  if (!active_) return;
  restore_terminal();
  hooks.armed.store(false);
  release_signals();
}

RawKeyMode::RawKeyMode(int fd) : guard_(fd), fd_(fd) {
  if (!guard_.active() || ::tcgetattr(fd, &raw_) != 0) return;
  raw_.c_lflag &= ~(ICANON | ECHO);
  raw_.c_cc[VMIN] = 1;
  raw_.c_cc[VTIME] = 0;
  active_ = true;
  set_again();
}

void RawKeyMode::set_again() const {
  if (active_) ::tcsetattr(fd_, TCSANOW, &raw_);
}

bool take_continued() { return hooks.continued.exchange(false); }

}  // namespace platform
