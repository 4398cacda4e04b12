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
mkdir -p "$work/corpus" "$work/artifacts" "$work/generated"
cp -n "$here"/conventions/corpus/* "$work/corpus/" 2>/dev/null || true

# The schedule library and the core; the command line's option readers.
sources=(
  "$here/conventions/fuzz_conventions.cpp"
  "$root"/loan/schedule/*.cpp
  "$root"/loan/core/*.cpp
  "$root/cli/ConventionOptions.cpp" "$root/cli/LoanOptions.cpp" "$root/cli/CommandOptions.cpp"
  "$root/cli/OptionTable.cpp" "$root/cli/FrequencyWords.cpp"
)
moc="$(pkg-config --variable=libexecdir Qt6Core)/moc"
"$moc" "$root/loan/core/LoanModel.h" -o "$work/generated/moc_LoanModel.cpp"

# One object per source, rebuilt when its source is newer, two at a time.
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
clang++ "${flags[@]}" "${objects[@]}" $(pkg-config --libs Qt6Core) -o "$work/fuzz_conventions"

"$work/fuzz_conventions" -runs="$runs" -max_len=4096 -timeout=10 \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$work/corpus"
