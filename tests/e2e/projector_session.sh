#!/usr/bin/env bash
# Inside the X server (1920 x 1080, a classroom panel), under a real window
# manager (openbox): --scale 1.5 enlarges the whole window.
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
kill "$pid"
wait "$pid" 2>/dev/null || true

start --scale 1.5
width=$(size | cut -dx -f1)
height=$(size | cut -dx -f2)
check "--scale 1.5 enlarges the window by half" "yes" \
  "$([ "$width" -ge 1501 ] && [ "$width" -le 1502 ] && [ "$height" -ge 1034 ] && [ "$height" -le 1035 ] && echo yes || echo "${width}x${height}")"
check "the scaled window is the lesson's, not the command line's" "yes" "$(kill -0 "$pid" 2>/dev/null && echo yes || echo no)"

[ "$failures" -eq 0 ]
