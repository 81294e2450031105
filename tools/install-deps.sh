#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing need,
# skipping the ones already there.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-multimedia-dev fonts-liberation
  libgtest-dev libgmock-dev libbenchmark-dev libx11-dev
  clang libclang-rt-14-dev
  xvfb openbox xdotool imagemagick x11-utils sox
  libsndfile1-dev pulseaudio pulseaudio-utils
)
if [ "${1:-}" = "--play" ]; then
  packages=(cmake g++ make pkg-config qt6-base-dev qt6-multimedia-dev libsndfile1-dev fonts-liberation)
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
