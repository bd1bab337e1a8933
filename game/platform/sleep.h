// The waiting seam: every real-time wait of the game, on any thread, goes through sleep_ms.
#pragma once

namespace platform {

class Sleeper {
 public:
  virtual ~Sleeper() = default;
  virtual void sleep_ms(long long milliseconds) = 0;
};

// Waits the given real time (nothing for zero or less), or hands it to the installed sleeper.
void sleep_ms(long long milliseconds);
// Installs a sleeper (not owned); nullptr goes back to real sleeping.
void set_sleeper(Sleeper* s);
// The sleeper a test installed, or nullptr.
Sleeper* installed_sleeper();

}  // namespace platform
