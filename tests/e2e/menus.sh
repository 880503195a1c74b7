#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every menu opens under its own title, right edges flush as a right-to-left menu's are, and
# stays on the screen; the titles keep their order on the bar, left to right. Under the window
# manager named by $2 (openbox by default).
set -uo pipefail
APP=$1
export E2E_WM=${2:-openbox}
source "$(dirname "$0")/ownbus.sh"
source "$(dirname "$0")/lib.sh"
for tool in "$E2E_WM" xdotool xwininfo dbus-update-activation-environment; do
    command -v $tool >/dev/null || e2e_skip "$tool is not installed"
done
e2e_start_x
e2e_log "$E2E_WM runs the display"

e2e_start_app "$APP"
e2e_menus
((${#MENUS[@]} == 9)) || e2e_fail "the bar holds ${#MENUS[@]} menus"
SCREEN_W=$(xwininfo -root | awk '/Width:/ {print $2}')
closed=$(awk '$1 ~ /^at\./ {print $1}' "$PLACES" | sort)

last_left=-1
for key in "${MENUS[@]}"; do
    e2e_rect "$key"; TITLE=("${RECT[@]}")
    ((TITLE[0] > last_left)) || e2e_fail "$key stands left of the title before it"
    last_left=${TITLE[0]}
    e2e_click_rect
    # The open menu's items are what the report names now and did not before.
    items=
    for ((tries = 0; tries < 50; tries++)); do
        e2e_ask
        items=$(awk '$1 ~ /^at\./ {print $1}' "$PLACES" | sort | comm -13 <(echo "$closed") -)
        [[ -n $items ]] && break
        sleep 0.1
    done
    [[ -n $items ]] || e2e_fail "the menu $key did not open"
    read -r left top right < <(grep -F -f <(echo "$items" | sed 's/$/ /') "$PLACES" |
        awk 'NR == 1 {l = $2; t = $3; r = $2 + $4} {if ($2 < l) l = $2; if ($3 < t) t = $3; if ($2 + $4 > r) r = $2 + $4}
             END {print l, t, r}')
    title_right=$((TITLE[0] + TITLE[2]))
    e2e_log "$key: title x ${TITLE[0]} to $title_right, items x $left to $right from y $top"
    ((top >= TITLE[1] + TITLE[3])) || e2e_fail "the menu $key opens over its title, not under it"
    ((left >= 0 && right <= SCREEN_W)) || e2e_fail "the menu $key leaves the screen"
    # The items stand inside the menu's frame: within a few pixels of its edge, never beyond.
    gap=$((title_right - right))
    if ((left > 6)); then
        ((gap >= 0 && gap <= 6)) || e2e_fail "the menu $key ends $gap pixels left of its title's right edge"
    else
        # Held by the screen's left edge: only a menu too wide to end at its title.
        ((right - left > title_right - 6)) || e2e_fail "the menu $key is held at the screen's edge without need"
    fi
    e2e_keys Escape
    for ((tries = 0; tries < 50; tries++)); do
        e2e_ask
        [[ $(awk '$1 ~ /^at\./ {print $1}' "$PLACES" | sort) == "$closed" ]] && break
        sleep 0.1
    done
done
echo "PASS"
