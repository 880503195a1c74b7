#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Each title bar offers exactly what its window does: the main window minimise and close, the
# About window close alone; neither maximises. Read from both sides of the window manager: what
# the program asks for (the Motif hints) and what the manager then allows (its allowed actions).
set -uo pipefail
APP=$1
source "$(dirname "$0")/lib.sh"
for tool in openbox xdotool xprop xwininfo; do
    command -v $tool >/dev/null || e2e_skip "$tool is not installed"
done
e2e_start_x

# Motif bits: functions move 4, minimise 8, maximise 16, close 32; decorations the same two
# buttons at 32 and 64.
FUNC_MINIMISE=8 FUNC_MAXIMISE=16 FUNC_CLOSE=32 DECOR_MINIMISE=32 DECOR_MAXIMISE=64
motif() { xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g'; }
allowed() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | sed 's/.*= //; s/_NET_WM_ACTION_//g; s/,//g'; }
has() { [[ " $1 " == *" $2 "* ]]; }

# Checks one window: $1 the window, $2 its name, $3 "yes" if it may minimise.
check_window() {
    local win=$1 name=$2 minimise=$3 flags functions decorations actions
    read -r flags functions decorations _ < <(motif "$win")
    ((flags & 1 && flags & 2)) || e2e_fail "$name: the Motif hints name no functions or decorations: $(motif "$win")"
    ((functions & FUNC_CLOSE)) || e2e_fail "$name asks for no close box ($functions)"
    ((functions & FUNC_MAXIMISE || decorations & DECOR_MAXIMISE)) && e2e_fail "$name asks to maximise ($functions $decorations)"
    if [[ $minimise == yes ]]; then
        ((functions & FUNC_MINIMISE && decorations & DECOR_MINIMISE)) || e2e_fail "$name asks for no minimise button ($functions $decorations)"
    else
        ((functions & FUNC_MINIMISE || decorations & DECOR_MINIMISE)) && e2e_fail "$name asks for a minimise button ($functions $decorations)"
    fi

    actions=$(allowed "$win")
    has "$actions" CLOSE || e2e_fail "$name cannot be closed: $actions"
    has "$actions" MOVE || e2e_fail "$name cannot be moved: $actions"
    for action in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
        has "$actions" $action && e2e_fail "$name allows $action: $actions"
    done
    if [[ $minimise == yes ]]; then
        has "$actions" MINIMIZE || e2e_fail "$name cannot be minimised: $actions"
    else
        has "$actions" MINIMIZE && e2e_fail "$name allows MINIMIZE: $actions"
    fi
    e2e_log "$name: Motif $functions/$decorations, allowed: $actions"
}

e2e_start_app "$APP"
check_window "$WIN" "the main window" yes

e2e_click_control Command3 # About
ABOUT=$(timeout 10 xdotool search --sync --onlyvisible --name '^حول البرنامج$' | head -1)
[[ -n $ABOUT ]] || e2e_fail "the About window did not open"
sleep 0.3
check_window "$ABOUT" "the About window" no

# Asked to all the same, the manager leaves the About window where it is.
xdotool windowminimize "$ABOUT"
sleep 0.5
xwininfo -id "$ABOUT" | grep -q IsViewable || e2e_fail "the About window was minimised"
e2e_log "a request to minimise the About window changed nothing"
echo "PASS"
