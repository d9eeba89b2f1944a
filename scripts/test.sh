#!/usr/bin/env bash
# Installs, checks the house style, then builds and runs every test: the plain
# build in build/, then the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize/ (without the benchmarks), and
# last fuzzes every reader of network input for 60 seconds (scripts/fuzz.sh, in
# build-fuzz/; without clang it says so and skips).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/check-style.sh build

bash scripts/build.sh build
(cd build && ctest --output-on-failure -j "$(nproc)")

bash scripts/build.sh build-sanitize -DAGENT_SANITIZE=ON
(cd build-sanitize && ctest --output-on-failure -j "$(nproc)")

bash scripts/fuzz.sh 60
