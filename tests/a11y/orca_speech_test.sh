#!/usr/bin/env bash
# What Debian's screen reader, Orca, speaks as a player plays: a private D-Bus session with the
# accessibility bus, Orca writing every speech output to its debug log, the game on its own Xvfb
# display, keys typed with xdotool, and orca_speech_check.py reading the log.
#   orca_speech_test.sh GAME WORK_DIR
# Exits 77 (skipped, saying why) only where Orca is missing or cannot start, as while another
# Orca of the same user runs (Orca allows one per user).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
skip() {
  echo "SKIPPED: $*"
  exit 77
}

if [ "${1:-}" != "--inside" ]; then
  game=$1 work=$2
  for program in dbus-run-session Xvfb xdotool /usr/libexec/at-spi-bus-launcher; do
    command -v "$program" >/dev/null ||
      fail "$program is missing (scripts/install-deps.sh installs it)"
  done
  command -v orca >/dev/null || skip "Orca is not installed (scripts/install-deps.sh installs it)"
  rm -rf "$work"
  mkdir -p "$work"
  exec dbus-run-session -- bash "$0" --inside "$game" "$work"
fi

# Inside the private session bus.
game=$2 work=$3
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # Orca refuses to start while another Orca of this user runs: the next run must find it gone.
  wait 2>/dev/null || true
}
trap cleanup EXIT

# Nothing of the user's: Orca's settings, the kept game and the runtime folder are the test's own.
for folder in runtime home data config cache prefs; do mkdir -p "$work/$folder"; done
chmod 0700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home XDG_DATA_HOME=$work/data
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache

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

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
  sleep 0.1
done

# Orca logs each speech output even without a speech synthesizer. Its debug file is written
# through a buffer; the check waits for lines, so it is opened line-buffered.
/usr/bin/python3 "$here/orca_line_buffered.py" "$work/orca.log" -u "$work/prefs" \
  >"$work/orca.out" 2>&1 &
orca=$!
pids+=($orca)
started=
for _ in $(seq 600); do
  if grep -q "ORCA: Startup complete" "$work/orca.log" 2>/dev/null; then
    started=1
    break
  fi
  kill -0 "$orca" 2>/dev/null || break
  sleep 0.1
done
[ -n "$started" ] || skip "Orca could not start: $(tail -n 5 "$work/orca.out")"

timeout 240 /usr/bin/python3 "$here/orca_speech_check.py" "$game" "$work" ||
  fail "Orca did not speak as expected; its speech is in $work/orca.log, the game said: $(cat "$work/game.out" 2>/dev/null)"
