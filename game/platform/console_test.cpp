// The terminal console as a real program sees it: through a pseudo-terminal and through a pipe.
#include "platform/console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iostream>
#include <string>
#include <thread>
#include <utility>

#include "platform/sleep.h"
#include "platform/utf8.h"
#include "text/coloured_text.h"
#include "text/prompts.h"

namespace {

// What the child prints: one piece in each colour that matters, then the echo of one typed line.
void child_body() {
  platform::set_console(nullptr);
  print(dye_yellow("Y"), dye_red("R"), dye_blue("B"), dye_light_green("G"), dye_grey("E"), dye_red_on_white("W"),
        "plain");
  print("[", platform::console().read_line(), "]");
  try {
    platform::console().read_line();
  } catch (const platform::InputClosed&) {
    print("closed");
  }
  // _exit skips the console's own flush at exit.
  platform::console().flush();
  // Stay until the parent has read everything: a closed terminal may drop output still unread.
  char c;
  while (::read(STDIN_FILENO, &c, 1) > 0) {
  }
  _exit(0);
}

std::string read_all(int fd) {
  std::string all;
  char buf[1024];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) all.append(buf, static_cast<size_t>(n));
    else if (n < 0 && errno == EINTR) continue;
    else break;
  }
  return all;
}

// Reads until the marker has arrived, the stream ends or ten seconds pass.
std::string read_until(int fd, std::string_view marker) {
  std::string all;
  char buf[1024];
  while (all.find(marker) == std::string::npos) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 10000) <= 0) break;
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) all.append(buf, static_cast<size_t>(n));
    else if (n < 0 && errno == EINTR) continue;
    else break;
  }
  return all;
}

