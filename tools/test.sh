#!/usr/bin/env bash
# Builds Morvedan with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test: unit and widget tests headless, the end-to-end tests in
# a virtual X server, and a short run of the highscore file fuzzer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-test"
"$top/tools/install-deps.sh"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
# LeakSanitizer of GCC 12 with glibc 2.36 can crash at exit while scanning
# the dynamic thread-local blocks of Qt's threads; not scanning them can
# only report more leaks, never hide one.
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp:print_suppressions=0:use_tls=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DMORVEDAN_SANITIZE=ON >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && ctest --output-on-failure -j"$(nproc)")

if [ -x "$top/tests/fuzz/run.sh" ]; then
  "$top/tests/fuzz/run.sh" "$top/build-fuzz" "${MORVEDAN_FUZZ_SECONDS:-20}"
fi
