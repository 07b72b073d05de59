#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the full-disk test on a small tmpfs filled to the brim, mounted in a
# mount namespace of its own (as the superuser, or in a user namespace) so
# that nothing of it is seen outside the test.
#   fulldisk.sh TEST-PROGRAM
# Exits 77 (skipped) where no mount namespace can be made.
set -euo pipefail
program="$1"
# The superuser makes a mount namespace alone; anyone else in a user
# namespace of their own.
namespace=(unshare --mount)
[ "$(id -u)" -eq 0 ] || namespace=(unshare --map-root-user --mount)
# In a sanitizer build LeakSanitizer's tracer dies at the end of this test
# ("Tracer caught signal 11", in either namespace); the same save and print
# paths are checked for leaks by board_test, outside any namespace.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"
if ! "${namespace[@]}" true 2>/dev/null; then
  echo "fulldisk: no mount namespace can be made here" >&2
  exit 77
fi
dir="$(mktemp -d)"
trap 'rmdir "$dir"' EXIT
"${namespace[@]}" bash -euo pipefail -c '
  dir="$1"
  program="$2"
  mount -t tmpfs -o size=256k walkgraph-full "$dir"
  printf "a board kept before the disk filled" >"$dir/kept.png"
  dd if=/dev/zero of="$dir/filler" bs=4k 2>/dev/null || true
  WALKGRAPH_FULL_DIR="$dir" "$program"
' fulldisk "$dir" "$program"
