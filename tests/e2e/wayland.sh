#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program on Wayland, natively: a headless compositor (weston, or GNOME's mutter), the
# program's own Wayland platform, and what the program tells the compositor read from the client
# side of the protocol (WAYLAND_DEBUG), which is exactly what the compositor receives. A headless
# compositor takes no input, so the probe's command hook chooses the topic and presses the buttons.
#   wayland.sh APP TOPICTEXT PACKAGING [weston|mutter]
set -uo pipefail
export LC_ALL=C.UTF-8
APP=$1 TOPICTEXT=$2 PACKAGING=$3 COMPOSITOR=${4:-weston}
if [[ $COMPOSITOR == mutter && -z ${E2E_OWN_BUS:-} ]]; then
    command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is not installed"; exit 77; }
    E2E_OWN_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
PROBE=${VELMORA_PROBE:-}
source "$(dirname "$0")/lib.sh"
for tool in weston mutter; do
    [[ $tool == "$COMPOSITOR" ]] && { command -v $tool >/dev/null || e2e_skip "$tool is not installed"; }
done
[[ $COMPOSITOR == weston ]] && { command -v weston-screenshooter >/dev/null || e2e_skip "weston-screenshooter is not installed"; }
[[ -x $PROBE ]] || e2e_fail "no probe program: set VELMORA_PROBE"
plugins=$(qtpaths6 --plugin-dir 2>/dev/null || echo /usr/lib/x86_64-linux-gnu/qt6/plugins)
compgen -G "$plugins/platforms/libqwayland*.so" >/dev/null || e2e_skip "Qt's Wayland platform (qt6-wayland) is not installed"

shopt -s nullglob
desktops=("$PACKAGING"/*.desktop)
((${#desktops[@]} == 1)) || e2e_fail "expected one desktop entry in $PACKAGING"
ID=$(basename "${desktops[0]}" .desktop)

export XDG_RUNTIME_DIR=$E2E_TMP/runtime
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
export WAYLAND_DISPLAY=velmora-test
unset DISPLAY # no way back to X11
if [[ $COMPOSITOR == weston ]]; then
    # Drawn by the CPU and open to screenshots (--debug), so that the title bars can be seen.
    weston --backend=headless-backend.so --use-pixman --debug --socket=$WAYLAND_DISPLAY --idle-time=0 \
        --log="$E2E_TMP/weston.log" >/dev/null 2>&1 &
    VERSION="weston $(weston --version | cut -d' ' -f2)"
else
    # GNOME's compositor with its settings from their defaults, and no X11 beside it.
    export XDG_CONFIG_HOME=$E2E_TMP/config XDG_CACHE_HOME=$E2E_TMP/cache
    mutter --wayland --headless --virtual-monitor 1024x768 --no-x11 --wayland-display=$WAYLAND_DISPLAY \
        >"$E2E_TMP/mutter.log" 2>&1 &
    VERSION="mutter $(mutter --version | cut -d' ' -f2)"
fi
E2E_PIDS+=($!)
e2e_wait_for 300 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ||
    e2e_skip "the compositor did not start: $(tail -3 "$E2E_TMP/$COMPOSITOR.log")"
e2e_log "$VERSION, headless"

export VELMORA_PROBE_REPORT=$E2E_TMP/report VELMORA_PROBE_COMMANDS=$E2E_TMP/commands
(
    QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client exec "$PROBE" >"$E2E_TMP/app.log" 2>"$E2E_TMP/protocol.log"
) &
APP_PID=$!

declare -A STATE
ask() {
    local tries=100
    rm -f "$VELMORA_PROBE_REPORT"
    while ((tries-- > 0)); do
        kill -0 "$APP_PID" 2>/dev/null || e2e_fail "the program ended: $(tail -5 "$E2E_TMP/app.log")"
        kill -USR1 "$APP_PID" 2>/dev/null
        sleep 0.1
        [[ -s $VELMORA_PROBE_REPORT ]] && break
    done
    [[ -s $VELMORA_PROBE_REPORT ]] || e2e_fail "the program does not answer"
    STATE=()
    local name value
    while read -r name value; do STATE[$name]=$value; done <"$VELMORA_PROBE_REPORT"
}
command_() { printf '%s\n' "$@" >"$VELMORA_PROBE_COMMANDS"; kill -USR2 "$APP_PID"; }

# Every request to a top-level window, as "object request(arguments)".
requests() { sed -nE 's/^\[[0-9. ]+\] +-> (xdg_toplevel@[0-9]+)\.(set_[a-z_]+)\((.*)\)$/\1 \2 \3/p' "$E2E_TMP/protocol.log"; }
# The top-level window titled $1: its object.
toplevel() { requests | awk -v t="\"$1\"" '$2 == "set_title" && substr($0, index($0, $3)) == t {print $1}' | tail -1; }
shown() { [[ -n $(toplevel "$1") ]]; }
# What the window $1 last asked for by request $2.
last() { requests | awk -v o="$1" -v r="$2" '$1 == o && $2 == r {sub(/^[^ ]+ [^ ]+ /, ""); v = $0} END {print v}'; }

# A window asks for one size as both its least and its most, and for the desktop id as its app id.
check_window() { # title, expected size "W, H"
    local win min max app_id
    e2e_wait_for 100 shown "$1" || e2e_fail "no window titled $1: $(requests | tail -5)"
    win=$(toplevel "$1")
    min=$(last "$win" set_min_size) max=$(last "$win" set_max_size) app_id=$(last "$win" set_app_id)
    [[ $app_id == "\"$ID\"" ]] || e2e_fail "$1: app id $app_id, the desktop entry is $ID"
    [[ -n $min && $min == "$max" ]] || e2e_fail "$1: least size $min, most size $max"
    [[ $min == "$2" ]] || e2e_fail "$1: size $min, expected $2"
    e2e_log "$1: $win, app id $app_id, fixed size $min"
}

# What followed the last maximise request of the top-level window $1, one a line with its time in
# milliseconds: the compositor's answer ("configure WxH"), the program's "ack", each "commit" with
# the window geometry it puts in force, and the program's "unset".
after_maximise_timed() {
    local surface
    surface=$(sed -nE "s/.* -> (xdg_surface@[0-9]+)\.get_toplevel\(new id $1\)$/\1/p" "$E2E_TMP/protocol.log" | tail -1)
    awk -v t="$1" -v s="$surface" '
        {match($0, /^\[[ 0-9.]+\]/); at = substr($0, 2, RLENGTH - 2); gsub(/ /, "", at)}
        index($0, "-> " s ".set_window_geometry(") {g = $0; sub(/.*geometry\([0-9-]+, [0-9-]+, /, "", g); sub(/\)$/, "", g); sub(/, /, "x", g); geometry = g}
        index($0, "-> " t ".set_maximized()") {on = 1; out = ""; next}
        !on {next}
        index($0, " " t ".configure(") {c = $0; sub(/.*configure\(/, "", c); sub(/, array.*/, "", c); sub(/, /, "x", c); out = out at " configure " c "\n"; next}
        index($0, "-> " s ".ack_configure(") {out = out at " ack\n"; next}
        index($0, "-> " t ".unset_maximized()") {out = out at " unset\n"; next}
        /-> wl_surface@[0-9]+\.commit\(\)/ {out = out at " commit " geometry "\n"}
        END {printf "%s", out}' "$E2E_TMP/protocol.log"
}
after_maximise() { after_maximise_timed "$1" | cut -d' ' -f2-; }
restored() { after_maximise "$1" | grep -qx unset; }
# After the restore, the compositor's next state acknowledged and a frame committed in it.
retaken() { after_maximise "$1" | sed -n '/^unset$/,$p' | cut -d' ' -f1 | tr '\n' ' ' | grep -q '^unset.* configure ack .*commit'; }
# The shown window $1's "X Y W H STATES" as Qt holds it (states: 2 maximised).
window_line() {
    rm -f "$E2E_TMP/windows"
    command_ "windows $E2E_TMP/windows"
    e2e_wait_for 50 test -s "$E2E_TMP/windows" || e2e_fail "the program did not list its windows"
    sed -n "s/^$1 //p" "$E2E_TMP/windows"
}

