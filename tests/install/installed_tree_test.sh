#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR) and checks the tree, then starts the
# installed game through its link and runs the installed generator.
set -euo pipefail

cmake=$1 build_dir=$2 stage=$3 bin_dir=$4 game_dir=$5 app_id=$6 shipped_library=$7
prefix=/usr
root=$stage$prefix

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
expect_file() {
  [ -f "$root/$1" ] || fail "not installed: $prefix/$1"
}

rm -rf "$stage"
mkdir -p "$stage"
DESTDIR=$stage "$cmake" --install "$build_dir" --prefix "$prefix" >"$stage.install.log" ||
  fail "cmake --install failed: $(cat "$stage.install.log")"

# The game and its library in their own folder, a relative link to the game among the programs.
[ -x "$root/$game_dir/gridon" ] || fail "no game in $prefix/$game_dir"
expect_file "$game_dir/Puzzles.dat"
[ -L "$root/$bin_dir/gridon" ] || fail "$prefix/$bin_dir/gridon is not a link"
link=$(readlink "$root/$bin_dir/gridon")
[[ $link != /* ]] || fail "$prefix/$bin_dir/gridon links to an absolute path: $link"
[ "$(readlink -f "$root/$bin_dir/gridon")" = "$(readlink -f "$root/$game_dir/gridon")" ] ||
  fail "$prefix/$bin_dir/gridon links to $link, not to the game"
[ -x "$root/$bin_dir/gridon-generate" ] || fail "gridon-generate not installed"
# The plain library would make an installed game rebuild its library file.
unwanted=$(find "$stage" -name Puzzles.all -o -name 'Puzzles.txt' -o -name gridon-scramble)
[ -z "$unwanted" ] || fail "installed, but must not be: $unwanted"

# Launcher, metainfo, icons and manual pages, all under one application id.
desktop=share/applications/$app_id.desktop
expect_file "$desktop"
expect_file "share/metainfo/$app_id.metainfo.xml"
for size in 16 24 32 48 64 128 256 512; do
  expect_file "share/icons/hicolor/${size}x$size/apps/$app_id.png"
done
expect_file "share/icons/hicolor/scalable/apps/$app_id.svg"
expect_file share/man/man6/gridon.6.gz
expect_file share/man/man6/gridon-generate.6.gz
expect_file share/doc/gridon/copyright
for entry in "Icon=$app_id" "Exec=gridon" "StartupWMClass=gridon"; do
  grep -qx "$entry" "$root/$desktop" || fail "the desktop entry lacks $entry"
done
# The metainfo, its launcher and its icons as a software centre finds them together.
appstreamcli validate-tree --no-net "$stage" >"$stage.appstream.log" ||
  fail "appstreamcli validate-tree: $(cat "$stage.appstream.log")"

# The game, started through its link from another folder, finds its library beside its real
# path and keeps running, silent, until it is stopped. A desktop session always provides a
# private runtime folder; without one Qt warns on standard error.
runtime_dir=$stage.runtime
rm -rf "$runtime_dir"
mkdir -m 0700 "$runtime_dir"
game_errors=$stage.gridon.stderr
(cd / && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$runtime_dir \
  exec "$root/$bin_dir/gridon" >/dev/null 2>"$game_errors") &
game=$!
sleep 3
if ! kill -0 "$game" 2>/dev/null; then
  status=0
  wait "$game" || status=$?
  fail "the installed game ended by itself (status $status): $(cat "$game_errors")"
fi
kill "$game"
wait "$game" || true
[ ! -s "$game_errors" ] || fail "the installed game wrote to standard error: $(cat "$game_errors")"

# The installed generator answers --help and makes the shipped library's first puzzles.
generate=$root/$bin_dir/gridon-generate
help=$("$generate" --help 2>"$stage.generate.stderr") || fail "gridon-generate --help failed"
[[ $help == Usage:* ]] || fail "gridon-generate --help printed: $help"
[ ! -s "$stage.generate.stderr" ] || fail "gridon-generate --help wrote to standard error"
"$generate" --from 1 --to 5 --jobs 1 --quiet --output "$stage.puzzles.txt" ||
  fail "the installed gridon-generate failed"
head -n 5 "$shipped_library" | cmp - "$stage.puzzles.txt" ||
  fail "the installed gridon-generate wrote other puzzles than the shipped library's"

echo "installed tree and programs: OK"
