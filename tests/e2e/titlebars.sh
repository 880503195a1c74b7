#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Each title bar offers what its window does, under the window manager named by $2 (openbox,
# xfwm4, mutter or kwin_x11), on a session bus of its own as on a desktop. The main window
# minimises and closes; the About window, a modal dialog transient for it, moves and closes by the
# manager's close command; neither maximises, asked or not. What the program asks for is read
# from its Motif hints, what the manager grants from its allowed actions, and a picture of the
# About window with its title bar is kept as titlebars-<manager>.png in the working folder.
set -uo pipefail
APP=$1 WM=${2:-openbox}
source "$(dirname "$0")/ownbus.sh"
export E2E_WM=$WM
source "$(dirname "$0")/lib.sh"
for tool in openbox xfwm4 mutter kwin_x11; do
    [[ $tool == "$WM" ]] && { command -v $tool >/dev/null || e2e_skip "$tool is not installed"; }
done
for tool in xdotool xprop xwininfo wmctrl import dbus-update-activation-environment; do
    command -v $tool >/dev/null || e2e_skip "$tool is not installed"
done

# Whether the manager adds minimise to a dialog that asks for none. The README's known limits
# name those that do; a manager that changes its mind here makes that text wrong.
declare -A ADDS_MINIMISE=([openbox]=yes [kwin_x11]=yes [xfwm4]=no [mutter]=no)
[[ -n ${ADDS_MINIMISE[$WM]:-} ]] || e2e_fail "no expectations for the window manager $WM"
e2e_start_x
e2e_log "$WM runs the display"

# Motif bits: functions move 4, minimise 8, maximise 16, close 32; decorations the same two
# buttons at 32 and 64.
FUNC_MINIMISE=8 FUNC_MAXIMISE=16 FUNC_CLOSE=32 DECOR_MINIMISE=32 DECOR_MAXIMISE=64
motif() { xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g'; }
allowed() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | sed 's/.*= //; s/_NET_WM_ACTION_//g; s/,//g'; }
types() { xprop -id "$1" _NET_WM_WINDOW_TYPE | sed 's/.*= //; s/_NET_WM_WINDOW_TYPE_//g; s/,//g'; }
has() { [[ " $1 " == *" $2 "* ]]; }
framed() { xprop -id "$1" _NET_FRAME_EXTENTS | grep -q '='; }

# Checks one window: $1 the window, $2 its name, $3 whether it asks to minimise, $4 whether the
# manager lets it, $5 the window type it must have first.
check_window() {
    local win=$1 name=$2 asks=$3 gets=$4 type=$5 flags functions decorations actions
    read -r flags functions decorations _ < <(motif "$win")
    ((flags & 1 && flags & 2)) || e2e_fail "$name: the Motif hints name no functions or decorations: $(motif "$win")"
    ((functions & FUNC_CLOSE)) || e2e_fail "$name asks for no close box ($functions)"
    ((functions & FUNC_MAXIMISE || decorations & DECOR_MAXIMISE)) && e2e_fail "$name asks to maximise ($functions $decorations)"
    if [[ $asks == yes ]]; then
        ((functions & FUNC_MINIMISE && decorations & DECOR_MINIMISE)) || e2e_fail "$name asks for no minimise button ($functions $decorations)"
    else
        ((functions & FUNC_MINIMISE || decorations & DECOR_MINIMISE)) && e2e_fail "$name asks for a minimise button ($functions $decorations)"
    fi
    read -ra kinds < <(types "$win")
    [[ ${kinds[0]:-} == "$type" ]] || e2e_fail "$name has the window type ${kinds[*]:-none}, not $type first"

    e2e_wait_for 100 framed "$win" || e2e_fail "$WM gave $name no frame"
    actions=$(allowed "$win")
    has "$actions" CLOSE || e2e_fail "$name cannot be closed: $actions"
    has "$actions" MOVE || e2e_fail "$name cannot be moved: $actions"
    for action in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
        has "$actions" $action && e2e_fail "$name allows $action: $actions"
    done
    if [[ $gets == yes ]]; then
        has "$actions" MINIMIZE || e2e_fail "$name cannot be minimised: $actions"
    else
        has "$actions" MINIMIZE && e2e_fail "$name allows MINIMIZE: $actions"
    fi
    e2e_log "$name: type ${kinds[*]}, Motif $functions/$decorations, allowed: $actions"
}

# Asks the manager to maximise the window $1, as a title bar button or a key would, and fails
# unless its place and size stay as they were.
refuses_maximise() {
    local before after
    before=$(e2e_geometry "$1")
    wmctrl -i -r "$1" -b add,maximized_vert,maximized_horz
    sleep 0.5
    after=$(e2e_geometry "$1")
    [[ $after == "$before" ]] || e2e_fail "$2 was maximised: $before became $after"
    xprop -id "$1" _NET_WM_STATE | grep -q MAXIMIZED && e2e_fail "$2 is marked maximised: $(xprop -id "$1" _NET_WM_STATE)"
    e2e_log "$2 stays at $after when asked to maximise"
}

TITLE='^حول البرنامج$'
about_gone() { ! xdotool search --onlyvisible --name "$TITLE" >/dev/null; }

e2e_start_app "$APP"
check_window "$WIN" "the main window" yes yes NORMAL
refuses_maximise "$WIN" "the main window"

e2e_click_control Command3 # About
ABOUT=$(timeout 10 xdotool search --sync --onlyvisible --name "$TITLE" | head -1)
[[ -n $ABOUT ]] || e2e_fail "the About window did not open"
[[ $(xprop -id "$ABOUT" WM_TRANSIENT_FOR) == *"# $(printf '0x%x' "$WIN")" ]] ||
    e2e_fail "the About window is not transient for the main window: $(xprop -id "$ABOUT" WM_TRANSIENT_FOR)"
xprop -id "$ABOUT" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || e2e_fail "the About window is not modal"
check_window "$ABOUT" "the About window" no "${ADDS_MINIMISE[$WM]}" DIALOG
refuses_maximise "$ABOUT" "the About window"

# The picture, for a person to look at: the About window in its frame, title bar included.
crop=$(e2e_frame_crop "$ABOUT")
import -window root -crop "$crop" +repage "titlebars-$WM.png" || e2e_fail "no picture of the About window"
read -r _ _ top_extent _ < <(xprop -id "$ABOUT" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
((top_extent >= 15)) || e2e_fail "the About window's title bar is $top_extent pixels high"
e2e_log "picture titlebars-$WM.png ($crop), title bar $top_extent pixels high"

# Closed by the manager's close command, the About window goes, and the main window stays.
wmctrl -i -c "$ABOUT"
e2e_wait_for 50 about_gone || e2e_fail "the manager's close command did not close the About window"
kill -0 "$APP_PID" 2>/dev/null || e2e_fail "the program ended with the About window"
e2e_log "the manager's close command closed the About window"

# So the main window, and with it the program.
wmctrl -i -c "$WIN"
code=$(e2e_exit_code)
[[ $code == 0 ]] || e2e_fail "closed by the manager, the program ended with $code"
e2e_log "the manager's close command ended the program"
echo "PASS"
