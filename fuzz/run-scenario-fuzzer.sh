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
source "$here/build-loan-fuzzer.sh"
build_and_run_fuzzer scenario -dict="$here/scenario/scenario.dict"
