#!/usr/bin/env bash
# The game as a screen reader reads it: on an X server of its own (Xvfb),
# with a session bus (dbus-run-session) and the accessibility bus it starts
# on demand, the game shows a deal one turn from solved and atspi_tree.py
# reads and works it through AT-SPI. Skips (77) only where a bus cannot be
# started here; missing packages fail, as `scripts/dev` installs them.
set -uo pipefail
PROGRAM=$(realpath "$1")
HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# Debian's own Python, which python3-pyatspi installs for (a python3 earlier
# in PATH may be another one).
PYTHON=/usr/bin/python3
[ -x "$PYTHON" ] || PYTHON=python3

need() { command -v "$1" >/dev/null || { echo "accessibility: $1 is missing (package $2)"; exit 1; }; }

if [ -z "${A11Y_STAGE:-}" ]; then
  need xvfb-run xvfb
  need xdotool xdotool
  need dbus-run-session dbus-bin
  need dbus-send dbus-bin
  "$PYTHON" -c 'import pyatspi' 2>/dev/null || { echo "accessibility: python3-pyatspi is missing"; exit 1; }
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "accessibility: at-spi2-core is missing"; exit 1; }
fi
source "$HERE/a11ybus.sh"

# Solved (column c, band b in colour (c + 3b) mod 9), then the ring around
# (4, 4) turned counter-clockwise: its clockwise turn wins.
export DEAL_CODE=A9008H-H22VBC-KX5PE7-PR8HPD-00BCPD-2VE7PD-5PH200-8HKX2V-BCPR5P-E76B

work=$(mktemp -d)
cd "$work" || exit 1
export HOME="$work/home"

"$PROGRAM" --deal "$DEAL_CODE" > "$work/out.log" 2>&1 &
pid=$!
finish() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

GAME_WINDOW=$(timeout 30 xdotool search --sync --onlyvisible --name '^Бимора$' | head -n 1)
if [ -z "$GAME_WINDOW" ]; then
  echo "accessibility: the game's window did not appear"
  cat "$work/out.log"
  exit 1
fi
export GAME_WINDOW

timeout 90 "$PYTHON" "$HERE/atspi_tree.py"
status=$?
if [ $status -ne 0 ]; then
  echo "---- the game's output ----"
  cat "$work/out.log"
fi
exit $status
