#!/usr/bin/env bash
# Configures and builds one build folder: build.sh <folder> [--target T]... [cmake options...]
# With no --target it builds everything (the tests, benchmarks, fuzzer and mapper included).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"; shift
targets=()
while [ $# -gt 0 ] && [ "$1" = "--target" ]; do targets+=(--target "$2"); shift 2; done
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)" "${targets[@]}"
