// brv_fuzz: plays seeded random scripts through the whole game until a time or run budget ends or one fails.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/fuzz/key_fuzz.h"
#include "tests/fuzz/turn_fuzz.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Goes to stderr with exit status 2 whenever parse gives up, which includes --help. The default
// numbers in this text repeat those of Options and have to change with them.
constexpr const char* usage =
    "usage: brv_fuzz [--seconds S] [--runs N] [--first-seed F] [--hang-seconds H]\n"
    "                [--leak-check-every L] [--require MILESTONE]...\n"
    "       brv_fuzz --seed N [--show]         replay one seed; --show prints what the game\n"
    "                                          printed and the lines\n"
    "       brv_fuzz --script FILE [--show]    play a file of lines as a report prints them\n"
    "                                          (seed N, quoted lines)\n"
    "       brv_fuzz --keys [--seconds S] [--runs N] [--first-seed F] [--seed N]\n"
    "                                          type raw key bytes into the line editor on a\n"
    "                                          pseudo-terminal\n"
    "Plays seeds F, F + 1, ... (F is 1 by default) until S seconds (default 20) or N games\n"
    "have passed, and stops at the first that fails, printing its seed and lines. A game that\n"
    "reads no line for H seconds (default 10) has hung. Under the sanitizers a leak check runs\n"
    "after every L games (default 50; it is slow).\n"
    "Each script plays in a fresh folder under $TMPDIR (/dev/shm when TMPDIR is unset),\n"
    "removed after it.\n"
    "The last line counts the scripts that reached each milestone: level-up, death,\n"
    "new-day, guild-rank, contract, load. --require fails a run in which none reached it.\n";

// An empty runs leaves the time budget in charge; once it is set, the loops count games and no
// longer look at seconds. An empty seed means a range of seeds starting at first_seed.
struct Options {
  double seconds = 20;
  std::optional<long long> runs;
  unsigned first_seed = 1;
  std::optional<unsigned> seed;
  std::string script_file;
  bool show = false;
  bool keys = false;
  long long hang_seconds = 10;
  long long leak_check_every = 50;
  std::vector<fuzz::Milestone> required;
};

// Plain data only: a fatal handler may run while the program's statics are being destroyed.
fuzz::Heartbeat heartbeat;
// Filled before each game starts, because the fatal handlers can only print what is already here.
char replay_text[1024];  // the command that replays the run in progress

// A fatal end (a sanitizer report, a signal, a hang) prints the lines typed so far, the last one marked.
void print_fatal(const char* why) {
  fuzz::Script typed;
  typed.seed = heartbeat.seed;
  // A null pointer means that no game is in progress, so the report says the failure came after
  // the game instead of on its last line. KeyTerminal::play sets the pointer at its start and
  // clears it before returning.
  const std::vector<std::string>* lines = heartbeat.lines;
  if (lines != nullptr) typed.lines = *lines;
  // The last argument is the index of the line to mark: 2 after three typed lines, and -1, which
  // is also what run_one passes for an unmarked listing, when there are none.
  const std::string text = "brv_fuzz: seed " + std::to_string(typed.seed) + " failed: " + why +
                           (lines != nullptr ? " on the last line" : " after its game") + "\nreplay: " + replay_text +
                           "\nthe lines typed:\n" + fuzz::script_text(typed, static_cast<int>(typed.lines.size()) - 1);
  (void)!::write(STDERR_FILENO, text.data(), text.size());
}

