#!/usr/bin/env bash
# Accessibility switched on, with a session bus and an accessibility bus of
# its own as a desktop has them: a screen reader finds the start screen's
# controls by name, its presses open and close the screens and start the
# game, it hears the countdown, and the program prints no warning from the
# accessibility layer.
source "$(dirname "$0")/common.sh"

# Debian's own Python, which has the AT-SPI bindings.
atspi() {
    /usr/bin/python3 "$e2e_here/atspi.py" "$@"
}

unset AT_SPI_BUS_ADDRESS # our own bus only
bus_pid=""
stop_session_bus() {
    # The accessibility bus and its registry end with the session bus.
    if [ -n "$bus_pid" ] && kill -0 "$bus_pid" 2>/dev/null; then
        kill "$bus_pid" 2>/dev/null || true
        wait "$bus_pid" 2>/dev/null || true
    fi
}
trap 'stop_session_bus; cleanup' EXIT

start_session_bus() {
    export XDG_RUNTIME_DIR=$e2e_dir/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    dbus-daemon --session --nofork --print-address=3 3>"$e2e_dir/bus" 2>"$e2e_dir/dbus.log" &
    bus_pid=$!
    wait_until "$WINDOW_TIMEOUT" test -s "$e2e_dir/bus" || fail "the session bus did not start"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$e2e_dir/bus")
    export DBUS_SESSION_BUS_ADDRESS
    # The accessibility bus starts on demand, as a screen reader asks for it.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null || fail "the accessibility bus did not start"
}

reads() {
    local shown
    shown=$(atspi show 2>>"$e2e_dir/atspi.log") || return 1
    grep -qxF -- "$1" <<<"$shown"
}

expect_reading() {
    wait_until "$WINDOW_TIMEOUT" reads "$1" || fail "a screen reader does not find: $1
$(atspi show 2>&1)"
}

reads_countdown() {
    local shown
    shown=$(atspi show 2>>"$e2e_dir/atspi.log") || return 1
    grep -qx '  label|Zeit:1[01][0-9]s|' <<<"$shown"
}

press() {
    atspi press "$1" || fail "no button \"$1\" to press"
}

start_session_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program

for control in "frame||" "  text|Name:|SetFocus" "  label|Name:|" "  push button|Zum Spiel|Press" \
               "  push button|Zur Anleitung|Press" "  push button|Highscore|Press"; do
    expect_reading "$control"
done

press "Zur Anleitung"
expect_window_count 2
expect_reading "  push button|Zurück zur Startseite...|Press"
press "Zurück zur Startseite..."
expect_window_count 1

press "Highscore"
expect_window_count 2
expect_reading "frame|Form1|"
expect_reading "  push button|Zurück zur Startseite|Press"
press "Zurück zur Startseite"
expect_window_count 1

press "Zum Spiel"
wait_until "$WINDOW_TIMEOUT" eval '[ "$(program_windows)" != "$start_window" ]' \
    || fail "the game did not start"
expect_window_count 1
play_window=$(program_windows)
wait_for_maximised "$play_window"
expect_reading "  image||"
wait_until "$WINDOW_TIMEOUT" reads_countdown || fail "the countdown is not heard"

close_active_window
expect_exit_code 0
if grep -iE 'accessib|at-spi|atspi|a11y|dbus' "$e2e_dir/program.log"; then
    fail "the accessibility layer warned"
fi
echo "PASS ($e2e_name)"
