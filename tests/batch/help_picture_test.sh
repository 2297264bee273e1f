#!/usr/bin/env bash
# The Help's picture shows the translation the program gives its text: with
# help_picture_data/ beside this script (each of the text's words as the
# default dictionary gives it first, and their word classes, so the run's
# rules are all at work), and with the default dictionary itself where ./run
# has built it. Redraw the picture (tools/artwork) when they differ.
set -uo pipefail
program=$1 built=$2 pictures=$3
here=$(dirname "$(realpath "$0")")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# The window's box and the command's output differ only in the final blanks.
sed 's/[[:space:]]*$//' "$pictures/help-translation.txt" > "$dir/shown"
failures=0
compare() {  # compare WHAT INDEX PHRASES WORD-CLASSES: the word classes are read beside the phrases
  local what=$1 data=$dir/$((++runs))
  mkdir "$data"
  cp "$2" "$data/index"
  cp "$3" "$data/phrases"
  cp "$4" "$data/word-classes"
  if ! "$program" --index "$data/index" --phrases "$data/phrases" "$pictures/help-text.txt" > "$data/out"; then
    echo "FAIL: the program could not translate the Help's text with $what"
    failures=$((failures + 1))
    return
  fi
  sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' "$data/out" | sed 's/[[:space:]]*$//' > "$data/given"
  if diff -u "$dir/shown" "$data/given"; then
    echo "ok: the Help's picture shows the program's translation with $what"
  else
    echo "FAIL: the Help's picture shows another translation than the program gives with $what"
    failures=$((failures + 1))
  fi
}
runs=0
compare "the test's dictionary" "$here/help_picture_data/index" "$here/help_picture_data/phrases" \
  "$here/help_picture_data/word-classes"
if [ -s "$built/default-index" ] && [ -s "$built/default-phrases" ] && [ -s "$built/default-word-classes" ]; then
  compare "the default dictionary" "$built/default-index" "$built/default-phrases" "$built/default-word-classes"
else
  echo "note: no default dictionary in $built (./run builds it): compared with the test's dictionary only"
fi
[ "$failures" -eq 0 ]
