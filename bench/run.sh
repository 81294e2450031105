#!/usr/bin/env bash
# Runs every benchmark and measuring program of bench/ on a private Xvfb
# screen (1280 x 1024) with openbox and prints a short table of the figures
# beside their targets.
#
#   bench/run.sh [build folder]      (default: /work/build-bench, Release)
#   RUNS=10 SEKUNDEN=10 CPU_RUNDEN=3 LANG_MESSEN=1 bench/run.sh ...
# (LANG_MESSEN=1 adds a 2-minute run to the countdown's 120th tick.)
set -euo pipefail

build=${1:-/work/build-bench}
runs=${RUNS:-10}
sekunden=${SEKUNDEN:-10}
b=$build/bench

for n in $(seq 91 140); do
  [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { display=:$n; break; }
done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=
laufzeit=$(mktemp -d)
aufraeumen() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$laufzeit"
}
trap aufraeumen EXIT
export DISPLAY=$display
export XDG_RUNTIME_DIR=$laufzeit
unset WAYLAND_DISPLAY QT_QPA_PLATFORM
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done

# key=value from a line of output
wert() { sed -n "s/.*\b$1=\([^ ]*\).*/\1/p" <<<"$2" | head -1; }
rechne() { awk "BEGIN { printf \"$1\", $2 }"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

echo "measuring on $DISPLAY ($(nproc) cores); start-up runs: $runs, flight: ${sekunden}s" >&2

# 1. Start-up
start=$("$b/messen_start" "$runs" "$build/morvedan" "$b/minimal_qt")
start_spiel=$(wert median_ms "$(grep '/morvedan ' <<<"$start")")
start_min=$(wert median_ms "$(grep minimal_qt <<<"$start")")

# 2.-4. Play field, with the X server's CPU beside it. CPU figures are noisy
# on a shared machine: the exact and the whole-window run alternate, and the
# medians count.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
cpu_runden=${CPU_RUNDEN:-3}
cpus=() cpus_ganz=() xcpus=() xcpus_ganz=()
for _ in $(seq "$cpu_runden"); do
  x0=$(cpu_ticks "$xvfb")
  spiel=$("$b/messen_spiel" --sekunden "$sekunden")
  x1=$(cpu_ticks "$xvfb")
  ganz=$("$b/messen_spiel" --sekunden "$sekunden" --ganzes-fenster)
  x2=$(cpu_ticks "$xvfb")
  cpus+=("$(wert cpu_prozent "$spiel")")
  cpus_ganz+=("$(wert cpu_prozent "$ganz")")
  xcpus+=("$(rechne %.2f "100 * ($x1 - $x0) / $hz / $(wert sekunden "$spiel")")")
  xcpus_ganz+=("$(rechne %.2f "100 * ($x2 - $x1) / $hz / $(wert sekunden "$ganz")")")
done
cpu=$(printf '%s\n' "${cpus[@]}" | median)
cpu_ganz=$(printf '%s\n' "${cpus_ganz[@]}" | median)
xcpu=$(printf '%s\n' "${xcpus[@]}" | median)
xcpu_ganz=$(printf '%s\n' "${xcpus_ganz[@]}" | median)
ruhe=$("$b/messen_spiel" --sekunden "$sekunden" --ohne-schuss)
boden_timer=$("$b/messen_boden" --sekunden "$sekunden" --nur-timer)
boden_bild=$("$b/messen_boden" --sekunden "$sekunden")

# 5. Peak memory: the game a few seconds into play, the minimal program shown
spitze() { sed -n 's/^VmHWM:\s*\([0-9]*\) kB/\1/p' "/proc/$1/status"; }
"$build/morvedan" >/dev/null 2>&1 &
pid=$!
fenster=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
sleep 1
# "Zum Spiel" sits at 154..386 x 462..519 pixels of the start screen.
xdotool mousemove --window "$fenster" 270 490 click 1
sleep 3
spielfenster=$(xdotool search --onlyvisible --pid "$pid" | head -1 || true)
[ -n "$spielfenster" ] && [ "$spielfenster" != "$fenster" ] || echo "warning: play field did not open" >&2
mem_spiel=$(spitze "$pid")
kill "$pid"; wait "$pid" 2>/dev/null || true
"$b/minimal_qt" >/dev/null 2>&1 &
pid=$!
xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
sleep 4
mem_min=$(spitze "$pid")
kill "$pid"; wait "$pid" 2>/dev/null || true

# 6. Highscore list
hs=$("$b/messen_highscore" "$runs")

# 7. Highscore file
hsbench=$("$b/highscore_bench" --benchmark_min_time=0.2 2>/dev/null | grep '^BM_')

ok() { awk "BEGIN { exit !($1) }" && echo ok || echo MISSED; }
fa=$(wert fenster_px "$spiel")
pt=$(wert px_pro_tick "$spiel")
printf '\n%-44s %-34s %-30s %s\n' "figure" "measured" "target" ""
zeile() { printf '%-44s %-34s %-30s %s\n' "$@"; }
zeile "1 start-up to start screen (median ms)" "$start_spiel" "<= 1.5 x $start_min = $(rechne %.1f "1.5*$start_min")" "$(ok "$start_spiel <= 1.5*$start_min")"
zeile "2 painted px per shot tick (union)" "$pt ($(rechne %.2f "100*$pt/$fa")%)" "<< window $fa px" "$(ok "$pt < 0.1*$fa && $(wert ganze_fenster "$spiel") == 0")"
zeile "  sum of paint regions per tick" "$(wert px_pro_tick_summe "$spiel")" "" ""
zeile "  largest single paint region px" "$(wert groesster_px "$spiel")" "" ""
zeile "  whole-window repaints" "$(wert ganze_fenster "$spiel")" "0" ""
zeile "3 shot ticks per second" "$(wert schuss_pro_s "$spiel")" ">= 98" "$(ok "$(wert schuss_pro_s "$spiel") >= 98")"
zeile "  interval within one flight (mean ms)" "$(wert im_flug_ms "$spiel") ($(wert fluege_pro_s "$spiel") flights/s)" "10" ""
zeile "  descent interval (mean ms)" "$(wert faller_ms "$spiel") (max dev $(wert faller_max_abw_ms "$spiel"))" "200 +- 2" "$(ok "$(wert faller_ms "$spiel") >= 198 && $(wert faller_ms "$spiel") <= 202")"
zeile "  countdown interval (mean ms)" "$(wert zeit_ms "$spiel") (max dev $(wert zeit_max_abw_ms "$spiel"))" "1000 +- 10" "$(ok "$(wert zeit_ms "$spiel") >= 990 && $(wert zeit_ms "$spiel") <= 1010")"
zeile "4 CPU while the shot flies (% of a core)" "$cpu (runs: ${cpus[*]})" "<= 4 and <= $cpu_ganz/2" "$(ok "$cpu <= 4 && $cpu <= $cpu_ganz/2")"
zeile "  same, whole window each tick" "$cpu_ganz (runs: ${cpus_ganz[*]})" "" ""
zeile "  same, shot never fired" "$(wert cpu_prozent "$ruhe")" "" ""
zeile "  plain Qt: 10 ms timer alone" "$(wert cpu_prozent "$boden_timer")" "" ""
zeile "  plain Qt: one 116x51 picture moved 100/s" "$(wert cpu_prozent "$boden_bild")" "" ""
zeile "  Xvfb CPU (exact / whole window)" "$xcpu / $xcpu_ganz" "" ""
zeile "5 peak memory in play (VmHWM kB)" "$mem_spiel" "<= 1.5 x $mem_min = $((mem_min * 3 / 2))" "$(ok "$mem_spiel <= 1.5*$mem_min")"
zeile "6 highscore list open (median ms)" "$(wert highscore_ms "$hs")" "plain window $(wert fenster_ms "$hs")" ""
while read -r name zeit einheit _ ; do
  zeile "7 $name" "$zeit $einheit" "" ""
done <<<"$hsbench"

if [ -n "${LANG_MESSEN:-}" ]; then
  lang=$("$b/messen_spiel" --lang)
  zeile "3 countdown 120th tick (s after opening)" "$(wert zeit120_s "$lang")" "120.0 +- 0.2" "$(ok "$(wert zeit120_s "$lang") >= 119.8 && $(wert zeit120_s "$lang") <= 120.2")"
fi

# 9. Sound: what a hit costs the shot's tick with the sound module behind it
# (a private PulseAudio server with a null sink), the module loaded after
# the first picture as the program does, or only at the first hit; and
# whether Qt Multimedia is in the process when the start screen is painted.
source "$(dirname "$0")/../tests/support/pulseaudio.sh"
pulse_start "$laufzeit/pulse" >/dev/null
echo
for modus in "" --kalt; do
  for _ in $(seq 3); do "$b/messen_klang" $modus; done
done
start=$("$b/messen_klang" --start)
pulse_stop
echo "Qt Multimedia: linked to morvedan $(ldd "$build/morvedan" | grep -c Multimedia || true) times; mapped: $start"
