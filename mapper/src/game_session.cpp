// forkpty sessions: the child gets fixed arguments and no inherited descriptors; every child is reaped.
#include "game_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

#include "encrypted_file.h"
#include "text_files.h"
#include "utf8.h"

// Keeps one game session in a pseudo-terminal and passes its output and status on as events.
// start_game checks the path, launches the child, stores the session in place of the old one and
// starts a detached reader thread. That thread has its own descriptor for the terminal and a share
// of the GameProcess, so it can outlive the stored session. Input, resize and stop reach the
// session under the state's lock. GameProcess has its own mutex, because the reader reaps the
// child without holding the state's lock.
extern char** environ;

namespace mapper {
namespace fs = std::filesystem;

constexpr std::string_view lock_poisoned = "Game session lock poisoned.";
constexpr std::string_view not_running = "Game session is not running.";
constexpr auto input_wait_limit = std::chrono::seconds(2);

// A child process that is killed and reaped at most once, so its id is never reused behind our back.
class GameProcess {
 public:
  explicit GameProcess(pid_t pid) : pid_(pid) {}

  void kill_and_reap() {
    std::lock_guard guard(mutex_);
    if (reaped_) return;
    ::kill(pid_, SIGKILL);
    // Only an interrupted wait is repeated. After SIGKILL the child cannot linger by choice, so
    // this blocking wait is short.
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
  }

