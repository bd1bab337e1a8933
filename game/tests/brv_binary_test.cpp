// The real program, started the odd ways a shell or a service can start it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

#include "tests/harness/scripted_console.h"

namespace {

// Forks a child that starts brv with standard input closed, collects what it prints through a pipe
// and hands back its raw wait status for the test to decode. One deadline covers both the reading
// and the wait for the exit. The in-time flag turns true only when the child was reaped without
// being killed, so a failed pipe also counts as not in time.
struct Finished {
  bool in_time = false;
  int status = 0;
  std::string output;
};

// Runs brv in its own folder with standard input closed, as `brv <&-` does; killed after the time limit.
Finished run_with_stdin_closed(const std::filesystem::path& folder, std::chrono::seconds limit) {
  int out[2];
  Finished f;
  if (::pipe(out) != 0) return f;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    // Opened while standard input still is, because open returns the lowest free descriptor and
    // would otherwise take number 0.
    int null_fd = ::open("/dev/null", O_WRONLY);
    ::dup2(null_fd, STDERR_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    ::close(null_fd);
    ::close(STDIN_FILENO);
    if (::chdir(folder.c_str()) == 0) ::execl(BRV_BINARY, BRV_BINARY, static_cast<char*>(nullptr));
    // Leaves without running the exit handlers copied from the test process; 127 then fails the
    // check for status 0.
    _exit(127);
  }
  ::close(out[1]);
  auto deadline = std::chrono::steady_clock::now() + limit;
  char buf[4096];
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{out[0], POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n > 0) f.output.append(buf, static_cast<size_t>(n));
    else if (n < 0 && errno == EINTR) continue;
    else break;
  }
  // End of output does not prove the child has exited, so it is polled every 10 ms up to the same
  // deadline.
  while (::waitpid(pid, &f.status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &f.status, 0);
      ::close(out[0]);
      return f;
    }
    ::usleep(10000);
  }
  ::close(out[0]);
  f.in_time = true;
  return f;
}

TEST(BrvBinary, StartedWithStandardInputClosedItEndsCleanly) {
  harness::TempFolder folder;
  Finished f = run_with_stdin_closed(folder.path(), std::chrono::seconds(30));
  ASSERT_TRUE(f.in_time) << f.output;
  ASSERT_TRUE(WIFEXITED(f.status));
  EXPECT_EQ(WEXITSTATUS(f.status), 0);
  EXPECT_NE(f.output.find("Come back soon!"), std::string::npos) << f.output;
}

}  // namespace
