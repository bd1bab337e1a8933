#!/usr/bin/env bash
# Builds only the game and the mapper, puts both in play/ and starts the mapper there (it runs the game in its terminal).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build --target brv --target brisvane-mapper
mkdir -p play
# Side by side in play/: the mapper finds brv beside itself, and keeps data.dat and the journal backup there too.
install -m 755 build/game/brv play/brv
install -m 755 build/mapper/brisvane-mapper play/brisvane-mapper
cp game/data/locations play/locations
cd play && exec ./brisvane-mapper
