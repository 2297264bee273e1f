#!/bin/sh
# Runs every test function of a QtTest binary but the ones named, which are
# registered as tests of their own (a QSKIP exits 0, so a skip shows only
# where a test holds that one function).
# Usage: run_qtest_except.sh BINARY FUNCTION...
binary=$1
shift
functions=$("$binary" -functions | sed 's/()$//') || exit 1
for skipped in "$@"; do
  functions=$(printf '%s\n' "$functions" | grep -vx "$skipped")
done
# shellcheck disable=SC2086 # one argument a function
exec "$binary" $functions
