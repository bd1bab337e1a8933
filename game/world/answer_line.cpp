// Reading a question's answer the way the main loop reads a command.
#include "world/answer_line.h"

#include <algorithm>
#include <cctype>

#include "platform/console.h"

// Reads one console line, trims white space from both ends and lower-cases it, so "  Yes " becomes
// "yes".
std::string read_command_answer() {
  std::string line = platform::console().read_line();
  auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  auto first = std::find_if_not(line.begin(), line.end(), blank);
  auto last = std::find_if_not(line.rbegin(), line.rend(), blank).base();
  // On an all-blank line first reaches the end and last the beginning, so the order test yields an
  // empty string.
  std::string trimmed = first < last ? std::string(first, last) : std::string();
  std::transform(trimmed.begin(), trimmed.end(), trimmed.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return trimmed;
}
