#!/usr/bin/env bash
# norvale-loan as whole processes, each against its baseline in the same
# hyperfine run:
#  - schedule, 1,000,000 payments as CSV to /dev/null, against writing the
#    same CSV bytes from memory to /dev/null (target: ratio <= 1.5); and the
#    schedule's peak memory over the program's idle size (target: <= 64
#    bytes a row);
#  - the same schedule as TSV and as JSON against it as CSV, in one run
#    (target: each ratio <= 2);
#  - payment from exec to exit against a bare QtCore program that prints
#    one line (target: ratio <= 1.5).
# Needs hyperfine and GNU time (NORVALE_WITH_BENCH=1 scripts/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${NORVALE_BENCH_BUILD:-$root/build-bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNORVALE_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target norvale-loan bench_csv_from_memory bench_print_one_line -j2 >/dev/null
cli="$build/cli/norvale-loan"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# 100,000,000.00 daily at 0.1%: it amortises over all million payments.
million=(schedule --amount 100000000 --rate 0.1 --frequency daily-365 --count 1000000)
"$cli" "${million[@]}" >"$work/million.csv"
rows=$(($(wc -l <"$work/million.csv") - 1))
echo "CSV of $rows rows, $(stat -c %s "$work/million.csv") bytes"

ratio() { # json file, target[, index of the measured command, index of the baseline]
  python3 - "$1" "$2" "${3:-0}" "${4:-1}" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
measured, baseline = results[int(sys.argv[3])], results[int(sys.argv[4])]
ratio = measured["median"] / baseline["median"]
print("median %.1f ms against %.1f ms: ratio %.2f (target <= %s)%s" % (
    measured["median"] * 1000, baseline["median"] * 1000, ratio, sys.argv[2],
    "" if ratio <= float(sys.argv[2]) else "  ABOVE TARGET"))
PY
}

echo "== schedule, 1,000,000 payments to /dev/null against the same bytes from memory"
hyperfine -N --warmup 2 --runs 20 --export-json "$work/schedule.json" \
  "$cli ${million[*]}" "$build/bench/cli/bench_csv_from_memory $work/million.csv"
ratio "$work/schedule.json" 1.5

echo "== schedule, 1,000,000 payments: TSV and JSON against CSV"
hyperfine -N --warmup 2 --runs 20 --export-json "$work/formats.json" \
  "$cli ${million[*]} --format csv" "$cli ${million[*]} --format tsv" \
  "$cli ${million[*]} --format json"
echo -n "tsv: "; ratio "$work/formats.json" 2 1 0
echo -n "json: "; ratio "$work/formats.json" 2 2 0

echo "== payment from exec to exit against a bare QtCore program printing one line"
hyperfine -N --warmup 5 --runs 60 --export-json "$work/payment.json" \
  "$cli payment --amount 100000 --rate 8.75 --count 360" "$build/bench/cli/bench_print_one_line"
ratio "$work/payment.json" 1.5

echo "== peak memory of the million-payment schedule"
peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }
idle=$(peak "$cli" --version)
full=$(peak "$cli" "${million[@]}")
python3 - "$idle" "$full" "$rows" <<'PY'
import sys
idle, full, rows = (int(v) for v in sys.argv[1:])
per_row = (full - idle) * 1024 / rows
print("idle %d KiB, with the schedule %d KiB: %.1f bytes a row (target <= 64)%s" % (
    idle, full, per_row, "" if per_row <= 64 else "  ABOVE TARGET"))
PY
