#!/usr/bin/env bash
# The Help's picture shows the translation the program gives its text with
# the default dictionary ./run builds; redraw it (tools/artwork) when not.
# Skipped (77) where the default dictionary has not been built.
set -uo pipefail
program=$1 built=$2 pictures=$3
[ -s "$built/default-index" ] || { echo "no default dictionary in $built: nothing to compare"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$built/default-index" "$dir/index"
[ -s "$built/default-phrases" ] && cp "$built/default-phrases" "$dir/phrases"
[ -s "$built/default-word-classes" ] && cp "$built/default-word-classes" "$dir/word-classes"
phrases=()
[ -e "$dir/phrases" ] && phrases=(--phrases "$dir/phrases")
"$program" --index "$dir/index" "${phrases[@]}" "$pictures/help-text.txt" > "$dir/out" || exit 1
# The window's box and the command's output differ only in the final blanks.
sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' "$dir/out" | sed 's/[[:space:]]*$//' > "$dir/given"
sed 's/[[:space:]]*$//' "$pictures/help-translation.txt" > "$dir/shown"
if ! diff -u "$dir/shown" "$dir/given"; then
  echo "FAIL: the Help's picture shows another translation than the program gives"
  exit 1
fi
echo "ok: the Help's picture shows the program's translation"
