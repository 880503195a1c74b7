#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every tool whose absence makes a test skip comes from a package that the set-up installs: one
# listed in scripts/packages, one that a listed package depends on directly, or one that every
# Debian system has. A tool that is merely present on this machine is not enough, because a
# fresh machine would lack it and the test would skip there unseen.
#   packages.sh <source folder>
set -euo pipefail
root=$1
cd "$root"

# Tools named by the skip guards of the test scripts: "for tool in a b c; do ... skip" and
# "command -v a ... skip".
mapfile -t tools < <(
    grep -rhoE --include='*.sh' --include='*.py' --exclude-dir=setup \
        -e '^for tool in [^;]+; do' -e 'command -v [A-Za-z0-9._+-]+ [^#]*(skip|exit 77)' tests |
        sed -E 's/^for tool in ([^;]+); do/\1/; s/^command -v ([^ ]+).*/\1/' | tr ' ' '\n' |
        grep -E '^[A-Za-z][A-Za-z0-9._+-]*$' | sort -u
)
((${#tools[@]} > 10)) || { echo "FAIL: found only ${#tools[@]} tools in the skip guards; has their form changed?"; exit 1; }

mapfile -t listed < <(grep -vE '^\s*(#|$)' scripts/packages)
declare -A allowed=()
for pkg in "${listed[@]}"; do
    allowed[$pkg]=1
    deps=$(dpkg-query -W -f='${Depends}, ${Pre-Depends}' "$pkg" 2>/dev/null) ||
        { echo "FAIL: $pkg is listed in scripts/packages but not installed"; exit 1; }
    for dep in $(tr ',|' '\n\n' <<<"$deps" | sed -E 's/\(.*\)//; s/:any//' | tr -d ' '); do allowed[$dep]=1; done
done

# The package that owns a tool: through its symbolic links and the merged /usr, and past any
# wrapper of the machine's own earlier on the PATH.
owner() {
    local found path
    for found in $(type -ap "$1"); do
        for path in "$found" "$(readlink -f "$found")" "${found/#\/usr\/bin/\/bin}" "${found/#\/usr\/sbin/\/sbin}"; do
            dpkg-query -S "$path" 2>/dev/null | head -1 | cut -d: -f1 && return 0
        done
    done
    return 1
}

faults=0
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool, which a test needs, is not installed"; faults=1; continue; }
    pkg=$(owner "$tool") || { echo "FAIL: no package provides $tool"; faults=1; continue; }
    essential=$(dpkg-query -W -f='${Essential} ${Priority}' "$pkg")
    if [[ -n ${allowed[$pkg]:-} || $essential == yes* || $essential == *required ]]; then
        echo "ok   $tool ($pkg)"
    else
        echo "FAIL: $tool comes from $pkg, which scripts/packages does not install"
        faults=1
    fi
done
exit $faults
