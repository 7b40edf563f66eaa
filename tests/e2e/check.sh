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

# The colour of the window's pixel at x, y as it shows now, as RRGGBB.
live_pixel() { # window id, x, y
  import -window "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- 2>/dev/null | sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p' | head -n 1
}

# Waits for the window's first frame at the design's size: F's red dot at
# its start (x 281 + ShiftX 50, the base line y 512 below the 27-pixel
# title bar).
first_frame() { # window id
  settled FF0000 live_pixel "$1" 331 539 >/dev/null
}

# Ends the program and waits until the X server has dropped its window too
# (a moment after the program): a program started next must not find the
# old window by its title.
end_program() { # pid, window id
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
  gone() { ! xwininfo -id "$1" >/dev/null 2>&1; }
  wait_for gone "$2" || true
}

# Waits until the window has the keyboard's focus.
focused() { # window id
  active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
  wait_for active "$1"
}

# Waits until the window's picture holds still, two screenshots in a row
# alike: what a change set off has been painted.
steady() { # window id
  local last="" now end=$((SECONDS + wait_limit))
  while :; do
    now=$(import -window "$1" -depth 8 rgb:- 2>/dev/null | md5sum)
    [ "$now" = "$last" ] && return 0
    [ "$SECONDS" -lt "$end" ] || return 1
    last=$now
    sleep 0.1
  done
}

# Drags with the real mouse from x, y of the window along the line, in
# three moves, as a hand does.
# A window gone meanwhile fails the checks after it, not the script.
drag_along() { # window id, x, y, by
  local step
  xdotool mousemove --window "$1" "$2" "$3" mousedown 1 || true
  for step in 1 2 3; do
    xdotool mousemove --window "$1" $(($2 + $4 * step / 3)) "$3" || true
    sleep 0.05
  done
  xdotool mouseup 1 || true
}

# Starts openbox and waits until it manages the screen; its pid in wm.
start_openbox() { # log file
  openbox --sm-disable >"$1" 2>&1 &
  wm=$!
  managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_for managing || true
}
