#!/usr/bin/env bash
# Starts the real program on a virtual X display and checks that the menu
# entry's StartupWMClass is the class of the window's WM_CLASS, so that a task
# bar groups the window with its menu entry.
#   wm_class.sh PROGRAM DESKTOP-ENTRY
set -euo pipefail
PROGRAM=$1
ENTRY=$2

source "$(dirname "${BASH_SOURCE[0]}")/../smoke/xsession.sh"

fail() { echo "wm_class: $*"; cat "$work/out.log" 2>/dev/null || true; exit 1; }
expected=$(sed -n 's/^StartupWMClass=//p' "$ENTRY")
[ -n "$expected" ] || fail "the menu entry has no StartupWMClass"

pid=
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"

"$PROGRAM" > "$work/out.log" 2>&1 &
pid=$!
window=$(game_window) || fail "window not found"

# WM_CLASS(STRING) = "instance", "class"
line=$(xprop -id "$window" WM_CLASS) || fail "xprop could not read the window"
echo "$line"
class=$(printf '%s\n' "$line" | sed -n 's/^WM_CLASS([A-Z_0-9]*) = "[^"]*", "\([^"]*\)"$/\1/p')
[ -n "$class" ] || fail "no class in: $line"
# xprop prints the bytes past ASCII (the UTF-8 of a Cyrillic class) as octal escapes.
class=$(printf '%b' "$(printf '%s' "$class" | sed 's/\\\([0-7][0-7][0-7]\)/\\0\1/g')")
[ "$class" = "$expected" ] || fail "the window's class is \"$class\", the menu entry's StartupWMClass \"$expected\""
echo "wm_class: ok ($class)"
