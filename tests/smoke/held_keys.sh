#!/usr/bin/env bash
# Held keys on a real X server, pressed with XTest as a keyboard would: the
# server repeats a held key as release-press pairs that Qt does not mark as
# repeats. A held key must act once.
#   1. Enter held after the keyboard turn that wins: the name entry stays
#      open and nothing is stored; the name typed afterwards is stored with
#      the one move that won.
#   2. Ctrl+Left held on the same board: one shift of the cursor's row only;
#      two more taps bring the row back (a shift moves it by a third) and
#      Enter then wins on move 4.
set -euo pipefail
PROGRAM=$1

source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"

# Solved (column c, band b in colour (c + 3b) mod 9), then the ring around
# (4, 4), where the keyboard's cursor starts, turned counter-clockwise: one
# Enter wins.
CODE=A9008H-H22VBC-KX5PE7-PR8HPD-00BCPD-2VE7PD-5PH200-8HKX2V-BCPR5P-E76B

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The moves of the game in records slot 0: its LastIndex, at byte 260.
stored_moves() { od -An -t d4 -j 260 -N 4 Result.ini | tr -d ' '; }

run_case() {  # run_case NAME HELD_KEY TAPPED_KEYS EXPECTED_MOVES (in a subshell: fail ends it)
  local name=$1 held=$2 taps=$3 expected=$4 pid window key
  local folder
  folder=$(mktemp -d "$work/$name.XXXX")
  cd "$folder"
  export HOME="$folder/home"
  "$PROGRAM" --deal "$CODE" > out.log 2>&1 &
  pid=$!
  fail() { echo "held keys ($name): $*"; cat out.log; kill "$pid" 2>/dev/null || true; exit 1; }
  window=$(game_window) || fail "window not found"
  xdotool windowfocus --sync "$window"

  xdotool keydown "$held"
  sleep 1.5
  xdotool keyup "$held"
  sleep 0.5
  [ -f Result.ini ] && fail "a record was stored while Enter was held"
  for key in $taps; do
    xdotool key "$key"
    sleep 0.3
  done
  sleep 0.5
  [ -f Result.ini ] && fail "a record was stored before a name was typed"
  xdotool type --delay 60 "$name"
  xdotool key Return
  for _ in $(seq 1 50); do [ -f Result.ini ] && grep -q "$name" Result.ini && break; sleep 0.2; done
  grep -q "$name" Result.ini 2>/dev/null || fail "the name typed was not stored"
  [ "$(stored_moves)" = "$expected" ] || fail "stored $(stored_moves) moves, expected $expected"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  cd "$work"
}

# A case that fails is tried once more: on a loaded machine the first keys
# can reach a window that has just been mapped before it takes them. A held
# key that acts more than once fails both tries.
try_case() { (run_case "$@") || { echo "held keys: trying $1 again"; (run_case "$@"); }; }
try_case Vasya Return "" 1
try_case Petya ctrl+Left "ctrl+Left ctrl+Left Return" 4
echo "held keys: ok"
