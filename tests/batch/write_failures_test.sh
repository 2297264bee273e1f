#!/usr/bin/env bash
# The built parlavo-translate with its output or input broken: every case
# must end with status 1 and a reason, never 0 with a cut translation.
set -uo pipefail
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
printf 'hello:hola\r\n' > "$dir/index"
printf 'hola\n' > "$dir/text"
head -c 3000000 /dev/zero | tr '\0' 'a' | fold -w 5 > "$dir/big"
failures=0

expect_failure() {  # name, status, stderr file, expected message
  if [ "$2" -ne 1 ] || ! grep -q "$4" "$3"; then
    echo "FAIL: $1: status $2, stderr: $(cat "$3")"
    failures=$((failures + 1))
  else
    echo "ok: $1"
  fi
}

"$program" --index "$dir/index" "$dir/text" > /dev/full 2> "$dir/err"
expect_failure "output on a full device" $? "$dir/err" "cannot write the translation: No space left on device"

"$program" --index "$dir/index" "$dir/text" >&- 2> "$dir/err"
expect_failure "output closed" $? "$dir/err" "cannot write the translation"

(trap '' PIPE; "$program" --index "$dir/index" "$dir/big" 2> "$dir/err" | head -c 1 > /dev/null; exit "${PIPESTATUS[0]}")
expect_failure "output to a pipe closed early, SIGPIPE ignored" $? "$dir/err" "cannot write the translation: Broken pipe"

"$program" --index "$dir/index" < "$dir" > /dev/null 2> "$dir/err"
expect_failure "input a folder" $? "$dir/err" "cannot read the text: Is a directory"

"$program" --index "$dir/index" <&- > /dev/null 2> "$dir/err"
expect_failure "input closed" $? "$dir/err" "cannot read the text"

"$program" --index "$dir/index" --stats "$dir/text" > /dev/null 2> /dev/full
status=$?
if [ "$status" -ne 1 ]; then echo "FAIL: statistics on a full device: status $status"; failures=$((failures + 1)); else echo "ok: statistics on a full device"; fi

"$program" --index "$dir/index" "$dir/text" > "$dir/out" 2> "$dir/err"
status=$?
printf 'hello\n' > "$dir/expected"
if [ "$status" -ne 0 ] || ! cmp -s "$dir/out" "$dir/expected"; then
  echo "FAIL: a working run: status $status, output '$(cat -A "$dir/out")'"
  failures=$((failures + 1))
fi
exit $((failures > 0))
