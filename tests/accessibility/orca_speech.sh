#!/usr/bin/env bash
# The game as Orca speaks it: on an X server of its own (Xvfb) with a session
# bus and the accessibility bus, Orca runs with its debug log, where every
# utterance is a line "SPEECH OUTPUT: '...'" (no speech synthesiser is
# started: the log holds what would be said). The game starts one turn of
# the centre ring from solved; with the cursor two cells up, three Enters
# must turn that ring three times, each move spoken with its number; a
# fourth brings the board back, and the centre's turn wins, spoken with the
# name entry. Skips (77) only where a bus cannot be started here; missing
# packages fail, as `scripts/dev` installs them.
set -uo pipefail
PROGRAM=$(realpath "$1")

need() { command -v "$1" >/dev/null || { echo "orca speech: $1 is missing (package $2)"; exit 1; }; }

if [ -z "${A11Y_STAGE:-}" ]; then
  need xvfb-run xvfb
  need xdotool xdotool
  need dbus-run-session dbus-bin
  need dbus-send dbus-bin
  need orca orca
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "orca speech: at-spi2-core is missing"; exit 1; }
fi
source "$(dirname "${BASH_SOURCE[0]}")/a11ybus.sh"

# Solved (column c, band b in colour (c + 3b) mod 9), then the ring around
# (4, 4), where the keyboard's cursor starts, turned once: its next turn
# wins. No turn of the ring around (4, 2) leaves a solved board.
CODE=A9008H-H22VBC-KX5PE7-PR8HHD-00BCHD-2VE7HD-5PH200-8HKX2V-BCPR5P-E7RN

work=$(mktemp -d)
cd "$work" || exit 1
export HOME="$work/home"
mkdir -p "$HOME" "$work/orca"
export QT_ACCESSIBILITY=1
LOG="$work/orca.log"

# Orca's own settings: no speech server (nothing to start or leave behind);
# what it says still goes to the log.
cat > "$work/orca/user-settings.conf" <<'SETTINGS'
{"general": {"speechServerFactory": "", "firstStart": false},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
 "pronunciations": {}, "keybindings": {}}
SETTINGS

# Orca refuses to start beside another Orca of the same user, and --replace
# would end that one: in a process namespace of its own (where the system
# allows one) it sees only itself.
orca_command=(orca --replace -u "$work/orca" --debug-file "$LOG")
if unshare --pid --fork --kill-child --mount-proc true 2>/dev/null; then
  orca_command=(unshare --pid --fork --kill-child --mount-proc "${orca_command[@]}")
elif unshare --user --map-root-user --pid --fork --kill-child --mount-proc true 2>/dev/null; then
  orca_command=(unshare --user --map-root-user --pid --fork --kill-child --mount-proc "${orca_command[@]}")
else
  orca_command=(orca -u "$work/orca" --debug-file "$LOG")
fi
"${orca_command[@]}" > "$work/orca.out" 2>&1 &
orca_pid=$!
game_pid=
finish() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null && wait "$game_pid" 2>/dev/null
  kill "$orca_pid" 2>/dev/null
  wait "$orca_pid" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT

spoken() { grep -a -F -q "SPEECH OUTPUT: '$1" "$LOG" 2>/dev/null || grep -a "SPEECH OUTPUT:" "$LOG" 2>/dev/null | grep -a -F -q "$1"; }
# Waits for `text` in what Orca said: up to 90 s, however slow the machine.
wait_spoken() {
  local tries
  for ((tries = 0; tries < 900; tries++)); do
    spoken "$1" && return 0
    kill -0 "$orca_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
fail() {
  echo "orca speech: $*"
  echo "---- what Orca said ----"
  grep -a "SPEECH OUTPUT:" "$LOG" 2>/dev/null | sed 's/^[^-]*- //; s/{.*//'
  echo "---- Orca's output ----"
  cat "$work/orca.out"
  echo "---- the game's output ----"
  cat "$work/game.out" 2>/dev/null
  exit 1
}

# Orca speaks once it is up ("Screen reader on.").
wait_spoken "" || fail "Orca did not start"

"$PROGRAM" --deal "$CODE" > "$work/game.out" 2>&1 &
game_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Бимора$' | head -n 1)
[ -n "$window" ] || fail "the game's window did not appear"
xdotool windowfocus --sync "$window"
# Orca has found the game when it names its window.
wait_spoken "Бимора" || fail "Orca did not speak the game's window"

said_count() { grep -a "SPEECH OUTPUT:" "$LOG" | grep -a -c -F "$1"; }

# Three Enters two cells above the centre: three turns of that ring, each
# spoken with its number.
xdotool key --delay 200 Up Up
wait_spoken "Ряд 3, столбец 5" || fail "Orca did not speak the cursor's cell"
xdotool key --delay 300 Return Return Return
for text in "Ход 1: блок вокруг ряда 3, столбца 5 повернут по часовой стрелке" "Ход 2:" "Ход 3:"; do
  wait_spoken "$text" || fail "Orca did not say \"$text\""
done
[ "$(said_count "Ход 4")" = 0 ] || fail "three Enters made more than three moves"
# The fourth turn brings the ring back; the centre's turn wins.
xdotool key Return
wait_spoken "Ход 4:" || fail "Orca did not say \"Ход 4:\""
xdotool key --delay 200 Down Down
wait_spoken "Ряд 5, столбец 5" || fail "Orca did not speak the centre cell"
xdotool key Return
for text in "Ход 5: блок вокруг ряда 5, столбца 5 повернут по часовой стрелке. Поле собрано." "Вы выйграли!" \
            "Введите имя:"; do
  wait_spoken "$text" || fail "Orca did not say \"$text\""
done
[ "$(said_count "Ход 6")" = 0 ] || fail "more moves were spoken than were made"

echo "---- what Orca said ----"
grep -a "SPEECH OUTPUT:" "$LOG" | sed 's/^[^-]*- //; s/{.*//'
echo "orca speech: ok"
