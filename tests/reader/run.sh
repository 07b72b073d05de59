#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one screen reader test (atspi_test.py, orca_test.py, ...) on the built
# program inside a private PID namespace, so that the display, the buses and
# Orca end with the test however it ends.
#   run.sh TEST.py PROGRAM
# Exits 77 (skipped) where a tool it needs is not installed.
set -uo pipefail
test="$1"
program="$2"
source "$(dirname "$0")/../../scripts/virtualdisplay.sh"
skip_without unshare Xvfb openbox xdotool xprop dbus-launch dbus-send
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }
case "$(basename "$test")" in orca_test.py | editor_test.py) skip_without orca ;; esac
# Debian's own Python, which has the AT-SPI bindings, whatever python3 is first on PATH.
python=/usr/bin/python3
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
  { echo "SKIP: python3-gi or gir1.2-atspi-2.0 is not installed"; exit 77; }
if ! unshare -fp --mount-proc true 2>/dev/null; then
  echo "FAIL: cannot make a private PID namespace here (unshare -fp --mount-proc needs root or user namespaces)" >&2
  exit 1
fi
exec unshare -fp --mount-proc "$python" "$test" "$program"
