#!/usr/bin/env bash
# The game's board read over a real AT-SPI bus, as a screen reader reads it: a private D-Bus
# session, the accessibility bus and registry of at-spi2-core, the game on its own Xvfb display
# with Qt's AT-SPI bridge, and pyatspi reading the cells and pressing keys.
#   atspi_board_test.sh GAME WORK_DIR
set -euo pipefail

game=$1 work=$2
here=$(cd "$(dirname "$0")" && pwd)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if [ "${1:-}" != "--inside" ]; then
  for program in dbus-run-session Xvfb /usr/libexec/at-spi-bus-launcher; do
    command -v "$program" >/dev/null ||
      fail "$program is missing (scripts/install-deps.sh installs it)"
  done
  /usr/bin/python3 -c "import pyatspi" 2>/dev/null ||
    fail "pyatspi is missing (scripts/install-deps.sh installs python3-pyatspi)"
  rm -rf "$work"
  mkdir -p "$work"
  exec dbus-run-session -- bash "$0" --inside "$game" "$work"
fi

# Inside the private session bus.
game=$2 work=$3
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

runtime=$(mktemp -d "$work/runtime.XXXXXX")
chmod 0700 "$runtime"
export XDG_RUNTIME_DIR=$runtime

# A display of its own: Xvfb picks a free number and writes it to descriptor 3.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.out")"
export DISPLAY=:$(head -n 1 "$work/display")
unset WAYLAND_DISPLAY

# The accessibility bus must be up before the game starts: Qt looks for it once.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
  sleep 0.1
done

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$game" >"$work/game.out" 2>&1 &
pids+=($!)
timeout 90 /usr/bin/python3 "$here/atspi_board_check.py" ||
  fail "the board was not read as expected; the game said: $(cat "$work/game.out")"
