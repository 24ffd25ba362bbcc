#!/usr/bin/env bash
# Mouse input where two features meet, on a real X server:
#   1. A middle click on a difficulty in the list picks nothing: OK then
#      stores the same "op.txt" as OK alone; a left click does pick.
#   2. The hover tile does not stay on the board when the pointer jumps off
#      it: after new deals (F2) the cell under where the pointer was shows
#      the deals' own colours, not one stuck highlighted tile.
set -euo pipefail
PROGRAM=$1
XPROBE=$2

source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export HOME="$work/home"

"$PROGRAM" > out.log 2>&1 &
pid=$!
fail() { echo "mouse pairs: $*"; cat out.log; kill "$pid" 2>/dev/null || true; exit 1; }
window=$(game_window) || fail "window not found"
xdotool windowfocus --sync "$window"
# The server delivers events in the order sent, and the program handles them
# so: a click needs no wait for what the click before it opened. Only what is
# read back (the file, the pixels) is waited for.
at() { xdotool mousemove --window "$window" "$1" "$2"; }
sum() { "$XPROBE" checksum "$window" "$@"; }
changes() { [ "$(sum "${@:2}")" != "$1" ]; }  # changes BEFORE X Y W H
stamp() { stat -c %y op.txt 2>/dev/null || echo none; }
rewritten() { [ "$(stamp)" != "$1" ]; }

# Places in the window: the difficulty button, the list's button, the fifth
# choice in the open list, the panel's OK, which waits for "op.txt" written.
BOARD=(48 96 225 225)
difficulty() { at 160 15; xdotool click 1; }
open_list() { at 254 155; xdotool click 1; }
fifth_choice() { at 100 243; }
ok() { local b; b=$(stamp); at 229 281; xdotool click 1; wait_for rewritten "$b" || fail "OK stored no op.txt"; }

difficulty; ok
cp op.txt base.txt
difficulty; open_list; fifth_choice; xdotool click 2; ok
cmp -s op.txt base.txt || fail "a middle click chose a difficulty"
difficulty; open_list; fifth_choice; xdotool click 1; ok
cmp -s op.txt base.txt && fail "a left click chose nothing (the places are off)"

# The cell (3, 2): the pointer rests on it, then jumps onto the counters.
at 135 158
at 250 50
sums=""
for _ in 1 2 3 4 5; do
  board=$(sum "${BOARD[@]}")
  xdotool key F2
  wait_for changes "$board" "${BOARD[@]}" || fail "F2 dealt no new board"
  sums="$sums $(sum 123 146 25 25)"
done
[ "$(echo $sums | tr ' ' '\n' | sort -u | wc -l)" -gt 1 ] || fail "the cell showed one picture through five deals: $sums"

kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "mouse pairs: ok"
