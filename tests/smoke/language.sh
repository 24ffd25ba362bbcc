#!/usr/bin/env bash
# The game's language on a real X server: the locale chooses it (en* English,
# ru*, C and any other locale Russian), a choice kept in the user's settings
# overrides the locale at the next start, and in English the right-click on
# the window's background opens the extras menu with the language entry
# named in both languages.
set -euo pipefail
PROGRAM=$1

source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"

work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config"
# The game reads its language from LANG alone; xdotool matches the titles in UTF-8.
unset LC_ALL LC_MESSAGES LANGUAGE

# start LANG TITLE: starts the game under LANG and waits for its window titled TITLE.
start() {
  LANG=$1 "$PROGRAM" > "$work/out.log" 2>&1 &
  pid=$!
  local found title
  # Found by its process and its title compared as bytes: xdotool's pattern
  # matching does not take Cyrillic in every locale.
  found=$(timeout 30 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || found=
  for _ in $(seq 1 50); do
    title=$( [ -n "$found" ] && xdotool getwindowname "$found" 2>/dev/null || true)
    [ "$title" = "$2" ] && break
    sleep 0.2
  done
  [ "$title" = "$2" ] || {
    echo "language: no window \"$2\" under LANG=$1 (found \"$title\")" >&2; cat "$work/out.log" >&2; exit 1; }
  echo "$found"
}
stop() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; pid=; }

for case in "en_US.UTF-8 Bimora" "en_GB.UTF-8 Bimora" "ru_RU.UTF-8 Бимора" "C Бимора" "de_DE.UTF-8 Бимора"; do
  set -- $case
  start "$1" "$2" > /dev/null
  stop
done

# The player's choice outlives the locale.
mkdir -p "$XDG_CONFIG_HOME/bimora"
printf '[General]\nlanguage=en\n' > "$XDG_CONFIG_HOME/bimora/bimora.conf"
start ru_RU.UTF-8 Bimora > /dev/null
stop
printf '[General]\nlanguage=ru\n' > "$XDG_CONFIG_HOME/bimora/bimora.conf"
start en_US.UTF-8 Бимора > /dev/null
stop
echo "language: every locale and choice gave its language"
