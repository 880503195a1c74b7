#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What the Debian package holds and what it asks of the system: the program, its desktop files and
# icons and nothing else; control fields that name every run-time need, the font included.
set -uo pipefail
OUT=$1 EXE=$2 VERSION=$3
source "$(dirname "$0")/lib.sh"
for tool in dpkg-deb dpkg-query readelf ldd; do
    command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
open_package "$OUT"

# Contents: regular files only, by path.
dpkg-deb -c "$DEB" | awk '$1 !~ /^d/ {print $6}' | sed 's:^\./::' >"$TMP/files" || fail "dpkg-deb -c failed"
desktops=($(grep '^usr/share/applications/.*\.desktop$' "$TMP/files"))
((${#desktops[@]} == 1)) || fail "expected one desktop file, found ${#desktops[@]}"
ID=$(basename "${desktops[0]}" .desktop)
expected=(usr/bin/$EXE usr/share/applications/$ID.desktop usr/share/metainfo/$ID.metainfo.xml
          usr/share/doc/velmora/copyright usr/share/doc/velmora/changelog.gz usr/share/man/man1/$EXE.1.gz)
for size in 16 32 48; do expected+=(usr/share/icons/hicolor/${size}x$size/apps/$ID.png); done
for file in "${expected[@]}"; do
    grep -qxF "$file" "$TMP/files" || fail "$file is not in the package"
done
# Anything else the install rules pick up (a static library, a header, a test) has no place here.
stray=$(grep -Ev "^usr/bin/$EXE$|^usr/share/(applications|metainfo)/$ID\.|^usr/share/icons/hicolor/[0-9]+x[0-9]+/apps/$ID\.png$|^usr/share/doc/velmora/|^usr/share/man/man1/$EXE\.1\.gz$" "$TMP/files")
[[ -z $stray ]] || fail "unexpected files in the package: $stray"

dpkg-deb -x "$DEB" "$TMP/root" || fail "the package does not extract"
# Each icon must really be the size its folder promises; the theme trusts the folder name.
for png in "$TMP"/root/usr/share/icons/hicolor/*/apps/$ID.png; do
    folder=$(basename "$(dirname "$(dirname "$png")")")
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4, $7*256+$8}')
    [[ "${w}x$h" == "$folder" ]] || fail "$folder icon is ${w}x$h"
done

# Control fields.
field() { dpkg-deb -f "$DEB" "$1"; }
[[ "$(field Package)" == velmora ]] || fail "Package is '$(field Package)'"
[[ "$(field Version)" == "$VERSION" ]] || fail "Version is '$(field Version)', the project is $VERSION"
[[ "$(field Architecture)" == "$(dpkg --print-architecture)" ]] || fail "Architecture is '$(field Architecture)'"
[[ "$(field Maintainer)" == "Velmora project <readers@velmora.example.org>" ]] || fail "Maintainer is '$(field Maintainer)'"
[[ -n "$(field Section)" && -n "$(field Description)" ]] || fail "no Section or Description"
[[ "$(field Installed-Size)" =~ ^[0-9]+$ ]] || fail "Installed-Size is '$(field Installed-Size)'"
depends=$(field Depends)
echo "Depends: $depends"
tr ',|' '\n\n' <<<"$depends" | sed 's/(.*)//; s/ //g' | grep -v '^$' | sort -u >"$TMP/depends"
for pkg in libqt6core6 libqt6gui6 libqt6widgets6 fonts-noto-ui-core qt6-translations-l10n; do
    grep -qxF "$pkg" "$TMP/depends" || fail "Depends lacks $pkg"
done
# The Wayland platform plugin is wanted, not required: without it the program runs through Xwayland.
[[ ",$(field Recommends | tr -d ' ')," == *,qt6-wayland,* ]] || fail "Recommends is '$(field Recommends)', without qt6-wayland"
# A misspelt name makes the package uninstallable.
while read -r pkg; do
    dpkg-query -W "$pkg" >/dev/null 2>&1 || apt-cache show "$pkg" >/dev/null 2>&1 || fail "Depends names unknown package $pkg"
done <"$TMP/depends"

# Every library the packaged program links must come from a package it depends on.
BIN=$TMP/root/usr/bin/$EXE
owner() {
    local path=$1 alt
    case $path in /usr/*) alt=${path#/usr} ;; *) alt=/usr$path ;; esac
    for p in "$path" "$alt" "$(readlink -f "$path")"; do
        dpkg-query -S "$p" 2>/dev/null | head -1 | cut -d: -f1 && return
    done
}
ldd "$BIN" >"$TMP/ldd" || fail "ldd failed on the packaged program"
! grep -q 'not found' "$TMP/ldd" || fail "unresolved libraries: $(grep 'not found' "$TMP/ldd")"
needed=$(readelf -d "$BIN" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[[ -n $needed ]] || fail "no libraries found in the program"
for lib in $needed; do
    path=$(awk -v lib="$lib" '$1 == lib {print $3}' "$TMP/ldd")
    pkg=$(owner "$path")
    [[ -n $pkg ]] || fail "no package owns $lib ($path)"
    grep -qxF "$pkg" "$TMP/depends" || fail "$lib comes from $pkg, which Depends does not name"
done
# A run path into the build tree would make the packaged program load what it was built beside.
! readelf -d "$BIN" | grep -Eq '\((RPATH|RUNPATH)\)' || fail "the program carries a run path: $(readelf -d "$BIN" | grep -E 'RPATH|RUNPATH')"
echo "PASS: $(basename "$DEB")"
