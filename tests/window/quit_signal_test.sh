#!/usr/bin/env bash
# A logout's SIGTERM or SIGHUP ends the running game as a close does, with status 0, instead of
# killing it where it stands (status 143 or 129, nothing saved). The game runs offscreen with a
# data folder of its own that holds a kept game of an earlier version, so the test also sees it
# moved into a file of its own at start-up.
#   quit_signal_test.sh GAME WORK_DIR GAME_FILE
set -euo pipefail

game=$1 work=$2 kept=$3

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$work"
mkdir -p "$work"
for signal in TERM HUP; do
  data="$work/$signal"
  mkdir -p "$data/gridon" "$data/config" "$data/runtime"
  chmod 0700 "$data/runtime"
  cp "$kept" "$data/gridon/saved-game.txt"
  XDG_DATA_HOME=$data XDG_CONFIG_HOME=$data/config XDG_RUNTIME_DIR=$data/runtime \
    QT_QPA_PLATFORM=offscreen "$game" 2>"$data/stderr" &
  pid=$!
  # Start-up is over once the kept game has been moved.
  for _ in $(seq 100); do
    [ -e "$data/gridon/saved-game-1.txt" ] && break
    sleep 0.1
  done
  [ -e "$data/gridon/saved-game-1.txt" ] || fail "the kept game was not moved into saved-game-1.txt"
  cmp -s "$kept" "$data/gridon/saved-game-1.txt" || fail "the moved game differs"
  kill -"$signal" "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "SIG$signal ended the game with status $status: $(cat "$data/stderr")"
  echo "SIG$signal: status 0"
done
