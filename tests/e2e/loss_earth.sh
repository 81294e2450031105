#!/usr/bin/env bash
# A click on the Earth of the loss screen ends the program at once.
source "$(dirname "$0")/common.sh"

readonly AT_ONCE=3   # seconds

play_until_loss
click_control "$loss_window" $ERDE
expect_exit_code 0 "$AT_ONCE"
no_windows_left || fail "a window is left after the exit"
echo "PASS ($e2e_name)"
