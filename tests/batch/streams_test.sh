#!/usr/bin/env bash
# The built parlavo-translate with inputs that never end, feed on their own
# output or change while they are read: it must stream, refuse or fail with
# a reason, never loop, fill a disk or pass a wrong translation for a whole.
set -uo pipefail
program=$1
dir=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$dir"' EXIT
printf 'hello:hola\r\nfriend:amigo\r\ngoodbye:adios\r\nsong:canci\xf3n\r\n' > "$dir/index"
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

# A stream's bytes and status are the same on every job count, through a
# pipe and a FIFO: its encoding is chosen by input offsets only.
same_on_every_job_count() {  # name, expected status, the text's file, then options
  local name=$1 expected=$2 text=$3
  shift 3
  local first="" jobs status
  for jobs in 1 2 8; do
    "$program" --index "$dir/index" --jobs $jobs "$@" < "$text" > "$dir/out-pipe-$jobs" 2> "$dir/err"
    status=$?
    check "$name: status $expected on $jobs jobs" test "$status" -eq "$expected"
    rm -f "$dir/stream" && mkfifo "$dir/stream"
    cat "$text" > "$dir/stream" &
    "$program" --index "$dir/index" --jobs $jobs "$@" "$dir/stream" > "$dir/out-fifo-$jobs" 2> /dev/null
    check "$name: a FIFO gives the pipe's bytes on $jobs jobs" cmp -s "$dir/out-pipe-$jobs" "$dir/out-fifo-$jobs"
    check "$name: the same bytes on $jobs jobs" cmp -s "$dir/out-pipe-$jobs" "$dir/out-pipe-1"
  done
}
ascii_lines() {  # bytes of "hello friend" lines
  yes 'hello friend' | head -c "$1"
}
{ printf 'song\n'; ascii_lines 1500000; printf 'caf\xe9\n'; } > "$dir/needs-one"
same_on_every_job_count "a Windows-1252 byte a megabyte after a translation that needs UTF-8" 0 "$dir/needs-one" -d en-es
check "... is written in Windows-1252" cmp -s <(head -c 8 "$dir/out-pipe-1") <(printf 'canci\xf3n\n')
{ printf 'song\n'; ascii_lines 2500000; printf 'caf\xe9\n'; } > "$dir/needs-two"
same_on_every_job_count "a Windows-1252 byte two megabytes after a translation that needs UTF-8" 1 "$dir/needs-two" -d en-es
check "... says where" grep -q "not UTF-8 at byte 2500008" "$dir/err"
{ printf 'hola amigo \xc3\xb1\n'; yes 'hola amigo' | head -c 1572856; printf '\xe9 adios\n'; } > "$dir/stray"
same_on_every_job_count "a stray byte in UTF-8" 1 "$dir/stray"
# (the byte cuts "am...": the words up to "hola " are written, as if the text ended there)
check "... ends the words before it" cmp -s <(tail -c 7 "$dir/out-pipe-1") <(printf '\nhello ')
printf 'hola est\xe1' > "$dir/last-byte"
same_on_every_job_count "a lead byte that ends the text" 0 "$dir/last-byte"
check "... is Windows-1252" cmp -s "$dir/out-pipe-1" <(printf 'hello est\xe1')

exit $((failures > 0))
