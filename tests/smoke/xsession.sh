# Sourced by the smoke tests, first thing: runs the test again inside an X
# server of its own (xvfb-run), and finds the game's window there. The server
# never resets: by default it resets when its last client leaves, and a test
# that stops the game and at once connects again (xdotool, the next start)
# may then find no server to connect to.

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  export SMOKE_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$@"
fi
unset QT_QPA_PLATFORM

# Prints the id of the game's main window once it is shown; fails after 30 s.
game_window() {
  local found
  found=$(timeout 30 xdotool search --sync --onlyvisible --name '^Бимора$' | head -n 1) || return 1
  [ -n "$found" ] || return 1
  sleep 1
  echo "$found"
}

# Runs "$@" until it succeeds, so a test waits for the event it then checks
# rather than for a fixed time; fails after 30 s.
wait_for() {
  local tries
  for ((tries = 0; tries < 300; tries++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
