#!/usr/bin/env bash
# Times start-up to the title prompt of a built brv against a classic console roguelike (Debian's
# nethack-console, installed here for the comparison only), each started in a pseudo-terminal, in turns,
# and prints both medians and the ratio, and each one's resident memory at the prompt:
# startup-vs-peer.sh [path/to/brv] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
brv="$(realpath "${1:-build/game/brv}")"
runs="${2:-21}"
need=()
[ -x /usr/games/nethack-console ] || need+=(nethack-console)
command -v python3 >/dev/null || need+=(python3)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}" >/dev/null
fi
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cp game/data/locations "$folder/"
mkdir -p "$folder/home"
exec python3 - "$brv" "$runs" "$folder" <<'PY'
import os, pty, select, signal, statistics, sys, time

brv, runs, folder = sys.argv[1], int(sys.argv[2]), sys.argv[3]

def to_prompt(argv, marker, cwd, env, leave=None):
    """Seconds from fork to the marker on the screen and the resident kB then; `leave` ends the program cleanly."""
    start = time.perf_counter()
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(cwd)
        os.execve(argv[0], argv, env)
    seen = b""
    while marker not in seen:
        ready, _, _ = select.select([fd], [], [], 10)
        if not ready:
            break
        try:
            data = os.read(fd, 65536)
        except OSError:
            break
        if not data:
            break
        seen += data
    took = time.perf_counter() - start
    resident = 0
    try:
        with open(f"/proc/{pid}/status") as status:
            resident = next(int(l.split()[1]) for l in status if l.startswith("VmRSS:"))
    except (OSError, StopIteration):
        pass
    if leave:
        os.write(fd, leave)
        deadline = time.time() + 5
        while time.time() < deadline and os.waitpid(pid, os.WNOHANG) == (0, 0):
            select.select([fd], [], [], 0.05)
            try:
                os.read(fd, 65536)
            except OSError:
                pass
        else:
            pass
    try:
        os.kill(pid, signal.SIGKILL)
        os.waitpid(pid, 0)
    except (ProcessLookupError, ChildProcessError):
        pass
    os.close(fd)
    if marker not in seen:
        sys.exit(f"{argv[0]} never showed its prompt")
    return took, resident

env = dict(os.environ, TERM="xterm", HOME=os.path.join(folder, "home"), USER="bench")
mine, theirs, mine_kb, theirs_kb = [], [], [], []
for _ in range(runs):
    took, kb = to_prompt([brv], b"\x1b[0;33m>", folder, env)
    mine.append(took)
    mine_kb.append(kb)
    # Quitting at its first question leaves no lock behind.
    took, kb = to_prompt(["/usr/games/nethack"], b"Shall I pick", folder, env, leave=b"q")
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
