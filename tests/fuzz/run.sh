#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a fuzz target for a bounded time from the committed seeds. New inputs it finds go to a
# scratch folder, never into the seeds; a crash, a hang or a sanitizer report fails the test and
# leaves the input that caused it in the artifacts folder, to be replayed by passing it alone.
set -uo pipefail
TARGET=$1 SEEDS=$2 DICT=$3 SECONDS_=$4 ARTIFACTS=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$ARTIFACTS"
# Sanitizer reports go to the error stream here, next to libFuzzer's own account of the input.
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    export "$name=${!name-}:log_path=stderr"
done

# Leaks are checked once, at the end: checked after every input, each new font name's cache entry
# would set off a whole-heap scan and cut the inputs tried tenfold.
"$TARGET" -max_total_time="$SECONDS_" -timeout=10 -rss_limit_mb=2048 -max_len=256 -detect_leaks=0 \
    -print_final_stats=1 \
    -dict="$DICT" -artifact_prefix="$ARTIFACTS/" "$work" "$SEEDS" >"$work/log" 2>&1
code=$?
if ((code != 0)); then
    tail -60 "$work/log"
    echo "FAIL: the fuzzer stopped with $code; inputs kept in $ARTIFACTS"
    exit 1
fi
grep -E '^(#[0-9]+.*DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/log"
runs=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+)/\1/p' "$work/log")
((${runs:-0} >= 100)) || { echo "FAIL: only ${runs:-0} inputs were tried"; exit 1; }
echo "PASS: $runs inputs, $(ls "$work" | wc -l) in the grown corpus"
