#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Debian's own check of the package: no error and no warning, and the changelog and the manual
# page that it asks for read as they should.
set -uo pipefail
OUT=$1 EXE=$2 VERSION=$3
source "$(dirname "$0")/lib.sh"
for tool in lintian dpkg-deb man; do
    command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
open_package "$OUT"

# Every tag shown, none cut short; errors and warnings fail, information and notes are printed.
lintian --tag-display-limit 0 --fail-on error,warning "$DEB" >"$TMP/lintian" 2>&1
code=$?
grep -v '^running with root privileges' "$TMP/lintian"
((code == 0)) || fail "lintian found errors or warnings (exit $code)"
! grep -Eq '^[EW]: ' "$TMP/lintian" || fail "lintian reported an error or a warning"

dpkg-deb -x "$DEB" "$TMP/root" || fail "the package does not extract"
# The newest changelog entry is this version; dpkg-parsechangelog reads it as Debian does.
changelog=$TMP/root/usr/share/doc/velmora/changelog.gz
[[ -f $changelog ]] || fail "no changelog.gz"
if command -v dpkg-parsechangelog >/dev/null; then
    zcat "$changelog" >"$TMP/changelog"
    version=$(dpkg-parsechangelog -l "$TMP/changelog" -S Version) || fail "the changelog does not parse"
    [[ $version == "$VERSION" ]] || fail "the changelog's newest entry is $version, the package $VERSION"
fi

# The manual page renders without a complaint and says what the program is and keeps.
page=$TMP/root/usr/share/man/man1/$EXE.1.gz
[[ -f $page ]] || fail "no manual page $EXE.1.gz"
warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >"$TMP/page")
[[ -z $warnings ]] || fail "the manual page renders with warnings: $warnings"
for section in NAME SYNOPSIS DESCRIPTION "SEE ALSO"; do
    grep -qx "$section" "$TMP/page" || fail "the manual page has no $section section"
done
grep -q "^ *$EXE - " "$TMP/page" || fail "the NAME line does not name $EXE"
tr -s ' \n' ' ' <"$TMP/page" | grep -q 'reads no files and writes none' || fail "the manual page does not say that no files are kept"
echo "PASS: $(basename "$DEB")"
