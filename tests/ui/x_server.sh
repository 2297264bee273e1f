# Sourced by the X tests: starts Xvfb on a display number of its own and
# waits until it accepts clients, so that tests started together never share
# a display and the program never starts before its server (Qt aborts then).
# The number is drawn at random from a wide range rather than the lowest free
# one: a server still going away from a display just freed removes the
# sockets of a new server there, and its client then finds no display.
# Sets DISPLAY and x_server (the server's process id).
start_x_server() {
  local ready display
  ready=$(mktemp)
  for _ in $(seq 1 20); do
    display=$((1000 + RANDOM % 4000))
    [ -e "/tmp/.X$display-lock" ] && continue
    : > "$ready"
    Xvfb ":$display" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$ready" > /dev/null 2>&1 &
    x_server=$!
    for _ in $(seq 1 240); do
      if [ -s "$ready" ]; then
        DISPLAY=":$display"
        export DISPLAY
        rm -f "$ready"
        return 0
      fi
      kill -0 "$x_server" 2> /dev/null || break  # taken meanwhile: another number
      sleep 0.25
    done
    kill -0 "$x_server" 2> /dev/null && break  # alive but never ready
  done
  rm -f "$ready"
  echo "FAIL: Xvfb did not start within 60 s"
  exit 1
}
