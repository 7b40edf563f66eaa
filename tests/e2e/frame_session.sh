#!/usr/bin/env bash
# Inside the X server, under a real window manager (openbox): the window's
# border is fixed. The frame offers no resizing, a drag on it changes
# neither the size nor the lesson, and neither does a program's request
# for another size.
set -euo pipefail
exe=$1
out=$2
title='Zirkelwerk: Satz des Thales'
source "$(dirname "$0")/check.sh"

start_openbox "$out/openbox.log"
"$exe" &
pid=$!
trap 'kill "$pid" "$wm" 2>/dev/null || true' EXIT
wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1)
first_frame "$wid"

# Move, maximise and close, but no resizing: Motif function bits 4, 16, 32.
hints=$(xprop -id "$wid" _MOTIF_WM_HINTS | sed 's/.*= //')
functions=$(echo "$hints" | cut -d, -f2 | tr -d ' ')
check "Motif hints name the functions" "0x3" "$(echo "$hints" | cut -d, -f1)"
check "the frame allows move, maximise and close only" "0x34" "$functions"
check "the window manager offers no resizing" "no" \
  "$(xprop -id "$wid" _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_RESIZE && echo yes || echo no)"

size() { xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p'; }
pixel() { # x y: the window's pixel as RRGGBB
  import -window "$wid" "$out/frame.png"
  convert "$out/frame.png" -format "%[hex:p{$1,$2}]" info: | cut -c1-6
}

# Drag F 60 pixels to the right (F at x 281 + ShiftX 50, y 512 below the title bar).
fy=$((27 + 512))
xdotool mousemove --window "$wid" 331 $fy mousedown 1 mousemove --window "$wid" 361 $fy \
  mousemove --window "$wid" 391 $fy mouseup 1
check "F moved to its new place" "FF0000" "$(settled FF0000 pixel 391 $fy)"

# A drag on the frame's bottom-right corner, outward.
eval "$(xdotool getwindowgeometry --shell "$wid")"
xdotool mousemove $((X + 1001)) $((Y + 690)) mousedown 1 mousemove $((X + 1060)) $((Y + 750)) \
  mousemove $((X + 1120)) $((Y + 800)) mouseup 1
steady "$wid" || true # whatever the drag set off has been painted
check "a border drag keeps the size" "1001x690" "$(settled 1001x690 size)"
check "a border drag keeps the lesson" "FF0000" "$(pixel 391 $fy)"

# A program asking for another size: the window goes back, the lesson stays.
xdotool windowsize "$wid" 1200 800
steady "$wid" || true
check "a size request is undone" "1001x690" "$(settled 1001x690 size)"
check "the lesson outlasts it" "FF0000" "$(pixel 391 $fy)"
check "F is not back at its start" "no" "$([ "$(pixel 331 $fy)" = FF0000 ] && echo yes || echo no)"

[ "$failures" -eq 0 ]
