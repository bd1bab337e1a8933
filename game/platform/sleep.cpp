// Real sleeping until a deadline, unless a test installed its own sleeper.
#include "platform/sleep.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/console.h"

namespace platform {
namespace {
std::atomic<Sleeper*> installed{nullptr};
}

void sleep_ms(long long milliseconds) {
  if (milliseconds <= 0) return;
  console().flush();
  if (Sleeper* s = installed.load()) {
    s->sleep_ms(milliseconds);
    return;
  }
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_until(deadline);
}

void set_sleeper(Sleeper* s) { installed.store(s); }

Sleeper* installed_sleeper() { return installed.load(); }

}  // namespace platform