# Asked to maximise as the maximise button of Qt's own title bar asks, a window of fixed size
# takes the maximised size for as long as the compositor holds it in that state (every frame
# committed then has the size the compositor gave, or weston ends the program), asks back, and
# once restored has its fixed size, geometry and state again and answers.
maximise() { # object name, title, fixed size "W, H"
    local win before after sequence maximised frames drawn back
    win=$(toplevel "$2")
    before=$(window_line "$1")
    command_ maximise
    e2e_wait_for 50 restored "$win" || e2e_fail "$2: not restored after maximise: $(after_maximise "$win" | tr '\n' ' ')"
    e2e_wait_for 50 retaken "$win" || e2e_fail "$2: the compositor did not take the restore: $(after_maximise "$win" | tr '\n' ' ')"
    sequence=$(after_maximise "$win" | tr '\n' ' ')
    maximised=$(after_maximise "$win" | sed -n 's/^configure //p' | head -1)
    [[ -n $maximised && $maximised != 0x0 ]] || e2e_fail "$2: the compositor did not maximise: $sequence"
    # The frames from the maximised state's acknowledgement to the next one's.
    frames=$(after_maximise "$win" | awk '/^ack$/ {n++; next} n == 1 && /^commit/ {print $2}')
    [[ -n $frames ]] || e2e_fail "$2: nothing committed in the maximised state: $sequence"
    [[ -z $(grep -vx "$maximised" <<<"$frames") ]] || e2e_fail "$2: a frame of another size than the maximised $maximised: $sequence"
    grep -q 'wl_display@1\.error' "$E2E_TMP/protocol.log" && e2e_fail "$2: a protocol error: $(grep -m1 'wl_display@1\.error' "$E2E_TMP/protocol.log")"
    # A topic chosen, so that the window draws again, and shows the program answers.
    rm -f "$E2E_TMP/shown"
    command_ "choose q2" "text $E2E_TMP/shown"
    e2e_wait_for 50 test -s "$E2E_TMP/shown" || e2e_fail "$2: the program does not answer after maximise"
    cmp -s "$E2E_TMP/shown" <("$TOPICTEXT" q2 | tr -d '\r') || e2e_fail "$2: q2 shown wrongly after maximise"
    rm -f "$E2E_TMP/shown"
    after=$(window_line "$1")
    [[ $after == "$before" ]] || e2e_fail "$2: was '$before' (x y w h states), after maximise '$after'"
    check_window "$2" "$3"
    ask
    # How long the window showed at the larger size: its first frame there to its first frame back.
    read -r drawn back < <(after_maximise_timed "$win" |
        awk '$2 == "ack" {n++; next} $2 == "commit" && n == 1 && !a {a = $1} $2 == "commit" && n == 2 && !b {b = $1} END {print a, b}')
    e2e_log "$2 asked to maximise, then: $sequence"
    e2e_log "$2: $maximised for $(awk -v a="$drawn" -v b="$back" 'BEGIN {printf "%.1f", b - a}') ms, then '$after' (x y w h states), fixed again, and answers"
}

