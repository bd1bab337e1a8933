// Raw key mode for the key wait, with the terminal's own mode put back on every way out.
#pragma once

namespace platform {

// While it lives the terminal on fd sends each key at once and shows none of them. Its own mode comes back
// when this ends, when the program exits, and before Ctrl-C, Ctrl-\, SIGTERM or SIGHUP end the program.
class RawKeyMode {
 public:
  explicit RawKeyMode(int fd);
  ~RawKeyMode();
  RawKeyMode(const RawKeyMode&) = delete;
  RawKeyMode& operator=(const RawKeyMode&) = delete;
  // False when fd is no terminal; nothing was changed then.
  bool active() const { return active_; }

 private:
  bool active_ = false;
};

}  // namespace platform
