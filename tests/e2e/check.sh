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

# How long a check waits for what a loaded machine shows later (a window,
# a dialog, a file), in seconds; what is there sooner ends the wait at once.
wait_limit=${E2E_WAIT_LIMIT:-60}

# Runs the command until it succeeds, for up to wait_limit seconds; fails
# when it never did.
wait_for() { # command...
  local end=$((SECONDS + wait_limit))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# The output of a command once it equals the expected text, or its last
# output once wait_limit has passed.
settled() { # expected, command...
  local expected=$1 got end=$((SECONDS + wait_limit))
  shift
  while :; do
    got=$("$@")
    [ "$got" = "$expected" ] || [ "$SECONDS" -ge "$end" ] && break
    sleep 0.05
  done
  echo "$got"
}

# Starts openbox and waits until it manages the screen; its pid in wm.
start_openbox() { # log file
  openbox --sm-disable >"$1" 2>&1 &
  wm=$!
  managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_for managing || true
}
