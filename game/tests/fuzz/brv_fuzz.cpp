// brv_fuzz: plays seeded random scripts through the whole game until a time or run budget ends or one fails.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "tests/fuzz/turn_fuzz.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr const char* usage =
    "usage: brv_fuzz [--seconds S] [--runs N] [--first-seed N] [--hang-seconds S]\n"
    "       brv_fuzz --seed N [--show]        replay one seed; --show prints what the game printed\n"
    "       brv_fuzz --script FILE [--show]   play the quoted lines of a file (as a report prints them)\n"
    "Runs seeds first-seed, first-seed + 1, ... until S seconds (default 20) or N runs have passed.\n"
    "Each script plays in a fresh folder under $TMPDIR (/dev/shm when TMPDIR is unset), removed after it.\n";

struct Options {
  double seconds = 20;
  std::optional<long long> runs;
  unsigned first_seed = 1;
  std::optional<unsigned> seed;
  std::string script_file;
  bool show = false;
  double hang_seconds = 10;
};

// What a fatal end (a sanitizer report, a signal, a hang) prints: made before each run, so printing needs nothing.
std::string fatal_header;
fuzz::Heartbeat heartbeat;

void print_fatal(const char* why) {
  const std::string line = "brv_fuzz: " + std::string(why) + " on script line " + std::to_string(heartbeat.line) +
                           " (0 is the first)\n";
  (void)!::write(STDERR_FILENO, line.data(), line.size());
  (void)!::write(STDERR_FILENO, fatal_header.data(), fatal_header.size());
}

extern "C" void on_signal(int sig) {
  print_fatal(sig == SIGABRT ? "the game aborted" : "the game crashed");
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

void on_terminate() {
  print_fatal("an exception left a thread or a noexcept function");
  std::abort();
}

#if defined(__SANITIZE_ADDRESS__)
void on_sanitizer_death() { print_fatal("the sanitizers reported the fault above"); }
#endif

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
void watch(double hang_seconds) {
  using clock = std::chrono::steady_clock;
  long long seen = -1;
  auto since = clock::now();
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const long long beats = heartbeat.beats;
    if (beats != seen) {
      seen = beats;
      since = clock::now();
    } else if (std::chrono::duration<double>(clock::now() - since).count() > hang_seconds) {
      print_fatal(("the game hung: no line read for " + std::to_string(hang_seconds) + " s").c_str());
      std::_Exit(1);
    }
  }
}

std::string replay_command(const char* program, unsigned seed) {
  return std::string(program) + " --seed " + std::to_string(seed) + " --show";
}

std::string script_listing(const fuzz::Script& script, const std::string& replay) {
  fuzz::Outcome unknown;
  unknown.failure = "see below";
  std::string r = fuzz::report(script, unknown, replay);
  return r.substr(0, r.find("the game's last output:\n"));
}

bool leaked() {
#if defined(__SANITIZE_ADDRESS__)
  return __lsan_do_recoverable_leak_check() != 0;
#else
  return false;
#endif
}

// Runs one script; true when it passed. A fatal fault does not come back here.
bool run_one(const fuzz::Script& script, const std::string& replay, bool show, long long& lines) {
  fatal_header = script_listing(script, replay);
  const fuzz::Outcome out = fuzz::run_script(script, {}, &heartbeat);
  lines += out.lines_read;
  if (show) std::cout << out.transcript << "\n";
  if (!out.passed) {
    std::cerr << "brv_fuzz: " << fuzz::report(script, out, replay);
    return false;
  }
  if (leaked()) {
    print_fatal("the sanitizers reported the leak above");
    return false;
  }
  return true;
}

std::optional<fuzz::Script> read_script(const std::string& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  fuzz::Script script;
  std::string text, line;
  while (std::getline(in, text)) {
    const size_t start = text.find('"');
    if (start == std::string::npos) continue;
    if (!fuzz::unquote(text.substr(start, text.rfind('"') - start + 1), line)) return std::nullopt;
    script.lines.push_back(line);
  }
  return script;
}

std::optional<Options> parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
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
    if (arg == "--seconds") ok = number(o.seconds);
    else if (arg == "--hang-seconds") ok = number(o.hang_seconds);
    else if (arg == "--first-seed") ok = number(o.first_seed);
    else if (arg == "--runs") ok = number(o.runs.emplace());
    else if (arg == "--seed") ok = number(o.seed.emplace());
    else if (arg == "--script" && value != nullptr) o.script_file = argv[++i];
    else if (arg == "--show") o.show = true;
    else ok = false;
    if (!ok) return std::nullopt;
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = parse(argc, argv);
  if (!options) {
    std::cerr << usage;
    return 2;
  }
  const Options& o = *options;
  // The game writes its status files every turn: a folder in memory keeps that from being most of the time.
  if (std::getenv("TMPDIR") == nullptr && ::access("/dev/shm", W_OK) == 0) ::setenv("TMPDIR", "/dev/shm", 1);
  install_fatal_handlers();
  std::thread(watch, o.hang_seconds).detach();
  long long lines = 0;

  if (!o.script_file.empty()) {
    std::optional<fuzz::Script> script = read_script(o.script_file);
    if (!script) {
      std::cerr << "brv_fuzz: cannot read the script " << o.script_file << "\n";
      return 2;
    }
    return run_one(*script, std::string(argv[0]) + " --script " + o.script_file, o.show, lines) ? 0 : 1;
  }
  if (o.seed) {
    const fuzz::Script script = fuzz::make_script(*o.seed);
    if (!run_one(script, replay_command(argv[0], *o.seed), o.show, lines)) return 1;
    std::cout << "brv_fuzz: seed " << *o.seed << " passed (" << lines << " lines read)\n";
    return 0;
  }

  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  long long runs = 0;
  for (unsigned seed = o.first_seed; o.runs ? runs < *o.runs : elapsed() < o.seconds; ++seed, ++runs) {
    if (!run_one(fuzz::make_script(seed), replay_command(argv[0], seed), false, lines)) return 1;
  }
  std::cout << "brv_fuzz: " << runs << " scripts passed (seeds " << o.first_seed << " to " << o.first_seed + runs - 1
            << ", " << lines << " lines read) in " << elapsed() << " s\n";
  return 0;
}
