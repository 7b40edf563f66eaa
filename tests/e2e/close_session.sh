#!/usr/bin/env bash
# Inside the X server, under openbox: a changed figure marks the title; the
# close asks, Cancel keeps the window and the change, Save writes the figure
# and ends; the figure reopened names its file in the title, and closing it
# unchanged asks nothing.
set -euo pipefail
exe=$1
out=$2
title='Zirkelwerk: Satz des Thales'
source "$(dirname "$0")/check.sh"

saved=$HOME/stunde.zedazud
rm -f "$saved"
start_openbox "$out/openbox.log"
NO_AT_BRIDGE=1 "$exe" 2>"$out/close.log" &
pid=$!
trap 'kill "$pid" "$wm" 2>/dev/null || true' EXIT
wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1)
first_frame "$wid"
name() { xdotool getwindowname "$wid" 2>/dev/null || echo gone; }
check "a new figure's title" "$title" "$(name)"

# A drag of F is a change: the title marks it.
eval "$(xdotool getwindowgeometry --shell "$wid")"
fx=331 fy=$((27 + 512)) # below the window's 27-pixel caption panel
drag_along "$wid" $fx $fy 60
check "the change is marked in the title" "*${title}" "$(settled "*${title}" name)"

# The question: a window of its own, titled as the window, beside it.
question() {
  local w
  for w in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null || true); do
    [ "$w" != "$wid" ] && { echo "$w"; return 0; }
  done
  return 1
}
ask_to_close() {
  xdotool windowactivate --sync "$wid" 2>/dev/null || true
  xdotool key ctrl+q
  wait_for question >/dev/null
}
ask_to_close && asked=yes || asked=no
check "Ctrl+Q on a changed figure asks" "yes" "$asked"
xdotool windowactivate --sync "$(question)" 2>/dev/null || true
xdotool key Escape
gone_question() { ! question >/dev/null; }
wait_for gone_question || true
check "and the change" "*${title}" "$(settled "*${title}" name)"
check "Cancel keeps the window" "running" "$(kill -0 "$pid" 2>/dev/null && echo running || echo ended)"

# Save: the dialog offers the figure's own kind; a name typed and Return.
ask_to_close || true
xdotool windowactivate --sync "$(question)" 2>/dev/null || true
xdotool key Return
dialog() { xdotool search --onlyvisible --name '^Zeichnung speichern$' 2>/dev/null | head -n 1; }
wait_for dialog >/dev/null || true
xdotool windowactivate --sync "$(dialog)" 2>/dev/null || true
focused "$(dialog)" || true
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 10 "$saved"
xdotool key Return
ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_for ended || true
check "Save writes the figure and the window ends" "ended" "$(ended && echo ended || echo running)"
check "the file is the figure" "1" "$(grep -c '"format": "zedazud figure"' "$saved" 2>/dev/null || echo 0)"

# Reopened: the title names the file; unchanged, Ctrl+Q ends at once.
NO_AT_BRIDGE=1 "$exe" "$saved" 2>>"$out/close.log" &
pid=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^stunde.zedazud" | head -n 1)
check "the title names the file opened" "stunde.zedazud – $title" "$(settled "stunde.zedazud – $title" name)"
xdotool windowactivate --sync "$wid" 2>/dev/null || true
xdotool key ctrl+q
wait_for ended || true
check "an unchanged figure closes without a question" "ended" "$(ended && echo ended || echo running)"

kill "$wm" 2>/dev/null || true
trap - EXIT
[ "$failures" -eq 0 ]
