#!/usr/bin/env bash
# Starts the built program in its own X server (a free display number, so
# two runs never collide) and hands over to the session script.
set -euo pipefail
exe=$1
out=$2
mkdir -p "$out"
exec xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
  "$(dirname "$0")/window_session.sh" "$exe" "$out"
