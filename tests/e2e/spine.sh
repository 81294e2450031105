#!/usr/bin/env bash
# The main road: start screen, name, play field, keys, close -> exit code 0.
source "$(dirname "$0")/common.sh"

start_program
screenshot start_screen
type_name "Zorka"
click_control "$start_window" $ZUM_SPIEL

expect_window_count 1
play_window=$(program_windows)
[ "$play_window" != "$start_window" ] || fail "the start screen is still the only window"
wait_for_maximised "$play_window"

press_keys() {
    local key
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.2
    done
}

press_keys Left Left Left Right Right
# Out from under the enemies, where nothing stops the game's first shot: it
# is the slowest and climbs for 240 ms, long enough for a picture in flight.
xdotool key --clearmodifiers --delay 10 --repeat 110 Right
sleep 0.5
xdotool key --clearmodifiers space
screenshot play_field_in_flight
press_keys Right space
screenshot play_field
program_running || fail "the program ended during the game"

close_active_window
expect_exit_code 0
no_windows_left || fail "a window is left after the exit"
echo "PASS ($e2e_name)"
