#!/usr/bin/env bash
# The built parlavo-translate with inputs that never end, feed on their own
# output or change while they are read: it must stream, refuse or fail with
# a reason, never loop, fill a disk or pass a wrong translation for a whole.
set -uo pipefail
program=$1
dir=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$dir"' EXIT
printf 'hello:hola\r\nfriend:amigo\r\ngoodbye:adios\r\n' > "$dir/index"
failures=0

check() {  # name, then a command that must succeed
  local name=$1
  shift
  if "$@"; then echo "ok: $name"; else echo "FAIL: $name"; failures=$((failures + 1)); fi
}

# An endless pipe: the translation comes as the text does.
timeout 30 bash -c "yes 'hola amigo' | '$program' --index '$dir/index' | head -n 2" > "$dir/out"
check "an endless pipe is translated as it comes" cmp -s "$dir/out" <(printf 'hello friend\nhello friend\n')

# A text that would read its own translation.
printf 'hola\n' > "$dir/text"
"$program" --index "$dir/index" "$dir/text" >> "$dir/text" 2> "$dir/err"
check "f >> f is refused" test $? -eq 1
check "f >> f says why" grep -q "would be written into the text it translates" "$dir/err"
"$program" --index "$dir/index" < "$dir/text" >> "$dir/text" 2> "$dir/err"
check "< f >> f is refused" test $? -eq 1
check "f is left as it was" cmp -s "$dir/text" <(printf 'hola\n')

# A named file changed while it is translated. The run writes into a FIFO
# that is read only after the change, so the change comes mid-run.
yes 'hola amigo' | head -n 800000 > "$dir/big"
"$program" --index "$dir/index" "$dir/big" > "$dir/expected"
mkfifo "$dir/fifo"
translate_big_while() {  # the change to make mid-run; leaves the status and output
  "$program" --index "$dir/index" "$dir/big" > "$dir/fifo" 2> "$dir/err" &
  local pid=$!
  exec 3< "$dir/fifo"
  IFS= read -r line <&3
  "$@"
  { printf '%s\n' "$line"; cat <&3; } > "$dir/out"
  exec 3<&-
  wait $pid
  status=$?
}
cp "$dir/big" "$dir/other"
translate_big_while bash -c "printf 'adios' | dd of='$dir/big' conv=notrunc status=none; touch -d 2001-01-01 '$dir/big'"
check "a text rewritten in place fails" test "$status" -eq 1
check "a text rewritten in place says so" grep -q "the text changed while it was read" "$dir/err"
cp "$dir/other" "$dir/big"
printf 'adios\n' > "$dir/short"
translate_big_while mv "$dir/short" "$dir/big"
check "a text renamed over mid-run is read whole from the file opened" test "$status" -eq 0
check "a text renamed over mid-run gives the opened file's translation" cmp -s "$dir/out" "$dir/expected"

# A file-size limit below what the dictionary's image would take: no image
# this time and no part left, and the translation as ever (the limit's signal
# ended the process after its output).
printf 'hola\n' > "$dir/one"
awk 'BEGIN { printf "hello:hola\r\n"; for (i = 0; i < 60000; i++) printf "english%d:spanish%d\r\n", i, i }' \
  > "$dir/big-index"
mkdir -p "$dir/cache"
(ulimit -f 4000 && XDG_CACHE_HOME="$dir/cache" "$program" --index "$dir/big-index" "$dir/one") > "$dir/out" 2> "$dir/err"
status=$?
check "a file-size limit leaves the run whole" test "$status" -eq 0
check "a file-size limit leaves the translation whole" cmp -s "$dir/out" <(printf 'hello\n')
check "a file-size limit leaves no image nor part" test -z "$(ls -A "$dir/cache/parlavo" 2>/dev/null)"

# More threads than the address space allows: a clear failure, not a hang
# (the threads started are stopped and joined) nor an abort. The sanitizers
# need more address space than that to start at all.
if [ -z "${PARLAVO_SANITIZED:-}" ]; then
  (ulimit -v 400000 && timeout 30 "$program" --index "$dir/index" --jobs 1000 "$dir/one") > "$dir/out" 2> "$dir/err"
  status=$?
  check "threads that cannot start fail the run" test "$status" -eq 1
  check "threads that cannot start are named" grep -q "cannot start 1000 threads" "$dir/err"
fi

exit $((failures > 0))
