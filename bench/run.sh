#!/usr/bin/env bash
# Runs every benchmark and measuring program of bench/ on a private Xvfb
# screen (1280 x 1024) with openbox and prints a short table of the figures
# beside their targets. The game and its yardsticks run in turn, round by
# round, so that all see the same machine; a ratio is taken in each round
# and shown as median (min..max) over the rounds.
#
#   bench/run.sh [build folder]      (default: /work/build-bench, Release)
#   RUNS=30 SEKUNDEN=3 CPU_RUNDEN=15 MEM_RUNDEN=3 MEM_SEKUNDEN=22 \
#   KERNE=2-5 LANG_MESSEN=1 bench/run.sh ...
# RUNS: start-ups of each program; SEKUNDEN, CPU_RUNDEN: the CPU runs (many
# short rounds: on a virtual machine a single run's CPU time may be a third
# off, and the median of the rounds' ratios steadies only over many);
# MEM_SEKUNDEN: seconds of play before the game's peak memory is read;
# KERNE: pins the X server and every program to these cores (taskset);
# LANG_MESSEN=1 adds a 2-minute run to the countdown's 120th tick.
set -euo pipefail

build=${1:-/work/build-bench}
runs=${RUNS:-30}
sekunden=${SEKUNDEN:-3}
mem_runden=${MEM_RUNDEN:-3}
mem_sekunden=${MEM_SEKUNDEN:-22}
b=$build/bench
kerne=()
[ -z "${KERNE:-}" ] || kerne=(taskset -c "$KERNE")