// The default action is put back before the signal is raised again, so the process still dies of
// the original signal and whoever started it sees that in its exit status.
extern "C" void on_signal(int sig) {
  print_fatal(sig == SIGABRT ? "the game aborted" : "the game crashed");
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

// A terminate handler must not return, hence the abort. That raises SIGABRT, so on_signal runs
// next and ends the process.
void on_terminate() {
  print_fatal("an exception left a thread or a noexcept function");
  std::abort();
}

#if defined(__SANITIZE_ADDRESS__)
// The undefined-behaviour runtime has its own death callback, out of reach: it aborts instead, into on_signal.
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:abort_on_error=1"; }

void on_sanitizer_death() { print_fatal("the sanitizers reported the fault above"); }
#endif

// With the address sanitizer on, the memory and arithmetic fault signals stay with its own
// handlers, which print their report and then call the death callback. Taking them here would lose
// that report. SIGABRT is claimed in both builds, since the undefined-behaviour runtime is told to
// abort.
void install_fatal_handlers() {
  std::set_terminate(on_terminate);
  ::signal(SIGABRT, on_signal);
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(on_sanitizer_death);
#else
  ::signal(SIGSEGV, on_signal);
  ::signal(SIGBUS, on_signal);
  ::signal(SIGFPE, on_signal);
  ::signal(SIGILL, on_signal);
#endif
}

// A line of the game read too long ago: the run hangs in a loop that calls no seam, or waits forever.
void watch(long long hang_seconds) {
  using clock = std::chrono::steady_clock;
  long long seen = -1;
  auto since = clock::now();
  for (;;) {
    // The counter is polled ten times a second, so a hang is reported about a tenth of a second
    // after the limit at the latest: near 10.1 s for the default of 10.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const long long beats = heartbeat.beats;
    if (beats != seen) {
      seen = beats;
      since = clock::now();
    } else if (std::chrono::duration<double>(clock::now() - since).count() > hang_seconds) {
      print_fatal(("the game hung: no line read for " + std::to_string(hang_seconds) + " s").c_str());
      // The main thread is still stuck in the game, so the process leaves without running
      // destructors or exit handlers, which could block or touch objects still in use.
      std::_Exit(1);
    }
  }
}

std::string replay_command(const char* program, unsigned seed) {
  return std::string(program) + " --seed " + std::to_string(seed) + " --show";
}

// A leak check under the sanitizers; a leak ends the program at once, so that the check at exit does not report
// it again.
void check_leaks(const std::string& culprits) {
#if defined(__SANITIZE_ADDRESS__)
  // The recoverable check prints its own report and returns nonzero on a leak, leaving the program
  // running, so the seeds to blame can be named below it.
  if (__lsan_do_recoverable_leak_check() == 0) return;
  std::cerr << "brv_fuzz: the leak above came from " << culprits << std::endl;
  std::_Exit(1);
#else
  (void)culprits;
#endif
}

// Totals of a whole run.
struct Tally {
  long long lines = 0;
  long long quits = 0;
  // Counts scripts, not occurrences: a script adds at most one to each milestone however often it
  // got there.
  fuzz::MilestoneCounts reached{};
};

// The milestones line last; a required milestone no script reached fails the run.
int finish(const Options& o, const Tally& tally, int code) {
  for (fuzz::Milestone m : o.required) {
    if (tally.reached[static_cast<size_t>(m)] > 0) continue;
    std::cerr << "brv_fuzz: no script reached " << fuzz::milestone_names[static_cast<size_t>(m)] << "\n";
    // A failure code passed in is kept; only a success turns into 1. The loop goes on, so each
    // unmet milestone gets its own message.
    code = code == 0 ? 1 : code;
  }
  std::cout << fuzz::milestones_line(tally.reached) << std::endl;
  return code;
}

// Plays one seed or script; true when it passed. A fatal fault does not come back here.
template <typename Play>
bool run_one(Play play, std::string replay, bool show, Tally& tally) {
  // Set before play() so that a crash inside the game can print it. A command longer than 1023
  // bytes is cut to fit.
  std::snprintf(replay_text, sizeof replay_text, "%s", replay.c_str());
  const fuzz::Outcome out = play();
  tally.lines += static_cast<long long>(out.script.lines.size());
  tally.quits += out.quit ? 1 : 0;
  for (size_t i = 0; i < out.reached.size(); ++i) tally.reached[i] += out.reached[i] ? 1 : 0;
  if (show) std::cout << out.transcript << "\n" << fuzz::script_text(out.script, -1);
  if (!out.passed) std::cerr << "brv_fuzz: " << fuzz::report(out, replay_text);
  return out.passed;
}

// Gives nothing both when the file cannot be opened and when its text does not parse; main reports
// the two alike. Binary mode keeps the bytes as they stand in the file.
std::optional<fuzz::Script> read_script(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  fuzz::Script script;
  if (!fuzz::parse_script(text, script)) return std::nullopt;
  return script;
}

std::optional<Options> parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    // The whole argument has to be a number: "12x" fails because strtod stops at the x, and an
    // empty or negative value fails too. Integer options drop the fraction, so "2.9" becomes 2.
    // Success also steps i past the value, so the loop does not read it as an option.
    auto number = [&](auto& into) {
      if (value == nullptr) return false;
      char* end = nullptr;
      const double v = std::strtod(value, &end);
      if (end == value || *end != '\0' || v < 0) return false;
      into = static_cast<std::remove_reference_t<decltype(into)>>(v);
      ++i;
      return true;
    };
    bool ok = true;
    // The optional fields are emplaced before their number is read; a bad number leaves them set,
    // but the whole Options is then discarded. The leak interval is tested after conversion, so
    // "0.5", which becomes 0, is refused: main divides by it.
    if (arg == "--seconds") ok = number(o.seconds);
    else if (arg == "--hang-seconds") ok = number(o.hang_seconds);
    else if (arg == "--first-seed") ok = number(o.first_seed);
    else if (arg == "--runs") ok = number(o.runs.emplace());
    else if (arg == "--seed") ok = number(o.seed.emplace());
    else if (arg == "--leak-check-every") ok = number(o.leak_check_every) && o.leak_check_every > 0;
    else if (arg == "--script" && value != nullptr) o.script_file = argv[++i];
    else if (arg == "--require" && value != nullptr) {
      const std::optional<fuzz::Milestone> m = fuzz::milestone_named(argv[++i]);
      ok = m.has_value();
      if (ok) o.required.push_back(*m);
    } else if (arg == "--show") o.show = true;
    else if (arg == "--keys") o.keys = true;
    else ok = false;
    if (arg == "--help") ok = false;
    if (!ok) return std::nullopt;
  }
  return o;
}

