#!/usr/bin/env bash
# Inside the X server (a classroom panel or projector: SCREEN, 1920 x 1080
# or 1280 x 800), under a real window manager (openbox): F11 makes the
# window fill the screen and Esc or F11 give it back, in its place; --scale
# enlarges the whole window, never beyond the screen, and --scale fit as
# far as the screen allows.
set -euo pipefail
exe=$1
out=$2
title='Zirkelwerk: Satz des Thales'
screen=${SCREEN%x*}
screen_width=${screen%x*}
screen_height=${screen#*x}
source "$(dirname "$0")/check.sh"

start_openbox "$out/openbox.log"
pid=
trap 'kill $pid "$wm" 2>/dev/null || true' EXIT
start() { # arguments of the program
  "$exe" "$@" 2>"$out/projector-stderr.txt" &
  pid=$!
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1)
  steady "$wid" || true # its first frame is on the screen
  xdotool windowactivate --sync "$wid" 2>/dev/null || true
}
stop() { end_program "$pid" "$wid"; }
size() { xdotool getwindowgeometry "$wid" | sed -n 's/.*Geometry: //p'; }
# Where the window's inside is on the screen (xdotool's Position counts the frame in).
position() {
  xwininfo -id "$wid" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } END { print x "," y }'
}
# The frame's box (left,top right,bottom) from the window's and the frame's extents.
frame() {
  local x y w h l r t b
  IFS=, read -r x y <<<"$(position)"
  IFS=x read -r w h <<<"$(size)"
  read -r l r t b <<<"$(xprop -id "$wid" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,/ /g')"
  echo "$((x - l)),$((y - t)) $((x + w + r)),$((y + h + b))"
}
on_screen() {
  local corner far
  read -r corner far <<<"$(frame)"
  if [ "${corner%,*}" -ge 0 ] && [ "${corner#*,}" -ge 0 ] && [ "${far%,*}" -le "$screen_width" ] \
    && [ "${far#*,}" -le "$screen_height" ]; then
    echo yes
  else
    echo "frame from $corner to $far"
  fi
}
# Whether two places "x,y" lie within 2 pixels of each other.
near() {
  local dx=$(( ${1%,*} - ${2%,*} )) dy=$(( ${1#*,} - ${2#*,} ))
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] && echo yes || echo "$2, was $1"
}
larger_than_design() {
  local w h
  IFS=x read -r w h <<<"$(size)"
  [ "$w" -gt 1001 ] && [ "$h" -gt 690 ] && echo yes || echo "${w}x${h}"
}

start
check "the window starts at its design size" "1001x690" "$(size)"
check "the window starts wholly on the screen" "yes" "$(on_screen)"
placed=$(position)
xdotool windowmove "$wid" 137 45
moved() { [ "$(position)" != "$placed" ]; }
wait_for moved || true
before=$(position)
xdotool key F11
check "F11 fills the screen" "$screen" "$(settled "$screen" size)"
xdotool key Escape
check "Esc brings back the design size" "1001x690" "$(settled 1001x690 size)"
check "and the window's place" "yes" "$(settled yes near "$before" "$(position)")"
xdotool key F11
check "F11 again fills the screen" "$screen" "$(settled "$screen" size)"
xdotool key F11
check "and F11 leaves it" "1001x690" "$(settled 1001x690 size)"
check "for the same place" "yes" "$(settled yes near "$before" "$(position)")"
check "with the frame on the screen" "yes" "$(on_screen)"
xdotool key Escape
check "Esc in the normal window changes nothing" "1001x690" "$(settled 1001x690 size)"
stop

start --scale 1.5
if [ "$screen_height" -ge 1080 ]; then
  width=$(size | cut -dx -f1)
  height=$(size | cut -dx -f2)
  check "--scale 1.5 enlarges the window by half" "yes" \
    "$([ "$width" -ge 1501 ] && [ "$width" -le 1502 ] && [ "$height" -ge 1034 ] && [ "$height" -le 1035 ] && echo yes || echo "${width}x${height}")"
else
  check "--scale 1.5 too large for the screen says so" "yes" \
    "$(grep -q 'passt das Fenster nicht auf den Bildschirm' "$out/projector-stderr.txt" && echo yes || cat "$out/projector-stderr.txt")"
  check "and enlarges the window as far as it fits" "yes" "$(larger_than_design)"
fi
check "--scale 1.5 opens the window wholly on the screen" "yes" "$(on_screen)"
check "the scaled window is the lesson's, not the command line's" "yes" "$(kill -0 "$pid" 2>/dev/null && echo yes || echo no)"
stop

start --scale fit
check "--scale fit enlarges the window" "yes" "$(larger_than_design)"
check "--scale fit opens it wholly on the screen" "yes" "$(on_screen)"
stop

[ "$failures" -eq 0 ]
