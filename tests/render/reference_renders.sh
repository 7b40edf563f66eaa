#!/usr/bin/env bash
# Pictures that must not change: each line of the list is a render of the
# command line (--size, --points, --show, or an animation) with the pixel
# signature ImageMagick reads from it (SHA-256 of the pixels, every frame of
# a GIF). With --write the list is made anew from the given program, as the
# reference of the pictures as they are today.
#   reference_renders.sh PROGRAM LIST [--write]
set -euo pipefail
exe=$1
list=$2
mode=${3:-check}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export QT_QPA_PLATFORM=offscreen

cases() {
  for size in 200x150 826x661 1920x1080; do
    for points in start 100,600,250 -50,900,300; do
      for show in none 5,6 1,2,3,4,5,6 4,6; do
        if [ "$points" = start ]; then
          echo "--render|png|--size $size --show $show"
        else
          echo "--render|png|--size $size --points $points --show $show"
        fi
      done
    done
  done
  echo "--animate|gif|--size 400x300 --step 7 --show 1,2,3,4,5,6"
  echo "--animate|gif|--size 300x240 --points 40,300,60 --step 11 --show 4,5,6"
}

render() { # option, extension, arguments
  local file=$scratch/picture.$2
  rm -f "$file"
  # shellcheck disable=SC2086
  "$exe" "$1" "$file" $3 >/dev/null
  identify -format '%#\n' "$file" | tr '\n' ' ' | sed 's/ $//'
}

if [ "$mode" = --write ]; then
  {
    echo "# Pixel signatures of pictures that must stay as they are: option|extension|arguments|signature."
    echo "# Made by tests/render/reference_renders.sh PROGRAM LIST --write."
    cases | while IFS='|' read -r option ext args; do
      echo "$option|$ext|$args|$(render "$option" "$ext" "$args")"
    done
  } >"$list"
  exit 0
fi

failures=0
count=0
while IFS='|' read -r option ext args expected; do
  case "$option" in '#'*|'') continue ;; esac
  count=$((count + 1))
  got=$(render "$option" "$ext" "$args")
  if [ "$got" != "$expected" ]; then
    echo "FAILED: $option picture.$ext $args: the pixels changed"
    failures=$((failures + 1))
  fi
done <"$list"
echo "$count pictures compared, $failures changed"
[ "$failures" -eq 0 ] && [ "$count" -gt 0 ]
