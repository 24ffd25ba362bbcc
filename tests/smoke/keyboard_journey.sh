#!/usr/bin/env bash
# A whole game's journey with the keyboard alone, on a real X server with
# real key events and not one mouse event: a deal played, saved (Ctrl+S, a
# name, Enter) and loaded back (Ctrl+O, arrows, Enter), the difficulty
# changed in its panel, a record won and stored, viewed in the viewer, then
# challenged from the records window (Enter on its row, the box answered)
# and beaten, the new name stored with Enter. What the files hold afterwards
# shows that each step did what it should.
set -euo pipefail
PROGRAM=$1
XPROBE=$2

source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"

# Solved, then the ring around the centre (where the cursor starts) turned
# counter-clockwise: one Enter wins it.
CODE=A9008H-H22VBC-KX5PE7-PR8HPD-00BCPD-2VE7PD-5PH200-8HKX2V-BCPR5P-E76B

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program keeps its saved games beside itself: a copy of its own here.
mkdir -p "$work/bin" "$work/home"
cp "$PROGRAM" "$work/bin/bimora"
cd "$work"
export HOME="$work/home"

"$work/bin/bimora" --deal "$CODE" > "$work/out.log" 2>&1 &
pid=$!
fail() {
  echo "keyboard journey: $*"
  cat "$work/out.log"
  kill "$pid" 2>/dev/null || true
  exit 1
}
# A little-endian 32-bit number of a file, at a byte offset.
int_at() { od -An -t d4 -j "$2" -N 4 "$1" 2>/dev/null | tr -d ' '; }
# The records file: ten entries of a 256-byte name, the difficulty, the last
# move's index, then the history.
ENTRY=120384
record_name() { dd if=Result.ini bs=1 skip=$((ENTRY * $1 + 1)) count=16 2>/dev/null | tr -d '\0'; }
record_is() { [ -f Result.ini ] && record_name "$1" | grep -q "^$2"; }
key() { xdotool key --delay 80 "$@"; }
alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended"; }

window=$(game_window) || fail "window not found"
# The one focus given from outside: the game's window at the start.
xdotool windowfocus --sync "$window"

# Board area of the main window, to see a change on it.
BOARD=(48 96 225 225)
board_changed() { [ "$("$XPROBE" checksum "$window" "${BOARD[@]}")" != "$1" ]; }

# 1. Two moves that cancel out, then the game saved under a typed name.
before=$("$XPROBE" checksum "$window" "${BOARD[@]}")
key ctrl+Right
wait_for board_changed "$before" || fail "Ctrl+Right moved nothing"
key ctrl+Left ctrl+s
xdotool type --delay 60 kbgame
key Return
saved="$work/bin/Save/kbgame.svg2"
wait_for test -f "$saved" || fail "Enter in the save panel's name field saved nothing"
[ "$(int_at "$saved" 120120)" = 2 ] || fail "the saved game does not stand at move 2"

# 2. A third move, then the saved game loaded back with the arrows and Enter.
key ctrl+Up ctrl+o Down Return

# 3. The difficulty, through the menu of every action (Menu, then down to
#    "Сложность…"): Space opens the list, Down and Enter choose, Enter is OK.
key Menu
for _ in $(seq 12); do key Down; done
key Return space Down Return Return
wait_for test -f op.txt || fail "the difficulty chosen was not stored"
wait_for eval '[ "$(int_at op.txt 1808)" = 1 ]' || fail "the difficulty stored is $(int_at op.txt 1808), not 1"

# 4. Enter turns the ring: the loaded game (two moves, one turn from won) is
#    won on move 3; the name typed and Enter store the record.
key Return
sleep 0.5
alive
xdotool type --delay 60 Vasya
key Return
wait_for record_is 0 Vasya || fail "the won game was not stored (was the game loaded back?)"
[ "$(int_at Result.ini 260)" = 3 ] || fail "the record holds $(int_at Result.ini 260) moves, not 3"
[ "$(int_at Result.ini 256)" = 1 ] || fail "the record's difficulty is not the one chosen"

# 5. The record in the viewer ("Посмотреть игру…", one entry below the
#    difficulty; first F2 deals anew, as the menu's hint entry is off on a
#    solved board): Space on "Рекорды", Tab to the list, Up to the first
#    record, Enter opens it, Right steps.
key F2 Menu
for _ in $(seq 13); do key Down; done
key Return
viewer=$(timeout 30 xdotool search --sync --onlyvisible --name '^Просмотр игры$' | head -n 1) || fail "no viewer"
VIEWED=(232 64 225 225)
viewed() { "$XPROBE" checksum "$viewer" "${VIEWED[@]}"; }
differs() { [ "$(viewed)" != "$1" ]; }
empty=$(viewed)
key space Tab Tab Up Return
wait_for differs "$empty" || fail "Enter in the viewer's list opened no game"
first=$(viewed)
key Right
wait_for differs "$first" || fail "Right did not step the viewed game"
key Escape
wait_for eval '! xdotool search --onlyvisible --name "^Просмотр игры$" >/dev/null' || fail "the viewer stayed open"

# 6. The record challenged from the records window: its first row has the
#    keys, Enter asks "Внимание!", and Return answers OK. The deal is won
#    with Space (another turn key, whatever became of Return's release) in
#    one move, fewer than the record's three, and the keypad's Enter stores
#    the new name.
key ctrl+h
timeout 30 xdotool search --sync --onlyvisible --name '^Лидеры$' >/dev/null || fail "no records window"
key Return
timeout 30 xdotool search --sync --onlyvisible --name '^Внимание!$' >/dev/null || fail "Enter on the row asked nothing"
key Return
wait_for eval '! xdotool search --onlyvisible --name "^Лидеры$" >/dev/null' || fail "the challenge did not start"
key space
sleep 0.5
alive
key ctrl+a BackSpace
xdotool type --delay 60 Petya
key KP_Enter
wait_for record_is 0 Petya || fail "the challenge won was not stored"
[ "$(int_at Result.ini 260)" = 1 ] || fail "the challenge's record holds $(int_at Result.ini 260) moves, not 1"

xdotool key --clearmodifiers alt+F4 2>/dev/null || true
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "keyboard journey: ok"
