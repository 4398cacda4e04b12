#!/usr/bin/env bash
# Builds the HTTP response reader's fuzz target with clang and runs it for
# 60 seconds (or the seconds given as the first argument). Not part of CI.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
seconds="${1:-60}"
work="${FUZZ_WORK:-/tmp/norvale-fuzz-http}"
mkdir -p "$work/corpus" "$work/artifacts"

clang++ -std=c++20 -O1 -g -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  $(pkg-config --cflags Qt6Core) -I"$root" \
  "$here/http/fuzz_response_reader.cpp" "$root/update/http/HttpResponseReader.cpp" \
  $(pkg-config --libs Qt6Core) -o "$work/fuzz_response_reader"

# A few real answers to start from; the four leading bytes steer the pieces.
seed() { printf '%s' "$2" > "$work/corpus/$1"; }
seed ok         $'\x01\x02\x03\x04HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello'
seed noLength   $'\x05\x00\x00\x00HTTP/1.1 200 OK\r\nServer: x\r\n\r\nbody until close'
seed relocation $'\x07\x07\x07\x07HTTP/1.0 302 Found\r\nLocation: /next.htm\r\nContent-Length: 0\r\n\r\n'
seed notFound   $'\x09\x00\x01\x00HTTP/1.0 404 Not Found\ncontent-length: 3\n\nabc'
seed noBody     $'\x11\x00\x00\x02HTTP/1.0 304 Not Modified\r\nContent-Length: 9\r\n\r\n'
seed longLine   "$(printf '\x03\x01\x04\x01HTTP/1.0 200 OK\r\nX-Long: '; head -c 8200 /dev/zero | tr '\0' a; printf '\r\n\r\n')"

"$work/fuzz_response_reader" -max_total_time="$seconds" -max_len=20000 -timeout=10 \
  -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$work/corpus"
