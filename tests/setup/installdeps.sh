#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The package install against a package lock that another install holds: it waits and says so,
# gives up after its time limit with a message of its own, and passes other apt errors through.
# apt-get, dpkg-query and sudo are stand-ins; nothing is installed.
#   installdeps.sh <source folder>
set -uo pipefail
root=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/bin"
# Nothing is installed; apt-get answers from $tmp/script, one line a call: ok, lock or error.
printf '#!/bin/sh\nexit 1\n' >"$tmp/bin/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$tmp/bin/sudo"
cat >"$tmp/bin/apt-get" <<SCRIPT
#!/bin/sh
echo "\$*" >>"$tmp/calls"
answer=\$(head -1 "$tmp/script"); [ "\$(wc -l <"$tmp/script")" -gt 1 ] && sed -i 1d "$tmp/script"
case \$answer in
    ok) exit 0 ;;
    lock) echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)" >&2; exit 100 ;;
    *) echo "E: Unable to locate package \$answer" >&2; exit 100 ;;
esac
SCRIPT
chmod +x "$tmp/bin/"*

failures=0
# case <name> <lock wait> <expected exit> <expected waiting lines> <text the output must hold> <answers...>
case_() {
    local name=$1 wait=$2 want_code=$3 want_waits=$4 want_text=$5
    shift 5
    printf '%s\n' "$@" >"$tmp/script"
    rm -f "$tmp/calls"
    local started=$SECONDS code
    PATH="$tmp/bin:$PATH" VELMORA_LOCK_WAIT=$wait timeout 60 bash "$root/scripts/install-deps" >"$tmp/out" 2>&1
    code=$?
    local waits took=$((SECONDS - started))
    waits=$(grep -c 'waiting up to' "$tmp/out")
    if [[ $code != "$want_code" || $waits != "$want_waits" ]] || ! grep -qF -- "$want_text" "$tmp/out" ||
        grep -q 'Could not get lock' "$tmp/out"; then
        echo "FAIL: $name: exit $code (want $want_code), $waits waiting lines (want $want_waits), output:"
        sed 's/^/    /' "$tmp/out"
        failures=1
        return
    fi
    if ((want_code != 0 && took > wait + 10)); then
        echo "FAIL: $name: gave up after $took s, with a limit of $wait s"
        failures=1
        return
    fi
    echo "ok   $name ($took s): $(grep -v '^Installing' "$tmp/out" | head -1)"
}

case_ "lock free" 30 0 0 "Installing: cmake" ok ok
case_ "lock held, then freed" 30 0 1 "held by process 4242 (apt-get)" lock lock ok ok
case_ "lock held past the limit" 3 1 1 "FAILED: the package lock was still held by process 4242 (apt-get) after 3 s" lock
case_ "another apt error" 30 1 0 "E: Unable to locate package nosuchpackage" ok nosuchpackage
case_ "lock on install only" 30 0 1 "waiting up to 30 s" ok lock ok
# The install that waited ran in the end, given every listed package.
grep -q '^install .*cmake.*python3-pyatspi' "$tmp/calls" || { echo "FAIL: apt-get install was not given the packages: $(cat "$tmp/calls")"; failures=1; }
exit $failures
