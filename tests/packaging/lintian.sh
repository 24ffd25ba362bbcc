#!/usr/bin/env bash
# Runs lintian on the one Debian package in DIR: any error (E:) or warning
# (W:) fails; informational tags (I:) are shown and allowed.
#   lintian.sh DIR
set -euo pipefail
shopt -s nullglob
packages=("$1"/*.deb)
[ ${#packages[@]} -eq 1 ] || { echo "expected one .deb in $1, found ${#packages[@]}"; exit 1; }
command -v lintian >/dev/null || { echo "lintian is not installed (bash scripts/dev test installs it)"; exit 1; }
# The note that lintian runs as root is not about the package.
lintian --fail-on error,warning --display-info "${packages[0]}" 2> >(grep -v 'running with root privileges' >&2)
echo "lintian: no error and no warning for ${packages[0]}"