TEST(TerminalConsole, ColoursOnAPseudoTerminalAsTheWindowsConsoleShowsThem) {
  int master = -1;
  pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) child_body();
  // Type only once the colours are out, so the terminal's echo cannot land among them.
  std::string shown = read_until(master, "plain");
  const std::string typed = "look\n\x04";
  ASSERT_EQ(::write(master, typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
  shown += read_until(master, "closed");
  ::close(master);
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_NE(shown.find("\x1b[0;33mY\x1b[0m\x1b[0;31mR\x1b[0m\x1b[0;34mB\x1b[0m\x1b[0;92mG\x1b[0m\x1b[0;90mE\x1b[0m"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("\x1b[0;31;47mW\x1b[0mplain"), std::string::npos) << shown;
  EXPECT_NE(shown.find("[look]"), std::string::npos) << shown;
  EXPECT_NE(shown.find("closed"), std::string::npos) << shown;
}

TEST(TerminalConsole, PlainTextThroughAPipe) {
  int to_child[2], from_child[2];
  ASSERT_EQ(::pipe(to_child), 0);
  ASSERT_EQ(::pipe(from_child), 0);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::dup2(to_child[0], STDIN_FILENO);
    ::dup2(from_child[1], STDOUT_FILENO);
    ::close(to_child[1]);
    ::close(from_child[0]);
    child_body();
  }
  ::close(to_child[0]);
  ::close(from_child[1]);
  ASSERT_EQ(::write(to_child[1], "look", 4), 4);
  ::close(to_child[1]);
  std::string shown = read_all(from_child[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(from_child[0]);
  EXPECT_EQ(shown, "YRBGEWplain[look]closed");
}

}  // namespace

namespace {

TEST(TerminalConsole, WakeInputEndsABlockedRead) {
  int to_child[2], from_child[2];
  ASSERT_EQ(::pipe(to_child), 0);
  ASSERT_EQ(::pipe(from_child), 0);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::dup2(to_child[0], STDIN_FILENO);
    ::dup2(from_child[1], STDOUT_FILENO);
    platform::set_console(nullptr);
    std::thread waker([] {
      ::usleep(50000);
      wake_input();
    });
    std::string line = platform::console().read_line();
    waker.join();
    print("woke[", line, "]", text_state.injected_enter);
    platform::console().flush();
    _exit(0);
  }
  ::close(to_child[0]);
  ::close(from_child[1]);
  std::string shown = read_all(from_child[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(to_child[1]);
  ::close(from_child[0]);
  EXPECT_EQ(shown, "woke[]2");
}

}  // namespace

// Set in a child forked to end through exit, as the game ends: what the tests run before the fork left
// unfreed in this process is for the parent's leak check to report, not the child's.
bool ends_through_exit = false;

extern "C" int __lsan_is_turned_off() { return ends_through_exit ? 1 : 0; }

namespace {

bool in_raw_mode(int fd) {
  termios mode{};
  return ::tcgetattr(fd, &mode) == 0 && (mode.c_lflag & (ECHO | ICANON)) == 0;
}

bool in_line_mode(int fd) {
  termios mode{};
  return ::tcgetattr(fd, &mode) == 0 && (mode.c_lflag & (ECHO | ICANON)) == (ECHO | ICANON);
}

// Waits for the child to end, killing it after ten seconds.
int wait_for_end(pid_t pid) {
  int status = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      break;
    }
    ::usleep(5000);
  }
  return status;
}

// Each call keeps a frame of its own, which no compiler can fold into a loop, until the stack runs out.
int deeper(volatile int& depth) {
  volatile char frame[256];
  depth = depth + 1;
  frame[0] = static_cast<char>(depth);
  return depth > 0 ? deeper(depth) + frame[0] : 0;
}

void overflow_the_stack() {
  volatile int depth = 0;
  deeper(depth);
}

// How a key wait is ended: a key that makes a signal, a signal sent, or (no signal) another thread exiting; or
// a key, and then what the game does after the wait.
struct KeyWaitEnd {
  const char* name;
  std::string_view typed;
  int signal;
  void (*after_the_wait)() = nullptr;
};

constexpr int ending_signals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};

// In a forked child: the signals that end a game as a shell starts it, whatever started these tests (nohup
// ignores SIGHUP, and a shell without job control starts a background job with SIGINT and SIGQUIT ignored; a
// sanitizer's own handler for a crash would end the game with its report).
void ending_signals_at_their_defaults() {
  sigset_t ending;
  sigemptyset(&ending);
  for (int number : ending_signals) {
    ::signal(number, SIG_DFL);
    sigaddset(&ending, number);
  }
  ::pthread_sigmask(SIG_UNBLOCK, &ending, nullptr);
}

// Forks a game that waits for a key on the terminal whose other end is `master`, as a shell starts it; `prepare`
// runs in the child before the wait, and `returned` if the wait ever returns (then status 3, unless it ends it).
pid_t fork_key_wait(int master, int slave, const std::function<void()>& prepare, void (*returned)()) {
  pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::close(master);
  if (::login_tty(slave) != 0) _exit(2);
  ends_through_exit = true;
  ending_signals_at_their_defaults();
  prepare();
  platform::set_console(nullptr);
  platform::console().wait_key();
  returned();
  _exit(3);
}

TEST(TerminalConsole, AKeyWaitEndedAnyWayGivesTheTerminalBackItsEchoAndLineEditing) {
  const KeyWaitEnd ends[] = {
      {"Ctrl-C", "\x03", SIGINT},
      {"Ctrl-\\", "\x1c", SIGQUIT},
      {"SIGTERM", "", SIGTERM},
      {"SIGHUP", "", SIGHUP},
      {"an abort", "", SIGABRT},
      {"a bus error", "", SIGBUS},
      {"a floating-point fault", "", SIGFPE},
      {"an illegal instruction", "", SIGILL},
      {"exit", "", 0},
      {"a stack overflow after the key", "k", SIGSEGV, overflow_the_stack},
  };
  for (const auto& end : ends) {
    SCOPED_TRACE(end.name);
    int master = -1, slave = -1, go[2];
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(::pipe(go), 0);
    ASSERT_TRUE(in_line_mode(slave));
    const auto prepare = [&end, go = go[0]] {
      // Ctrl-\, an abort and the crashes would leave a core file behind.
      ::prctl(PR_SET_DUMPABLE, 0);
      if (end.signal == 0) {
        std::thread([go] {
          char c;
          if (::read(go, &c, 1) == 1) std::exit(0);
        }).detach();
      }
    };
    pid_t pid = fork_key_wait(
        master, slave, prepare, end.after_the_wait != nullptr ? end.after_the_wait : [] {});
    ASSERT_GE(pid, 0);
    read_until(master, "Press any key");
    for (int i = 0; i < 2000 && !in_raw_mode(slave); ++i) ::usleep(5000);
    ASSERT_TRUE(in_raw_mode(slave));
    if (!end.typed.empty()) {
      ASSERT_EQ(::write(master, end.typed.data(), end.typed.size()), static_cast<ssize_t>(end.typed.size()));
    } else if (end.signal != 0) {
      ::kill(pid, end.signal);
    } else {
      ASSERT_EQ(::write(go[1], "x", 1), 1);
    }
    int status = wait_for_end(pid);
    if (end.signal != 0) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == end.signal) << status;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    EXPECT_TRUE(in_line_mode(slave));
    for (int fd : {master, slave, go[0], go[1]}) ::close(fd);
  }
}

