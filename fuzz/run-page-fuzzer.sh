#!/usr/bin/env bash
# Builds the update page fuzzer with clang and libFuzzer (address and
# undefined-behaviour checks on) and runs it for a while; 60 seconds unless
# a number of seconds is given. Not part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
out="${NORVALE_FUZZ_DIR:-/tmp/norvale-fuzz-page}"
mkdir -p "$out/corpus"
cp -n fuzz/page/corpus/* "$out/corpus/" 2>/dev/null || true

# Qt's headers want position-independent code when Qt was built with it.
read -r -a qt_flags <<<"$(pkg-config --cflags --libs Qt6Core)"
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I. fuzz/page/fuzz_page.cpp update/page/*.cpp "${qt_flags[@]}" -o "$out/fuzz_page"

cd "$out"
./fuzz_page -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 \
  -print_final_stats=1 corpus 2>&1 | tee fuzz.log
