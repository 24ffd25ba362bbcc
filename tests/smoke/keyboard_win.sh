#!/usr/bin/env bash
# A game won with the keyboard on a real X server: started from a deal code
# one clockwise turn from solved at the board's centre, where the keyboard's
# cursor starts, so Enter wins it. The winning key must not end the name
# entry; the name typed afterwards is what the records file keeps.
set -euo pipefail
PROGRAM=$1
XPROBE=$2

source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"

# Solved (column c, band b in colour (c + 3b) mod 9), then the ring around
# (4, 4) turned counter-clockwise.
CODE=A9008H-H22VBC-KX5PE7-PR8HPD-00BCPD-2VE7PD-5PH200-8HKX2V-BCPR5P-E76B

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export HOME="$work/home"

"$PROGRAM" --deal "$CODE" > "$work/out.log" 2>&1 &
pid=$!
fail() { echo "keyboard win: $*"; cat "$work/out.log"; kill "$pid" 2>/dev/null || true; exit 1; }
holds() { [ -f Result.ini ] && grep -q "$1" Result.ini; }

window=$(game_window) || fail "window not found"
xdotool windowfocus --sync "$window"

# The winning turn, pressed and released as a player does; the name entry's
# frame then shows, its left edge over the arrows beside the board. The
# keys typed below reach the program after the release, whenever it comes.
FRAME_EDGE=(29 152 2 113)
edge=$("$XPROBE" checksum "$window" "${FRAME_EDGE[@]}")
entry_shown() { [ "$("$XPROBE" checksum "$window" "${FRAME_EDGE[@]}")" != "$edge" ]; }
xdotool key Return
wait_for entry_shown || fail "the winning turn opened no name entry"
kill -0 "$pid" 2>/dev/null || fail "the program ended after the win"
holds Vasya && fail "a record was stored before a name was typed"
# Had the winning key's release ended the entry, the game would be stored
# under an empty name and the name typed below would go nowhere.

xdotool type --delay 60 Vasya
xdotool key Return
wait_for holds Vasya || fail "the name typed was not stored"

xdotool key --clearmodifiers alt+F4 2>/dev/null || true
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "keyboard win: ok"
