#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package from the build tree into a folder of its own, for the tests after it.
set -uo pipefail
CPACK=$1 CONFIG=$2 OUT=$3
for tool in dpkg-deb dpkg-shlibdeps; do
    command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
rm -rf "$OUT"
"$CPACK" --config "$CONFIG" -G DEB -B "$OUT" || { echo "FAIL: cpack failed" >&2; exit 1; }
shopt -s nullglob
debs=("$OUT"/*.deb)
((${#debs[@]} == 1)) || { echo "FAIL: expected one package, found ${#debs[@]}" >&2; exit 1; }
echo "PASS: ${debs[0]}"
