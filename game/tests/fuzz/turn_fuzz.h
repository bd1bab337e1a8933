// The turn-loop fuzzer: seeded scripts of random lines after a made character, run in-process under guards.
#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// What one seed types: the title choice and a whole character creation, then the random lines.
struct Script {
  unsigned seed = 0;
  std::vector<std::string> lines;
  size_t creation_lines = 0;  // lines[0 .. creation_lines) make the character
};

// The same seed always gives the same script; the game's dice take the seed as well.
Script make_script(unsigned seed);

// How far one typed line may take the game before the run counts as stuck.
struct Limits {
  long long steps_per_line = 200000;  // console writes, key waits, screen clears and sleeps
  long long reads_after_close = 0;    // reads the game may still try once the input has ended
};

// Seen by a watchdog thread: the run counts as hung when no line is read for too long.
struct Heartbeat {
  std::atomic<long long> beats{0};
  std::atomic<int> line{-1};  // index of the script line last handed to the game
};

struct Outcome {
  bool passed = true;
  std::string failure;     // why it failed
  int failed_line = -1;    // the line the game was working on, -1 when none was read yet
  std::string transcript;  // everything the game printed
  bool quit = false;       // the game ended by the player's own choice before the input ran out
  int lines_read = 0;
};

// Plays the script as a whole game from the title menu: own console, instant sleeper, seeded dice, a
// temporary working folder and no network. Only the main thread throws out of a stuck seam.
Outcome run_script(const Script& script, const Limits& limits = {}, Heartbeat* heartbeat = nullptr);

// A line as a double-quoted text with C escapes, so every byte shows and the text reads back exactly.
std::string quote_line(std::string_view line);
// The line a quoted text stands for; false when the text is not one.
bool unquote(std::string_view text, std::string& line);

// The seed, every line of the script (the failing one marked) and the end of what the game printed.
std::string report(const Script& script, const Outcome& outcome, std::string_view replay_command);

}  // namespace fuzz
