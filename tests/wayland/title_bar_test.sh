#!/usr/bin/env bash
# The game on a headless Wayland compositor, with the title bar Qt draws itself: the window maps
# with the game's app id, and once start-up is over its title bar shows "Gridon 1.0", pixel for
# pixel as the same window drawn with that title from the start, and not as with "Loading...".
#   title_bar_test.sh GAME PROBE APP_ID WORK_DIR
set -euo pipefail

game=$1 probe=$2 app_id=$3 work=$4
title="Gridon 1.0"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
command -v weston >/dev/null || fail "weston is not installed (scripts/install-deps.sh installs it)"
command -v weston-screenshooter >/dev/null || fail "weston-screenshooter is not installed"

rm -rf "$work"
mkdir -p "$work"
runtime=$(mktemp -d "$work/runtime.XXXXXX")
chmod 0700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
export WAYLAND_DISPLAY=gridon-test-$$
export QT_QPA_PLATFORM=wayland
unset DISPLAY QT_WAYLAND_DISABLE_WINDOWDECORATION QT_WAYLAND_DECORATION
# A plain background and no panel, so that the window is all that differs from it.
cat >"$work/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xff204060
panel-position=none
locking=false
animation=none
startup-animation=none
close-animation=none
focus-animation=none
INI

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

# --debug allows the screenshot protocol; the proto scope records every client request.
weston --backend=headless-backend.so --use-pixman --width=800 --height=600 \
  --socket="$WAYLAND_DISPLAY" --debug --config="$work/weston.ini" --logger-scopes=log,proto \
  --log="$work/weston.log" >"$work/weston.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -S "$runtime/$WAYLAND_DISPLAY" ] && break
  sleep 0.1
done
[ -S "$runtime/$WAYLAND_DISPLAY" ] || fail "weston did not start: $(cat "$work/weston.out")"

# Waits until the compositor has recorded `pattern` COUNT times.
wait_for_requests() {
  local pattern=$1 count=$2
  for _ in $(seq 300); do
    [ "$(grep -cF -- "$pattern" "$work/weston.log" || true)" -ge "$count" ] && return 0
    sleep 0.1
  done
  fail "the compositor never saw $pattern ($count times); its record: $(grep -F '[proto]' "$work/weston.log" | grep -E 'set_title|set_app_id|get_toplevel' || true)"
}

# Runs the window (the remaining arguments) until the compositor has seen its request `shown`
# for the COUNTth time in this run, gives it a second to draw, and takes a screenshot.
screenshot() {
  local name=$1 shown=$2 count=$3
  shift 3
  "$@" >"$work/$name.out" 2>&1 &
  local pid=$!
  pids+=("$pid")
  wait_for_requests "$shown" "$count"
  sleep 1
  (cd "$work" && rm -f wayland-screenshot-*.png && weston-screenshooter >/dev/null 2>&1) ||
    fail "weston-screenshooter failed"
  mv "$work"/wayland-screenshot-*.png "$work/$name.png"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# The game: its title is "Gridon 1.0" at creation, "Loading..." during start-up, then "Gridon 1.0".
screenshot game "set_title(\"$title\")" 2 "$game"
grep -qF "set_app_id(\"$app_id\")" "$work/weston.log" ||
  fail "the window did not give the app id $app_id"
grep -qF 'set_title("Loading...")' "$work/weston.log" || fail "start-up never showed Loading..."
grep -qE 'wl_surface@[0-9]+[.]attach' "$work/weston.log" || fail "the window never mapped"

# The same window drawn under each title from the start, as references.
screenshot reference "set_title(\"$title\")" 3 "$probe" --show "$title"
screenshot loading 'set_title("Loading...")' 2 "$probe" --show "Loading..."

"$probe" --compare "$work/game.png" "$work/reference.png" ||
  fail "the game's title bar does not show \"$title\"; see $work/game.png and $work/reference.png"
if "$probe" --compare "$work/game.png" "$work/loading.png"; then
  fail "the comparison cannot tell \"$title\" from \"Loading...\"; see $work/loading.png"
fi
echo "title bar shows \"$title\", app id $app_id"
