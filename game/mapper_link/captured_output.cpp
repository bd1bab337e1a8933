// A stand-in console that keeps what is written, put in place for the length of one routine.
#include "mapper_link/captured_output.h"

#include "platform/console.h"

namespace {

class CapturingConsole final : public platform::Console {
 public:
  explicit CapturingConsole(platform::Console& real) : real_(real) {}
  void write(std::string_view bytes) override { text.append(bytes); }
  void set_attribute(int attribute) override {
    if (attribute >= 0 && attribute <= 255) attribute_ = attribute;
  }
  int attribute() const override { return attribute_; }
  std::string next_line() override { return real_.read_line(); }
  void wait_key() override { real_.wait_key(); }
  void clear_screen() override {}
  void wake_input() override { real_.wake_input(); }

  std::string text;

 private:
  platform::Console& real_;
  int attribute_ = 7;
};

// Puts the real console back however the routine ends, an end of input included.
class ConsoleSwap {
 public:
  explicit ConsoleSwap(platform::Console& stand_in) : real_(platform::console()) { platform::set_console(&stand_in); }
  ~ConsoleSwap() { platform::set_console(&real_); }
  ConsoleSwap(const ConsoleSwap&) = delete;
  ConsoleSwap& operator=(const ConsoleSwap&) = delete;

 private:
  platform::Console& real_;
};

}  // namespace

std::string capture_output(const std::function<void()>& routine) {
  CapturingConsole capture(platform::console());
  {
    ConsoleSwap swap(capture);
    routine();
  }
  return std::move(capture.text);
}
