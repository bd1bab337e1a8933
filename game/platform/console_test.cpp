// The terminal console as a real program sees it: through a pseudo-terminal and through a pipe.
#include "platform/console.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <thread>

#include "text/coloured_text.h"
#include "text/prompts.h"

namespace {

// What the child prints: one piece in each colour that matters, then the echo of one typed line.
void child_body() {
  platform::set_console(nullptr);
  print(dye_yellow("Y"), dye_red("R"), dye_blue("B"), dye_light_green("G"), dye_grey("E"), dye_red_on_white("W"), "plain");
  print("[", platform::console().read_line(), "]");
  try {
    platform::console().read_line();
  } catch (const platform::InputClosed&) {
    print("closed");
  }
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
