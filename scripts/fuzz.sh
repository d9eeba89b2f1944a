#!/usr/bin/env bash
# Builds the fuzz target in build-fuzz/ with clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer, then fuzzes for the given number of seconds
# (default 60) over a copy of the seed corpus, every input of which runs first.
# Fails on any crash, leak, timeout or sanitizer report; the input that caused
# it is left in build-fuzz/artifacts/, and once mended it belongs in
# tests/fuzz/corpus/. Without clang++ it says so and succeeds.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
if ! command -v clang++ >/dev/null 2>&1; then
  echo "fuzz.sh: clang++ not found, fuzzing skipped."
  exit 0
fi

build_dir=build-fuzz
cmake -S . -B "$build_dir" -DCMAKE_CXX_COMPILER=clang++ -DAGENT_FUZZ=ON -DAGENT_TESTS=OFF >/dev/null
cmake --build "$build_dir" --target network_input_fuzz -j "$(nproc)"
fuzzer=$build_dir/tests/fuzz/network_input_fuzz

artifacts=$build_dir/artifacts
mkdir -p "$artifacts"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r tests/fuzz/corpus "$work/corpus"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# One datagram is at most 4096 bytes; a single input may take at most 10 s.
options=(-max_len=4096 -timeout=10 -rss_limit_mb=2048 -dict=tests/fuzz/xml.dict
         -artifact_prefix="$artifacts/")
"$fuzzer" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 "$work/corpus"
