#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Size of the Debian package and start to first frame of the program installed from it, beside
# the same figures for the program in the build tree.
#   bench/package.sh [build folder]      (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
[[ -f $BUILD/CPackConfig.cmake && -x $BUILD/velmora ]] || { echo "build $BUILD first (scripts/build)" >&2; exit 1; }
source tests/e2e/lib.sh

cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$E2E_TMP/deb" >"$E2E_TMP/cpack.log" 2>&1 ||
    { cat "$E2E_TMP/cpack.log" >&2; exit 1; }
DEB=$(ls "$E2E_TMP"/deb/*.deb)
dpkg-deb -x "$DEB" "$E2E_TMP/root"
INSTALLED=$E2E_TMP/root/usr/bin/velmora

kib() { echo $((($(stat -c %s "$1") + 1023) / 1024)); }
printf 'package %s: %s KiB to download, %s KiB installed (Installed-Size)\n' "$(basename "$DEB")" \
    "$(kib "$DEB")" "$(dpkg-deb -f "$DEB" Installed-Size)"
printf 'program: %s KiB installed (stripped), %s KiB in the build tree\n' "$(kib "$INSTALLED")" "$(kib "$BUILD/velmora")"

e2e_start_x
# Milliseconds from launch until the main window is mapped on screen.
time_to_map() {
    local start pid
    start=$(date +%s%N)
    "$1" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name '^Velmora$' >/dev/null 2>&1; do :; done
    echo $((($(date +%s%N) - start) / 1000000))
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}
median() { sort -n | awk '{a[NR]=$1} END{print a[int((NR+1)/2)]}'; }
runs=11
# Alternate the two so that a slow spell of the machine hits both alike.
for ((i = 0; i < runs; i++)); do
    time_to_map "$INSTALLED" >>"$E2E_TMP/installed"
    time_to_map "$BUILD/velmora" >>"$E2E_TMP/build"
done
installed_ms=$(median <"$E2E_TMP/installed")
build_ms=$(median <"$E2E_TMP/build")
printf 'start to first frame (window mapped, median of %d): installed %s ms, build tree %s ms, ratio %s\n' \
    "$runs" "$installed_ms" "$build_ms" "$(awk "BEGIN{printf \"%.2f\", $installed_ms/$build_ms}")"
