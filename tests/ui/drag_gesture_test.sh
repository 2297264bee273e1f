#!/usr/bin/env bash
# The built program in a real X server with a window manager (Xvfb, jwm,
# xdotool): select a word, press on it, let the first move land just outside
# the box, release in the other box. The window must still answer the
# keyboard: Clear and File > Exit by keys end the program.
set -uo pipefail
program=$(realpath "$1")
dir=$(mktemp -d)
printf 'hello:hola\r\nworld:mundo\r\n' > "$dir/index"
source "$(dirname "$0")/x_server.sh"
start_x_server
server=$x_server
app= manager=
trap 'kill $app $manager $server 2> /dev/null; rm -rf "$dir"' EXIT
export XDG_CONFIG_HOME=$dir  # the program remembers its window here, not in the user's settings
jwm > /dev/null 2>&1 &
manager=$!

(cd "$dir" && exec "$program") > /dev/null 2>&1 &
app=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Parlavo$' 2> /dev/null | head -1)
[ -n "$window" ] || { echo "FAIL: the main window did not appear"; exit 1; }
timeout 10 xdotool windowactivate --sync "$window" > /dev/null 2>&1
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$((X + 8)) top=$((Y + 48))  # the source box, from the window's layout

xdotool mousemove $((left + 100)) $((top + 100)) click 1
sleep 0.3
xdotool type "hola mundo"
sleep 0.3
xdotool mousemove $((left + 12)) $((top + 8)) click --repeat 2 1  # selects "hola"
sleep 0.5
xdotool mousedown 1
sleep 0.2
xdotool mousemove $((left - 4)) $((top + 8))  # just outside the box
sleep 0.3
xdotool mousemove $((left + 400)) $((top + 100))  # over the other box
sleep 0.3
xdotool mouseup 1
sleep 1

# Clear (nothing left unsaved to ask about), then File > Exit: the exit screen,
# then the end. Tried again if a key went astray on a slow machine; a frozen
# window answers none of them.
for _ in 1 2 3; do
  xdotool key alt+r
  sleep 0.5
  xdotool key alt+f
  sleep 0.5
  xdotool key x
  for _ in $(seq 1 24); do kill -0 "$app" 2> /dev/null || break; sleep 0.25; done
  kill -0 "$app" 2> /dev/null || break
done
if kill -0 "$app" 2> /dev/null; then
  echo "FAIL: after the drag the window no longer answers the keyboard"
  exit 1
fi
wait "$app"
status=$?
app=
if [ "$status" -ne 0 ]; then
  echo "FAIL: the program ended with status $status"
  exit 1
fi
echo "ok: the window answered after the drag and the program ended normally"
