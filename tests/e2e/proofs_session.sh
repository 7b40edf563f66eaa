#!/usr/bin/env bash
# Inside the X server: a session bus with the accessibility bus behind it,
# and a pupil walking both proofs with the real mouse and keys.
set -euo pipefail
exe=$1
out=$2
exec dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/proofs_check.py" "$exe" "$out"
