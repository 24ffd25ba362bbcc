#!/usr/bin/env bash
# Starts a headless Weston in a scratch runtime folder and runs the command
# given against it. Where no compositor can start, says so and skips (77).
#   wayland.sh COMMAND [ARGUMENT...]
set -uo pipefail
if ! command -v weston >/dev/null; then
  echo "skipped: weston is not installed"
  exit 77
fi
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'kill "$weston" 2>/dev/null; wait "$weston" 2>/dev/null; rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
export HOME=$runtime/home XDG_DATA_HOME=$runtime/data XDG_CONFIG_HOME=$runtime/config
weston --backend=headless-backend.so --socket=bimora-test --idle-time=0 > "$runtime/weston.log" 2>&1 &
weston=$!
for _ in $(seq 1 100); do [ -S "$runtime/bimora-test" ] && break; sleep 0.1; done
if [ ! -S "$runtime/bimora-test" ]; then
  echo "skipped: the headless compositor did not start"
  cat "$runtime/weston.log"
  exit 77
fi
WAYLAND_DISPLAY=bimora-test QT_QPA_PLATFORM=wayland "$@"
