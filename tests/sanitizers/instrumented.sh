#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every object file compiled for a target of this build carries AddressSanitizer's checks: a
# target that missed the flags would run its code unchecked and its faults unseen.
set -uo pipefail
BUILD=$1
command -v nm >/dev/null || { echo "SKIP: nm is not installed"; exit 77; }
count=0 bare=()
while IFS= read -r -d '' object; do
    count=$((count + 1))
    # grep reads to the end: stopping early would fail nm's write, and the pipeline with it.
    nm "$object" | grep -E ' __asan_init$| __asan_version_mismatch_check' >/dev/null || bare+=("${object#"$BUILD"/}")
done < <(find "$BUILD" -path '*/CMakeFiles/*.dir/*' -name '*.o' -print0)
((count > 0)) || { echo "FAIL: no object files under $BUILD"; exit 1; }
if ((${#bare[@]})); then
    echo "FAIL: ${#bare[@]} of $count object files built without AddressSanitizer:"
    printf '    %s\n' "${bare[@]}"
    exit 1
fi
echo "all $count object files instrumented"
