#!/usr/bin/env bash
# Inside the X server: a session bus with the accessibility bus behind it,
# and the program as a screen reader meets it there.
set -euo pipefail
exe=$1
out=$2
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/a11y_check.py" "$exe" "$out"
