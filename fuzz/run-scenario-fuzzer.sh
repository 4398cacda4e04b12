#!/usr/bin/env bash
# Builds the fuzz target of the scenario file reader with clang and
# libFuzzer (address and undefined-behaviour checks on) and runs it for the
# executions given as the first argument (default 1,000,000). Needs clang
# and libclang-rt-dev (Debian). Not part of CI.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
runs="${1:-1000000}"
work="${FUZZ_WORK:-/tmp/norvale-fuzz-scenario}"
mkdir -p "$work/corpus" "$work/artifacts" "$work/generated"
cp -n "$here"/scenario/corpus/* "$work/corpus/" 2>/dev/null || true

# The reader and writer with the loan arithmetic they check values with;
# the model (a QObject the reader does not use) stays out.
sources=(
  "$here/scenario/fuzz_scenario.cpp"
  "$root/loan/scenario/ScenarioReader.cpp" "$root/loan/scenario/ScenarioWriter.cpp"
  "$root/loan/scenario/ScenarioValues.cpp"
  "$root"/loan/offers/*.cpp
  "$root"/loan/apr/*.cpp
  "$root"/loan/schedule/*.cpp
  "$root"/loan/core/*.cpp
)
moc="$(pkg-config --variable=libexecdir Qt6Core)/moc"
"$moc" "$root/loan/core/LoanModel.h" -o "$work/generated/moc_LoanModel.cpp"

flags=(-std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
       $(pkg-config --cflags Qt6Core) -I"$root")
mkdir -p "$work/obj"
objects=()
for source in "${sources[@]}" "$work/generated/moc_LoanModel.cpp"; do
  object="$work/obj/$(echo "${source#$root/}" | tr / _).o"
  objects+=("$object")
  if [[ ! "$object" -nt "$source" ]]; then
    clang++ "${flags[@]}" -c "$source" -o "$object" &
    while (( $(jobs -r | wc -l) >= 2 )); do wait -n; done
  fi
done
wait
clang++ "${flags[@]}" "${objects[@]}" $(pkg-config --libs Qt6Core) -o "$work/fuzz_scenario"

"$work/fuzz_scenario" -runs="$runs" -max_len=4096 -timeout=10 -dict="$here/scenario/scenario.dict" \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$work/corpus"
