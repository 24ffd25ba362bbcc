#!/usr/bin/env bash
# The real program on the compositor wayland.sh started: it connects, maps
# its main window titled "Бимора" at its fixed client size (318 x 377) with
# a drawn buffer, and runs on without a protocol error. Weston's headless
# back end offers no way to send input (no seat, no virtual keyboard for
# wtype), so what the game does with windows, pop-ups, panels and the name
# entry there is covered by wayland_tests, in the program's own process.
#   wayland.sh game_on_wayland.sh PROGRAM
set -uo pipefail
PROGRAM=$1
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"   # the records and options files live in the working folder
fail() {
  echo "wayland game: $*"
  cat "$work/out.log"
  grep -v 'wl_callback\|wl_buffer@[0-9]*.release\|frame(' "$work/protocol.log" | tail -n 60
  exit 1
}

WAYLAND_DEBUG=client "$PROGRAM" > "$work/out.log" 2> "$work/protocol.log" &
pid=$!

# The client's requests as WAYLAND_DEBUG prints them: "-> interface@id.request(arguments)".
mapped() {
  grep -q ' -> xdg_toplevel@[0-9]*\.set_title("Бимора")' "$work/protocol.log" &&
    grep -q ' -> xdg_surface@[0-9]*\.ack_configure(' "$work/protocol.log" &&
    grep -q ' -> wl_surface@[0-9]*\.attach(wl_buffer@' "$work/protocol.log"
}
for _ in $(seq 1 300); do
  mapped && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended before its window was mapped"
  sleep 0.1
done
mapped || fail "no window titled Бимора was mapped with a buffer"
grep -q ' -> xdg_toplevel@[0-9]*\.set_min_size(318, 377)' "$work/protocol.log" ||
  fail "the window does not ask for its fixed client size 318 x 377"

# It runs on: the stopwatch ticks and redraws, and the compositor finds nothing to end it for.
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
grep -q 'wl_display@1\.error(' "$work/protocol.log" && fail "the compositor reported a protocol error"
grep -qi 'protocol error\|connection broke' "$work/out.log" && fail "the program reports a broken connection"

# Nothing on the compositor can close the window, so the program is told to end.
kill -TERM "$pid"
wait "$pid"
status=$?
pid=
[ "$status" = 143 ] || fail "the program ended with status $status instead of by the signal"
echo "wayland game: ok"
