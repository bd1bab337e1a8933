// The console seam: coloured output, line input, the key wait, screen clearing and input wake-up.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Thrown by a line read when the input has closed; unwinds any menu to the end of the game.
struct InputClosed {};
// Thrown instead at a terminal for Ctrl-D on an empty line: the input is still there, so a prompt may ask
// before it ends the game. Caught as InputClosed it ends the game as an end of input does.
struct EndKeyPressed : InputClosed {};
// Thrown by a line read when Ctrl-D was asked about and the player chose to end: the game ends as after "end"
// answered yes, with the key wait before the program leaves.
struct EndChosen : InputClosed {};

class Console {
 public:
  virtual ~Console() = default;
  virtual void write(std::string_view bytes) = 0;
  // Only attributes in 0..255 change anything.
  virtual void set_attribute(int attribute) = 0;
  // The attribute last set; 7 before any.
  virtual int attribute() const = 0;
  // One line without its line break; throws InputClosed at end of input. Ctrl-D at a terminal throws
  // EndKeyPressed, or, while an end-key question is set, asks it: "no" shows the prompt again and reads on.
  std::string read_line();
  // Prints "Press any key to continue . . . " and waits for one key (one line from a pipe).
  virtual void wait_key() = 0;
  virtual void clear_screen() = 0;
  // Makes a blocked or the next read_line return an empty line at once.
  virtual void wake_input() = 0;
  virtual void set_font() {}
  // Sends what is written but held back; every wait calls it first.
  virtual void flush() {}

 protected:
  // The line as typed, with no question asked about Ctrl-D.
  virtual std::string next_line() = 0;
  // Prints again what stood on the screen line when the last read ended at Ctrl-D.
  virtual void show_prompt_again() {}
};

// The question Ctrl-D asks while play runs; true ends the game. Empty (as at start): the key ends it at once.
void set_end_key_question(std::function<bool()> question);
const std::function<bool()>& end_key_question();

// While one lives, Ctrl-D is not asked about: inside the end question itself the key is its answer.
class EndKeyUnasked {
 public:
  EndKeyUnasked();
  ~EndKeyUnasked();
  EndKeyUnasked(const EndKeyUnasked&) = delete;
  EndKeyUnasked& operator=(const EndKeyUnasked&) = delete;

 private:
  bool was_unasked_;
};

// The console in use: the terminal unless a test installed another.
Console& console();
// Installs a console (not owned); nullptr goes back to the terminal.
void set_console(Console* c);
// The console a test installed, or nullptr while the terminal's is in use.
Console* installed_console();

// The console of the real program on standard input and output.
Console& terminal_console();

inline constexpr std::string_view key_wait_text = "Press any key to continue . . . ";

// A read line keeps this many bytes at most, cut before the character that would pass them; the rest of a
// longer line is dropped.
inline constexpr size_t max_line_bytes = 64 * 1024;

}  // namespace platform
