#!/usr/bin/env bash
# Instructions and highscore list open over the start screen and lead back to
# it with the typed name kept; closing the start screen ends the program.
source "$(dirname "$0")/common.sh"

readonly CARET_SAMPLES=4   # pictures of the name box, a quarter second apart
readonly FRAME_WIDTH=0     # the whole box, frame included: it shows the focus

name_box_picture() {
    grab_region "$(control_crop "$FRAME_WIDTH" "$start_window" $NAMENSFELD)" \
        "$e2e_shots/${e2e_name}_name_$1.png"
}

# Pictures of the name box before leaving, in both phases of the blinking caret.
remember_name_box() {
    local i
    for i in $(seq "$CARET_SAMPLES"); do
        name_box_picture "before_$i"
        sleep 0.25
    done
}

name_box_unchanged() {
    name_box_picture after
    local before
    for before in "$e2e_shots/${e2e_name}"_name_before_*.png; do
        images_identical "$before" "$e2e_shots/${e2e_name}_name_after.png" && return 0
    done
    return 1
}

# Opens a modal screen with a label of the start screen, pictures it, goes back.
visit() {
    local picture=$1 title=$2 back=$3; shift 3
    click_control "$start_window" "$@"
    expect_window_count 2
    local window
    window=$(window_other_than "$start_window")
    [ "$(window_title "$window")" = "$title" ] \
        || fail "$picture: title '$(window_title "$window")', expected '$title'"
    wait_for_maximised "$window"
    screenshot "$picture"
    click_control "$window" $back
    expect_window_count 1
    [ "$(program_windows)" = "$start_window" ] || fail "$picture: the start screen did not come back"
}

start_program
type_name "Zorka"
remember_name_box
visit instructions "" "$ANLEITUNG_ZURUECK" $ZUR_ANLEITUNG
visit highscore_list "Form1" "$HIGHSCORE_ZURUECK" $HIGHSCORE
sleep 0.5
screenshot start_screen_after_visits
wait_until 3 name_box_unchanged || fail "the name box changed after the visits"

xdotool windowactivate --sync "$start_window"
close_active_window
expect_exit_code 0
no_windows_left || fail "a window is left after the exit"
[ ! -e "$e2e_dir/program/highscore.dat" ] || fail "highscore.dat was written"
echo "PASS ($e2e_name)"
