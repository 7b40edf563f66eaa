#!/usr/bin/env bash
# The translation check runs again whenever a text can have changed: every
# source file that holds a translated text (tr, QT_TRANSLATE_NOOP,
# QCoreApplication::translate, or a .ui caption) is among its inputs.
set -euo pipefail
source_dir=$1
build_dir=$2
inputs=$(ninja -C "$build_dir" -t query i18n/translations-checked | sed -n 's/^    //p')
missing=0
while IFS= read -r file; do
  if ! grep -qxF "$source_dir/$file" <<<"$inputs"; then
    echo "FAILED: $file holds translated texts, but a change to it does not run the translation check"
    missing=$((missing + 1))
  fi
done < <(cd "$source_dir" && grep -rlE '\btr\(|QT_TRANSLATE_NOOP|::translate\(|<string>' \
           --include='*.cpp' --include='*.h' --include='*.ui' \
           --exclude-dir=tests --exclude-dir=bench --exclude-dir=fuzz --exclude-dir='build*' --exclude-dir=debian . |
           sed 's|^\./||' | sort)
[ "$missing" -eq 0 ] && echo "ok: every file with texts is an input of the translation check"
[ "$missing" -eq 0 ]
