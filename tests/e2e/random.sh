#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A long random stream of real input over both windows: clicks, double clicks, context menus,
# wheel turns, drags, keys, menu choices, typed Arabic, Latin and digits, and the About window
# opened, hovered, clicked and closed. The program must live through it and keep answering; after
# every batch of input its colour button must agree with its panel, the sliders must stay within
# 0..300 and the text size within the accepted range; at the end a topic chosen from the menu
# must copy exactly its own text.
#
# The stream follows from a seed, printed before it runs:
#   SEED=<n> [EVENTS=<n>] bash random.sh ...   replays that one stream alone.
# Without SEED the kept seeds below run first, then a fresh one of EVENTS (5000) events.
#
# The program run ($1) is the probe: the program itself plus a test-only hook that reports what
# its windows hold, and where their controls are, on SIGUSR1 (probe.cpp).
set -uo pipefail
export LC_ALL=C.UTF-8 # the typed Arabic is read and sent as UTF-8
PROBE=$1 TOPICTEXT=$2
source "$(dirname "$0")/lib.sh"
for tool in openbox xdotool xclip xwininfo xprop xmodmap; do
    command -v $tool >/dev/null || e2e_skip "$tool is not installed"
done

# Streams that once went wrong, as seed:events; each runs every time.
KEPT=(
    22:100  # ctrl+v with nothing on the clipboard crashed the program (at event 17)
    606:100 # so did shift+Insert or the middle button with nothing on offer (at event 47)
)

EVENTS=${EVENTS:-5000}
BATCH=40          # events per xdotool call at most; typing ends a batch early
ANSWER_TENTHS=1200 # how long the program may take to answer after a batch (slow builds too)
ABOUT_BAR=(0 0 0 0) # the About window's title bar on the screen, once measured

e2e_start_x
# Every Arabic character typed gets a key of its own, so that xdotool never has to remap a key
# while the program reads the keyboard.
ARABIC_WORDS=(رأى في المنام ماء نار سماء تفسير خير بحر طير شجرة القمر الشمس حلم ثوب بيت ولد ذهب فضة
    سفر مطر ظل غيث صلاة زكاة جبل ضوء خبز عسل لؤلؤ إمام آدم يوسف مؤمن شيء سؤال "،" "؟" ١٢ ٣٫٥ ٠ ٩٨٧ ٤٥٦)
