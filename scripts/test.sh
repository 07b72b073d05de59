#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds walkgraph and runs every test headless:
# the suite in a normal build, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, bounded fuzz runs of the speed box reader and of
# the problem file reader, the core's suite built with emscripten and run
# under Node, and the page driven in headless Chromium beside the window's
# offscreen grab.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
jobs="${WALKGRAPH_JOBS:-$(nproc)}"

# Runs the suite of one build; a test that is listed but skipped fails the
# pass, so that each pass runs every test it lists. The builds make the comma
# locale that the locale tests need themselves.
suite() {
  local log rc=0 dir="$1"
  shift
  log="$(mktemp)"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" "$@" 2>&1 | tee "$log" || rc=$?
  if grep -q "The following tests did not run" "$log"; then
    echo "test: in $dir, some tests were skipped (above); each pass must run them all" >&2
    rc=1
  fi
  rm -f "$log"
  return "$rc"
}

bash scripts/build.sh build
suite build

bash scripts/build.sh build-asan -DWALKGRAPH_SANITIZE=ON
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
suite build-asan

bash fuzz/run.sh "${WALKGRAPH_FUZZ_SECONDS:-20}"

# The page's C library knows the C locale alone, so the tests that a comma
# locale leaves the texts alone have nothing to switch to there.
WALKGRAPH_JOBS="$jobs" bash scripts/web.sh build-web
suite build-web -E CommaLocale

shot="$(mktemp --suffix=.png)"
build/app/walkgraph-shot "$shot" initial
rc=0
/usr/bin/python3 tests/web/page_test.py build-web/walkgraph.html "$shot" build/app/walkgraph-shot || rc=$?
rm -f "$shot"
exit "$rc"