  // After the game's terminal has closed: collect its exit, polling briefly.
  void reap_after_exit() {
    // 500 rounds of 20 ms give the game about 10 seconds to exit. After that reaped_ stays false,
    // so a later kill_and_reap can still end it.
    for (int i = 0; i < 500; ++i) {
      {
        // Held for one check only and released before the sleep, so kill_and_reap can step in
        // between two polls.
        std::lock_guard guard(mutex_);
        if (reaped_) return;
        const pid_t r = ::waitpid(pid_, nullptr, WNOHANG);
        if (r == pid_ || (r < 0 && errno == ECHILD)) {
          reaped_ = true;
          return;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

 private:
  std::mutex mutex_;
  pid_t pid_;
  bool reaped_ = false;
};

namespace {

std::string os_error(int err) { return std::strerror(err); }

// Ends the child before giving up the terminal. The reader is not joined: it keeps its own
// descriptor and its share of the child, and finishes by itself. Callers in this file hold the
// state's lock when the session was already stored there.
void close_session(GameSession& session) {
  if (session.child) session.child->kill_and_reap();
  if (session.master >= 0) ::close(session.master);
  session.master = -1;
  session.child.reset();
}

// Runs body under the session lock; an exception escaping it poisons the lock.
template <typename Body>
Outcome with_lock(GameSessionState& state, Body body) {
  std::lock_guard guard(state.lock);
  // Nothing here clears the flag, so once body has thrown, later calls are refused without
  // touching the session.
  if (state.poisoned) return Outcome::failure(std::string(lock_poisoned));
  try {
    return body();
  } catch (...) {
    state.poisoned = true;
    return Outcome::failure(std::string(lock_poisoned));
  }
}

// The terminal's description is shared with the reader, so it is non-blocking only while we write:
// a game that stops reading its input can then never freeze the window.
bool write_all(int fd, std::string_view bytes, int& err) {
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) {
    err = errno;
    return false;
  }
  // One limit for the whole input, looked at only when the terminal takes no more. The caller
  // holds the session lock meanwhile, so stop and resize wait too. Bytes accepted before a timeout
  // stay sent.
  const auto deadline = std::chrono::steady_clock::now() + input_wait_limit;
  bool ok = true;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (errno == EINTR) continue;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (errno != EAGAIN || left.count() <= 0) {
      // A full terminal at the deadline is reported as a timeout; other errors keep their own
      // code.
      err = errno == EAGAIN ? ETIMEDOUT : errno;
      ok = false;
      break;
    }
    struct pollfd p {
      fd, POLLOUT, 0
    };
    ::poll(&p, 1, static_cast<int>(left.count()));
  }
  ::fcntl(fd, F_SETFL, flags);
  return ok;
}

// Waits for output; the description may briefly be non-blocking while input is written.
bool wait_readable(int fd) {
  struct pollfd p {
    fd, POLLIN, 0
  };
  // A hang-up or error on the terminal also counts as ready; the reader's next read then tells
  // which it is.
  return ::poll(&p, 1, -1) >= 0 || errno == EINTR;
}

bool is_regular_program(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

// What starting the program would fail with, as far as it can be told without starting it.
std::optional<std::string> launch_refusal(const fs::path& program) {
  struct stat st {};
  // stat follows symbolic links, so a link to a program passes. A folder gets EACCES, the error an
  // exec of it would give.
  if (::stat(program.c_str(), &st) != 0) return os_error(errno);
  if (!S_ISREG(st.st_mode)) return os_error(EACCES);
  if (::access(program.c_str(), X_OK) != 0) return os_error(errno);
  return std::nullopt;
}

bool has_name(const char* entry, std::string_view name) {
  // The '=' check keeps TERM from matching TERMINFO=x. The index is in range because strncmp has
  // already matched that many characters.
  return std::strncmp(entry, name.data(), name.size()) == 0 && entry[name.size()] == '=';
}

// The environment for the game: ours without the data key, with a terminal type the front end's widget understands.
std::vector<std::string> game_environment() {
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    if (!has_name(*e, "TERM") && !has_name(*e, data_key_variable)) env.emplace_back(*e);
  }
  env.emplace_back("TERM=xterm-256color");
  return env;
}

// A pid of -1 means failure, with the reason in error. Otherwise the caller owns both the unreaped
// child and the master descriptor.
struct Launched {
  pid_t pid = -1;
  int master = -1;
  std::string error;
};

[[noreturn]] void child_fail(int report_fd) {
  // Saved first, since the write may change errno. _exit then leaves without running the exit
  // handlers and stream flushes copied from the parent.
  const int err = errno;
  [[maybe_unused]] ssize_t n = ::write(report_fd, &err, sizeof err);
  ::_exit(127);
}

// Forks the game into a new terminal and returns only after its exec has succeeded or failed. All
// strings and arrays are built before the fork, because another thread may hold the allocator's
// lock at that moment and the child could then hang on it.
Launched launch(const fs::path& program, std::uint16_t cols, std::uint16_t rows) {
  Launched out;
  const std::string path = program.string();
  const std::string folder = program.parent_path().string();
  const std::vector<std::string> env_text = game_environment();
  std::vector<char*> envp;
  // These pointers lead into env_text, which must stay alive and unchanged until the exec.
  for (const auto& e : env_text) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(path.c_str()), nullptr};

  int report[2];
  // Close-on-exec makes the pipe the signal: a successful exec closes the child's end and the
  // parent reads 0 bytes, while a failure sends errno first.
  if (::pipe2(report, O_CLOEXEC) != 0) {
    out.error = os_error(errno);
    return out;
  }
  struct winsize size {};
  size.ws_col = cols;
  size.ws_row = rows;
  int master = -1;
  const pid_t pid = ::forkpty(&master, nullptr, nullptr, &size);
  if (pid < 0) {
    out.error = os_error(errno);
    ::close(report[0]);
    ::close(report[1]);
    return out;
  }
  if (pid == 0) {
    // Only async-signal-safe calls from here to exec.
    sigset_t none;
    // Blocked signals and an ignored SIGPIPE would carry over through exec, so the game gets the
    // defaults back.
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    if (::chdir(folder.c_str()) != 0) child_fail(report[1]);
    // Closes everything above the standard streams except the report pipe. With keep = 7 that is 3
    // to 6, then 8 upward; with keep = 3 the lower range would be empty and is skipped.
    const unsigned keep = static_cast<unsigned>(report[1]);
    if (keep > 3) ::close_range(3, keep - 1, 0);
    ::close_range(keep + 1, ~0U, 0);
    ::execve(path.c_str(), argv, envp.data());
    child_fail(report[1]);
  }
  ::close(report[1]);
  ::fcntl(master, F_SETFD, FD_CLOEXEC);
  int err = 0;
  ssize_t got;
  do {
    // The parent has closed its own write end by now; otherwise this read would not see the end of
    // the pipe after a successful exec.
    got = ::read(report[0], &err, sizeof err);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  if (got > 0) {
    // The child has reported its error and is exiting; it is collected here because no GameProcess
    // exists for it yet.
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    ::close(master);
    out.error = os_error(err);
    return out;
  }
  out.pid = pid;
  out.master = master;
  return out;
}

// Owns fd and closes it at the end. Arguments are taken by value since the detached thread
// outlives the call that started it. The status event comes last, after the remaining text and the
// reaping.
void game_output_reader(EventSink emit, int fd, std::string path_text, std::shared_ptr<GameProcess> child) {
  Utf8Stream decoder;
  char buffer[8192];
  std::string closed_by;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // EAGAIN appears while write_all has the shared description in non-blocking mode; waiting here
    // avoids a busy loop.
    if (n < 0 && errno == EAGAIN && wait_readable(fd)) continue;
    // Linux reports EIO on the master once the other side has closed, so it counts as a normal
    // end.
    if (n < 0 && errno != EIO) {
      closed_by = os_error(errno);
      break;
    }
    if (n <= 0) break;  // end of stream: the terminal's other side has closed
    // A character cut by the buffer's edge is held back until the next read, so text may be empty
    // here.
    const std::string text = decoder.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    if (!text.empty()) emit("game-output", Json(text));
  }
  ::close(fd);
  const std::string rest = decoder.finish();
  if (!rest.empty()) emit("game-output", Json(rest));
  child->reap_after_exit();
  const std::string message = closed_by.empty() ? "Game session ended." : "Game session closed: " + closed_by;
  emit("game-status", serialize_game_status(false, message, path_text));
}

}  // namespace

GameSessionState::~GameSessionState() {
  if (session) close_session(*session);
}

Json serialize_game_status(bool running, std::string_view message, const std::optional<std::string>& path) {
  Json payload = Json::object();
  payload["running"] = running;
  payload["message"] = message;
  payload["path"] = path ? Json(*path) : Json(nullptr);
  return payload;
}

Json serialize_start_game_result(std::string_view path) { return Json{{"running", true}, {"path", path}}; }

std::optional<fs::path> find_game_program(const AppPaths& paths, const std::optional<std::string>& path) {
  if (path) {
    const auto given = game_program_file(paths, *path);
    std::error_code ec;
    // Existence is enough for a named path, so a folder of that name is returned and refused later
    // by launch_refusal. The search below takes regular files only.
    if (given && fs::exists(*given, ec)) return given;
  }
  for (const fs::path& folder : {paths.mapper_folder, paths.working_folder}) {
    // An empty folder would turn the candidate into a relative path, looked up in the current
    // directory.
    if (folder.empty()) continue;
    const fs::path candidate = folder / game_program_name;
    if (is_regular_program(candidate)) return candidate;
  }
  return std::nullopt;
}

bool stop_session(GameSessionState& state) {
  std::lock_guard guard(state.lock);
  if (state.poisoned || !state.session) return false;
  GameSession session = std::move(*state.session);
  state.session.reset();
  close_session(session);
  return true;
}

Outcome start_game(const AppPaths& paths, GameSessionState& state, const EventSink& emit, const StartRequest& request) {
  // The running game is stopped only once the new one runs: the exec reports its own failure through a pipe.
  if (request.path && !game_program_file(paths, *request.path)) return refused_path(*request.path);
  const auto program = find_game_program(paths, request.path);
  if (!program) {
    return Outcome::failure("Could not find " + std::string(game_program_name) +
                            ", beside the mapper or in the working folder.");
  }
  const std::string path_text = program->string();
  if (auto refusal = launch_refusal(*program))
    return Outcome::failure("Failed to launch " + path_text + ": " + *refusal);
  Launched launched = launch(*program, request.cols.value_or(default_cols), request.rows.value_or(default_rows));
  if (launched.pid < 0) return Outcome::failure("Failed to launch " + path_text + ": " + launched.error);
  // The reader gets a duplicate, so closing the session's master cannot leave it reading from a
  // number that has been reused.
  const int reader_fd = ::fcntl(launched.master, F_DUPFD_CLOEXEC, 0);
  GameSession session{std::make_shared<GameProcess>(launched.pid), launched.master};
  if (reader_fd < 0) {
    const std::string error = os_error(errno);
    // Only the new child is ended; the stored session has not been touched yet.
    close_session(session);
    return Outcome::failure(error);
  }
  // Copied before the session is moved into the state below.
  const auto child = session.child;
  {
    std::lock_guard guard(state.lock);
    if (state.poisoned) {
      ::close(reader_fd);
      close_session(session);
      return Outcome::failure(std::string(lock_poisoned));
    }
    // The swap and the old game's end happen under one lock, so no input can reach the old game in
    // between.
    std::optional<GameSession> old = std::exchange(state.session, std::move(session));
    if (old) close_session(*old);
  }
  std::thread(game_output_reader, emit, reader_fd, path_text, child).detach();
  if (!emit("game-status", serialize_game_status(true, "Connected to " + path_text, path_text))) {
    return Outcome::failure("The event could not be sent to the page.");
  }
  return Outcome::success(serialize_start_game_result(path_text));
}

Outcome write_game_input(GameSessionState& state, std::string_view input) {
  return with_lock(state, [&] {
    if (!state.session) return Outcome::failure(std::string(not_running));
    int err = 0;
    if (!write_all(state.session->master, input, err)) return Outcome::failure(os_error(err));
    return Outcome::success();
  });
}

Outcome resize_game_terminal(GameSessionState& state, std::uint16_t cols, std::uint16_t rows) {
  return with_lock(state, [&] {
    if (!state.session) return Outcome::failure(std::string(not_running));
    struct winsize size {};
    // A zero from the page is raised to 1, so 0x0 becomes 1x1.
    size.ws_col = cols < 1 ? 1 : cols;
    size.ws_row = rows < 1 ? 1 : rows;
    if (::ioctl(state.session->master, TIOCSWINSZ, &size) != 0) return Outcome::failure(os_error(errno));
    return Outcome::success();
  });
}

Outcome stop_game(GameSessionState& state, const EventSink& emit) {
  const bool stopped = stop_session(state);
  const char* message = stopped ? "Game session stopped." : "No running game session.";
  // The null path tells this event from the reader's own end event, which carries the program's
  // path and comes separately.
  if (!emit("game-status", serialize_game_status(false, message, std::nullopt))) {
    return Outcome::failure("The event could not be sent to the page.");
  }
  return Outcome::success();
}

}  // namespace mapper
