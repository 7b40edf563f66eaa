#!/usr/bin/env bash
# Inside the X server, under openbox: the Windows edition installed by its
# installer, silently, into a Wine prefix of the run's own (whose folders
# are the run's HOME, so the save dialog starts there), and its real window.
# F dragged marks the title; Ctrl+S opens the save dialog, a name typed and
# Return write the figure with F where it was dragged to; the title then
# names the file, and Ctrl+Q ends the unchanged figure at once. The figure
# then opens by its file type, as a double click opens it.
set -euo pipefail
setup=$1
out=$2
title='Zirkelwerk: Satz des Thales'
source "$(dirname "$0")/check.sh"

export WINEPREFIX=$HOME/wine WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
wine=/usr/lib/wine/wine64
"$wine" wineboot -i >"$out/wineboot.log" 2>&1 || true
"$wine" "$setup" /S
saved=$HOME/stunde.zedazud # the prefix's Pictures folder is HOME
start_openbox "$out/openbox.log"
"$wine" 'C:\Program Files\zedazud\zedazud.exe' --lang de >"$out/wine.log" 2>&1 &
pid=$!
trap 'kill "$pid" "$wm" 2>/dev/null || true; /usr/lib/wine/wineserver -k 2>/dev/null || true' EXIT
# Wine makes and drops X windows as it starts a program, and a search that
# meets one as it goes ends with an X error: so every search may fail, and
# the window is the one the title finds twice in a row (Wine may also put
# another X window in the first one's place as it shows the program).
titled() { xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | tail -n 1 || true; }
shown_window() {
  local last="" now
  for _ in $(seq 300); do
    now=$(titled)
    [ -n "$now" ] && [ "$now" = "$last" ] && break
    last=$now
    sleep 0.2
  done
  echo "$now"
}
wid=$(shown_window)
first_frame "$wid"
wid=$(shown_window)
name() { xdotool getwindowname "$wid" 2>/dev/null || echo gone; }
check "the Windows edition's window, titled" "$title" "$(name)"

fx=331 fy=539 # F at its start, below the caption panel, as on Linux
drag_along "$wid" $fx $fy 60
check "a drag of F marks the title" "*${title}" "$(settled "*${title}" name)"
check "F's red dot where it was dragged to" "FF0000" "$(settled FF0000 live_pixel "$wid" $((fx + 60)) $fy)"

xdotool windowactivate --sync "$wid" 2>/dev/null || true
xdotool key ctrl+s
dialog() { xdotool search --onlyvisible --name '^Zeichnung speichern$' 2>/dev/null | head -n 1 || true; }
has_dialog() { [ -n "$(dialog)" ]; }
wait_for has_dialog || true
check "Ctrl+S opens the save dialog" "yes" "$([ -n "$(dialog)" ] && echo yes || echo no)"
xdotool windowactivate --sync "$(dialog)" 2>/dev/null || true
focused "$(dialog)" || true
# Wine's name field takes no Ctrl+A: the whole line is selected by keys.
xdotool key --clearmodifiers End shift+Home
xdotool type --delay 20 "stunde.zedazud"
xdotool key Return
written() { [ -s "$saved" ]; }
wait_for written || true
check "the figure is written" "1" "$(grep -c '"format": "zedazud figure"' "$saved" 2>/dev/null || echo 0)"
footAt=$(sed -n 's/^ *"F": \([0-9]*\).*/\1/p' "$saved" 2>/dev/null || true)
check "with F right of its start (170)" "yes" "$([ "${footAt:-0}" -gt 180 ] && echo yes || echo "no: ${footAt:-none}")"
check "the title names the file" "stunde.zedazud – $title" "$(settled "stunde.zedazud – $title" name)"

xdotool windowactivate --sync "$wid" 2>/dev/null || true
xdotool key ctrl+q
ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_for ended || true
check "Ctrl+Q ends the saved figure at once" "ended" "$(ended && echo ended || echo running)"

# Opened as the desktop opens a file, by its type: Windows' program for it,
# which speaks Windows' display language (English, in a C locale).
"$wine" start /unix "$saved" >>"$out/wine.log" 2>&1
opened_file() { xdotool search --onlyvisible --name "^stunde.zedazud – " 2>/dev/null | head -n 1 || true; }
is_open() { [ -n "$(opened_file)" ]; }
wait_for is_open || true
opened=$(opened_file)
check "the figure opens by its file type, in zedazud" "stunde.zedazud – Zirkelwerk: Thales’ theorem" \
  "$(xdotool getwindowname "$opened" 2>/dev/null || echo none)"
exit "$failures"
