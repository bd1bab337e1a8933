#!/usr/bin/env bash
# Installs every Debian package the game, the mapper and their tests need; does nothing when all are there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git clang-format lld
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libcurl4-openssl-dev libgumbo-dev libedit-dev
  libgtk-3-dev libwebkit2gtk-4.1-dev libssl-dev nlohmann-json3-dev
  fonts-dejavu-core xvfb xauth openbox xdotool x11-apps imagemagick chromium procps
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The machine's own Node.js and npm serve when present; Debian's are the fallback.
if ! command -v npm >/dev/null 2>&1; then
  for p in nodejs npm; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
fi
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
