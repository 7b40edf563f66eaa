#!/usr/bin/env bash
# A figure's file on the desktop: the install rules put the MIME type and
# the desktop entry in place, the type is known by its name and by its
# content, and the program's entry is the one that opens it.
#   mime_check.sh BUILD_DIR FIGURE
set -uo pipefail
build=$1
figure=$2
source "$(dirname "$0")/check.sh"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
prefix=$home/usr
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
check "the MIME type is installed" yes "$([ -f "$share/mime/packages/de.zedazud.Zedazud.xml" ] && echo yes)"
update-mime-database "$share/mime"
update-desktop-database "$share/applications"
check "the desktop entry validates" yes "$(desktop-file-validate "$share/applications/de.zedazud.Zedazud.desktop" && echo yes)"
cp "$figure" "$home/stunde.zedazud"
cp "$figure" "$home/stunde-ohne-endung"
echo '{"format": "kig"}' >"$home/fremd.zedazud.json"
mime() { HOME=$home XDG_DATA_HOME=$home/none XDG_DATA_DIRS=$share:/usr/share xdg-mime "$@" 2>/dev/null; }
check "a figure is known by its extension" application/x-zedazud "$(mime query filetype "$home/stunde.zedazud")"
check "and by its content" application/x-zedazud "$(mime query filetype "$home/stunde-ohne-endung")"
check "another JSON file is not a figure" application/json "$(mime query filetype "$home/fremd.zedazud.json")"
check "the program opens it" de.zedazud.Zedazud.desktop "$(mime query default application/x-zedazud)"
check "the entry hands over the file" yes \
  "$(grep -q '^Exec=zedazud %f$' "$share/applications/de.zedazud.Zedazud.desktop" && echo yes)"
[ "$failures" -eq 0 ]
