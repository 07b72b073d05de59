#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The page builds its QR codes from the same library as the window, but
# Debian ships that library only compiled for the machine: its source comes
# from Debian's archive, checked against the pinned checksum of Debian's
# source package before it is unpacked.
# Usage: qrsource.sh [FOLDER]  (default /usr/local/src/walkgraph)
set -euo pipefail

folder=${1:-/usr/local/src/walkgraph}
name=qr-code-generator_1.8.0.orig.tar.gz
sum=2ec0a4d33d6f521c942eeaf473d42d5fe139abcfa57d2beffe10c5cf7d34ae60
url=http://deb.debian.org/debian/pool/main/q/qr-code-generator/$name

if [ -f "$folder/QR-Code-generator-1.8.0/cpp/qrcodegen.cpp" ]; then
  exit 0
fi
mkdir -p "$folder"
if ! echo "$sum  $folder/$name" | sha256sum --quiet -c - >/dev/null 2>&1; then
  curl -fsSL -o "$folder/$name.part" "$url"
  echo "$sum  $folder/$name.part" | sha256sum --quiet -c -
  mv "$folder/$name.part" "$folder/$name"
fi
tar -xzf "$folder/$name" -C "$folder" QR-Code-generator-1.8.0/cpp
