#!/usr/bin/env bash
# Takes the screenshot of the main window that the AppStream metainfo shows:
# the built program, with the default inputs and the United States number
# forms, on a private Xvfb display without a window manager (so the picture
# holds the window's own content and no frame). Writes
# resources/screenshot-main-window.png; commit it after changing the window,
# and publish it where the metainfo points: https://<vendor host>/norvale-loan-calculator/.
# Usage: resources/take-screenshot.sh [build folder]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
program="$build/shell/norvale-loan-calculator"
out="$root/resources/screenshot-main-window.png"
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "missing: $tool (scripts/install-deps.sh)" >&2; exit 1; }
done
[[ -x "$program" ]] || { echo "no program at $program: build it first" >&2; exit 1; }

work="$(mktemp -d)"
xvfb_pid="" program_pid=""
cleanup() {
  [[ -n "$program_pid" ]] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A copy of its own, so no settings file of an earlier run changes the inputs;
# a home and a runtime folder of its own, so a running copy is left alone.
mkdir -p "$work/app" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$program" "$work/app/"

# Xvfb picks a free display and writes its number to the file it is given.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || { cat "$work/xvfb.log" >&2; echo "Xvfb did not start" >&2; exit 1; }
display=":$(cat "$work/display")"

env -i PATH="$PATH" DISPLAY="$display" HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
  LC_ALL=en_US.UTF-8 QT_QPA_PLATFORM=xcb "$work/app/norvale-loan-calculator" &
program_pid=$!

window="$(DISPLAY="$display" timeout 30 xdotool search --sync --onlyvisible \
  --name '^Norvale Free Loan Calculator' | head -n 1)"
# Give the first paint of every control time to reach the screen.
sleep 2
DISPLAY="$display" import -window "$window" "$work/shot.png"
# No time stamps in the file: a new picture is a new commit only when it differs.
convert "$work/shot.png" -strip "png:$out"
echo "$out: $(identify -format '%wx%h' "$out")"
