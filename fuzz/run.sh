#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the speed box reader's fuzz target with clang's libFuzzer and runs it
# for a bounded time (seconds, default 20). A crash or a wrong reading fails.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
out="build-fuzz"
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I. \
  fuzz/speedtext_fuzz.cpp playback/speedtext.cpp -o "$out/speedtext_fuzz"
for seed in "20" "2.5" "3.5" "-5" "  7" "20ms" "1e3" "+8" ".5" "2147483647.5" "-2147483648.5" \
  "５０" "　－２．５" "＋１0" "１　２"; do
  printf '%s' "$seed" > "$out/corpus/$(printf '%s' "$seed" | md5sum | cut -c1-12)"
done
rc=0
"$out/speedtext_fuzz" -max_total_time="$seconds" -max_len=256 -print_final_stats=1 -dict=fuzz/speedtext.dict "$out/corpus" \
  >"$out/fuzz.log" 2>&1 || rc=$?
grep -E 'stat::number_of_executed_units|^Done|ERROR|SUMMARY' "$out/fuzz.log" || true
if [ "$rc" -ne 0 ]; then
  tail -n 40 "$out/fuzz.log" >&2
  echo "fuzz: the speed box reader failed (exit $rc)" >&2
fi
exit "$rc"
