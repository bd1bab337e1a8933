#!/usr/bin/env bash
# Builds only the game (not its tests or the mapper) and starts it in this terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build --target brv
mkdir -p play
cp game/data/locations play/locations
cd play && exec ../build/game/brv
