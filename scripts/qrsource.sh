#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The page builds its QR codes from the same library as the window, but
# Debian ships that library only compiled for the machine: its source comes
# from Debian's source archive through apt, which checks every file it
# fetches against the archive's signed index; the upstream tarball is
# checked once more against the checksum of the release we build with.
# Usage: qrsource.sh [FOLDER]  (default /usr/local/src/walkgraph)
set -euo pipefail

folder=${1:-/usr/local/src/walkgraph}
name=qr-code-generator_1.8.0.orig.tar.gz
sum=2ec0a4d33d6f521c942eeaf473d42d5fe139abcfa57d2beffe10c5cf7d34ae60

if [ -f "$folder/QR-Code-generator-1.8.0/cpp/qrcodegen.cpp" ]; then
  exit 0
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "qrsource: fetching the QR library's source needs root; run: sudo bash $0 $folder" >&2
  exit 1
fi
mkdir -p "$folder"
if ! echo "$sum  $folder/$name" | sha256sum --quiet -c - >/dev/null 2>&1; then
  # The machine's own Debian sources, read for source packages too, for as
  # long as the fetch takes.
  lists=/etc/apt/sources.list.d/walkgraph-qrsource
  trap 'rm -f "$lists.sources" "$lists.list"' EXIT
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && [ "$f" != "$lists.sources" ] || continue
    sed 's/^Types: deb$/Types: deb-src/' "$f"
    echo
  done >"$lists.sources"
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$lists.list"
  fi
  apt-get update -qq
  # Only the upstream tarball is wanted: the packaging beside it may be
  # missing from a mirror, and apt's complaint about it is not ours.
  (cd "$folder" && apt-get source -qq --download-only qr-code-generator >/dev/null 2>&1) || true
  echo "$sum  $folder/$name" | sha256sum --quiet -c -
fi
tar -xzf "$folder/$name" -C "$folder" QR-Code-generator-1.8.0/cpp
