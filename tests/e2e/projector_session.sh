#!/usr/bin/env bash
# Inside the X server (1920 x 1080, a classroom panel), under a real window
# manager (openbox): F11 makes the window fill the screen and Esc or F11
# bring back the design size; --scale 1.5 enlarges the whole window.
set -euo pipefail
exe=$1
out=$2
title='Zirkelwerk: Satz des Thales'
source "$(dirname "$0")/check.sh"

start_openbox "$out/openbox.log"
pid=
trap 'kill $pid "$wm" 2>/dev/null || true' EXIT
start() { # arguments of the program
  "$exe" "$@" &
  pid=$!
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1)
  sleep 0.5
  xdotool windowactivate --sync "$wid" 2>/dev/null || true
}
size() { xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p'; }

start
check "the window starts at its design size" "1001x690" "$(size)"
xdotool key F11
check "F11 fills the screen" "1920x1080" "$(settled 1920x1080 size)"
xdotool key Escape
check "Esc brings back the design size" "1001x690" "$(settled 1001x690 size)"
xdotool key F11
check "F11 again fills the screen" "1920x1080" "$(settled 1920x1080 size)"
xdotool key F11
check "and F11 leaves it" "1001x690" "$(settled 1001x690 size)"
xdotool key Escape
check "Esc in the normal window changes nothing" "1001x690" "$(settled 1001x690 size)"
kill "$pid"
wait "$pid" 2>/dev/null || true

start --scale 1.5
width=$(size | cut -dx -f1)
height=$(size | cut -dx -f2)
check "--scale 1.5 enlarges the window by half" "yes" \
  "$([ "$width" -ge 1501 ] && [ "$width" -le 1502 ] && [ "$height" -ge 1034 ] && [ "$height" -le 1035 ] && echo yes || echo "${width}x${height}")"
check "the scaled window is the lesson's, not the command line's" "yes" "$(kill -0 "$pid" 2>/dev/null && echo yes || echo no)"

[ "$failures" -eq 0 ]
