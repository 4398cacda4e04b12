#!/usr/bin/env bash
# Builds the fuzz target of the cash flows file and --offer readers with
# clang and libFuzzer (address and undefined-behaviour checks on) and runs
# it for the executions given as the first argument (default 1,000,000).
# Needs clang and libclang-rt-dev (Debian). Not part of CI.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
runs="${1:-1000000}"
work="${FUZZ_WORK:-/tmp/norvale-fuzz-offers}"

# The schedule library's sources without their text formats, which the
# readers do not use; the core's number texts and frequency table.
sources=(
  "$here/offers/fuzz_offers.cpp"
  "$root"/loan/apr/*.cpp
  "$root/loan/offers/OfferFigures.cpp"
  "$root"/loan/schedule/*.cpp
  "$root"/loan/core/*.cpp
  "$root/cli/OfferText.cpp" "$root/cli/FrequencyWords.cpp" "$root/cli/LoanOptions.cpp"
)
source "$here/build-loan-fuzzer.sh"
build_and_run_fuzzer offers
