// The turn-loop fuzzer: a seed's random lines after a made character, or given lines, played in-process under guards.
#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// Lines typed into one game, and the seed of its dice.
struct Script {
  unsigned seed = 0;
  std::vector<std::string> lines;
  size_t opening_lines = 0;  // lines[0 .. opening_lines) choose at the title and make the character
};

// How far one typed line may take the game before the run counts as stuck.
struct Limits {
  long long steps_per_line = 200000;  // console writes, key waits, screen clears and sleeps
  long long reads_after_close = 0;    // reads the game may still try once the input has ended
};

// What a watchdog thread or a fatal handler sees of the run in progress.
struct Heartbeat {
  std::atomic<long long> beats{0};  // one per line read
  std::atomic<unsigned> seed{0};
  std::atomic<const std::vector<std::string>*> lines{nullptr};  // typed so far, the last one being worked on
};

// How far a game got: each is counted once per script that reached it.
enum class Milestone { level_up, death, new_day, guild_rank, contract, load };
inline constexpr std::array<std::string_view, 6> milestone_names = {"level-up",   "death",    "new-day",
                                                                    "guild-rank", "contract", "load"};
using Milestones = std::array<bool, milestone_names.size()>;
using MilestoneCounts = std::array<long long, milestone_names.size()>;

// The milestone a name from milestone_names stands for; none for any other text.
std::optional<Milestone> milestone_named(std::string_view name);
// "milestones: level-up N, death N, new-day N, guild-rank N, contract N, load N".
std::string milestones_line(const MilestoneCounts& counts);

struct Outcome {
  Script script;  // every line typed, in order
  Milestones reached{};
  bool passed = true;
  std::string failure;     // why it failed
  std::string transcript;  // everything the game printed
  bool quit = false;       // the game ended by the player's own choice before the input ran out
};

// Each game plays in a fresh folder under $TMPDIR, or /dev/shm when TMPDIR is unset, removed after it.
// Plays a seed: the opening, then random lines, each made from the seed and what the game printed before it.
// The same seed always types the same lines.
Outcome run_seed(unsigned seed, const Limits& limits = {}, Heartbeat* heartbeat = nullptr);
// Plays exactly the script's lines with its seed on the dice.
Outcome run_script(const Script& script, const Limits& limits = {}, Heartbeat* heartbeat = nullptr);

// A line as a double-quoted text with C escapes, so every byte shows and the text reads back exactly.
std::string quote_line(std::string_view line);
// The line a quoted text stands for; false when the text is not one.
bool unquote(std::string_view text, std::string& line);

// The script as a file brv_fuzz --script reads: "seed N", then a quoted line each; `marked` (the line the
// game was working on, or -1) gets " >> " in front.
std::string script_text(const Script& script, int marked);
// Reads script_text's form back; false when a line is not a quoted text.
bool parse_script(std::string_view text, Script& script);
// Why it failed, the replay command, the script with the failing line marked and the end of the game's output.
std::string report(const Outcome& outcome, std::string_view replay_command);

}  // namespace fuzz
