#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one deliberate fault with the sanitizer options this build's tests run with, and checks that
# the fault was reported as the kind expected, at its place in the canary, and that it ended the
# program. Reports go to a folder of this test's own, not to the build's, where they would count
# as real ones.
set -uo pipefail
CANARY=$1 KIND=$2 REPORT=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
    export "$name=${!name-}:log_path=$dir/report"
done

"$CANARY" "$KIND" >"$dir/out" 2>&1
code=$?
# UndefinedBehaviorSanitizer beside GCC's AddressSanitizer keeps its own log and writes to the
# error stream, whatever log_path says; both places count.
cat "$dir"/report.* "$dir/out" 2>/dev/null >"$dir/all"
fail() {
    echo "FAIL: $KIND: $*"
    sed 's/^/    /' "$dir/all"
    exit 1
}
((code != 0)) || fail "the program ended normally"
((code != 2)) || fail "the canary does not know this fault"
grep -q survived "$dir/out" && fail "the program went on after the fault"
grep -qE "$REPORT" "$dir/all" || fail "no report of the kind expected ($REPORT)"
grep -q 'canary\.cpp:[0-9]' "$dir/all" || fail "the report does not point into the canary"
echo "caught: $(grep -m1 -E "$REPORT" "$dir/all")"
