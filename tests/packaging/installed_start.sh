#!/usr/bin/env bash
# Unpacks the one Debian package in DIR into a scratch root (dpkg -x: no
# package database, nothing outside the scratch folder changes), checks the
# menu entry, the icon and the metadata there, then starts the unpacked
# program the way the menu entry does, on a virtual X display, with a scratch
# home: its window opens, and "op.txt" is read and rewritten in the player's
# data folder, not in the folder the program was started in.
#   xvfb-run -a installed_start.sh DIR SCRATCH
set -euo pipefail
DIR=$1
SCRATCH=$2
unset QT_QPA_PLATFORM XDG_DATA_HOME

fail() { echo "installed: $*"; [ -f "$SCRATCH/out.log" ] && cat "$SCRATCH/out.log"; exit 1; }

shopt -s nullglob
packages=("$DIR"/*.deb)
[ ${#packages[@]} -eq 1 ] || fail "expected one .deb in $DIR, found ${#packages[@]}"
rm -rf "$SCRATCH"
root=$SCRATCH/root
mkdir -p "$root"
dpkg -x "${packages[0]}" "$root"

entry=$root/usr/share/applications/test.bimora.Bimora.desktop
[ -x "$root/usr/games/bimora" ] || fail "no program /usr/games/bimora"
[ ! -e "$root/usr/bin" ] || fail "the package has /usr/bin: $(ls "$root/usr/bin")"
[ -f "$entry" ] || fail "no menu entry $entry"
desktop-file-validate "$entry" || fail "the menu entry is not valid"
for size in 16 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/bimora.png" ] || fail "no icon ${size}x${size}"
done
grep -qx 'Icon=bimora' "$entry" || fail "the menu entry names another icon"
# The metadata, the menu entry it launches and the icon, as a software centre reads them.
appstreamcli validate-tree --no-net "$root" || fail "the installed tree does not validate"

# The menu entry's command, run with the unpacked /usr/games first on PATH.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
read -ra command <<<"$exec_line"
[ "${command[0]}" = bimora ] || fail "the menu entry starts ${command[0]}, not bimora"

home=$SCRATCH/home
data=$home/.local/share/Бимора
started_in=$SCRATCH/started-in
mkdir -p "$data" "$started_in"
# Options at the level "Нормальная" (1,812 zero bytes), dated in the past:
# start-up rewrites an existing "op.txt" in the working folder.
for folder in "$data" "$started_in"; do
  head -c 1812 /dev/zero >"$folder/op.txt"
  touch -d 2001-01-01 "$folder/op.txt"
done

(cd "$started_in" && HOME=$home PATH="$root/usr/games:$PATH" exec "${command[@]}") >"$SCRATCH/out.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Бимора$' | head -n 1) || fail "window not found"
[ -n "$window" ] || fail "window not found"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
# The window is shown after start-up has read and rewritten the options.
[ "$data/op.txt" -nt "$started_in/op.txt" ] || fail "op.txt in the data folder was not rewritten"
[ "$(stat -c %Y "$started_in/op.txt")" = "$(date -d 2001-01-01 +%s)" ] || fail "op.txt in the starting folder was touched"
[ "$(stat -c %s "$data/op.txt")" = 1812 ] || fail "op.txt in the data folder is not 1,812 bytes"
echo "installed: the menu entry's command started /usr/games/bimora with its files in $data"
