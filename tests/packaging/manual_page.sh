#!/usr/bin/env bash
# The manual page renders without a single warning, as man-db renders it for
# a reader (and lintian for its check), and it documents every option the
# program's own --help lists.
#   manual_page.sh PAGE PROGRAM
set -euo pipefail
PAGE=$1
PROGRAM=$2

warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$PAGE" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "man reports:"; echo "$warnings"; exit 1; }
warnings=$(groff -k -ww -z -Tutf8 -man "$PAGE" 2>&1)
[ -z "$warnings" ] || { echo "groff reports:"; echo "$warnings"; exit 1; }

options=$(env -u DISPLAY -u WAYLAND_DISPLAY "$PROGRAM" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || { echo "no options in the program's --help"; exit 1; }
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$PAGE" 2>/dev/null)
for option in $options; do
  grep -qE -- "(^|[^a-z-])$option([^a-z-]|\$)" <<<"$rendered" || { echo "the manual page lacks $option"; exit 1; }
done
echo "manual page: no warnings; documents" $options
