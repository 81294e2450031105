#!/usr/bin/env bash
# The hits are heard: with a private PulseAudio server, a few shots into the
# enemies above the ship; the laser's starts in the recording of the sink's
# monitor are counted, and the play field goes on.
source "$(dirname "$0")/common.sh"
source "$e2e_here/../support/pulseaudio.sh"

readonly SHOTS=8
readonly MIN_HEARD=3          # the enemies above the ship give at least these hits
readonly SHOT_SPACING=0.4     # seconds: each shot reaches the top before the next
counter=${MORVEDAN_EINSAETZE_ZAEHLEN:-$(dirname "$e2e_binary")/tests/einsaetze_zaehlen}
parec_pid=""

stop_sound() {
    [ -z "$parec_pid" ] || kill "$parec_pid" 2>/dev/null || true
    [ -z "$parec_pid" ] || wait "$parec_pid" 2>/dev/null || true
    parec_pid=""
    pulse_stop
}
trap 'stop_sound; cleanup' EXIT

pulse_start "$e2e_dir/pulse" || fail "PulseAudio did not start"
parec --raw --format=s16le --rate=44100 --channels=1 --device="$PULSE_SINK.monitor" \
    >"$e2e_dir/monitor.raw" 2>"$e2e_dir/parec.log" &
parec_pid=$!

start_program
type_name "Zorka"
click_control "$start_window" $ZUM_SPIEL
expect_window_count 1
play_window=$(program_windows)
wait_for_maximised "$play_window"

# The shot leaves the ship's middle; the ship sways a little between shots.
for key in space Left space Right space Right space Left space Left space Right space Right space; do
    xdotool key --clearmodifiers "$key"
    [ "$key" != space ] || sleep "$SHOT_SPACING"
done
sleep 1
program_running || fail "the program ended during the game"
screenshot play_field_after_hits

kill "$parec_pid"; wait "$parec_pid" 2>/dev/null || true; parec_pid=""
heard=$("$counter" "$e2e_dir/monitor.raw" "$e2e_dir/program/laser.wav") || fail "cannot count the laser starts"
echo "laser starts heard: $heard of $SHOTS shots"
[ "$heard" -ge "$MIN_HEARD" ] || fail "only $heard laser starts heard, at least $MIN_HEARD expected"
[ "$heard" -le "$SHOTS" ] || fail "$heard laser starts for $SHOTS shots"

close_active_window
expect_exit_code 0
echo "PASS ($e2e_name)"
