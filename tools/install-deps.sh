#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing need,
# skipping the ones already there.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-multimedia-dev fonts-liberation
  libgtest-dev libgmock-dev libbenchmark-dev libx11-dev libxtst-dev libxdamage-dev
  clang libclang-rt-14-dev
  # The dynamic loader's symbols: LeakSanitizer knows the thread-local blocks
  # that the loader hands out as not leaked only when it can name the loader
  # function that allocated them (see tests/lsan.supp).
  libc6-dbg
  # localedef and the German locale's source, for the test that reads a
  # score under a German decimal comma.
  locales
  xvfb openbox xdotool imagemagick x11-utils sox
  # a desktop's session and accessibility buses, and a screen reader's view
  dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0
  # the listening tests: their own wave reader and a private sound server
  libsndfile1-dev pulseaudio pulseaudio-utils
)
if [ "${1:-}" = "--play" ]; then
  packages=(cmake g++ make pkg-config qt6-base-dev qt6-multimedia-dev fonts-liberation)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
