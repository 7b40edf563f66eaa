#!/usr/bin/env bash
# Starts a session script in its own X server (a free display number, so
# two runs never collide): the built program, the output folder and the
# script's name (default window_session.sh). SCREEN sets the screen's size
# (default 1280x1024x24).
set -euo pipefail
exe=$1
out=$2
session=${3:-window_session.sh}
mkdir -p "$out"
exec xvfb-run --auto-servernum --server-args="-screen 0 ${SCREEN:-1280x1024x24}" \
  "$(dirname "$0")/$session" "$exe" "$out"
