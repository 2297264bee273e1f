#!/usr/bin/env bash
# The recipe for many machines (docs/batch-command.md), run with local jobs: GNU parallel
# cuts a text of a few megabytes into blocks of whole lines, one
# parlavo-translate a block, and keeps their order. The result must be
# byte for byte what one process writes, in both directions, in UTF-8 and
# Windows-1252, with LF and with CR LF line ends; the unknown words of the
# blocks' --stats add up to the whole text's.
set -uo pipefail
program=$(realpath "$1")
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failures=0
check() {  # name, then a command that must succeed
  local name=$1
  shift
  if "$@"; then echo "ok: $name"; else echo "FAIL: $name"; failures=$((failures + 1)); fi
}

printf '%s\r\n' hello:hola world:mundo song:canción year:año the:el the:la dog:perro house:casa big:grande \
  child:niño "however:sin embargo" | iconv -f UTF-8 -t CP1252 > "$dir/index"
printf '%s\r\n' "however:sin embargo" "in spite of:a pesar de" "the big house:la casa grande" \
  | iconv -f UTF-8 -t CP1252 > "$dir/phrases"

# About 2 MB of lines that vary: words known and unknown, accents, marks,
# phrases, a phrase cut by a line end, empty lines and lines of marks alone.
awk 'BEGIN {
  srand(7)
  split("hola mundo canción año el la perro casa grande niño sin embargo a pesar de xyzzy Hola, ¿Perro? ¡Año! 1.5 casa-grande (mundo)", w, " ")
  n = length(w)
  for (line = 0; line < 60000; ++line) {
    r = rand()
    if (r < 0.03) { print ""; continue }
    if (r < 0.05) { print "¿..." ; continue }
    text = ""
    for (k = int(rand() * 12) + 1; k > 0; --k) text = text (text == "" ? "" : " ") w[int(rand() * n) + 1]
    if (r > 0.97) text = text " sin"
    print text
  }
}' > "$dir/es-utf8-lf.txt"
sed 's/hola/hello/g; s/mundo/world/g; s/perro/dog/g; s/casa/house/g' "$dir/es-utf8-lf.txt" > "$dir/en-utf8-lf.txt"
for language in es en; do
  iconv -f UTF-8 -t CP1252 "$dir/$language-utf8-lf.txt" > "$dir/$language-cp1252-lf.txt"
  for encoding in utf8 cp1252; do
    sed 's/$/\r/' "$dir/$language-$encoding-lf.txt" > "$dir/$language-$encoding-crlf.txt"
  done
done
echo "text: $(wc -c < "$dir/es-utf8-lf.txt") bytes, $(wc -l < "$dir/es-utf8-lf.txt") lines"

export XDG_CACHE_HOME=$dir/cache
options=(--index "$dir/index" --phrases "$dir/phrases")
for text in "$dir"/*-*-*.txt; do
  name=$(basename "$text" .txt)
  direction=es-en
  [[ $name == en-* ]] && direction=en-es
  "$program" "${options[@]}" --direction "$direction" --jobs 1 --stats "$text" > "$dir/one.out" 2> "$dir/one.err"
  # Blocks far smaller than the recipe's 8M, so that this text makes many.
  parallel --pipe --keep-order --block 128k --jobs 2 \
    "$program" "${options[@]}" --direction "$direction" --jobs 1 --stats < "$text" > "$dir/blocks.out" \
    2> "$dir/blocks.err"
  check "$name: GNU parallel's blocks give one process's translation" cmp -s "$dir/one.out" "$dir/blocks.out"
  blocks=$(grep -c '^Unknown words:' "$dir/blocks.err")
  check "$name: the text made several blocks ($blocks)" test "$blocks" -gt 4
  whole=$(sed -n 's/^Unknown words: //p' "$dir/one.err")
  summed=$(awk '/^Unknown words:/ { sum += $3 } END { print sum }' "$dir/blocks.err")
  check "$name: the blocks' unknown words add up ($summed, whole $whole)" test "$summed" = "$whole"
done
[ "$failures" -eq 0 ]
