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
# A few seeds: the default rows as the game writes them, a short file and a negative length.
"$build/highscore_seed" "$build"
cp "$build/highscore.dat" "$corpus/standard"
printf '\x01' >"$corpus/ein-byte"
printf '\x00\x80' >"$corpus/negativ"

# libFuzzer exits non-zero on a crash, a hang or a failed check; set -e passes that on.
"$build/highscore_fuzz" -max_total_time="$seconds" -timeout=10 -max_len=40000 "$corpus"
