#!/usr/bin/env bash
# Checks the house style and fails on any finding: clang-format (.clang-format)
# in dry-run mode over every C++ file, then clang-tidy (.clang-tidy) over the
# sources of agent/, korvel/ and variants/, from the compile commands of the
# build in build/ (or in the folder given), which it configures. To format the tree
# instead: clang-format -i $(git ls-files '*.cpp' '*.h')
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
build_dir=${1:-build}

git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

cmake -S . -B "$build_dir" -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
# clang-tidy counts the warnings it suppresses in system headers; only those
# counts are dropped from what each run prints, and any finding fails the run.
git ls-files -z 'agent/*.cpp' 'korvel/*.cpp' 'variants/*.cpp' |
  xargs -0 -n 4 -P "$(nproc)" bash -c 'set -o pipefail
    clang-tidy --quiet -p "$0" "$@" 2>&1 | { grep -v -E "^[0-9]+ warnings? generated\.$" || true; }' "$build_dir"
