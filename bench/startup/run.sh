#!/usr/bin/env bash
# Start-up benchmark: the program (startup_probe: entry, single-instance
# check, main window with settings, first calculation, shown and painted
# once) against an empty Qt window of the same size, same build, same
# platform, in one run. Targets: time ratio <= 1.3, peak memory ratio <= 1.3.
# Usage: bench/startup/run.sh [build dir]   (default: build-bench)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build-bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNORVALE_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target startup_probe minimal_window -j2 >/dev/null
for tool in hyperfine /usr/bin/time python3; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (NORVALE_WITH_BENCH=1 scripts/install-deps.sh)" >&2; exit 1; }
done
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
probe="$build/bench/startup/startup_probe"
baseline="$build/bench/startup/minimal_window"
json="$(mktemp)"
trap 'rm -f "$json"' EXIT

hyperfine -N --warmup 5 --runs 40 --export-json "$json" "$baseline" "$probe" "$baseline --with-text"

peak_kib() { # the largest maximum resident set size of five runs
  local best=0 kib
  for _ in 1 2 3 4 5; do
    kib=$(/usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}')
    (( kib > best )) && best=$kib
  done
  echo "$best"
}
base_mem=$(peak_kib "$baseline")
probe_mem=$(peak_kib "$probe")
text_mem=$(peak_kib "$baseline" --with-text)

python3 - "$json" "$base_mem" "$probe_mem" "$text_mem" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
base, probe, text = (r["median"] for r in results)
base_mem, probe_mem, text_mem = int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
print(f"time:   baseline {base*1000:.1f} ms, program {probe*1000:.1f} ms (medians), ratio {probe/base:.2f} (target <= 1.3)")
print(f"for reference: the empty window with one line of text {text*1000:.1f} ms, ratio {text/base:.2f}; the program against it {probe/text:.2f}")
print(f"memory: baseline {base_mem/1024:.1f} MiB, program {probe_mem/1024:.1f} MiB (peak RSS), ratio {probe_mem/base_mem:.2f} (target <= 1.3)")
print(f"for reference: the empty window with one line of text {text_mem/1024:.1f} MiB; the program against it {probe_mem/text_mem:.2f}")
PY