for n in $(seq 91 140); do
  [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { display=:$n; break; }
done
"${kerne[@]}" Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=
tasten=
laufzeit=$(mktemp -d)
aufraeumen() {
  [ -n "$tasten" ] && kill "$tasten" 2>/dev/null || true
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
cpu_runden=${CPU_RUNDEN:-15}

echo "measuring on $DISPLAY ($(nproc) cores${KERNE:+, pinned to $KERNE}); start-ups: $runs," \
  "CPU: $cpu_runden x ${sekunden}s, memory: $mem_runden x ${mem_sekunden}s of play" >&2

# Space every 10 ms through the X server, to whichever window has the keyboard.
tasten_an() { "${kerne[@]}" "$b/tastenstrom" & tasten=$!; }
tasten_aus() { kill "$tasten"; wait "$tasten" 2>/dev/null || true; tasten=; }
liste() { sed 's/.*\bms=\([^ ]*\).*/\1/' <<<"$1" | tr , ' '; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# Ratios of two lists of the same rounds: "median (min..max)"; failed runs (< 0) skipped.
verhaeltnis() {
  paste -d' ' <(tr ' ' '\n' <<<"$1" | grep .) <(tr ' ' '\n' <<<"$2" | grep .) \
    | awk '$1 >= 0 && $2 > 0 { print $1 / $2 }' | sort -g \
    | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
             printf "%.3f (%.3f..%.3f)", m, v[1], v[NR] }'
}
mitte() { cut -d' ' -f1 <<<"$1"; }

# 1. Start-up to the first painted frame: the game's start screen against R1,
# a minimal Qt window with one label.
start=$("${kerne[@]}" "$b/messen_start" "$runs" "$build/morvedan" "$b/minimal_qt")
start_spiel=$(wert median_ms "$(grep '/morvedan ' <<<"$start")")
start_min=$(wert median_ms "$(grep minimal_qt <<<"$start")")
start_v=$(verhaeltnis "$(liste "$(grep '/morvedan ' <<<"$start")")" "$(liste "$(grep minimal_qt <<<"$start")")")

# 2.-4. Play field under the key stream, alternating with the floors: R2b
# draws each changed rectangle separately, R2 the whole picture under the
# clip; the play field repainting its whole window is the old yardstick.
# The X server's CPU is noted beside the game's.
cpus=() cpus_r2b=() cpus_ganz=() xcpus=() us_spiel=() us_r2b=() us_r2=() us_ohne=() cs_spiel=() cs_r2b=()
tasten_an
for _ in $(seq "$cpu_runden"); do
  x0=$(cpu_ticks "$xvfb")
  spiel=$("${kerne[@]}" "$b/messen_spiel" --sekunden "$sekunden" --tastenstrom --ohne-malzaehler)
  x1=$(cpu_ticks "$xvfb")
  r2b=$("${kerne[@]}" "$b/messen_boden" --sekunden "$sekunden")
  ganz=$("${kerne[@]}" "$b/messen_spiel" --sekunden "$sekunden" --tastenstrom --ohne-malzaehler --ganzes-fenster)
  r2=$("${kerne[@]}" "$b/messen_boden" --sekunden "$sekunden" --ganzes-bild)
  ohne=$("${kerne[@]}" "$b/messen_spiel" --sekunden "$sekunden" --tastenstrom --ohne-malzaehler --ohne-abstieg)
  cpus+=("$(wert cpu_prozent "$spiel")")
  cpus_r2b+=("$(wert cpu_prozent "$r2b")")
  cpus_ganz+=("$(wert cpu_prozent "$ganz")")
  xcpus+=("$(rechne %.2f "100 * ($x1 - $x0) / $hz / $(wert sekunden "$spiel")")")
  us_spiel+=("$(wert cpu_us_pro_tick "$spiel")")
  us_r2b+=("$(wert cpu_us_pro_tick "$r2b")")
  us_r2+=("$(wert cpu_us_pro_tick "$r2")")
  us_ohne+=("$(wert cpu_us_pro_tick "$ohne")")
  cs_spiel+=("$(wert wechsel_pro_tick "$spiel")")
  cs_r2b+=("$(wert wechsel_pro_tick "$r2b")")
done
# Once more with the paint counter, which costs CPU of its own.
spiel=$("${kerne[@]}" "$b/messen_spiel" --sekunden "$sekunden" --tastenstrom)
tasten_aus
cpu=$(printf '%s\n' "${cpus[@]}" | median)
cpu_r2b=$(printf '%s\n' "${cpus_r2b[@]}" | median)
cpu_ganz=$(printf '%s\n' "${cpus_ganz[@]}" | median)
xcpu=$(printf '%s\n' "${xcpus[@]}" | median)
tick_v=$(verhaeltnis "${us_spiel[*]}" "${us_r2b[*]}")
tick_v2=$(verhaeltnis "${us_spiel[*]}" "${us_r2[*]}")
tick_v3=$(verhaeltnis "${us_ohne[*]}" "${us_r2b[*]}")
cs_v=$(verhaeltnis "${cs_spiel[*]}" "${cs_r2b[*]}")
ruhe=$("${kerne[@]}" "$b/messen_spiel" --sekunden "$sekunden" --ohne-schuss)
boden_timer=$("${kerne[@]}" "$b/messen_boden" --sekunden "$sekunden" --nur-timer)

# 5. Peak memory: the game after some seconds of play under the key stream,
# against R1 shown, and against R1 that also shows the background picture
# and opens Qt Multimedia's output (what no program drawing and playing as
# the game does can save); in turn.
spitze() { sed -n 's/^VmHWM:\s*\([0-9]*\) kB/\1/p' "/proc/$1/status"; }
# A yardstick's peak, 3 s after its window shows.
spitze_gezeigt() {
  "${kerne[@]}" "$@" >/dev/null 2>&1 &
  local pid=$!
  xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
  sleep 3
  spitze "$pid"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}
mems_spiel=() mems_min=() mems_bild_ton=()
for _ in $(seq "$mem_runden"); do
  "${kerne[@]}" "$build/morvedan" >/dev/null 2>&1 &
  pid=$!
  fenster=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
  sleep 1
  # "Zum Spiel" sits at 154..386 x 462..519 pixels of the start screen.
  xdotool mousemove --window "$fenster" 270 490 click 1
  sleep 1
  spielfenster=$(xdotool search --onlyvisible --pid "$pid" | head -1 || true)
  [ -n "$spielfenster" ] && [ "$spielfenster" != "$fenster" ] || echo "warning: play field did not open" >&2
  tasten_an
  sleep "$mem_sekunden"
  mems_spiel+=("$(spitze "$pid")")
  tasten_aus
  kill "$pid"; wait "$pid" 2>/dev/null || true
  mems_min+=("$(spitze_gezeigt "$b/minimal_qt")")
  mems_bild_ton+=("$(spitze_gezeigt "$b/minimal_bild_ton" "$build/hintergrund.bmp")")
done
mem_spiel=$(printf '%s\n' "${mems_spiel[@]}" | median)
mem_min=$(printf '%s\n' "${mems_min[@]}" | median)
mem_v=$(verhaeltnis "${mems_spiel[*]}" "${mems_min[*]}")
mem_bild_ton=$(printf '%s\n' "${mems_bild_ton[@]}" | median)
mem_v_bt=$(verhaeltnis "${mems_bild_ton[*]}" "${mems_min[*]}")
mem_v_spiel_bt=$(verhaeltnis "${mems_spiel[*]}" "${mems_bild_ton[*]}")

# 6. Highscore list
hs=$("$b/messen_highscore" "$runs")

# 7. Highscore file
hsbench=$("$b/highscore_bench" --benchmark_min_time=0.2 2>/dev/null | grep '^BM_')

ok() { awk "BEGIN { exit !($1) }" && echo ok || echo MISSED; }
fa=$(wert fenster_px "$spiel")
pt=$(wert px_pro_tick "$spiel")
us_mitte() { printf '%s\n' "$@" | median; }
printf '\n%-44s %-34s %-30s %s\n' "figure" "measured" "target" ""
zeile() { printf '%-44s %-34s %-30s %s\n' "$@"; }
zeile "1 start-up to first frame (median ms)" "game $start_spiel, R1 $start_min" "" ""
zeile "  game / R1, per round: median (min..max)" "$start_v" "<= 1.07" "$(ok "$(mitte "$start_v") <= 1.07")"
zeile "2 painted px per shot tick (union)" "$pt ($(rechne %.2f "100*$pt/$fa")%)" "<< window $fa px" "$(ok "$pt < 0.1*$fa && $(wert ganze_fenster "$spiel") == 0")"
zeile "  sum of paint regions per tick" "$(wert px_pro_tick_summe "$spiel")" "" ""
zeile "  largest single paint region px" "$(wert groesster_px "$spiel")" "" ""
zeile "  whole-window repaints" "$(wert ganze_fenster "$spiel")" "0" ""
im_flug=$(rechne %.2f "1000 / $(wert im_flug_ms "$spiel")")
zeile "3 shot ticks per second within a flight" "$im_flug" ">= 98" "$(ok "$im_flug >= 98")"
zeile "  all shot ticks per second" "$(wert schuss_pro_s "$spiel") ($(wert fluege_pro_s "$spiel") flights/s)" "" ""
zeile "  descent interval (mean ms)" "$(wert faller_ms "$spiel") (max dev $(wert faller_max_abw_ms "$spiel"))" "200 +- 2" "$(ok "$(wert faller_ms "$spiel") >= 198 && $(wert faller_ms "$spiel") <= 202")"
zeile "  countdown interval (mean ms)" "$(wert zeit_ms "$spiel") (max dev $(wert zeit_max_abw_ms "$spiel"))" "1000 +- 10" "$(ok "$(wert zeit_ms "$spiel") >= 990 && $(wert zeit_ms "$spiel") <= 1010")"
zeile "4 CPU per shot tick, Space every 10 ms (us)" "game $(us_mitte "${us_spiel[@]}"), R2b $(us_mitte "${us_r2b[@]}"), R2 $(us_mitte "${us_r2[@]}")" "" ""
zeile "  game / R2b (each rectangle), per round" "$tick_v" "<= 1.05" "$(ok "$(mitte "$tick_v") <= 1.05")"
zeile "  game / R2 (whole picture), per round" "$tick_v2" "" ""
zeile "  context switches per tick, game / R2b" "$cs_v (game $(us_mitte "${cs_spiel[@]}"), R2b $(us_mitte "${cs_r2b[@]}"))" "" ""
zeile "  game without the enemies' descent / R2b" "$tick_v3 (game $(us_mitte "${us_ohne[@]}"))" "" ""
zeile "  CPU while the shot flies (% of a core)" "$cpu (runs: ${cpus[*]})" "<= 4 and <= $cpu_ganz/2" "$(ok "$cpu <= 4 && $cpu <= $cpu_ganz/2")"
zeile "  same, the per-rectangle floor R2b" "$cpu_r2b" "" ""
zeile "  same, whole window each tick" "$cpu_ganz (runs: ${cpus_ganz[*]})" "" ""
zeile "  same, shot never fired" "$(wert cpu_prozent "$ruhe")" "" ""
zeile "  plain Qt: 10 ms timer alone" "$(wert cpu_prozent "$boden_timer")" "" ""
zeile "  Xvfb CPU while the game runs (%)" "$xcpu" "" ""
zeile "5 peak memory (VmHWM kB, median)" "game $mem_spiel, R1 $mem_min" "" ""
zeile "  game after ${mem_sekunden}s of play / R1, per round" "$mem_v" "<= 1.2" "$(ok "$(mitte "$mem_v") <= 1.2")"
zeile "  R1 + background + Qt Multimedia output / R1" "$mem_v_bt ($mem_bild_ton kB)" "" ""
zeile "  game / that yardstick, per round" "$mem_v_spiel_bt" "" ""
zeile "6 highscore list open (median ms)" "$(wert highscore_ms "$hs")" "plain window $(wert fenster_ms "$hs")" ""
while read -r name zeit einheit _ ; do
  zeile "7 $name" "$zeit $einheit" "" ""
done <<<"$hsbench"

if [ -n "${LANG_MESSEN:-}" ]; then
  lang=$("$b/messen_spiel" --lang)
  zeile "3 countdown 120th tick (s after opening)" "$(wert zeit120_s "$lang")" "120.0 +- 0.2" "$(ok "$(wert zeit120_s "$lang") >= 119.8 && $(wert zeit120_s "$lang") <= 120.2")"
fi

# 8. Saving over a 50 MB highscore.dat beside cp of the same file (and cp with the copy flushed)
sp=$("$b/messen_speichern" 5)
zeile "8 save over 50 MB highscore.dat (ms/CPU ms/kB)" "$(wert speichern_ms "$sp") / $(wert speichern_cpu_ms "$sp") / $(wert speichern_kb "$sp")" "cp $(wert cp_ms "$sp") / $(wert cp_cpu_ms "$sp") / $(wert cp_kb "$sp")" ""
zeile "  cp, then the copy flushed (ms/CPU ms/kB)" "$(wert cp_sync_ms "$sp") / $(wert cp_sync_cpu_ms "$sp") / $(wert cp_sync_kb "$sp")" "" ""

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
