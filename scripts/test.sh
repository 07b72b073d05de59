#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds walkgraph and runs every test headless:
# the suite in a normal build, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a bounded fuzz run of the speed box reader.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

bash scripts/build.sh build
# A locale whose decimal point is a comma, built into the tree, so the tests
# that the clock and speed texts ignore the locale really run.
mkdir -p build/locale
if [ -d /usr/share/i18n/locales ] && localedef -i de_DE -f UTF-8 build/locale/de_DE.UTF-8 2>/dev/null; then
  LOCPATH="$PWD/build/locale" ctest --test-dir build --output-on-failure -j "$jobs"
else
  ctest --test-dir build --output-on-failure -j "$jobs"
fi

bash scripts/build.sh build-asan -DWALKGRAPH_SANITIZE=ON
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure -j "$jobs"

bash fuzz/run.sh "${WALKGRAPH_FUZZ_SECONDS:-20}"
