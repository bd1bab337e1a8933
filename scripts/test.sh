#!/usr/bin/env bash
# Builds everything twice (plain, and with AddressSanitizer and UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="$(nproc)"

bash scripts/format.sh --check

# The mapper's front end first: its tests build dist/, which the mapper program embeds.
(cd mapper/frontend && { [ -d node_modules ] || npm ci --no-audit --no-fund; } && npm test)

bash scripts/build.sh build-test -DBRV_WERROR=ON
(cd build-test && ctest -j"$jobs" --output-on-failure)

bash scripts/build.sh build-asan -DBRV_WERROR=ON -DBRV_SANITIZE=ON -DBRV_BENCHMARKS=OFF
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest -j"$jobs" --output-on-failure)
