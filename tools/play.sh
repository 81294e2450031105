#!/usr/bin/env bash
# Builds Morvedan and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh" --play
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=Release -DMORVEDAN_TESTS=OFF -DMORVEDAN_BENCH=OFF >/dev/null
cmake --build "$top/build" --target morvedan -j"$(nproc)"
exec "$top/build/morvedan"
