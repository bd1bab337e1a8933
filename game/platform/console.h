// The console seam: coloured output, line input, the key wait, screen clearing and input wake-up.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Thrown by a line read when the input has closed; unwinds any menu to the end of the game.
struct InputClosed {};
// Thrown instead at a terminal for Ctrl-D on an empty line: the input is still there, so a prompt may ask
// before it ends the game. Caught as InputClosed it ends the game as an end of input does.
struct EndKeyPressed : InputClosed {};

class Console {
 public:
  virtual ~Console() = default;
  virtual void write(std::string_view bytes) = 0;
  // Only attributes in 0..255 change anything.
  virtual void set_attribute(int attribute) = 0;
  // The attribute last set; 7 before any.
  virtual int attribute() const = 0;
  // One line without its line break; throws InputClosed at end of input (EndKeyPressed for Ctrl-D).
  virtual std::string read_line() = 0;
  // Prints "Press any key to continue . . . " and waits for one key (one line from a pipe).
  virtual void wait_key() = 0;
  virtual void clear_screen() = 0;
  // Makes a blocked or the next read_line return an empty line at once.
  virtual void wake_input() = 0;
  virtual void set_font() {}
  // Sends what is written but held back; every wait calls it first.
  virtual void flush() {}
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
