#!/usr/bin/env bash
# Times start-up to the title prompt of a built brv against a classic console roguelike (Debian's
# nethack-console, installed here for the comparison only), each started in a pseudo-terminal, in turns,
# and prints both medians and the ratio, and each one's resident memory at the prompt:
# startup-vs-peer.sh [path/to/brv] [runs]
# Both are timed by the same small C program from the fork to their first prompt on the screen, so that
# neither figure holds an interpreter's loop; the peer is its own binary, not Debian's shell wrapper.
set -euo pipefail
cd "$(dirname "$0")/.."
brv="$(realpath "${1:-build/game/brv}")"
runs="${2:-21}"
peer_dir=/usr/lib/games/nethack
need=()
[ -x "$peer_dir/nethack-console" ] || need+=(nethack-console)
command -v python3 >/dev/null || need+=(python3)
command -v cc >/dev/null || need+=(gcc)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}" >/dev/null
fi
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cp game/data/locations "$folder/"
mkdir -p "$folder/home"

# to_prompt MARKER LEAVE FOLDER PROGRAM [ARG...]: prints the microseconds from the fork to MARKER on the
# screen and the resident kB then, types LEAVE (when not empty) for a clean exit, and ends the program.
cc -O2 -o "$folder/to_prompt" -x c - -lutil <<'C'
#define _GNU_SOURCE
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_us(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
}

static long resident_kb(pid_t pid) {
  char path[64], line[256];
  long kb = 0;
  snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
  FILE* status = fopen(path, "r");
  if (!status) return 0;
  while (fgets(line, sizeof line, status))
    if (sscanf(line, "VmRSS: %ld", &kb) == 1) break;
  fclose(status);
  return kb;
}

/* Reads whatever comes for up to wait_ms; false once the terminal is gone. */
static int drain(int fd, int wait_ms) {
  char buf[65536];
  struct pollfd p = {fd, POLLIN, 0};
  if (poll(&p, 1, wait_ms) <= 0) return 1;
  return read(fd, buf, sizeof buf) > 0;
}

int main(int argc, char** argv) {
  if (argc < 5) return 2;
  const char* marker = argv[1];
  const char* leave = argv[2];
  const size_t marker_len = strlen(marker);
  int fd = -1;
  const double start = now_us();
  pid_t pid = forkpty(&fd, NULL, NULL, NULL);
  if (pid < 0) return 2;
  if (pid == 0) {
    if (chdir(argv[3]) != 0) _exit(127);
    execv(argv[4], argv + 4);
    _exit(127);
  }
  /* What was read, kept to its last marker_len - 1 bytes between reads so a split marker is still found. */
  static char seen[65536 + 256];
  size_t kept = 0;
  double took = -1;
  while (took < 0) {
    struct pollfd p = {fd, POLLIN, 0};
    if (poll(&p, 1, 10000) <= 0) break;
    ssize_t n = read(fd, seen + kept, 65536);
    if (n <= 0) break;
    kept += (size_t)n;
    if (memmem(seen, kept, marker, marker_len)) took = now_us() - start;
    else if (kept >= marker_len) {
      memmove(seen, seen + kept - (marker_len - 1), marker_len - 1);
      kept = marker_len - 1;
    }
  }
  const long kb = took < 0 ? 0 : resident_kb(pid);
  if (took >= 0 && *leave) {
    ssize_t typed = write(fd, leave, strlen(leave));
    (void)typed;
    for (int i = 0; i < 100 && waitpid(pid, NULL, WNOHANG) == 0; ++i)
      if (!drain(fd, 50)) break;
  }
  kill(pid, SIGKILL);
  waitpid(pid, NULL, 0);
  close(fd);
  if (took < 0) {
    fprintf(stderr, "%s never showed its prompt\n", argv[4]);
    return 1;
  }
  printf("%.0f %ld\n", took, kb);
  return 0;
}
C

exec python3 - "$folder/to_prompt" "$brv" "$runs" "$folder" "$peer_dir" <<'PY'
import os, statistics, subprocess, sys

timer, brv, runs, folder, peer_dir = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4], sys.argv[5]

def to_prompt(argv, marker, cwd, env, leave=""):
    """Seconds from fork to the marker on the screen and the resident kB then."""
    done = subprocess.run([timer, marker, leave, cwd] + argv, env=env, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(done.stderr.strip() or f"{argv[0]} could not be timed")
    micros, kb = done.stdout.split()
    return int(micros) / 1e6, int(kb)

env = dict(os.environ, TERM="xterm", HOME=os.path.join(folder, "home"), USER="bench")
# What Debian's wrapper sets before it starts the binary in its own folder.
peer_env = dict(env, HACKDIR=peer_dir, NETHACKOPTIONS="/etc/nethack/nethackrc.console")
mine, theirs, mine_kb, theirs_kb = [], [], [], []
for _ in range(runs):
    took, kb = to_prompt([brv], "\x1b[0;33m>", folder, env)
    mine.append(took)
    mine_kb.append(kb)
    # Quitting at its first question leaves no lock behind.
    took, kb = to_prompt([os.path.join(peer_dir, "nethack-console")], "Shall I pick", peer_dir, peer_env, leave="q")
    theirs.append(took)
    theirs_kb.append(kb)
def row(name, xs, kbs):
    print(f"{name:16} median {statistics.median(xs)*1000:7.2f} ms   min {min(xs)*1000:7.2f}   max {max(xs)*1000:7.2f}"
          f"   resident {statistics.median(kbs) / 1024:5.1f} MiB (min {min(kbs) / 1024:.1f}, max {max(kbs) / 1024:.1f})")
row("brv", mine, mine_kb)
row("nethack-console", theirs, theirs_kb)
ratios = [a / b for a, b in zip(mine, theirs)]
print(f"ratio brv/peer   median {statistics.median(ratios):.2f}   min {min(ratios):.2f}   max {max(ratios):.2f}")
PY