// The key fuzzer's run: its fixed cases, then seeds, on one terminal; or one seed on a terminal of its own.
int play_keys(const Options& o, const char* program) {
  fuzz::KeyTerminal terminal;
  // Status 2 marks a run that could not start, as for a bad command line; 1 is kept for a failure
  // found.
  if (!terminal.ready()) {
    std::cerr << "brv_fuzz: no line editor on a pseudo-terminal\n";
    return 2;
  }
  long long lines = 0;
  auto play = [&](unsigned seed) {
    std::snprintf(replay_text, sizeof replay_text, "%s --keys --seed %u", program, seed);
    const fuzz::KeyOutcome out = terminal.play(seed, &heartbeat);
    lines += out.lines;
    // The failure text ends in a newline of its own, so the replay command starts on a fresh line.
    if (!out.passed) std::cerr << "brv_fuzz: " << out.failure << "replay: " << replay_text << "\n";
    return out.passed;
  };
  if (o.seed) {
    if (!play(*o.seed)) return 1;
    check_leaks("key seed " + std::to_string(*o.seed));
    std::cout << "brv_fuzz: key seed " << *o.seed << " passed (" << lines << " lines typed)\n";
    return 0;
  }
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  // Seed 0 stands for the fixed table of cases in key_cases. It plays ahead of the budget and is
  // not counted in runs.
  if (!play(0)) return 1;
  long long runs = 0;
  unsigned seed = o.first_seed;
  // Time is looked at only between seeds, so the last one may run past the budget.
  for (; o.runs ? runs < *o.runs : elapsed() < o.seconds; ++seed, ++runs) {
    if (!play(seed)) return 1;
  }
  // After the loop seed is one past the last played: from 1 with three runs it ends at 4, and the
  // messages say 3.
  check_leaks("the key seeds up to " + std::to_string(seed - 1));
  std::cout << "brv_fuzz: the fixed key cases and " << runs << " key seeds passed (" << o.first_seed << " to "
            << seed - 1 << ", " << lines << " lines typed) in " << elapsed() << " s\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = parse(argc, argv);
  if (!options) {
    std::cerr << usage;
    return 2;
  }
  const Options& o = *options;
  install_fatal_handlers();
  // The watcher loops for the life of the process, so it is detached and never joined.
  std::thread(watch, o.hang_seconds).detach();
  // When several modes are given, --keys comes first, then --script, then --seed.
  if (o.keys) return play_keys(o, argv[0]);
  Tally tally;

  if (!o.script_file.empty()) {
    std::optional<fuzz::Script> script = read_script(o.script_file);
    if (!script) {
      std::cerr << "brv_fuzz: cannot read the script " << o.script_file << "\n";
      return 2;
    }
    auto play = [&] { return fuzz::run_script(*script, {}, &heartbeat); };
    const std::string replay = std::string(argv[0]) + " --script " + o.script_file;
    // A failed game skips the leak check but still goes through finish, so the milestones line is
    // printed.
    if (!run_one(play, replay, o.show, tally)) return finish(o, tally, 1);
    check_leaks("this script: " + replay);
    std::cout << "brv_fuzz: the script passed\n";
    return finish(o, tally, 0);
  }
  if (o.seed) {
    auto play = [&] { return fuzz::run_seed(*o.seed, {}, &heartbeat); };
    if (!run_one(play, replay_command(argv[0], *o.seed), o.show, tally)) return finish(o, tally, 1);
    check_leaks("this seed");
    std::cout << "brv_fuzz: seed " << *o.seed << " passed (" << tally.lines << " lines typed)\n";
    return finish(o, tally, 0);
  }

  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  long long runs = 0;
  unsigned checked_to = o.first_seed;  // the seeds before this one left no leak
  // Covers the seeds from checked_to up to but not including end. With the defaults the first call
  // gets 51, names seeds 1 to 50 and suggests --runs 50. A leak ends the program inside
  // check_leaks, so checked_to moves on only past seeds that left none.
  auto leak_check = [&](unsigned end) {
    check_leaks("one of the seeds " + std::to_string(checked_to) + " to " + std::to_string(end - 1) +
                "; find it with: " + argv[0] + " --first-seed " + std::to_string(checked_to) + " --runs " +
                std::to_string(end - checked_to) + " --leak-check-every 1");
    checked_to = end;
  };
  unsigned seed = o.first_seed;
  for (; o.runs ? runs < *o.runs : elapsed() < o.seconds; ++seed) {
    auto play = [&] { return fuzz::run_seed(seed, {}, &heartbeat); };
    if (!run_one(play, replay_command(argv[0], seed), false, tally)) return finish(o, tally, 1);
    // runs goes up only after a pass, and seed has not advanced yet, hence seed + 1 as the end.
    if (++runs % o.leak_check_every == 0) leak_check(seed + 1);
  }
  // Catches the games since the last full batch: after 120 runs from seed 1, those are seeds 101
  // to 120.
  leak_check(seed);
  std::cout << "brv_fuzz: " << runs << " scripts passed (seeds " << o.first_seed << " to " << o.first_seed + runs - 1
            << ", " << tally.lines << " lines typed, " << tally.quits << " games ended by the player) in " << elapsed()
            << " s\n";
  return finish(o, tally, 0);
}
