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
# CTest gives each test a process of its own; once more all in one, in an order of their own, so that a test
# that leaves something behind for the next one shows. The seed is printed to run the same order again.
seed=$((RANDOM % 100000 + 1))
echo "brv_tests in one process, shuffled with seed $seed"
build-test/game/brv_tests --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1

bash scripts/build.sh build-asan -DBRV_WERROR=ON -DBRV_SANITIZE=ON -DBRV_BENCHMARKS=OFF
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest -j"$jobs" --output-on-failure)
