#!/usr/bin/env bash
# HTTP client benchmarks against curl, over loopback, from one nginx that
# this script starts (not as a daemon, on a free port of 127.0.0.1) and
# stops again:
#  (a) a 1 MiB page: the client's time per fetch against curl's (target <= 1.5);
#  (b) a 256 MiB file to disk: fetch_tool against curl -o (target <= 1.25),
#      and fetch_tool's peak memory against the same tool fetching an empty
#      file (target: at most 16 MiB more).
# Usage: bench/http/run.sh [build dir]   (default: build-bench, configured
# with -DNORVALE_BUILD_BENCH=ON and built here when missing)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build-bench}"
if [[ ! -x "$build/bench/http/fetch_tool" || ! -x "$build/bench/http/bench_http_fetch" ]]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNORVALE_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" --target fetch_tool bench_http_fetch -j2
fi
fetch_tool="$build/bench/http/fetch_tool"
bench="$build/bench/http/bench_http_fetch"
for tool in nginx curl /usr/bin/time python3; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (NORVALE_WITH_BENCH=1 scripts/install-deps.sh)" >&2; exit 1; }
done

work="$(mktemp -d /tmp/norvale-bench-http.XXXXXX)"
nginx_pid=""
cleanup() {
  [[ -n "$nginx_pid" ]] && kill "$nginx_pid" 2>/dev/null && wait "$nginx_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The files served; readable by nginx's workers whoever they run as.
mkdir -p "$work/www" "$work/out" "$work/nginx"
chmod 755 "$work" "$work/www"
head -c $((768 * 1024)) /dev/urandom | base64 -w 100 | head -c $((1024 * 1024)) > "$work/www/page.htm"
head -c $((256 * 1024 * 1024)) /dev/urandom > "$work/www/update.bin"
: > "$work/www/empty.bin"
chmod 644 "$work/www/"*

port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')"
cat > "$work/nginx/nginx.conf" <<CONF
daemon off;
worker_processes 1;
pid $work/nginx/nginx.pid;
error_log $work/nginx/error.log warn;
events { worker_connections 64; }
http {
  access_log off;
  sendfile on;
  types { application/octet-stream bin; text/html htm; }
  client_body_temp_path $work/nginx/body;
  proxy_temp_path $work/nginx/proxy;
  fastcgi_temp_path $work/nginx/fastcgi;
  uwsgi_temp_path $work/nginx/uwsgi;
  scgi_temp_path $work/nginx/scgi;
  server {
    listen 127.0.0.1:$port;
    root $work/www;
  }
}
CONF
nginx -p "$work/nginx" -c "$work/nginx/nginx.conf" &
nginx_pid=$!
for _ in $(seq 50); do
  curl -s -o /dev/null "http://127.0.0.1:$port/empty.bin" && break
  sleep 0.1
done
base="http://127.0.0.1:$port"

echo "== (a) 1 MiB page, time per fetch"
# Repetitions of the two interleave at random, so that a change of load on a
# shared machine falls on both alike.
NORVALE_BENCH_URL="$base/page.htm" "$bench" --benchmark_repetitions=10 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true --benchmark_out="$work/a.json" --benchmark_out_format=json
python3 - "$work/a.json" <<'PY'
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
median = {r["run_name"]: r["real_time"] for r in runs if r.get("aggregate_name") == "median"}
client, curl = median["BM_HttpClientFetch/min_time:2.000/real_time"], median["BM_CurlFetch/min_time:2.000/manual_time"]
print(f"(a) client {client:.0f} us, curl {curl:.0f} us, ratio {client / curl:.2f} (target <= 1.5)")
PY

# Elapsed seconds and peak RSS (KiB) of one command, from /usr/bin/time -v.
measure() {
  /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null
  local wall rss
  wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$work/time.txt" | awk -F: '{ if (NF==3) print $1*3600+$2*60+$3; else print $1*60+$2 }')
  rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")
  echo "$wall $rss"
}

echo "== (b) 256 MiB file to disk, best of 3"
best_tool=999999; best_curl=999999; peak_tool=0; peak_idle=0
for run in 1 2 3; do
  read -r wall rss < <(measure "$fetch_tool" "$base/update.bin" "$work/out/tool.bin")
  cmp -s "$work/www/update.bin" "$work/out/tool.bin" || { echo "fetch_tool got a different file" >&2; exit 1; }
  rm -f "$work/out/tool.bin"
  echo "  fetch_tool: $wall s, peak $((rss / 1024)) MiB"
  best_tool=$(python3 -c "print(min($best_tool, $wall))"); (( rss > peak_tool )) && peak_tool=$rss

  read -r wall rss < <(measure curl -s -o "$work/out/curl.bin" "$base/update.bin")
  rm -f "$work/out/curl.bin"
  echo "  curl -o:    $wall s, peak $((rss / 1024)) MiB"
  best_curl=$(python3 -c "print(min($best_curl, $wall))")

  read -r wall rss < <(measure "$fetch_tool" "$base/empty.bin" "$work/out/empty.bin")
  (( rss > peak_idle )) && peak_idle=$rss
done
python3 - "$best_tool" "$best_curl" "$peak_tool" "$peak_idle" <<'PY'
import sys
tool, curl, peak, idle = float(sys.argv[1]), float(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
print(f"(b) fetch_tool {tool:.2f} s, curl {curl:.2f} s, ratio {tool / curl:.2f} (target <= 1.25)")
print(f"(b) peak RSS downloading {peak / 1024:.1f} MiB, fetching an empty file {idle / 1024:.1f} MiB, "
      f"difference {(peak - idle) / 1024:.1f} MiB (target <= 16)")
PY
