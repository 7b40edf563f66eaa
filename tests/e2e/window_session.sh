#!/usr/bin/env bash
# Inside the X server: start the program, find its window, look at the pixels.
set -euo pipefail
exe=$1
out=$2
title='Zirkelwerk: Satz des Thales'
source "$(dirname "$0")/check.sh"

"$exe" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$wid")"
first_frame "$wid"
steady "$wid" || true


# The colour of a pixel of a screenshot of the window, as RRGGBB.
pixel_of() {
  convert "$out/$1.png" -format "%[hex:p{$2,$3}]" info: | cut -c1-6
}
pixel() { pixel_of window "$1" "$2"; }

check "window size" "1001x690" "${WIDTH}x${HEIGHT}"
# A desktop ties the window to its menu entry by its class, and shows its icon.
entry=$(dirname "$0")/../../data/de.zedazud.Zedazud.desktop
check "the window's class is the menu entry's StartupWMClass" \
  "WM_CLASS(STRING) = \"zedazud\", \"$(sed -n 's/^StartupWMClass=//p' "$entry")\"" "$(xprop -id "$wid" WM_CLASS)"
check "the window carries the icon in four sizes" "16x16 32x32 48x48 64x64" \
  "$(xprop -id "$wid" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sed 's/Icon (\([0-9]*\) x \([0-9]*\))/\1x\2/' | sort -n | tr '\n' ' ' | sed 's/ $//')"
import -window "$wid" "$out/window.png"

# Title bar 27 pixels high; drawing area 826 wide below it; control column to its right.
check "drawing area is white" "FFFFFF" "$(pixel 800 60)"
check "drawing area is white near its bottom" "FFFFFF" "$(pixel 800 680)"
check "control column is light grey" "F0F0F0" "$(pixel 830 30)"
check "title bar is light grey" "F0F0F0" "$(pixel 5 5)"

# Drag F 100 pixels to the right: F starts at x 281 + ShiftX 50 on the base
# line y 512, below the 27-pixel title bar.
fx=331
fy=$((27 + 512))
xdotool mousemove --window "$wid" $fx $fy mousedown 1
for step in 20 40 60 80 100; do
  xdotool mousemove --window "$wid" $((fx + step)) $((fy - 30))
  sleep 0.05
done
xdotool mouseup 1
# The apex C lies above the new F (x 381) at the height of the altitude
# theorem: diameter 463, radius 231, t = (381 - 99) / 2 / 231.
apex_y=$(awk 'BEGIN { t = (381 - 99) * 0.5 / 231; h = sqrt((1 - t) * t) * 462; y = 512 - h;
  r = int(y + 0.5); if (r - y == 0.5 && r % 2) r--; print r }')
settled FF0000 live_pixel "$wid" 431 $fy >/dev/null
steady "$wid" || true
import -window "$wid" "$out/dragged.png"
check "red dot of C moved with F" "FF0000" "$(pixel_of dragged 431 $((27 + apex_y)))"
check "F's red dot at its new place" "FF0000" "$(pixel_of dragged 431 $fy)"

# Ctrl+Z and Ctrl+Y as real key events (XTEST: Ctrl goes down alone first):
# the drawing before the drag and after it again, without the keyboard's
# ring, for a modifier key alone is no key.
area() { convert "$1" -crop 826x661+0+27 rgb:- | md5sum; }
xdotool windowactivate --sync "$wid" 2>/dev/null || true
live_area() { import -window "$wid" -depth 8 rgb:- | convert -size "${WIDTH}x${HEIGHT}" -depth 8 rgb:- -crop 826x661+0+27 rgb:- | md5sum; }
xdotool key ctrl+z
settled "$(area "$out/window.png")" live_area >/dev/null
import -window "$wid" "$out/undone.png"
check "Ctrl+Z gives the drawing before the drag, without a ring" "$(area "$out/window.png")" "$(area "$out/undone.png")"
xdotool key ctrl+y
settled "$(area "$out/dragged.png")" live_area >/dev/null
import -window "$wid" "$out/redone.png"
check "Ctrl+Y gives the dragged drawing again, without a ring" "$(area "$out/dragged.png")" "$(area "$out/redone.png")"

# The simulation button of the control column: P17 at x 826, P28 at y 8, D2 at (34, 50), 105 x 25.
button="105x25+860+85"
convert "$out/dragged.png" -crop "$button" +repage "$out/button-idle.png"
xdotool mousemove --window "$wid" 912 97 click 1
# Running: the button says Stopp, and F has gone on by a few steps.
idle_button=$(convert "$out/button-idle.png" rgb:- | md5sum)
button_now() { import -window "$wid" -crop "$button" +repage -depth 8 rgb:- | md5sum; }
button_changed() { [ "$(button_now)" != "$idle_button" ]; }
wait_for button_changed || true
base_strip=$(convert "$out/dragged.png" -crop 826x40+0+530 rgb:- | md5sum)
f_moved() { [ "$(import -window "$wid" -crop 826x40+0+530 +repage -depth 8 rgb:- | md5sum)" != "$base_strip" ]; }
wait_for f_moved || true
import -window "$wid" "$out/running.png"
convert "$out/running.png" -crop "$button" +repage "$out/button-running.png"
check "F moved during the simulation" "moved" \
  "$(cmp -s <(convert "$out/dragged.png" -crop 826x40+0+530 rgb:-) <(convert "$out/running.png" -crop 826x40+0+530 rgb:-) && echo still || echo moved)"
check "caption changed from Simulation" "changed" \
  "$(cmp -s <(convert "$out/button-idle.png" rgb:-) <(convert "$out/button-running.png" rgb:-) && echo same || echo changed)"
# "Stopp" is a shorter word than "Simulation": fewer dark pixels.
dark() { convert "$1" -colorspace gray -threshold 40% -negate -format "%[fx:mean*w*h]" info:; }
check "caption is the shorter Stopp" "yes" "$(awk -v a="$(dark "$out/button-running.png")" -v b="$(dark "$out/button-idle.png")" 'BEGIN { print (a < b * 0.8) ? "yes" : "no" }')"

kill "$pid"
wait "$pid" 2>/dev/null || true
trap - EXIT
[ "$failures" -eq 0 ]
