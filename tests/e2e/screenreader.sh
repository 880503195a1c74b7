#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program on a real accessibility bus, read as a screen reader reads it: a private session bus,
# the accessibility bus on it, the program in a private X server with real input, and pyatspi.
set -uo pipefail
export LC_ALL=C.UTF-8
APP=$1 TOPICTEXT=$2
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/lib.sh"
# The system's Python: pyatspi is a Debian package, not one of any other interpreter.
PYTHON=/usr/bin/python3
for tool in openbox xdotool xwininfo dbus-daemon; do
    command -v $tool >/dev/null || e2e_skip "$tool is not installed"
done
LAUNCHER=/usr/libexec/at-spi-bus-launcher
[[ -x $LAUNCHER ]] || e2e_skip "no accessibility bus: at-spi2-core is not installed"
$PYTHON -c 'import pyatspi' 2>/dev/null || e2e_skip "pyatspi is not installed (python3-pyatspi)"

e2e_start_x
# A session bus of our own, and the accessibility bus registered on it.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_TMP/bus" >/dev/null 2>&1 &
E2E_PIDS+=($!)
e2e_wait_for 100 test -s "$E2E_TMP/bus" || e2e_skip "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS=$(head -1 "$E2E_TMP/bus")
$LAUNCHER --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
E2E_PIDS+=($!)
bus_up() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null; }
e2e_wait_for 100 bus_up || e2e_skip "the accessibility bus did not start: $(tail -2 "$E2E_TMP/atspi.log")"

reader() { timeout 120 $PYTHON "$HERE/screenreader.py" "$@" || e2e_fail "the screen reader's check '$1' failed"; }

# The accessibility bridge is on as for any user with a screen reader running.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 e2e_start_app "$APP"
reader names

# A topic chosen by real input: the text box reads its text.
e2e_choose q2
"$TOPICTEXT" q2 >"$E2E_TMP/q2" || e2e_fail "q2: no text"
reader text "$E2E_TMP/q2"

# Tab from the text box runs through the style controls, each announced by its Arabic name.
e2e_click_control Text1
reader tab "مسطر" "مائل" "عريض"
echo "PASS"
