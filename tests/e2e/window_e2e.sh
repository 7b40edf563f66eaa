#!/usr/bin/env bash
# Starts a session script in its own X server: the built program, the output
# folder and the script's name (default window_session.sh). SCREEN sets the
# screen's size (default 1280x1024x24).
#
# The server picks a free display itself (-displayfd) and says so once it
# listens, and it is waited for at the end: the next run never meets a server
# still shutting down (xvfb-run kills its server without waiting for it).
# It keeps running when its last client leaves (-noreset): a reset drops the
# accessibility bus's address from the root window, and a client connecting
# meanwhile fails.
set -euo pipefail
exe=$1
out=$2
session=${3:-window_session.sh}
mkdir -p "$out"

scratch=$(mktemp -d)
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "${SCREEN:-1280x1024x24}" 3>"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
stop_server() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$scratch"
}
trap stop_server EXIT

# Xvfb writes its display number once it listens; a generous minute for a loaded machine.
for _ in $(seq 1200); do
  [ -s "$scratch/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$scratch/display" ]; then
  echo "FAILED: Xvfb did not start" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi
DISPLAY=":$(tr -d '[:space:]' < "$scratch/display")"
export DISPLAY
# What the program remembers between runs, and every folder a dialog starts
# in, stay in this run's own folders: the machines run as root.
export HOME=$scratch/home
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data XDG_CACHE_HOME=$scratch/cache
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The German edition, whatever language the machine speaks.
export LC_ALL=C.UTF-8
unset LANGUAGE
unset XAUTHORITY

"$(dirname "$0")/$session" "$exe" "$out"
