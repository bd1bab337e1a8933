// A stand-in game for the session tests: splits a UTF-8 character across two writes, echoes a line, exits.
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void say(const std::string& bytes) {
  if (::write(1, bytes.data(), bytes.size()) < 0) _exit(3);
}

// Descriptors 3 and up would be the mapper's; none may reach the game.
int inherited_descriptors() {
  int open = 0;
  for (int fd = 3; fd < 1024; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1) ++open;
  }
  return open;
}

}  // namespace

int main(int argc, char**) {
  char folder[4096] = {};
  if (!::getcwd(folder, sizeof folder - 1)) return 2;
  struct winsize size {};
  ::ioctl(0, TIOCGWINSZ, &size);
  say("fake game in " + std::string(folder) + " args " + std::to_string(argc - 1) + " fds " +
      std::to_string(inherited_descriptors()) + " size " + std::to_string(size.ws_col) + "x" +
      std::to_string(size.ws_row) + " data key " + (std::getenv("BRV_MAPPER_DATA_KEY") ? "seen" : "unseen") +
      "\r\ncaf\xC3");
  ::usleep(300000);  // long enough that the reader sees two separate reads
  say("\xA9 ready\r\n");
  if (::access("stall", F_OK) == 0) {
    // A game that takes keys one at a time and then stops reading them.
    struct termios raw {};
    ::tcgetattr(0, &raw);
    ::cfmakeraw(&raw);
    ::tcsetattr(0, TCSANOW, &raw);
    say("stalled\r\n");
    ::sleep(30);
    return 0;
  }
  std::string line;
  int c;
  while ((c = std::getchar()) != EOF && c != '\n') line += static_cast<char>(c);
  say("got [" + line + "]\r\n");
  return 0;
}
