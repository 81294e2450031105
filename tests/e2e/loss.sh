#!/usr/bin/env bash
# A game left alone is lost; "Nochmal" closes the loss screen and the play field.
source "$(dirname "$0")/common.sh"

play_until_loss
click_control "$loss_window" $NOCHMAL
expect_exit_code 0
no_windows_left || fail "a window is left after the exit"
echo "PASS ($e2e_name)"