// Started under nohup, the game leaves SIGHUP ignored: a hang-up sent in a key wait changes nothing, and the key
// that then comes ends the wait with the terminal in its own mode.
TEST(TerminalConsole, ASignalTheGameWasStartedToIgnoreLeavesTheKeyWaitGoing) {
  int master = -1, slave = -1;
  ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  pid_t pid = fork_key_wait(
      master, slave, [] { ::signal(SIGHUP, SIG_IGN); }, [] { std::exit(0); });
  ASSERT_GE(pid, 0);
  read_until(master, "Press any key");
  for (int i = 0; i < 2000 && !in_raw_mode(slave); ++i) ::usleep(5000);
  ASSERT_TRUE(in_raw_mode(slave));
  ::kill(pid, SIGHUP);
  ::usleep(100'000);
  int status = 0;
  EXPECT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "the hang-up ended the game";
  EXPECT_TRUE(in_raw_mode(slave));
  ASSERT_EQ(::write(master, "k", 1), 1);
  status = wait_for_end(pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(in_line_mode(slave));
  for (int fd : {master, slave}) ::close(fd);
}

// A game run as a shell runs a job: in a process group of its own in the foreground of the terminal, with a
// parent in the same session, so that Ctrl-Z really stops it. The parent ends with the game's exit status.
struct ForegroundJob {
  int master = -1;
  int slave = -1;
  pid_t parent = -1;
  pid_t game = -1;

  explicit ForegroundJob(void (*body)()) {
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return;
    parent = ::fork();
    if (parent == 0) run_parent(body);
    for (int i = 0; i < 2000 && game <= 0; ++i) {
      pid_t foreground = ::tcgetpgrp(master);
      if (foreground > 0 && foreground != parent) game = foreground;
      else ::usleep(5000);
    }
  }
  ~ForegroundJob() {
    if (game > 0) ::kill(game, SIGKILL);
    if (parent > 0) wait_for_end(parent);
    for (int fd : {master, slave}) {
      if (fd >= 0) ::close(fd);
    }
  }

  [[noreturn]] void run_parent(void (*body)()) {
    ::close(master);
    ::setsid();
    ::ioctl(slave, TIOCSCTTY, 0);
    ::signal(SIGTTOU, SIG_IGN);
    pid_t child = ::fork();
    if (child == 0) run_game(body);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 100);
  }

  [[noreturn]] void run_game(void (*body)()) {
    ends_through_exit = true;
    ::setpgid(0, 0);
    ::tcsetpgrp(slave, ::getpid());
    ::signal(SIGTTOU, SIG_DFL);
    for (int fd = 0; fd <= 2; ++fd) ::dup2(slave, fd);
    ::close(slave);
    platform::set_console(nullptr);
    body();
    platform::console().flush();
    // As the game ends: through exit, whose hooks give the terminal its own mode back.
    std::exit(0);
  }

  bool stopped() const {
    std::ifstream stat("/proc/" + std::to_string(game) + "/stat");
    std::string pid, name, state;
    stat >> pid >> name >> state;
    return state == "T";
  }

  void type(std::string_view keys) const {
    ASSERT_EQ(::write(master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }
};

// Waits up to ten seconds for a condition that another process brings about.
template <class Condition>
bool soon(Condition condition) {
  for (int i = 0; i < 2000; ++i) {
    if (condition()) return true;
    ::usleep(5000);
  }
  return condition();
}

void wait_key_then_say_done() {
  platform::console().wait_key();
  print("done");
}

void read_a_line_aloud() { print("[", platform::console().read_line(), "]"); }

// The game between two reads: busy in a timed pause, here until the test sends SIGUSR1.
void pause_then_read_a_line() {
  sigset_t release;
  sigemptyset(&release);
  sigaddset(&release, SIGUSR1);
  ::pthread_sigmask(SIG_BLOCK, &release, nullptr);
  print("pausing");
  platform::console().flush();
  int got = 0;
  sigwait(&release, &got);
  read_a_line_aloud();
}

// How a stop finds the terminal: in a key wait or in the middle of a typed line.
struct StopCase {
  const char* name;
  void (*body)();
  std::string_view ready_on;
  std::string_view typed_before;
  std::string_view typed_after;
  std::string_view shown_at_end;
  bool released = false;  // the body waits for SIGUSR1 after the stop
};

TEST(TerminalConsole, CtrlZGivesTheShellItsTerminalModeAndTheGameGetsItsOwnBackOnContinue) {
  const StopCase cases[] = {
      {"key wait", wait_key_then_say_done, "Press any key", "", "k", "done"},
      {"line editor", read_a_line_aloud, "", "lo", "ok\r", "[look]"},
      {"pause", pause_then_read_a_line, "pausing", "", "look\r", "[look]", true},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    ForegroundJob job(c.body);
    ASSERT_GT(job.game, 0);
    if (!c.ready_on.empty()) read_until(job.master, c.ready_on);
    ASSERT_TRUE(soon([&] { return in_raw_mode(job.slave); }));
    std::string shown;
    if (!c.typed_before.empty()) {
      job.type(c.typed_before);
      shown += read_until(job.master, c.typed_before);
    }
    job.type("\x1a");
    ASSERT_TRUE(soon([&] { return job.stopped(); }));
    EXPECT_TRUE(in_line_mode(job.slave));
    ::kill(job.game, SIGCONT);
    EXPECT_TRUE(soon([&] { return !job.stopped() && in_raw_mode(job.slave); }));
    if (c.released) ::kill(job.game, SIGUSR1);
    job.type(c.typed_after);
    shown += read_until(job.master, c.shown_at_end);
    EXPECT_NE(shown.find(c.shown_at_end), std::string::npos) << shown;
    int status = wait_for_end(job.parent);
    job.parent = -1;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(in_line_mode(job.slave));
  }
}

// On a terminal the prompt is printed by the game and the line is read by the editor, with this run's history.
void prompt_and_echo_lines() {
  platform::set_console(nullptr);
  wake_input();
  try {
    for (;;) {
      show_prompt();
      print("[", platform::console().read_line(), "]\n");
    }
  } catch (const platform::InputClosed&) {
    print("closed");
  }
  platform::console().flush();
  char c;
  while (::read(STDIN_FILENO, &c, 1) > 0) {
  }
  _exit(0);
}

TEST(TerminalConsole, OnATerminalTheUpKeyBringsBackTheLastLineAfterTheColouredPrompt) {
  int master = -1;
  char name[128] = {};
  pid_t pid = ::forkpty(&master, name, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) prompt_and_echo_lines();
  int slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(slave, 0);
  std::string shown;
  // Reads on until the screen holds the marker `times` times.
  auto shows = [&](std::string_view marker, size_t times) {
    for (;;) {
      size_t found = 0;
      for (size_t at = shown.find(marker); at != std::string::npos; at = shown.find(marker, at + 1)) ++found;
      if (found >= times) return true;
      std::string more = read_until(master, marker);
      if (more.empty()) return false;
      shown += more;
    }
  };
  ASSERT_TRUE(shows("[]", 1)) << shown;
  size_t answers = 1;
  for (std::string_view keys : {"look\r", "\x1b[A\r", "\x04"}) {
    // The keys go in once the editor holds the terminal, as a player types at the prompt.
    ASSERT_TRUE(soon([&] { return in_raw_mode(slave); }));
    ASSERT_EQ(::write(master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    if (keys != "\x04") {
      ASSERT_TRUE(shows("]", ++answers)) << shown;
    }
  }
  ASSERT_TRUE(shows("closed", 1)) << shown;
  ::close(slave);
  ::close(master);
  wait_for_end(pid);
  EXPECT_NE(shown.find("[]"), std::string::npos) << shown;
  size_t first = shown.find("[look]");
  ASSERT_NE(first, std::string::npos) << shown;
  EXPECT_NE(shown.find("[look]", first + 1), std::string::npos) << shown;
  EXPECT_EQ(shown.find("\x1b[A"), std::string::npos) << shown;
  EXPECT_NE(shown.find("\x1b[0;35m>\x1b[0mlook"), std::string::npos) << shown;
  EXPECT_NE(shown.find("closed"), std::string::npos) << shown;
}

long peak_memory_kib() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Runs body in a child reading the input from a pipe; what it printed.
std::string through_pipe(const std::string& input, void (*body)()) {
  int to_child[2], from_child[2];
  if (::pipe(to_child) != 0 || ::pipe(from_child) != 0) return "<no pipe>";
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(to_child[0], STDIN_FILENO);
    ::dup2(from_child[1], STDOUT_FILENO);
    ::close(to_child[1]);
    ::close(from_child[0]);
    platform::set_console(nullptr);
    body();
    platform::console().flush();
    _exit(0);
  }
  ::close(to_child[0]);
  ::close(from_child[1]);
  auto old_pipe = ::signal(SIGPIPE, SIG_IGN);
  std::string_view rest = input;
  while (!rest.empty()) {
    ssize_t n = ::write(to_child[1], rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    rest.remove_prefix(static_cast<size_t>(n));
  }
  ::close(to_child[1]);
  ::signal(SIGPIPE, old_pipe);
  std::string shown = read_all(from_child[0]);
  wait_for_end(pid);
  ::close(from_child[0]);
  return shown;
}

// Each read as what ended it, until the input closes.
void read_lines_and_ends() {
  platform::set_console(nullptr);
  for (;;) {
    try {
      show_prompt();
      print("[", platform::console().read_line(), "]");
    } catch (const platform::EndKeyPressed&) {
      print("[end key]");
    } catch (const platform::InputClosed&) {
      print("[closed]");
      break;
    }
  }
  platform::console().flush();
  _exit(0);
}

using KeysAndAnswer = std::pair<std::string_view, std::string_view>;

// Runs the body on a terminal of its own and types each set of keys once the editor holds the terminal,
// reading on until its answer shows; `shown` is the screen as the body printed it.
void type_at_a_terminal(void (*body)(), std::initializer_list<KeysAndAnswer> typed, std::string& shown) {
  int master = -1;
  char name[128] = {};
  pid_t pid = ::forkpty(&master, name, nullptr, nullptr);
  ASSERT_GE(pid, 0);
  if (pid == 0) body();
  int slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(slave, 0);
  shown = read_until(master, ">");
  for (const auto& [keys, answer] : typed) {
    ASSERT_TRUE(soon([&] { return in_raw_mode(slave); }));
    ASSERT_EQ(::write(master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    shown += read_until(master, answer);
  }
  ::close(slave);
  ::close(master);
  wait_for_end(pid);
}

TEST(TerminalConsole, CtrlDOnAnEmptyLineIsTheEndKeyAtATerminalAndTheEndOfInputThroughAPipe) {
  std::string shown;
  ASSERT_NO_FATAL_FAILURE(
      type_at_a_terminal(read_lines_and_ends, {{"\x04", "[end key]"}, {"lo\x04ok\r", "[look]"}}, shown));
  // The question that follows the key starts a line of its own.
  EXPECT_NE(shown.find(">\x1b[0m\r\n[end key]"), std::string::npos) << shown;
  EXPECT_NE(shown.find("[look]"), std::string::npos) << shown;
  EXPECT_EQ(through_pipe("look\n", [] { read_lines_and_ends(); }), ">[look]>[closed]");
}

// As read_lines_and_ends, with a question set for the end key: the first time "no", the second "yes".
void ask_at_the_end_key() {
  platform::set_console(nullptr);
  int asked = 0;
  platform::set_end_key_question([&asked] {
    print("[asked]");
    return ++asked == 2;
  });
  for (;;) {
    try {
      show_prompt();
      print("[", platform::console().read_line(), "]");
    } catch (const platform::EndChosen&) {
      print("[chosen]");
      break;
    } catch (const platform::InputClosed&) {
      print("[closed]");
      break;
    }
  }
  platform::console().flush();
  _exit(0);
}

TEST(TerminalConsole, WithAQuestionSetCtrlDAsksAndNoShowsThePromptAgainWhileAPipesEndIsNotAsked) {
  std::string shown;
  ASSERT_NO_FATAL_FAILURE(
      type_at_a_terminal(ask_at_the_end_key, {{"\x04", "[asked]"}, {"look\r", "[look]"}, {"\x04", "[chosen]"}}, shown));
  const size_t asked = shown.find(">\x1b[0m\r\n[asked]");
  ASSERT_NE(asked, std::string::npos) << shown;
  const size_t look = shown.find("[look]", asked);
  ASSERT_NE(look, std::string::npos) << shown;
  // The coloured prompt stands again on the line the next key is typed on.
  const size_t again = shown.find("\x1b[0;35m>\x1b[0m", asked);
  EXPECT_LT(again, look) << shown;
  EXPECT_NE(shown.find("[asked]", look), std::string::npos) << shown;
  EXPECT_TRUE(shown.ends_with("[chosen]")) << shown;
  EXPECT_EQ(shown.find("[closed]"), std::string::npos) << shown;
  EXPECT_EQ(through_pipe("look\n", [] { ask_at_the_end_key(); }), ">[look]>[closed]");
}

// Each line as its size and its first and last byte, until the input closes.
void print_line_shapes() {
  try {
    for (;;) {
      std::string line = platform::console().read_line();
      print(std::to_string(line.size()), line.empty() ? "" : std::string{line.front(), line.back()}, " ");
    }
  } catch (const platform::InputClosed&) {
    print("closed");
  }
}

TEST(TerminalConsole, LinesAroundTheCapFromAPipe) {
  const size_t cap = platform::max_line_bytes;
  const std::string input = std::string(cap, 'a') + "\n" + "b" + std::string(cap, 'c') + "d\r\n" + "short\r\n\n" +
                            std::string(cap - 1, 'e') + "f\r\n" + std::string(cap + 10, 'g');
  const std::string c = std::to_string(cap);
  EXPECT_EQ(through_pipe(input, print_line_shapes), c + "aa " + c + "bc 5st 0 " + c + "ef " + c + "gg closed");
}

TEST(TerminalConsole, APipedLineOverTheCapIsCutBeforeTheCharacterThatDoesNotFit) {
  std::string euros;
  for (int i = 0; i < 25000; ++i) euros += "\xe2\x82\xac";
  const std::string shown = through_pipe(euros + "\nnext\n", [] {
    const std::string first = platform::console().read_line();
    print(std::to_string(first.size()), platform::valid_utf8(first) ? " valid " : " broken ",
          platform::console().read_line());
  });
  EXPECT_EQ(shown, "65535 valid next");
}

TEST(TerminalConsole, AnOverlongLineFromAPipeIsCutToTheCapAtLittleCost) {
  std::string input(16 * 1024 * 1024, 'a');
  input += "\nnext\n";
  std::string shown = through_pipe(input, [] {
    long before = peak_memory_kib();
    std::string first = platform::console().read_line();
    std::string second = platform::console().read_line();
    long grown = peak_memory_kib() - before;
    bool all_a = first.find_first_not_of('a') == std::string::npos;
    print(std::to_string(first.size()), all_a ? " a " : " mixed ", second, grown < 8 * 1024 ? " small" : " big");
  });
  EXPECT_EQ(shown, std::to_string(platform::max_line_bytes) + " a next small");
}

}  // namespace

namespace {

// What of the output has reached the pipe so far, without waiting.
std::string arrived(int fd) {
  std::string all;
  char buf[1024];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) all.append(buf, static_cast<size_t>(n));
  return all;
}

// In a child: what has left the console after each step, as "step:bytes;".
void report_each_flush(int report_fd) {
  int out[2], in[2];
  if (::pipe2(out, O_NONBLOCK) != 0 || ::pipe(in) != 0) _exit(2);
  ::dup2(out[1], STDOUT_FILENO);
  ::dup2(in[0], STDIN_FILENO);
  if (::write(in[1], "key\nline\n", 9) != 9) _exit(3);
  ::close(in[1]);
  platform::set_console(nullptr);
  platform::Console& c = platform::console();
  std::string log;
  auto step = [&](const char* name) { log += std::string(name) + ":" + arrived(out[0]) + ";"; };
  c.write("a");
  c.write("b");
  step("held");
  platform::sleep_ms(1);
  step("sleep");
  c.write("c");
  std::thread([&c] { c.write("d"); }).join();
  step("thread");
  c.write("e");
  std::cerr << "";
  step("error");
  c.write("f");
  c.clear_screen();
  step("clear");
  c.write("g");
  c.wait_key();
  step("key");
  c.write("h");
  c.read_line();
  step("line");
  c.write("i");
  c.wake_input();
  step("wake");
  if (::write(report_fd, log.data(), log.size()) != static_cast<ssize_t>(log.size())) _exit(4);
  _exit(0);
}

TEST(TerminalConsole, OutputWaitsForTheNextPauseExceptAnotherThreadsText) {
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(report[0]);
    report_each_flush(report[1]);
  }
  ::close(report[1]);
  std::string log = read_all(report[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(report[0]);
  EXPECT_EQ(log, "held:;sleep:ab;thread:cd;error:e;clear:f;key:gPress any key to continue . . . ;line:\nh;wake:i;");
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace
