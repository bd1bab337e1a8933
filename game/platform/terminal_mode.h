// Raw key mode for the line editor and the key wait, and the guard that gives the terminal its own mode back on every way out.
#pragma once

#include <termios.h>

namespace platform {

// While it lives, the terminal on fd gets the mode it had at the start back when this ends, when the program
// exits, before Ctrl-C, Ctrl-\, SIGTERM, SIGHUP, an abort or a crash (a stack overflow too, on the thread that
// made the guard) end the program, and while Ctrl-Z holds the program stopped; when the program goes on, the
// mode that was in use at the stop is set again. One guard at a time.
class TerminalModeGuard {
 public:
  explicit TerminalModeGuard(int fd);
  ~TerminalModeGuard();
  TerminalModeGuard(const TerminalModeGuard&) = delete;
  TerminalModeGuard& operator=(const TerminalModeGuard&) = delete;
  // False when fd is no terminal or another guard is armed; nothing is guarded then.
  bool active() const { return active_; }

 private:
  bool active_ = false;
};

// While it lives the terminal on fd sends each key at once and shows none of them, under a guard.
class RawKeyMode {
 public:
  explicit RawKeyMode(int fd);
  RawKeyMode(const RawKeyMode&) = delete;
  RawKeyMode& operator=(const RawKeyMode&) = delete;
  // False when fd is no terminal or another guard is armed; nothing was changed then.
  bool active() const { return active_; }
  // Sets the mode again, after something else has changed it.
  void set_again() const;

 private:
  TerminalModeGuard guard_;
  int fd_ = -1;
  termios raw_{};
  bool active_ = false;
};

// True once after the program went on from a stop under a guard: the screen may have moved since.
bool take_continued();

}  // namespace platform
