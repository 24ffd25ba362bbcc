#!/usr/bin/env bash
# Starts the real program on a virtual X display, finds its window by title,
# checks the client size, clicks an arrow and closes the window.
set -euo pipefail
PROGRAM=$1
XPROBE=$2

source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"   # the records and options files live in the working folder
export HOME="$work/home"   # and the statistics in a data folder of its own

"$PROGRAM" > "$work/out.log" 2>&1 &
pid=$!
fail() { echo "smoke: $*"; cat "$work/out.log"; kill "$pid" 2>/dev/null || true; exit 1; }

window=$(game_window) || fail "window not found"

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 318 ] && [ "$HEIGHT" = 377 ] || fail "client area is ${WIDTH}x${HEIGHT}, expected 318x377"

# Column 0 of the board lies at (48, 96), 25 x 225; its arrow pointing down at (48, 70).
before=$("$XPROBE" checksum "$window" 48 96 25 225)
xdotool mousemove --window "$window" 60 82 click 1
shifted() { [ "$("$XPROBE" checksum "$window" 48 96 25 225)" != "$before" ]; }
wait_for shifted || fail "clicking the arrow did not shift the column"
kill -0 "$pid" 2>/dev/null || fail "the program ended after the click"

# A secondary window keeps its bare title (no program name appended): the
# records window, opened from its toolbar button at (230, 0).
xdotool mousemove --window "$window" 244 14 click 1
records=$(timeout 20 xdotool search --sync --onlyvisible --name '^Лидеры$' | head -n 1) || fail "no window titled exactly Лидеры"
[ -n "$records" ] || fail "no window titled exactly Лидеры"
# Only the press: it closes the window, which takes its X window with it, so a
# release sent after it would fail with BadWindow.
xdotool keydown --window "$records" Escape
records_gone() { ! xdotool search --onlyvisible --name '^Лидеры$' >/dev/null 2>&1; }
wait_for records_gone || fail "Escape did not close the records window"

"$XPROBE" close "$window"
ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_for ended || fail "the window did not close"
wait "$pid" || fail "the program exited with status $?"
echo "smoke: ok"
