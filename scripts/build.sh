#!/usr/bin/env bash
# Installs the dependencies, then configures and builds the five programs and
# the tests in build/ (or in the folder given as the first argument, with the
# remaining arguments passed to cmake).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build_dir=${1:-build}
shift || true
cmake -S . -B "$build_dir" "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
