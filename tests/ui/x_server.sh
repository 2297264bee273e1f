# Sourced by the X tests: starts Xvfb on a display number it picks itself and
# waits until it accepts clients, so that tests started together never share
# a display and the program never starts before its server (Qt aborts then).
# Sets DISPLAY and x_server (the server's process id).
start_x_server() {
  local ready
  ready=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3> "$ready" > /dev/null 2>&1 &
  x_server=$!
  for _ in $(seq 1 240); do
    if [ -s "$ready" ]; then
      DISPLAY=":$(tr -d '\n' < "$ready")"
      export DISPLAY
      rm -f "$ready"
      return 0
    fi
    kill -0 "$x_server" 2> /dev/null || break
    sleep 0.25
  done
  rm -f "$ready"
  echo "FAIL: Xvfb did not start within 60 s"
  exit 1
}
