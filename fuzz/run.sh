#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang's libFuzzer and runs each for a bounded
# time (seconds, default 20): the speed box reader, and the reading and
# checking of problem files, seeded with problems/, and the reading of
# prediction files. A crash, a hang or a wrong reading fails.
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
  exit "$rc"
fi

clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I. \
  fuzz/problem_fuzz.cpp model/problemfile.cpp model/schedule.cpp model/problem.cpp model/timeline.cpp \
  -o "$out/problem_fuzz"
mkdir -p "$out/problems"
cp problems/*.toml "$out/problems/"
# A file of any size up to just past the limit; one input may take at most
# a second, so a hang fails too.
"$out/problem_fuzz" -max_total_time="$seconds" -max_len=70000 -timeout=1 -rss_limit_mb=1024 -print_final_stats=1 \
  -dict=fuzz/problem.dict "$out/problems" >"$out/problem.log" 2>&1 || rc=$?
grep -E 'stat::number_of_executed_units|^Done|ERROR|SUMMARY' "$out/problem.log" || true
if [ "$rc" -ne 0 ]; then
  tail -n 40 "$out/problem.log" >&2
  echo "fuzz: the problem file reader failed (exit $rc)" >&2
  exit "$rc"
fi

clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I. \
  fuzz/prediction_fuzz.cpp model/predictionfile.cpp model/predictiontext.cpp model/predictioncheck.cpp \
  model/prediction.cpp model/schedule.cpp model/problem.cpp model/timeline.cpp -o "$out/prediction_fuzz"
mkdir -p "$out/predictions"
printf '%s\n' 'title = "学校からＡ湖まで"' 'walker = "Ｐさん"' 'points = [[0.0, 0.0], [0.1, 8.0], [30.0, 2400.0]]' \
  > "$out/predictions/p.toml"
printf '%s\n' 'title = "学校からＡ湖まで"' 'walker = "Ｑさん"' 'points = [[50, 3200], [25.04, 1600.5]]' \
  > "$out/predictions/q.toml"
"$out/prediction_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=1 -rss_limit_mb=1024 -print_final_stats=1 \
  -dict=fuzz/problem.dict "$out/predictions" >"$out/prediction.log" 2>&1 || rc=$?
grep -E 'stat::number_of_executed_units|^Done|ERROR|SUMMARY' "$out/prediction.log" || true
if [ "$rc" -ne 0 ]; then
  tail -n 40 "$out/prediction.log" >&2
  echo "fuzz: the prediction file reader failed (exit $rc)" >&2
fi
exit "$rc"
