#!/usr/bin/env bash
# Renders the program icon to the PNG sizes the desktop menu entry uses.
# Run it after changing icons/norvale-loan-calculator.svg and commit the PNGs.
set -euo pipefail
cd "$(dirname "$0")/icons"

svg=norvale-loan-calculator.svg
for size in 16 32 48 64 128 256; do
    out=norvale-loan-calculator-${size}.png
    if command -v rsvg-convert >/dev/null; then
        rsvg-convert --width "$size" --height "$size" --output "$out" "$svg"
    else
        convert -background none -density 384 "$svg" -resize "${size}x${size}" "$out"
    fi
    echo "$out"
done
