# Sourced by the accessibility tests once their own checks are done: runs the
# test again on an X server of its own (Xvfb) inside a session bus of its own
# (dbus-run-session), and asks for the accessibility bus as a screen reader's
# library does (the session bus starts it on demand). Skips (77) only where
# one of the buses cannot be started here.

if [ -z "${A11Y_STAGE:-}" ]; then
  export A11Y_STAGE=x
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$@"
fi

if [ "$A11Y_STAGE" = x ]; then
  # Whether the session bus came up is told by the inner stage.
  a11y_started=$(mktemp)
  trap 'rm -f "$a11y_started"' EXIT
  A11Y_STAGE=bus A11Y_STARTED=$a11y_started dbus-run-session -- bash "$0" "$@"
  a11y_status=$?
  if [ ! -s "$a11y_started" ]; then
    echo "SKIP: the session bus could not be started here (dbus-run-session exited with $a11y_status)"
    exit 77
  fi
  exit $a11y_status
fi

echo started > "$A11Y_STARTED"
if ! timeout 20 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    > /dev/null 2>&1; then
  echo "SKIP: the accessibility bus (at-spi-bus-launcher) could not be started here"
  exit 77
fi
unset QT_QPA_PLATFORM
# Qt speaks to the bus whether or not a desktop asked for accessibility.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
