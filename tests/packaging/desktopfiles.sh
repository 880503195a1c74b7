#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The launcher entry and the store listing: both validators accept them, and they agree with each
# other and with the program on one desktop id, one command and one version.
set -uo pipefail
DIR=$1 EXE=$2 VERSION=$3
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli; do
    command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
export LC_ALL=C.UTF-8

shopt -s nullglob
desktops=("$DIR"/*.desktop)
((${#desktops[@]} == 1)) || fail "expected one .desktop file in $DIR, found ${#desktops[@]}"
DESKTOP=${desktops[0]}
ID=$(basename "$DESKTOP" .desktop)
META=$DIR/$ID.metainfo.xml
[[ $ID =~ ^[a-z]+\.[a-z0-9-]+(\.[A-Za-z0-9_-]+)+$ ]] || fail "$ID is not a reverse-DNS desktop id"
[[ -f $META ]] || fail "no $ID.metainfo.xml beside $ID.desktop"

desktop-file-validate "$DESKTOP" || fail "desktop-file-validate refused $ID.desktop"
appstreamcli validate --no-net "$META" || fail "appstreamcli refused $ID.metainfo.xml"

key() { grep -m1 "^$1=" "$DESKTOP" | cut -d= -f2-; }
line_of() { grep -n -m1 "^$1=" "$DESKTOP" | cut -d: -f1; }
arabic() { LC_ALL=C grep -q $'[\xd8-\xdb][\x80-\xbf]' <<<"$1"; }

# A launcher passes no arguments; the command must be the installed program itself.
[[ "$(key Exec)" == "$EXE" ]] || fail "Exec is '$(key Exec)', the program is '$EXE'"
[[ "$(key Icon)" == "$ID" ]] || fail "Icon is '$(key Icon)', not the desktop id"
[[ "$(key Type)" == Application ]] || fail "not an application entry"
[[ ";$(key Categories)" =~ \;(Education|Utility)\; ]] || fail "category is neither Education nor Utility"
for field in Name Comment; do
    arabic "$(key "$field\[ar\]")" || fail "$field[ar] is missing or not Arabic"
    [[ -n "$(key "$field")" ]] || fail "no default $field"
    arabic "$(key "$field")" && fail "the default $field is not English"
    (($(line_of "$field\[ar\]") < $(line_of "$field"))) || fail "$field[ar] does not come before $field"
done

tag() { sed -n "s:.*<$1>\(.*\)</$1>.*:\1:p" "$META" | head -1; }
[[ "$(tag id)" == "$ID" ]] || fail "metainfo id '$(tag id)' differs from the desktop id"
grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$META" || fail "no launchable for $ID.desktop"
[[ "$(tag project_license)" == MIT ]] || fail "project licence is '$(tag project_license)'"
[[ "$(tag binary)" == "$EXE" ]] || fail "metainfo provides binary '$(tag binary)', not '$EXE'"
grep -q '<description>' "$META" || fail "no description"
grep -Eq '<image>https://[^<]+\.png</image>' "$META" || fail "no screenshot image"
# The newest release comes first and must be the version being built.
newest=$(grep -m1 '<release ' "$META")
[[ $newest =~ version=\"$VERSION\" ]] || fail "newest release is not $VERSION: $newest"
[[ $newest =~ date=\"[0-9]{4}-[0-9]{2}-[0-9]{2}\" ]] || fail "release without a date: $newest"
# The home page is written one way wherever it appears: as the About window's first link opens it.
home=$(sed -nE 's/.*firstWeb\{.*QStringLiteral\("(http[^"]+)"\)\};.*/\1/p' "$DIR/../about/aboutsettings.h")
[[ -n $home ]] || fail "no home page in the About window's settings"
for place in "$META:<url type=\"homepage\">$home</url>" "$DIR/velmora.1:.UR $home" \
    "$DIR/CMakeLists.txt:CPACK_PACKAGE_HOMEPAGE_URL $home)"; do
    grep -qF "${place#*:}" "${place%%:*}" || fail "${place%%:*} does not give the home page as $home"
done
echo "PASS: $ID"