chars=$(printf '%s' "${ARABIC_WORDS[@]}" | grep -o . | sort -u | tr -d '\n')
mapfile -t free < <(xmodmap -pke | awk 'NF == 3 || $4 ~ /^XF86/ {print $2}')
i=0
while IFS= read -r pair; do
    ((i < ${#free[@]})) || e2e_fail "no free keys left for the Arabic characters"
    xmodmap -e "keycode ${free[i]} = $pair"
    ((i++))
done < <(printf '%s' "$chars" | while IFS= read -r -n1 c; do printf 'U%04X ' "'$c"; done | xargs -n2)

e2e_record_launches
export VELMORA_PROBE_REPORT="$E2E_TMP/report"

# --- the program and its answers -------------------------------------------------------------

SEED_NOW= DONE_NOW=0
where() { echo "seed $SEED_NOW after $DONE_NOW events"; }

# Asks the probe for a report and reads it into STATE. A program that ends meanwhile is handed
# to ended(), and the new one asked; one that lives but does not answer fails the test.
declare -A STATE
ask() {
    local tries
    while :; do
        kill -0 "$APP_PID" 2>/dev/null || ended
        rm -f "$VELMORA_PROBE_REPORT"
        kill -USR1 "$APP_PID" 2>/dev/null
        tries=$((ANSWER_TENTHS * 5))
        while [[ ! -s $VELMORA_PROBE_REPORT ]] && ((tries-- > 0)); do
            sleep 0.02
            ((tries % 25)) || kill -0 "$APP_PID" 2>/dev/null || break
        done
        [[ -s $VELMORA_PROBE_REPORT ]] && break
        if kill -0 "$APP_PID" 2>/dev/null; then
            command -v gdb >/dev/null && timeout 60 gdb -p "$APP_PID" -batch -ex 'thread apply all bt 12' 2>/dev/null | tail -60
            e2e_fail "the program stopped answering ($(where))"
        fi
    done
    STATE=()
    local name value
    while read -r name value; do STATE[$name]=$value; done <"$VELMORA_PROBE_REPORT"
}

# The program has gone: by its own Close button (typed space or Return on it) is an ordinary end,
# anything else fails.
RESTARTS=0
ended() {
    local code
    code=$(e2e_exit_code) || e2e_fail "the program neither answers nor ends ($(where))"
    if ((code != 0)); then
        tail -40 "$E2E_TMP/app.log" >&2
        e2e_fail "the program ended with code $code ($(where))"
    fi
    e2e_log "the program closed itself, as its Close button does; started again ($(where))"
    ((RESTARTS++))
    start
}

# How the batches of a stream ended, to show what the stream reached.
BATCHES=0 PANEL_SHOWN=0 ABOUT_OPEN=0
check_invariants() {
    ask
    ((BATCHES++))
    [[ ${STATE[panel]:-} == shown ]] && ((PANEL_SHOWN++))
    [[ ${STATE[modal]:-none} != none ]] && ((ABOUT_OPEN++))
    local caption=${STATE[caption]:-} panel=${STATE[panel]:-}
    [[ $caption == shown || $caption == hidden ]] || e2e_fail "the colour button reads '$caption' ($(where))"
    [[ $caption == "$panel" ]] || e2e_fail "the colour button says $caption but the panel is $panel ($(where))"
    local value
    read -ra sliders <<<"${STATE[sliders]:-}"
    ((${#sliders[@]} == 3)) || e2e_fail "sliders: '${STATE[sliders]:-}' ($(where))"
    for value in "${sliders[@]}"; do
        [[ $value =~ ^[0-9]+$ ]] && ((value <= 300)) || e2e_fail "a slider stands at $value ($(where))"
    done
    awk -v s="${STATE[size]:-x}" -v r="${STATE[range]:-}" 'BEGIN { split(r, b, " ");
        exit !(s ~ /^[0-9.]+$/ && s + 0 >= b[1] + 0 && s + 0 <= b[2] + 0) }' ||
        e2e_fail "the text size is ${STATE[size]:-none}, outside ${STATE[range]:-?} ($(where))"
}

start() {
    e2e_start_app "$PROBE"
    read -r X0 Y0 W H < <(e2e_geometry)
    ask
    learn_places
}

# Where the main window's controls are, from the last report: AT[name] is "X Y W H" in its client
# coordinates.
declare -A AT
learn_places() {
    local name r
    for name in "${!STATE[@]}"; do
        [[ $name == at.* ]] || continue
        read -ra r <<<"${STATE[$name]}"
        AT[${name#at.}]="$((r[0] - X0)) $((r[1] - Y0)) ${r[2]} ${r[3]}"
    done
    read -ra MENU_KEYS <<<"${STATE[menus]:-}"
    ((${#MENU_KEYS[@]} >= 4)) || e2e_fail "the probe names too few menus: ${STATE[menus]:-none}"
    for name in Text1 Check1 Check2 Check3 Combo1 Combo2 HScroll1 HScroll2 HScroll3 label1 \
        Command1 Command2 Command3 Command4 menubar "${MENU_KEYS[@]:0:4}"; do
        [[ -n ${AT[$name]:-} ]] || e2e_fail "the probe does not say where $name is"
    done
    reach
}

# --- the input -------------------------------------------------------------------------------

CMD=()
NOW=0 # events in the batch being built
pick() { R=$((RANDOM % $1)); }

# Whether a point lies under the About window's title bar, which a press would move, a right
# click open the window manager's menu on, and the wheel roll up.
on_about_bar() {
    ((X0 + $1 >= ABOUT_BAR[0] && X0 + $1 < ABOUT_BAR[2] && Y0 + $2 >= ABOUT_BAR[1] && Y0 + $2 < ABOUT_BAR[3]))
}

# A point inside a client rectangle (x y w h), kept off its border and off the About title bar.
point_in() {
    while :; do
        pick $(($3 > 4 ? $3 - 4 : 1)); PX=$(($1 + 2 + R))
        pick $(($4 > 4 ? $4 - 4 : 1)); PY=$(($2 + 2 + R))
        on_about_bar $PX $PY || break
    done
}
move() { CMD+=(mousemove $((X0 + $1)) $((Y0 + $2))); }

# A control's client rectangle, "X Y W H".
at() { echo "${AT[$1]}"; }
# Parts of a rectangle X Y W H: its left or right $5 pixels, or all of it less $5 on the right.
left_of() { echo "$1 $2 $5 $4"; }
right_of() { echo "$(($1 + $3 - $5)) $2 $5 $4"; }
less_right() { echo "$1 $2 $(($3 - $5)) $4"; }
# From the top left of rectangle $1..$4 to the bottom right of rectangle $5..$8.
spanning() { echo "$1 $2 $(($7 + $5 - $1)) $(($8 + $6 - $2))"; }

# Where the stream reaches: the main window's controls, all but Close (which would end it), and
# a few parts and groups of them.
ABOUT_TITLE='^حول البرنامج$'
reach() {
    TEXT=$(at Text1)
    CONTROLS=(
        "$TEXT" "$TEXT" # the text
        "$(at Check3)" "$(at Check2)" "$(at Check1)" # underline, italic, bold
        "$(at Combo2)" "$(at Combo1)"                # family, size
        "$(right_of $(at Combo2) 16)" "$(right_of $(at Combo1) 16)"            # their arrows
        "$(at HScroll1)" "$(at HScroll2)" "$(at HScroll3)"                     # sliders
        "$(left_of $(at HScroll1) 16)" "$(right_of $(at HScroll2) 16)"         # slider arrows
        "$(at label1)" "$(at label1)"                                          # colour button
        "$(at Command2)"                                                       # Default
        "$(at Command1)"                                                       # Copy
    )
    read -ra CLOSE_RECT <<<"$(at Command4)"
    ABOUT_BUTTON=$(at Command3)
    FAMILY_FIELD=$(less_right $(at Combo2) 21)
    SIZE_FIELD=$(less_right $(at Combo1) 21)
    SLIDERS=$(spanning $(at HScroll1) $(at HScroll3))
    FONT_BOXES=$(spanning $(at Combo2) $(at Combo1))
    read -r _ _ _ MENU_H <<<"$(at menubar)"
}

click_control() {
    pick ${#CONTROLS[@]}
    point_in ${CONTROLS[R]}
    move $PX $PY
    CMD+=(click --delay 1 1)
}

click_anywhere() {
    while :; do
        pick "$W"; PX=$R
        pick "$H"; PY=$R
        ((PX >= CLOSE_RECT[0] && PX < CLOSE_RECT[0] + CLOSE_RECT[2] &&
            PY >= CLOSE_RECT[1] && PY < CLOSE_RECT[1] + CLOSE_RECT[3])) || on_about_bar $PX $PY || break
    done
    move $PX $PY
    CMD+=(click --delay 1 1)
}

# Two or three clicks in the text: a word or a paragraph selected.
multi_click() {
    point_in $TEXT
    move $PX $PY
    pick 2
    CMD+=(click --repeat $((R + 2)) --delay 50 1)
}

other_button() {
    pick 3
    case $R in
        0) point_in $TEXT ;;
        1) point_in $FAMILY_FIELD ;;
        2) point_in $SIZE_FIELD ;;
    esac
    move $PX $PY
    pick 4
    CMD+=(click --delay 1 $((R < 3 ? 3 : 2)))
}

wheel() {
    pick 4
    case $R in
        0 | 1) point_in $TEXT ;;
        2) point_in $SLIDERS ;;
        3) point_in $FONT_BOXES ;;
    esac
    move $PX $PY
    pick 2; local button=$((4 + R))
    pick 5
    CMD+=(click --repeat $((R + 1)) --delay 20 $button)
}

# A press held while the pointer moves, then released.
drag() {
    pick 3
    if ((R == 0)); then point_in $SLIDERS; else point_in $TEXT; fi
    move $PX $PY
    CMD+=(mousedown 1)
    local steps
    pick 4; steps=$((R + 1))
    while ((steps-- > 0)); do
        pick 3
        if ((R == 0)); then point_in 0 $MENU_H "$W" $((H - MENU_H)); else point_in $TEXT; fi
        while ((PX >= CLOSE_RECT[0] && PX < CLOSE_RECT[0] + CLOSE_RECT[2] &&
            PY >= CLOSE_RECT[1] && PY < CLOSE_RECT[1] + CLOSE_RECT[3])); do PX=$((PX + 100)); done
        move $PX $PY
        CMD+=(sleep 0.02)
    done
    CMD+=(mouseup 1)
}

KEYS=(Tab ISO_Left_Tab Return KP_Enter Escape BackSpace Delete Left Right Up Down Home End Prior Next
    space space Insert ctrl+a ctrl+c ctrl+v ctrl+x ctrl+z ctrl+shift+z ctrl+y ctrl+Home ctrl+End
    shift+Left shift+Right shift+End shift+Home ctrl+BackSpace ctrl+Delete shift+Insert ctrl+Insert Menu
    shift+F10 ctrl+Left ctrl+Right shift+Down)
keys() {
    CMD+=(key --delay 4)
    pick 3
    local n=$((R + 1))
    while ((n-- > 0)); do
        pick ${#KEYS[@]}
        CMD+=("${KEYS[R]}")
    done
}

LATIN=(a abc Hello "the dream" x Z q1 "Sans Serif" DejaVu "Noto Sans" " " .)
NUMBERS=(0 1 6 8 12 12.5 40 200 201 300 999 1e3 -5 0.5 .5 5. 1.2.3 99999999)
typing() {
    local text
    pick 4
    case $R in
        0 | 1)
            pick ${#ARABIC_WORDS[@]}; text=${ARABIC_WORDS[R]}
            pick 2; ((R)) && { pick ${#ARABIC_WORDS[@]}; text+=" ${ARABIC_WORDS[R]}"; }
            ;;
        2) pick ${#LATIN[@]}; text=${LATIN[R]} ;;
        3) pick ${#NUMBERS[@]}; text=${NUMBERS[R]} ;;
    esac
    CMD+=(type --delay 4 -- "$text")
    TYPED=1 # xdotool reads every word after "type" as text: it ends the batch
}

# A topic by the keyboard from a menu opened by a click on the bar, as a reader might.
menu_choice() {
    pick 4
    point_in ${AT[${MENU_KEYS[R]}]}
    move $PX $PY
    CMD+=(click --delay 1 1 sleep 0.02 key --delay 4)
    pick 4
    local n=$R
    while ((n-- > 0)); do CMD+=(Right); done
    pick 12
    n=$R
    while ((n-- > 0)); do CMD+=(Down); done
    pick 5
    ((R == 0)) && CMD+=(Escape) || CMD+=(Return)
}

# The About window: opened, the pointer over its links and elsewhere, a link clicked now and then,
# and most times closed by its close box.
about_session() {
    point_in $ABOUT_BUTTON
    move $PX $PY
    CMD+=(click --delay 1 1 sleep 0.25)
    local n link
    pick 6; n=$((R + 1))
    while ((n-- > 0)); do
        pick 8
        case $R in
            0 | 1 | 2)
                read -ra link <<<"${ABOUT_LINKS[R]}"
                PX=$((link[0] + 2 + RANDOM % 60)) PY=$((link[1] + 2 + RANDOM % 9))
                ;;
            3) PX=$((ABOUT_PICTURE[0] + ABOUT_PICTURE[2] / 2)) PY=$((ABOUT_PICTURE[1] + ABOUT_PICTURE[3] / 2)) ;;
            *) PX=$((RANDOM % ABOUT_W)) PY=$((RANDOM % ABOUT_H)) ;;
        esac
        CMD+=(mousemove $((ABOUT_X + PX)) $((ABOUT_Y + PY)) sleep 0.02)
        pick 6
        ((R == 0)) && CMD+=(click --delay 1 1)
        pick 8
        ((R == 0)) && CMD+=(key --delay 4 Escape Return Tab space)
    done
    pick 8
    ((R > 0)) && CMD+=(mousemove "${ABOUT_CLOSE[@]}" click --delay 1 1 sleep 0.1)
}

# One event of the stream, chosen by weight (per thousand).
event() {
    pick 1000
    if ((R < 240)); then click_control
    elif ((R < 340)); then click_anywhere
    elif ((R < 370)); then multi_click
    elif ((R < 410)); then other_button
    elif ((R < 460)); then wheel
    elif ((R < 530)); then drag
    elif ((R < 760)); then keys
    elif ((R < 890)); then typing
    elif ((R < 985)); then menu_choice
    else about_session
    fi
    ((NOW++))
}

# --- a stream ----------------------------------------------------------------------------------

# The About window's close box on the screen, from where the window is now.
about_close_box() {
    local l r t b x y w h
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r x y w h < <(e2e_geometry "$1")
    echo $((x + w + r - 10)) $((y - t / 2))
}

# A control of the About window in its client coordinates, from the last report, into PART.
about_part() {
    read -ra PART <<<"${STATE[at.$1]:-}"
    ((${#PART[@]} == 4)) || e2e_fail "the probe does not say where $1 is"
    PART[0]=$((PART[0] - ABOUT_X)) PART[1]=$((PART[1] - ABOUT_Y))
}

# Where the About window opens, its title bar, its close box and its links; the place never
# changes.
measure_about() {
    point_in $ABOUT_BUTTON
    e2e_click $PX $PY
    local about l r t b
    about=$(timeout 30 xdotool search --sync --onlyvisible --name "$ABOUT_TITLE" | head -1)
    [[ -n $about ]] || e2e_fail "the About window did not open"
    sleep 0.3
    read -r ABOUT_X ABOUT_Y ABOUT_W ABOUT_H < <(e2e_geometry "$about")
    read -r l r t b < <(xprop -id "$about" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    ABOUT_BAR=($((ABOUT_X - l)) $((ABOUT_Y - t)) $((ABOUT_X + ABOUT_W + r)) $ABOUT_Y)
    read -ra ABOUT_CLOSE < <(about_close_box "$about")
    ask
    about_part Label4; ABOUT_LINKS=("${PART[*]}")
    about_part Label2; ABOUT_LINKS+=("${PART[*]}")
    about_part Label3; ABOUT_LINKS+=("${PART[*]}")
    about_part Image1; ABOUT_PICTURE=("${PART[@]}")
    xdotool mousemove --sync "${ABOUT_CLOSE[@]}" click 1
    e2e_wait_for 100 sh -c "! xdotool search --onlyvisible --name '$ABOUT_TITLE'" ||
        e2e_fail "the About window's close box did not close it"
}

# Brings the program back to rest: popups closed, the About window closed by its close box.
settle() {
    local tries=5 about
    xdotool key --delay 50 Escape Escape Escape
    while ask && [[ ${STATE[modal]:-none} != none ]] && ((tries-- > 0)); do
        about=$(xdotool search --onlyvisible --name "$ABOUT_TITLE" | head -1)
        [[ -n $about ]] && xdotool mousemove --sync $(about_close_box "$about") click 1
        sleep 0.5
        xdotool key --delay 50 Escape
    done
    [[ ${STATE[modal]:-none} == none ]] || e2e_fail "a window stays in the way: ${STATE[modal]} ($(where))"
    xdotool windowactivate --sync "$WIN" 2>/dev/null
    sleep 0.3
}

# A few topics to end a stream with.
ENDINGS=(q2 q5 edres mowt)

run_stream() {
    local seed=$1 events=$2 started=$SECONDS
    SEED_NOW=$seed DONE_NOW=0 RESTARTS=0 BATCHES=0 PANEL_SHOWN=0 ABOUT_OPEN=0
    echo "seed $seed, $events events (replay: SEED=$seed EVENTS=$events)"
    start
    measure_about
    RANDOM=$seed
    while ((DONE_NOW < events)); do
        CMD=() NOW=0 TYPED=0
        while ((NOW < BATCH && DONE_NOW + NOW < events && !TYPED)); do event; done
        timeout 120 xdotool "${CMD[@]}" || e2e_fail "xdotool failed on: ${CMD[*]} ($(where))"
        DONE_NOW=$((DONE_NOW + NOW))
        check_invariants
    done
    e2e_log "$DONE_NOW events in $((SECONDS - started)) s; of $BATCHES batches $PANEL_SHOWN ended with the colour" \
        "panel shown and $ABOUT_OPEN with the About window open; $RESTARTS restarts; text of ${STATE[characters]} characters"

    settle
    check_invariants
    pick ${#ENDINGS[@]}
    local key=${ENDINGS[R]}
    e2e_choose "$key"
    e2e_click_control Command1 # Copy
    e2e_clipboard >"$E2E_TMP/clip" || e2e_fail "$key: nothing on the clipboard ($(where))"
    "$TOPICTEXT" "$key" >"$E2E_TMP/want" || e2e_fail "$key: no text"
    cmp -s "$E2E_TMP/clip" "$E2E_TMP/want" || e2e_fail "$key: the copied text differs from the topic's ($(where))"
    e2e_log "then $key chosen and copied exactly"
    e2e_stop_app
}

if [[ -n ${SEED:-} ]]; then
    run_stream "$SEED" "$EVENTS"
else
    fresh=$(( $(date +%s%N) / 1000 % 2147483647 ))
    echo "fresh seed: $fresh"
    for kept in "${KEPT[@]}"; do run_stream "${kept%%:*}" "${kept##*:}"; done
    run_stream "$fresh" "$EVENTS"
fi

# Only the three addresses of the About window were ever handed to the desktop.
if grep -qvxE 'http://velmora\.example\.org/(texts)?|mailto:velmora@example\.org' "$E2E_TMP/launched"; then
    e2e_fail "launched: $(sort -u "$E2E_TMP/launched" | tr '\n' ' ')"
fi
e2e_log "links launched: $(wc -l <"$E2E_TMP/launched")"
echo "PASS"
