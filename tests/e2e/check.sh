# Sourced by the session scripts: one line per check, and the count of
# failures for the script's exit status.
failures=0
check() { # description, expected, actual
  if [ "$2" = "$3" ]; then
    echo "ok: $1"
  else
    echo "FAILED: $1: expected $2, got $3"
    failures=$((failures + 1))
  fi
}

# The output of a command once it equals the expected text, or its last
# output after five seconds: for what a loaded machine shows a little later.
settled() { # expected, command...
  local expected=$1 got
  shift
  for _ in $(seq 50); do
    got=$("$@")
    [ "$got" = "$expected" ] && break
    sleep 0.1
  done
  echo "$got"
}

# Starts openbox and waits until it manages the screen; its pid in wm.
start_openbox() { # log file
  openbox --sm-disable >"$1" 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
}
