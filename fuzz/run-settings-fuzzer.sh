#!/usr/bin/env bash
# Builds the settings file reader's fuzz target with clang and libFuzzer
# (address and undefined-behaviour checks on) and runs it for 60 seconds, or
# the seconds given as the first argument. Needs clang and libclang-rt-dev
# (Debian). Not part of CI.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
seconds="${1:-60}"
work="${FUZZ_WORK:-/tmp/norvale-fuzz-settings}"
mkdir -p "$work/corpus" "$work/artifacts"
cp -n "$here"/settings/corpus/* "$work/corpus/" 2>/dev/null || true

# The safe file writer is a QIODevice: its meta-object comes from moc.
moc="$(pkg-config --variable=libexecdir Qt6Core)/moc"
"$moc" "$root/platform/files/AtomicFile.h" -o "$work/moc_AtomicFile.cpp"

clang++ -std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  $(pkg-config --cflags Qt6Core) -I"$root" \
  "$here/settings/fuzz_profile.cpp" "$root/shell/settings/ProfileFile.cpp" \
  "$root/shell/settings/ProfileText.cpp" "$root/platform/files/AtomicFile.cpp" \
  "$work/moc_AtomicFile.cpp" $(pkg-config --libs Qt6Core) -o "$work/fuzz_profile"

# The rewritten file goes to a folder in memory when there is one.
export TMPDIR="${TMPDIR:-$([ -d /dev/shm ] && echo /dev/shm || echo /tmp)}"
"$work/fuzz_profile" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$work/corpus"
