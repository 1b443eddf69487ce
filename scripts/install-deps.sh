#!/usr/bin/env bash
# Installs whatever Gridon needs to build, test and run on Debian; does nothing when all is there.
# With --package, also what making and checking the Debian package needs.
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev libgl-dev qt6-base-private-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # The window timer among the benchmarks speaks X through XCB.
  libxcb1-dev
  fonts-liberation2 fontconfig
  # The layering check reads the includes with Python.
  python3
  librsvg2-bin desktop-file-utils appstream
  # PDF tools for the printing tests.
  poppler-utils
  # Wayland: Qt's plugin, and a headless compositor for the title bar test.
  qt6-wayland weston
  # Accessibility tests: Qt's platform interface to switch it on offscreen, and a real AT-SPI
  # bus with a display of its own for the screen reader's view.
  qt6-base-private-dev dbus xvfb at-spi2-core python3-pyatspi
  # The screen reader the speech test listens to (its debug log lists every speech output, with
  # or without a synthesizer), and the keys it types.
  orca xdotool
)
if [ "${1:-}" = "--package" ]; then
  packages+=(dpkg-dev file lintian)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
