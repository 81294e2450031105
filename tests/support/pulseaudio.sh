# A private PulseAudio server for a test script (see pulseaudio_starten.sh).
# Sourced; pulse_start <folder> starts it and points PULSE_SERVER at it,
# pulse_stop ends it.

readonly PULSE_SINK=morvedan_test
pulse_pid=""

pulse_start() {
    local dir=$1
    mkdir -p "$dir"
    bash "$(dirname "${BASH_SOURCE[0]}")/pulseaudio_starten.sh" "$dir" >"$dir/pulseaudio.log" 2>&1 &
    pulse_pid=$!
    export PULSE_SERVER=unix:$dir/native
    # Nothing of the account's own settings (cookie, client.conf) is read.
    export PULSE_COOKIE=$dir/cookie PULSE_CLIENTCONFIG=/dev/null
    local _
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && return 0
        kill -0 "$pulse_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "PulseAudio did not start:" >&2
    cat "$dir/pulseaudio.log" >&2
    return 1
}

pulse_stop() {
    if [ -n "$pulse_pid" ] && kill -0 "$pulse_pid" 2>/dev/null; then
        kill "$pulse_pid" 2>/dev/null || true
        wait "$pulse_pid" 2>/dev/null || true
    fi
    pulse_pid=""
}
