# Shared helpers of the end-to-end scripts: each script runs its own copy of
# the real program in its own virtual X server with openbox and drives it with
# xdotool. Sourced by the scripts; called as <script> <binary> <screenshot-dir>.
set -euo pipefail

readonly TWIPS_PER_PIXEL=15
readonly WAIT_STEP=0.2
readonly WINDOW_TIMEOUT=20   # seconds to wait for a window to show or go
readonly EXIT_TIMEOUT=20     # seconds to wait for the program to end
readonly LOSS_TIMEOUT=45     # seconds from "Zum Spiel" to the loss screen, at most
readonly MID_GAME=10         # seconds into the game for the picture of the play field

# Boxes of the controls (left top width height in twips of the client area).
readonly ZUM_SPIEL="2310 6930 3480 855"
readonly ZUR_ANLEITUNG="6405 7980 2955 540"
readonly HIGHSCORE="2100 8505 2430 645"
readonly NAMENSFELD="1995 420 7365 330"
readonly ANLEITUNG_ZURUECK="4095 7140 2325 960"
readonly HIGHSCORE_ZURUECK="2625 6720 4950 540"
readonly NOCHMAL="1155 6615 4215 1065"
readonly ERDE="7035 6510 2250 2250"

e2e_name=$(basename "$0" .sh)
e2e_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
e2e_binary=$(realpath "$1")
e2e_shots=$2
e2e_dir=$(mktemp -d "/tmp/morvedan-e2e-$e2e_name.XXXXXX")
xvfb_pid="" openbox_pid="" game_pid="" game_exit=""

# Leaks inside system libraries are known; ours must not hide behind them.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$e2e_here/../lsan.supp}
# The unit tests run offscreen; this one needs the real X server.
export QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME=$e2e_dir/config

fail() {
    echo "FAIL ($e2e_name): $*" >&2
    [ -z "${DISPLAY:-}" ] || screenshot failure || true
    if [ -s "$e2e_dir/program.log" ]; then
        echo "--- program output ---" >&2
        cat "$e2e_dir/program.log" >&2
    fi
    exit 1
}

cleanup() {
    local pid
    for pid in "$game_pid" "$openbox_pid" "$xvfb_pid"; do
        if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "$e2e_dir"
}
trap cleanup EXIT
trap "exit 1" INT TERM HUP

# Polls a command until it succeeds or the timeout (seconds) runs out.
wait_until() {
    local timeout=$1; shift
    local end=$((SECONDS + timeout))
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep "$WAIT_STEP"
    done
}

