#!/usr/bin/env bash
# Builds the highscore fuzz target with clang and runs it.
# Usage: tests/fuzz/run.sh <build-folder> [seconds, default 20]
set -euo pipefail

if [[ $# -lt 1 ]]; then
  echo "usage: $0 <build-folder> [seconds]" >&2
  exit 2
fi
build=$1
seconds=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j4

corpus=$build/corpus
mkdir -p "$corpus"
# A few seeds, each a score, flags, a name's length and the name before the file: the default rows
# as the game writes them with "Ann" winning 300, a short file and a negative length.
"$build/highscore_seed" "$build"
{ printf '\x2c\x01\x01\x03\x00Ann'; cat "$build/highscore.dat"; } >"$corpus/standard"
printf '\x00\x00\x00\x00\x00\x01' >"$corpus/ein-byte"
printf '\x2c\x01\x01\x00\x00\x00\x80' >"$corpus/negativ"
# The same with the player's name and the table's names beyond their limits.
{ printf '\x2c\x01\x03\x03\x00Ann'; cat "$build/highscore.dat"; } >"$corpus/langer-name"
{ printf '\x2c\x01\x07\x03\x00Ann'; cat "$build/highscore.dat"; } >"$corpus/lange-tabelle"

# Every save flushes its file to disk; in memory that costs nothing, so many more inputs are tried.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
# libFuzzer exits non-zero on a crash, a hang or a failed check; set -e passes that on.
"$build/highscore_fuzz" -max_total_time="$seconds" -timeout=10 -max_len=40000 "$corpus"
