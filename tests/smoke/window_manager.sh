#!/usr/bin/env bash
# Keys whose press closes a window, under a real window manager (openbox):
# the release then lands on another window or on none, and the window
# manager decides where the keyboard goes. Every later key must still act,
# and the game's window must have the keyboard again.
#   1. A record of four moves is stored with the keyboard.
#   2. Its challenge is confirmed with Return in the "Внимание!" box; the
#      main window is active again, Enter wins in one turn, and the name is
#      stored with Enter.
#   3. Escape closes the help window; Escape then closes the save panel.
#   4. Return confirms the options window; Enter then turns the ring.
set -euo pipefail
PROGRAM=$1
XPROBE=$2

source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"

# Solved, then the ring around (4, 4), where the keyboard's cursor starts,
# turned counter-clockwise: one Enter wins.
CODE=A9008H-H22VBC-KX5PE7-PR8HPD-00BCPD-2VE7PD-5PH200-8HKX2V-BCPR5P-E76B
RING=(123 171 75 75)     # the ring around the board's centre
FRAME_EDGE=(29 152 2 113) # the name entry's frame, over the arrows left of the board

work=$(mktemp -d)
trap 'kill "${wm_pid:-}" "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
export HOME="$work/home"

openbox > "$work/openbox.log" 2>&1 &
wm_pid=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for wm_running || { echo "window manager: openbox did not start"; cat "$work/openbox.log"; exit 1; }

fail() { echo "window manager: $*"; cat "$work/out.log"; exit 1; }
holds() { [ -f Result.ini ] && grep -q "$1" Result.ini; }
checksum() { "$XPROBE" checksum "$window" "$@"; }
changed() { [ "$(checksum "${@:2}")" != "$1" ]; }
same() { [ "$(checksum "${@:2}")" = "$1" ]; }
active_is_game() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }
titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
gone() { [ -z "$(titled "$1")" ]; }
shown() { [ -n "$(titled "$1")" ]; }
# A key pressed and released as a finger does, the release only once the
# window that took the press is gone.
press_closing() {  # press_closing KEY TITLE
  xdotool keydown "$1"
  wait_for gone "$2" || fail "$1 did not close $2"
  xdotool keyup "$1"
}
start() {
  "$PROGRAM" "$@" > "$work/out.log" 2>&1 &
  pid=$!
  window=$(game_window) || fail "window not found"
  xdotool windowactivate --sync "$window"
  wait_for active_is_game || fail "the game's window never became active"
}
stop() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
win_and_name() {  # win_and_name NAME: Enter wins, NAME is typed and stored with Enter
  local edge
  edge=$(checksum "${FRAME_EDGE[@]}")
  xdotool key Return
  wait_for changed "$edge" "${FRAME_EDGE[@]}" || fail "Enter opened no name entry"
  xdotool type --delay 60 "$1"
  xdotool key Return
  wait_for holds "$1" || fail "the name $1 was not stored with Enter"
}

# 1. Three shifts of the cursor's row bring it back; Enter then wins on move 4.
start --deal "$CODE"
for _ in 1 2 3; do xdotool key ctrl+Left; done
win_and_name Vasya
stop

# 2. The challenge of that record, confirmed with Return.
start
xdotool key ctrl+h
wait_for shown 'Лидеры' || fail "Ctrl+H opened no records window"
records=$(titled 'Лидеры')
xdotool mousemove --window "$records" 60 46 click 1
wait_for shown 'Внимание!' || fail "a click on the record's name asked nothing"
press_closing Return 'Внимание!'
wait_for gone 'Лидеры' || fail "the challenge left the records window open"
wait_for active_is_game || fail "the game's window did not get the keyboard back after the challenge began"
win_and_name Petya
# A new deal to play on.
board=$(checksum 48 96 225 225)
xdotool key F2
wait_for changed "$board" 48 96 225 225 || fail "F2 dealt nothing after the record was stored"

# 3. Escape closes help, then the save panel.
xdotool key F1
wait_for shown 'Помощь' || fail "F1 opened no help"
press_closing Escape 'Помощь'
wait_for active_is_game || fail "the game's window did not get the keyboard back after help"
board=$(checksum 48 96 225 225)
xdotool key ctrl+s
wait_for changed "$board" 48 96 225 225 || fail "Ctrl+S opened no save panel"
xdotool key Escape
wait_for same "$board" 48 96 225 225 || fail "Escape did not close the save panel after help was closed with Escape"

# 4. Return confirms the options; Enter then turns the ring. The options
# button is the toolbar's at (202, 0).
xdotool mousemove --window "$window" 216 14 click 1
wait_for shown 'Настройки' || fail "the toolbar opened no options window"
press_closing Return 'Настройки'
wait_for active_is_game || fail "the game's window did not get the keyboard back after the options"
ring=$(checksum "${RING[@]}")
xdotool key Return
wait_for changed "$ring" "${RING[@]}" || fail "Enter turned nothing after the options were confirmed with Return"

stop
echo "window manager: ok"
