#!/usr/bin/env bash
# Runs a private PulseAudio server in the foreground for the tests that
# listen to the game: pulseaudio_starten.sh <folder>. It keeps everything in
# that folder and listens on <folder>/native; its one sink is a null sink
# (nothing reaches a loudspeaker) named morvedan_test, whose monitor the
# tests record. End it with SIGTERM.
#
# As root PulseAudio warns once ("not intended to be run as root") and runs
# all the same, so CI (root) and a developer's account start it alike. No
# D-Bus, no realtime scheduling, no cookie: any client of the socket may play.
set -euo pipefail
dir=$1
mkdir -p "$dir/runtime" "$dir/home" "$dir/state"
chmod 700 "$dir/runtime"
export HOME=$dir/home XDG_RUNTIME_DIR=$dir/runtime XDG_CONFIG_HOME=$dir/home
export PULSE_STATE_PATH=$dir/state PULSE_RUNTIME_PATH=$dir/runtime
exec pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    --realtime=yes --high-priority=yes --log-target=stderr --log-level=error \
    -L "module-null-sink sink_name=morvedan_test rate=44100 channels=1" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$dir/native"
