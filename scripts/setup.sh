#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that walkgraph needs to build, run and test.
# Safe to run again: only what is missing is installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config locales
  qt6-base-dev qt6-translations-l10n libfontconfig-dev fontconfig libtomlplusplus-dev
  fonts-mona fonts-ipafont-gothic fonts-takao-gothic fonts-vlgothic fonts-noto-cjk fonts-droid-fallback
  fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb openbox x11-utils xdotool x11-apps imagemagick
  clang libclang-rt-14-dev
  desktop-file-utils appstream lintian poppler-utils
  util-linux orca python3-gi python3-pyatspi at-spi2-core dbus-x11 gir1.2-atspi-2.0
  emscripten node-acorn binaryen nodejs googletest
  python3-fonttools python3-brotli chromium python3-websocket firefox-esr webkit2gtk-driver
  libqrcodegencpp-dev zbar-tools
)

# The QR library's source, for the page's build.
bash "$(dirname "$0")/qrsource.sh"

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "walkgraph: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update -qq
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "walkgraph: these packages are missing and installing them needs root:" >&2
  echo "  apt-get install ${missing[*]}" >&2
  echo "Run that as root (or 'su -c \"bash scripts/setup.sh\"'), then run this command again." >&2
  exit 1
fi
