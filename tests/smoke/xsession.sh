# Sourced by the smoke tests, first thing: runs the test again inside an X
# server of its own (xvfb-run), and finds the game's window there.

if [ -z "${SMOKE_INSIDE_XVFB:-}" ]; then
  export SMOKE_INSIDE_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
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
