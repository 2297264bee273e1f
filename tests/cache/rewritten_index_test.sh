#!/usr/bin/env bash
# The built parlavo-translate, with a cache, started again and again while
# another program rewrites its `index` in place (as cp, > and editors that
# save in place do): every run must end with a status, never by a signal.
set -uo pipefail
program=$1
dir=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$dir"' EXIT
export XDG_CACHE_HOME=$dir/cache
for version in a b; do
  { printf 'hello:hola\r\n'; seq 1 150000 | sed "s/.*/english&:spanish&-$version\r/"; } > "$dir/index-$version"
done
cp "$dir/index-a" "$dir/index"
printf 'hola spanish7-a\n' > "$dir/text"
"$program" --index "$dir/index" "$dir/text" > /dev/null || { echo "FAIL: the first run"; exit 1; }

(while :; do cp "$dir/index-b" "$dir/index"; cp "$dir/index-a" "$dir/index"; done) 2> /dev/null &
rewriter=$!
failures=0
for run in $(seq 1 40); do
  "$program" --index "$dir/index" "$dir/text" > "$dir/out" 2> "$dir/err"
  status=$?
  if [ "$status" -ge 128 ]; then
    echo "FAIL: run $run ended by signal $((status - 128))"
    failures=$((failures + 1))
  fi
done
kill "$rewriter"
wait "$rewriter" 2> /dev/null
[ "$failures" -eq 0 ] && echo "ok: 40 runs while index was rewritten in place, none ended by a signal"
exit $((failures > 0))
