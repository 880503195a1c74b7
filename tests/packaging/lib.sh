# SPDX-License-Identifier: MIT
# Shared steps of the tests that open the built package. Source it.

fail() { echo "FAIL: $*" >&2; exit 1; }

# The one package in the folder $1 as DEB, and a scratch folder TMP removed at exit.
open_package() {
    shopt -s nullglob
    local debs=("$1"/*.deb)
    ((${#debs[@]} == 1)) || fail "expected one package in $1, found ${#debs[@]}"
    DEB=${debs[0]}
    TMP=$(mktemp -d)
    trap 'rm -rf "$TMP"' EXIT
}