# Its own program folder, so that no two tests share highscore.dat; the
# sound module comes along.
copy_program() {
    local source_dir
    source_dir=$(dirname "$e2e_binary")
    mkdir -p "$e2e_dir/program" "$e2e_shots"
    cp "$e2e_binary" "$e2e_dir/program/"
    shopt -s nullglob
    local asset
    for asset in "$source_dir"/*.bmp "$source_dir"/*.ico "$source_dir"/*.jpg "$source_dir"/*.wav \
                 "$source_dir"/*.so; do
        cp "$asset" "$e2e_dir/program/"
    done
    shopt -u nullglob
}

window_manager_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Xvfb picks a free display itself and writes its number once it is ready.
start_display() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
        3>"$e2e_dir/display" >"$e2e_dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_until "$WINDOW_TIMEOUT" test -s "$e2e_dir/display" || fail "Xvfb did not start"
    export DISPLAY=":$(head -n1 "$e2e_dir/display")"
    openbox --sm-disable >"$e2e_dir/openbox.log" 2>&1 &
    openbox_pid=$!
    wait_until "$WINDOW_TIMEOUT" window_manager_ready || fail "openbox did not start"
}

# Visible top-level windows of the program, one id a line.
program_windows() {
    xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null || true
}

window_count() {
    program_windows | grep -c . || true
}

window_count_is() {
    [ "$(window_count)" -eq "$1" ]
}

# Waits until the program shows exactly <count> windows.
expect_window_count() {
    wait_until "$WINDOW_TIMEOUT" window_count_is "$1" \
        || fail "expected $1 program window(s), found $(window_count)"
}

# The window that is not any of the ids given (the newest screen).
window_other_than() {
    program_windows | grep -vxF -e "${1:-none}" -e "${2:-none}" | head -n1 || true
}

# Starts the program copy and waits for the start screen; sets start_window.
start_program() {
    copy_program
    start_display
    (cd "$e2e_dir" && exec "$e2e_dir/program/$(basename "$e2e_binary")") \
        >"$e2e_dir/program.log" 2>&1 &
    game_pid=$!
    expect_window_count 1
    start_window=$(program_windows)
    wait_for_maximised "$start_window"
}

window_is_maximised() {
    local WIDTH=0
    eval "$(xdotool getwindowgeometry --shell "$1")"
    [ "$WIDTH" -eq 1280 ]
}

# Maximised by openbox and painted, so that clicks and pictures hit the screen.
wait_for_maximised() {
    wait_until "$WINDOW_TIMEOUT" window_is_maximised "$1" || fail "window $1 not maximised"
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    sleep 1
}

# Screen position of a window's client area. xwininfo, as xdotool
# getwindowgeometry counts openbox's title bar twice for a framed window.
client_origin() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF }
                             /Absolute upper-left Y/ { y = $NF }
                             END { print x, y }'
}

# Left click in the middle of a control, its box in twips of the client area.
click_control() {
    local window=$1 left=$2 top=$3 width=$4 height=$5
    local X Y
    read -r X Y < <(client_origin "$window")
    local x=$((X + (left + width / 2) / TWIPS_PER_PIXEL))
    local y=$((Y + (top + height / 2) / TWIPS_PER_PIXEL))
    xdotool mousemove --sync "$x" "$y" click 1
}

# The title the program gave a window (WM_NAME). Qt puts its application name
# into _NET_WM_NAME when the title is empty, so openbox shows "morvedan" there.
window_title() {
    xprop -id "$1" WM_NAME | sed -n 's/^WM_NAME([A-Z_]*) = "\(.*\)"$/\1/p'
}

screenshot() {
    import -window root "$e2e_shots/${e2e_name}_$1.png"
}

# Region of a control in a screenshot, as an ImageMagick crop geometry,
# shrunk by <inset> pixels on every side.
control_crop() {
    local inset=$1 window=$2 left=$3 top=$4 width=$5 height=$6
    local X Y
    read -r X Y < <(client_origin "$window")
    local w=$((width / TWIPS_PER_PIXEL - 2 * inset)) h=$((height / TWIPS_PER_PIXEL - 2 * inset))
    echo "${w}x${h}+$((X + left / TWIPS_PER_PIXEL + inset))+$((Y + top / TWIPS_PER_PIXEL + inset))"
}

# Saves the region <crop> of the screen to <file>.
grab_region() {
    import -window root -crop "$1" +repage "$2"
}

images_identical() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = "0" ]
}

program_running() {
    kill -0 "$game_pid" 2>/dev/null
}

# Waits for the program to end and checks its exit code and windows.
expect_exit_code() {
    local expected=$1 timeout=${2:-$EXIT_TIMEOUT}
    if ! wait_until "$timeout" eval '! program_running'; then
        fail "program still running after ${timeout} s, windows: $(window_count)"
    fi
    game_exit=0
    wait "$game_pid" || game_exit=$?
    [ "$game_exit" -eq "$expected" ] || fail "exit code $game_exit, expected $expected"
}

# Closes the active window the way a player does, through openbox.
close_active_window() {
    xdotool key --clearmodifiers alt+F4
}

type_name() {
    xdotool type --delay 50 "$1"
    sleep 0.5
}

# Starts a game, lets it run untouched and waits for the loss screen; sets
# play_window and loss_window.
play_until_loss() {
    start_program
    type_name "Zorka"
    click_control "$start_window" $ZUM_SPIEL
    local started=$SECONDS
    expect_window_count 1
    play_window=$(program_windows)
    sleep "$MID_GAME"
    window_count_is 1 || fail "the loss screen came before ${MID_GAME} s"
    screenshot play_field_mid_game
    wait_until $((LOSS_TIMEOUT - (SECONDS - started))) window_count_is 2 \
        || fail "no loss screen within ${LOSS_TIMEOUT} s"
    echo "loss screen after about $((SECONDS - started)) s"
    loss_window=$(window_other_than "$play_window")
    wait_for_maximised "$loss_window"
    screenshot loss_screen
}

# No top-level window at all is managed on the display.
no_windows_left() {
    ! xprop -root _NET_CLIENT_LIST | grep -q '0x'
}
