# SPDX-License-Identifier: MIT
# Shared steps of the end-to-end tests: a private X server with a window manager, the program in
# it, and real input through xdotool. Source it; every function fails the test on a timeout.

E2E_TMP=$(mktemp -d)
E2E_PIDS=()
APP_PID=
WIN=

e2e_skip() { echo "SKIP: $*"; exit 77; }
e2e_fail() { echo "FAIL: $*" >&2; exit 1; }
e2e_log() { echo "-- $*"; }

e2e_cleanup() {
    set +e # callers may run with errexit; every step here must run
    local pid
    [[ -n "$APP_PID" ]] && kill "$APP_PID" 2>/dev/null
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

# Waits up to $1 tenths of a second for the command that follows to succeed.
e2e_wait_for() {
    local tries=$1
    shift
    while ((tries-- > 0)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# The window manager e2e_start_x starts, and how: openbox unless a test names another.
E2E_WM=${E2E_WM:-openbox}
declare -A E2E_WM_COMMAND=(
    [openbox]="openbox --sm-disable"
    [xfwm4]="xfwm4 --compositor=off"
    [mutter]="mutter --x11 --replace --sm-disable"
    [kwin_x11]="kwin_x11"
)

# Starts Xvfb on a free display (it picks one itself) and the window manager $E2E_WM on it, and
# exports DISPLAY.
e2e_start_x() {
    command -v Xvfb >/dev/null || e2e_skip "no X server can be started: Xvfb is not installed"
    local size=${1:-1280x1024x24}
    Xvfb -displayfd 3 -screen 0 "$size" -nolisten tcp 3>"$E2E_TMP/display" 2>"$E2E_TMP/xvfb.log" &
    E2E_PIDS+=($!)
    e2e_wait_for 300 test -s "$E2E_TMP/display" || e2e_skip "no X server could be started: $(tail -1 "$E2E_TMP/xvfb.log")"
    export DISPLAY=":$(cat "$E2E_TMP/display")"
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime"
    mkdir -m 700 -p "$XDG_RUNTIME_DIR"
    unset QT_QPA_PLATFORM
    local command=${E2E_WM_COMMAND[$E2E_WM]:-}
    [[ -n $command ]] || e2e_fail "no way to start the window manager $E2E_WM"
    if [[ $E2E_WM != openbox ]]; then
        # A desktop's manager keeps settings; these start from their defaults every time.
        export XDG_CONFIG_HOME="$E2E_TMP/config" XDG_CACHE_HOME="$E2E_TMP/cache"
        # Services that the manager's bus starts on demand must find this display.
        [[ -n ${DBUS_SESSION_BUS_ADDRESS:-} ]] &&
            dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR XDG_CONFIG_HOME XDG_CACHE_HOME 2>/dev/null
    fi
    # Generous: with the other tests running beside it on a small machine, openbox has been seen
    # to need more than ten seconds. One that ends at start is started once more.
    local wm tries starts=0
    while ((starts++ < 2)); do
        $command >"$E2E_TMP/$E2E_WM.log" 2>&1 &
        wm=$!
        E2E_PIDS+=($wm)
        for ((tries = 0; tries < 600; tries++)); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
            kill -0 "$wm" 2>/dev/null || break
            sleep 0.1
        done
        kill -0 "$wm" 2>/dev/null &&
            e2e_fail "$E2E_WM did not take over the display within a minute: $(tail -3 "$E2E_TMP/$E2E_WM.log")"
    done
    e2e_fail "$E2E_WM ended at start, twice: $(tail -3 "$E2E_TMP/$E2E_WM.log")"
}

# Starts the program and waits for its main window; sets APP_PID and WIN. A watcher writes down
# the program's exit code, which e2e_exit_code then reads even inside $(...), where the program is
# no child of the shell that would have to wait for it.
e2e_start_app() {
    rm -f "$E2E_TMP/app.pid" "$E2E_TMP/app.exit"
    (
        "$@" >"$E2E_TMP/app.log" 2>&1 &
        echo $! >"$E2E_TMP/app.pid"
        wait $! 2>/dev/null
        echo $? >"$E2E_TMP/app.exit"
    ) &
    e2e_wait_for 50 test -s "$E2E_TMP/app.pid" || e2e_fail "the program could not be started"
    APP_PID=$(cat "$E2E_TMP/app.pid")
    WIN=$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmora$' | head -1)
    [[ -n "$WIN" ]] || e2e_fail "the main window did not appear"
    [[ -n $E2E_PLACES ]] && e2e_place_holds Form1 "$WIN"
    xdotool windowactivate --sync "$WIN" 2>/dev/null || true
    sleep 0.3
}

e2e_stop_app() {
    [[ -n "$APP_PID" ]] && kill "$APP_PID" 2>/dev/null
    e2e_wait_for 50 test -s "$E2E_TMP/app.exit" || true
    APP_PID=
}

# Waits for the program to end and prints its exit code.
e2e_exit_code() {
    e2e_wait_for 50 test -s "$E2E_TMP/app.exit" || e2e_fail "the program did not end"
    APP_PID=
    cat "$E2E_TMP/app.exit"
}

# Client-area geometry of a window: prints "X Y W H".
e2e_geometry() {
    xwininfo -id "${1:-$WIN}" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
        /Width:/{w=$2} /Height:/{h=$2} END{print x, y, w, h}'
}

# The window frame as an ImageMagick crop: WxH+X+Y.
e2e_frame_crop() {
    local x y w h l r t b
    read -r x y w h < <(e2e_geometry "${1:-$WIN}")
    read -r l r t b < <(xprop -id "${1:-$WIN}" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((w + ${l:-0} + ${r:-0}))x$((h + ${t:-0} + ${b:-0}))+$((x - ${l:-0}))+$((y - ${t:-0}))"
}

# Clicks at a point of a window's client area, as a person would.
e2e_click() {
    local x y w h
    read -r x y w h < <(e2e_geometry "${3:-$WIN}")
    xdotool mousemove --sync $((x + $1)) $((y + $2)) click 1
    sleep 0.2
}

e2e_keys() {
    xdotool key --delay 40 "$@"
    sleep 0.2
}

# The colour of one screen pixel as "R G B".
e2e_pixel() {
    import -window root -crop "1x1+$1+$2" +repage -depth 8 txt:- | sed -n '2p' |
        sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1 \2 \3/'
}

e2e_clipboard() {
    xclip -o -selection clipboard -target UTF8_STRING
}

# --- Where the controls are ----------------------------------------------------------------------
# The probe (probe.cpp: the program with a test hook) says where each named control is; no script
# keeps a coordinate of its own. A script that must run another program, the shipped one as it is,
# takes the places from a run of the probe first (e2e_places_from).
export VELMORA_PROBE_REPORT=$E2E_TMP/report
E2E_PLACES=  # a report kept from an earlier run of the probe, read instead of asking
PLACES=      # the report e2e_rect and e2e_menus read

# Asks the running probe for its report into $VELMORA_PROBE_REPORT, or takes the kept one.
e2e_ask() {
    if [[ -n $E2E_PLACES ]]; then
        PLACES=$E2E_PLACES
        return
    fi
    rm -f "$VELMORA_PROBE_REPORT"
    kill -USR1 "$APP_PID" 2>/dev/null || e2e_fail "no program runs to say where its controls are"
    # Generous: a sanitizer build under load answers slowly.
    e2e_wait_for 1200 test -s "$VELMORA_PROBE_REPORT" ||
        e2e_fail "the program does not say where its controls are: is it the probe?"
    PLACES=$VELMORA_PROBE_REPORT
}

# Sets RECT to (X Y W H), where the control named $1 is on the screen now; with a window $2, in
# that window's client coordinates instead.
e2e_rect() {
    e2e_ask
    read -ra RECT < <(awk -v n="at.$1" '$1 == n {r = $2 " " $3 " " $4 " " $5} END {print r}' "$PLACES")
    ((${#RECT[@]} == 4)) || e2e_fail "no control named $1 is shown"
    if [[ -n ${2-} ]]; then
        local x y w h
        read -r x y w h < <(e2e_geometry "$2")
        RECT[0]=$((RECT[0] - x)) RECT[1]=$((RECT[1] - y))
    fi
}

# Clicks the screen rectangle RECT at its centre, or at ($1, $2) from its top left corner.
e2e_click_rect() {
    xdotool mousemove --sync $((RECT[0] + ${1:-$((RECT[2] / 2))})) $((RECT[1] + ${2:-$((RECT[3] / 2))})) click 1
    sleep 0.2
}

# Clicks the control named $1 at its centre, or at ($2, $3) from its top left corner.
e2e_click_control() {
    e2e_rect "$1"
    e2e_click_rect "${@:2}"
}

# Sets MENUS to the menus' keys, left to right as the bar shows them.
e2e_menus() {
    e2e_ask
    read -ra MENUS < <(awk '$1 == "menus" {$1 = ""; print}' "$PLACES")
    ((${#MENUS[@]} > 0)) || e2e_fail "the program shows no menus"
}

# Runs the probe $1 on the display, asks it where everything is, with the About window open too,
# and ends it: e2e_rect reads that from then on. The program started next must open its window
# exactly where the probe did, or every place would miss; e2e_start_app checks that.
e2e_places_from() {
    e2e_start_app "$1"
    e2e_ask
    cp "$VELMORA_PROBE_REPORT" "$E2E_TMP/places"
    e2e_click_control Command3 # About
    local tries=100
    until e2e_ask && grep -q '^at\.Form2 ' "$PLACES"; do
        ((tries-- > 0)) || e2e_fail "the probe's About window did not open"
        sleep 0.1
    done
    cat "$VELMORA_PROBE_REPORT" >>"$E2E_TMP/places"
    e2e_stop_app
    E2E_PLACES=$E2E_TMP/places
}

# Fails unless the window $2 has the client area the kept places give the window named $1.
e2e_place_holds() {
    e2e_rect "$1"
    local now
    now=$(e2e_geometry "$2")
    [[ $now == "${RECT[*]}" ]] || e2e_fail "$1 stands at $now, not where the probe's stood: ${RECT[*]}"
}

# Chooses the topic whose key is $1: a click on the title of the menu that holds it, then the
# arrow keys down to it. A menu opened by a click has no item highlighted yet.
e2e_choose() {
    e2e_topic_place "$1"
    e2e_click_control "$TOPIC_MENU"
    local i
    for ((i = 0; i < TOPIC_PLACE; i++)); do xdotool key Down; done
    e2e_keys Return
}

# Sets TOPIC_MENU to the key of the menu that holds the topic $1 and TOPIC_PLACE to its place
# there, counted from 1, as the program reports them.
e2e_topic_place() {
    e2e_ask
    TOPIC_MENU= TOPIC_PLACE=
    read -r TOPIC_MENU TOPIC_PLACE < <(awk -v k="$1" '$1 ~ /^items\./ {
        for (i = 2; i <= NF; i++) if ($i == k) print substr($1, 7), i - 1 }' "$PLACES")
    [[ -n $TOPIC_PLACE ]] || e2e_fail "no menu holds the topic $1"
}

# How many pixels of a PNG have exactly the colour R G B.
e2e_count_colour() {
    convert "$1" -fill black +opaque "rgb($2,$3,$4)" -fill white -opaque "rgb($2,$3,$4)" \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}

# Replaces the desktop's address opener with one that writes down what it was given, one line a
# launch, in $E2E_TMP/launched.
e2e_record_launches() {
    mkdir -p "$E2E_TMP/bin"
    cat >"$E2E_TMP/bin/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$*" >>"$E2E_TMP/launched"
SCRIPT
    chmod +x "$E2E_TMP/bin/xdg-open"
    export PATH="$E2E_TMP/bin:$PATH"
    touch "$E2E_TMP/launched"
}
