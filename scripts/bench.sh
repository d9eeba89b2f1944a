#!/usr/bin/env bash
# Installs the dependencies, configures a Release build in build-release/ and
# runs the pass benchmarks of the five programs, or of the programs named
# (agent-a, agent-b, agent-c, penalty-goalie, penalty-kicker). Arguments that
# begin with "--" go to every benchmark program (e.g. --benchmark_filter=pass).
# Each program ends with its two ratios to a bare pugixml parse.
set -euo pipefail
cd "$(dirname "$0")/.."

all_programs=(agent-a agent-b agent-c penalty-goalie penalty-kicker)
programs=()
options=(--benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
         --benchmark_report_aggregates_only=true)
for argument in "$@"; do
  if [[ $argument == --* ]]; then
    options+=("$argument")
  elif [[ " ${all_programs[*]} " == *" $argument "* ]]; then
    programs+=("$argument")
  else
    echo "bench.sh: no program named '$argument' (one of: ${all_programs[*]})" >&2
    exit 2
  fi
done
[ ${#programs[@]} -eq 0 ] && programs=("${all_programs[@]}")

bash scripts/install-deps.sh
build_dir=build-release
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target "${programs[@]/#/pass-benchmark-}"

for program in "${programs[@]}"; do
  "$build_dir/benchmarks/pass-benchmark-$program" "${options[@]}"
done
