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
