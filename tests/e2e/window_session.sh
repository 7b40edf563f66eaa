#!/usr/bin/env bash
# Inside the X server: start the program, find its window, look at the pixels.
set -euo pipefail
exe=$1
out=$2
title='Zirkelwerk: Satz des Thales'
failures=0

"$exe" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$wid")"
sleep 0.5 # let the first frame reach the screen

check() { # description, expected, actual
  if [ "$2" = "$3" ]; then
    echo "ok: $1"
  else
    echo "FAILED: $1: expected $2, got $3"
    failures=$((failures + 1))
  fi
}

# The colour of a pixel of the window, as RRGGBB.
pixel() {
  convert "$out/window.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6
}

check "window size" "1001x690" "${WIDTH}x${HEIGHT}"
import -window "$wid" "$out/window.png"

# Title bar 27 pixels high; drawing area 826 wide below it; control column to its right.
check "drawing area is white" "FFFFFF" "$(pixel 800 60)"
check "drawing area is white near its bottom" "FFFFFF" "$(pixel 800 680)"
check "control column is light grey" "F0F0F0" "$(pixel 830 30)"
check "title bar is light grey" "F0F0F0" "$(pixel 5 5)"

kill "$pid"
wait "$pid" 2>/dev/null || true
trap - EXIT
[ "$failures" -eq 0 ]