# The window shown means the hooks are in place (they come with the application object).
e2e_wait_for 300 shown Velmora || e2e_fail "the main window did not appear on Wayland: $(tail -3 "$E2E_TMP/app.log")"
check_window Velmora "734, 365"
ask

# A topic chosen shows exactly its text (the box gives its line breaks as LF).
for key in q2 edres; do
    command_ "choose $key" "text $E2E_TMP/shown"
    e2e_wait_for 50 test -s "$E2E_TMP/shown" || e2e_fail "$key: the text box did not answer"
    "$TOPICTEXT" $key | tr -d '\r' >"$E2E_TMP/want"
    cmp -s "$E2E_TMP/shown" "$E2E_TMP/want" || e2e_fail "$key: the text box differs from the topic's text"
    rm -f "$E2E_TMP/shown"
    e2e_log "$key shown"
done

# Copy, read back by a separate client. Weston's headless backend has no seat, and without one
# neither the program nor wl-paste can reach a clipboard: then only that is said, and checked.
command_ copy
if ! command -v wl-paste >/dev/null; then
    e2e_skip "wl-paste is not installed (wl-clipboard)"
elif seatless=$(timeout 10 wl-paste --list-types 2>&1) ||
    [[ $seatless != *"Missing a seat"* && $seatless != *"seat has no keyboard"* ]]; then
    e2e_wait_for 50 sh -c 'timeout 5 wl-paste -n >"$0"; cmp -s "$0" "$1"' "$E2E_TMP/clip" <("$TOPICTEXT" edres) ||
        e2e_fail "the clipboard does not hold edres's text byte for byte"
    e2e_log "edres copied byte for byte, read back with wl-paste"
else
    # A seat with a keyboard (capability 2) would carry a clipboard.
    caps=$(sed -nE 's/.* wl_seat@[0-9]+\.capabilities\(([0-9]+)\)$/\1/p' "$E2E_TMP/protocol.log" | tail -1)
    [[ -n $caps ]] && ((caps & 2)) && e2e_fail "the compositor's seat has a keyboard, but wl-paste found none"
    e2e_log "the compositor offers no keyboard (wl-paste: $seatless), so no clipboard: not read back"
fi

# About: its own window, modal, fixed, with the same app id; closed, the main window answers.
command_ about
e2e_wait_for 50 sh -c "kill -USR1 $APP_PID; sleep 0.1; grep -qx 'modal Form2' '$VELMORA_PROBE_REPORT'" ||
    e2e_fail "the About window did not open"
check_window 'حول البرنامج' "381, 153"
if [[ $COMPOSITOR == weston ]]; then
    # Both windows with the title bars Qt draws here, kept in the working folder for a person to see.
    rm -f "$E2E_TMP"/wayland-screenshot*.png
    (cd "$E2E_TMP" && timeout 20 weston-screenshooter) || e2e_fail "the compositor took no screenshot"
    mv "$E2E_TMP"/wayland-screenshot*.png titlebars-wayland.png
else
    # Qt draws the title bars here too: the compositor offers no decorations of its own.
    grep -q '"zxdg_decoration_manager_v1"' "$E2E_TMP/protocol.log" && e2e_fail "$COMPOSITOR offers to draw title bars"
fi
maximise Form2 'حول البرنامج' "381, 153"
command_ close-about
ask
[[ ${STATE[modal]} == none ]] || e2e_fail "the About window did not close: ${STATE[modal]}"
command_ "choose mowt" "text $E2E_TMP/shown"
e2e_wait_for 50 test -s "$E2E_TMP/shown" || e2e_fail "the main window did not answer after About"
cmp -s "$E2E_TMP/shown" <("$TOPICTEXT" mowt | tr -d '\r') || e2e_fail "mowt: the text box differs after About"
e2e_log "About opened and closed; the main window answers"
maximise Form1 Velmora "734, 365"
echo "PASS"
