#!/usr/bin/env bash
# Inside the X server, under openbox, on a desktop that offers its own file
# dialog (GTK's, through Qt's gtk3 platform theme): Ctrl+S opens that dialog,
# not Qt's; a name typed there is written as the chosen kind, and a name no
# kind has is answered in German before the desktop's dialog opens again.
# Without such a desktop, Qt's own dialog opens.
set -euo pipefail
exe=$1
out=$2
title='Zirkelwerk: Satz des Thales'
source "$(dirname "$0")/check.sh"

home=$(mktemp -d)
saved=$out/desktop-dialog
rm -rf "$saved" && mkdir -p "$saved"
start_openbox "$out/openbox.log"
HOME=$home QT_QPA_PLATFORMTHEME=gtk3 GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 "$exe" 2>"$out/desktop-dialog.log" &
pid=$!
trap 'kill "$pid" "$wm" 2>/dev/null || true; rm -rf "$home"' EXIT
wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1)
first_frame "$wid"

role() { xprop -id "$1" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/.*= "\(.*\)"/\1/p'; }
# A shown window titled "Zeichnung speichern" of the given role (GTK's
# chooser, or none for Qt's message box), once it is there.
shown() { # role
  local w end=$((SECONDS + wait_limit))
  while [ "$SECONDS" -lt "$end" ]; do
    for w in $(xdotool search --onlyvisible --name '^Zeichnung speichern$' 2>/dev/null || true); do
      [ "$(role "$w")" = "$1" ] && { echo "$w"; return; }
    done
    sleep 0.05
  done
}
gtk=GtkFileChooserDialog
# "Speichern unter" (Ctrl+Shift+S) in the window, then a name typed into
# the desktop's dialog.
save_as() { # name
  xdotool windowactivate --sync "$wid" 2>/dev/null || true
  xdotool key ctrl+shift+s
  type_name "$(shown $gtk)" "$1"
}
# A key pressed in the shown window of that role; yes when there was one.
answer() { # role, key
  local w
  w=$(shown "$1")
  [ -n "$w" ] || { echo no; return; }
  xdotool windowactivate --sync "$w" 2>/dev/null || true
  xdotool key "$2"
  echo yes
}
type_name() { # window, name: replaces the offered name and accepts it
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  focused "$1" || true
  steady "$1" || true # the chooser has filled its folder's list
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 10 "$2"
  xdotool key Return
}

xdotool windowactivate --sync "$wid" 2>/dev/null || true
xdotool key ctrl+shift+s
chooser=$(shown $gtk)
check "Ctrl+Shift+S opens the desktop's own file dialog (qt6-gtk-platformtheme)" "yes" "$([ -n "$chooser" ] && echo yes || echo no)"

# A name without an extension, under the first kind: a PNG of the drawing area.
type_name "$chooser" "$saved/bild"
wait_for test -s "$saved/bild.png" || true
check "the name gets the kind's extension and is written" "PNG 826x661" \
  "$(identify -format '%m %wx%h' "$saved/bild.png" 2>/dev/null || echo missing)"

# The same name again: completed to a file that is there, so the program
# asks before replacing it; "Nein" keeps the file and asks for another name.
cp "$saved/bild.png" "$out/bild-before.png"
echo "not a picture" >"$saved/bild.png"
save_as "$saved/bild"
check "a completed name that is there is asked about" "yes" "$(answer "" Escape)"
check "after no, the desktop's dialog asks again" "yes" "$(answer $gtk Escape)"
open_dialogs() { xdotool search --onlyvisible --name '^Zeichnung speichern$' 2>/dev/null || true; }
settled "" open_dialogs >/dev/null
check "the file is kept" "not a picture" "$(cat "$saved/bild.png")"
cp "$out/bild-before.png" "$saved/bild.png"

# A name no kind has: Qt's message box in German, then the dialog again.
save_as "$saved/bild.jpg"
check "an unknown extension is answered in the program's own box" "yes" "$(answer "" Return)"
check "then the desktop's dialog opens again" "yes" "$(answer $gtk Escape)"
check "Escape closes it" "" "$(settled "" open_dialogs)"
check "a cancelled dialog writes nothing" "bild.png" "$(ls "$saved")"

# Where the desktop offers none, Qt's own dialog, with the cut-out box.
end_program "$pid" "$wid"
HOME=$home "$exe" &
pid=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1)
first_frame "$wid"
xdotool windowactivate --sync "$wid" 2>/dev/null || true
xdotool key ctrl+s
check "elsewhere Qt's own dialog opens" "yes" "$(answer "" Escape)"
kill "$pid" && wait "$pid" 2>/dev/null || true
check "the dialogs write no file of Qt's own" "" "$(find "$XDG_CONFIG_HOME" "$home" -name QtProject.conf)"
check "the folder saved in is remembered" "$saved" \
  "$(sed -n 's/^save=//p' "$XDG_CONFIG_HOME/zedazud/zedazud.conf" 2>/dev/null)"

[ "$failures" -eq 0 ]
