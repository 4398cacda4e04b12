#!/usr/bin/env bash
# Builds the fuzz target of the command line's convention and date readers with
# clang and libFuzzer (address and undefined-behaviour checks on) and runs
# it for the executions given as the first argument (default 1,000,000).
# Needs clang and libclang-rt-dev (Debian). Not part of CI.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
runs="${1:-1000000}"
work="${FUZZ_WORK:-/tmp/norvale-fuzz-conventions}"

# The schedule library and the core; the command line's option readers.
sources=(
  "$here/conventions/fuzz_conventions.cpp"
  "$root"/loan/schedule/*.cpp
  "$root"/loan/core/*.cpp
  "$root/cli/ConventionOptions.cpp" "$root/cli/LoanOptions.cpp" "$root/cli/CommandOptions.cpp"
  "$root/cli/OptionTable.cpp" "$root/cli/FrequencyWords.cpp"
)
source "$here/build-loan-fuzzer.sh"
build_and_run_fuzzer conventions
