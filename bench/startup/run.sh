#!/usr/bin/env bash
# Start-up benchmark: the program (startup_probe: entry, single-instance
# check, main window with settings, first calculation, shown and painted
# once) against an empty Qt window of the same size with one line of text
# (the floor: any window that shows text loads the font database), same
# build, in one run, on the offscreen platform and on a real X server (an
# Xvfb that this script starts on a free display and stops). For reference
# it measures the empty window without text, and a bare window that replays
# the program's own first paint, recorded beforehand (the same texts and
# pictures drawn without the program's widgets, settings and libraries).
# Targets, against the window with text: time ratio <= 1.3 (medians),
# peak memory ratio <= 1.15.
# Usage: bench/startup/run.sh [build dir]   (default: build-bench)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build-bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNORVALE_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target startup_probe minimal_window record_first_paint replay_window -j2 >/dev/null
for tool in hyperfine /usr/bin/time python3 Xvfb; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (NORVALE_WITH_BENCH=1 scripts/install-deps.sh)" >&2; exit 1; }
done
probe="$build/bench/startup/startup_probe"
baseline="$build/bench/startup/minimal_window"
replay="$build/bench/startup/replay_window"
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
QT_QPA_PLATFORM=offscreen "$build/bench/startup/record_first_paint" "$work/first-paint.pic"

peak_kib() { # the largest maximum resident set size of five runs
  local best=0 kib
  for _ in 1 2 3 4 5; do
    kib=$(/usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}')
    (( kib > best )) && best=$kib
  done
  echo "$best"
}

measure() { # platform
  local platform=$1
  export QT_QPA_PLATFORM=$platform
  echo "== $platform"
  hyperfine -N --warmup 5 --runs 40 --export-json "$work/$platform.json" \
    "$baseline --with-text" "$probe" "$baseline" "$replay $work/first-paint.pic" >"$work/$platform.log"
  local text_mem probe_mem base_mem replay_mem
  text_mem=$(peak_kib "$baseline" --with-text)
  probe_mem=$(peak_kib "$probe")
  base_mem=$(peak_kib "$baseline")
  replay_mem=$(peak_kib "$replay" "$work/first-paint.pic")
  python3 - "$work/$platform.json" "$text_mem" "$probe_mem" "$base_mem" "$replay_mem" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
text, probe, base, replay = (r["median"] for r in results)
cpu = [r["user"] + r["system"] for r in results]  # means
text_mem, probe_mem, base_mem, replay_mem = (int(a) for a in sys.argv[2:6])
print(f"time:   window with text {text*1000:.1f} ms, program {probe*1000:.1f} ms (medians), "
      f"ratio {probe/text:.2f} (target <= 1.3)")
print(f"memory: window with text {text_mem/1024:.1f} MiB, program {probe_mem/1024:.1f} MiB "
      f"(peak RSS), ratio {probe_mem/text_mem:.2f} (target <= 1.15)")
print(f"cpu:    window with text {cpu[0]*1000:.1f} ms, program {cpu[1]*1000:.1f} ms "
      f"(user + system, means), ratio {cpu[1]/cpu[0]:.2f}; steadier than the wall clock on a busy machine")
print(f"for reference: the empty window {base*1000:.1f} ms, {base_mem/1024:.1f} MiB; "
      f"the program against it {probe/base:.2f} in time, {probe_mem/base_mem:.2f} in memory")
print(f"for reference: the program's first paint replayed by a bare window {replay*1000:.1f} ms, "
      f"{replay_mem/1024:.1f} MiB: {replay/text:.2f} in time, {replay_mem/text_mem:.2f} in memory "
      f"against the window with text")
PY
}

measure offscreen

# Xvfb picks a free display itself and writes its number once it listens.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[[ -s "$work/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
measure xcb
