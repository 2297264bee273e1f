#!/usr/bin/env bash
# The built program started in a folder without `index`, in a real X server:
# after OK on its message it must end with status 1, not linger on its splash.
set -uo pipefail
program=$(realpath "$1")
dir=$(mktemp -d)
source "$(dirname "$0")/x_server.sh"
start_x_server
server=$x_server
trap 'kill "$server" 2> /dev/null; kill "$app" 2> /dev/null; rm -rf "$dir"' EXIT
export XDG_CONFIG_HOME=$dir  # the program remembers its window here, not in the user's settings

(cd "$dir" && exec "$program") > /dev/null 2>&1 &
app=$!
# The message is titled Parlavo (the splash has no title); Return presses its OK,
# again if the first press came before the message had the keyboard.
# A loaded machine (every test at once) may take its time to show it.
for _ in $(seq 1 120); do xdotool search --onlyvisible --name '^Parlavo$' > /dev/null 2>&1 && break; sleep 0.25; done
for _ in $(seq 1 10); do
  sleep 0.5
  kill -0 "$app" 2> /dev/null || break
  xdotool key Return
done
for _ in $(seq 1 40); do kill -0 "$app" 2> /dev/null || break; sleep 0.25; done
if kill -0 "$app" 2> /dev/null; then
  echo "FAIL: the program is still running 15 s after its message"
  exit 1
fi
wait "$app"
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: exit status $status, expected 1"; exit 1; }
echo "ok: ended with status 1"
