#!/bin/bash
# Makes all of Morvedan's pictures and sounds from scratch:
#   hintergrund.bmp   space background, 1024x768, 24-bit BMP
#   xfighter.ico      the player's X-Ding-Fighter, nose up, 100x148
#   schuss.ico        the player's shot, a crescent energy bolt, 67x30
#   tiefighter1-4.ico the empire's four Tee-Fighter looks, nose down
#   erde.jpg          the Earth on black, 150x150
#   laser.wav         the shot's "pew"
#   tada.wav          the victory fanfare
#
# Usage: tools/make-assets.sh [folder]     (default: assets/ beside tools/)
#
# Needs only Debian packages: imagemagick, sox and python3 (stdlib only; see
# tools/assetgen.py). Missing ones are installed with apt-get. Every run writes
# the same bytes: the random parts use fixed seeds.
#
# Icons are 256-colour DIBs with a 1-bit mask, the form Qt's ico plugin and old
# Windows both read. ImageMagick draws each picture at four times its size
# (smooth edges), scales it down, and assetgen.py builds the icon file itself.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="${1:-$here/../assets}"
CONVERT=/usr/bin/convert
PYTHON=/usr/bin/python3
SOX=/usr/bin/sox
SS=4  # supersampling factor for the sprites

install_missing() {
  local missing=()
  dpkg -s imagemagick >/dev/null 2>&1 && [ -x "$CONVERT" ] || missing+=(imagemagick)
  command -v "$SOX" >/dev/null 2>&1 || missing+=(sox)
  [ -x "$PYTHON" ] || missing+=(python3)
  if [ "${#missing[@]}" -gt 0 ]; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
  fi
}

install_missing
mkdir -p "$out"
out="$(cd "$out" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Sprite NAME WIDTH HEIGHT: draws the MVG on stdin (in WIDTHxHEIGHT units)
# on a transparent canvas and writes NAME.ico.
sprite() {
  local name="$1" w="$2" h="$3"
  { echo "scale $SS,$SS"; cat; } >"$work/$name.mvg"
  "$CONVERT" -size "$((w * SS))x$((h * SS))" xc:none -draw "$(cat "$work/$name.mvg")" \
    -filter Triangle -resize "${w}x${h}!" -depth 8 "rgba:$work/$name.rgba"
  "$PYTHON" "$here/assetgen.py" ico "$work/$name.rgba" "$w" "$h" "$out/$name.ico"
}

# ------------------------------------------------------------------ background
make_background() {
  "$PYTHON" "$here/assetgen.py" stars "$work/stars.mvg"
  "$PYTHON" "$here/assetgen.py" nebula "$work/nebula.ppm"
  "$CONVERT" "$work/nebula.ppm" -filter Gaussian -resize 1024x768! -blur 0x6 "$work/nebula.png"
  "$CONVERT" -size 1024x768 xc:black -draw "$(cat "$work/stars.mvg")" "$work/stars.png"
  # A far-off rust-red planet, lit from the upper left.
  "$CONVERT" -size 280x280 -define gradient:radii=150,150 radial-gradient:white-black -crop 160x160+90+90 +repage -evaluate pow 2 \
    +level-colors '#080201','#f2b488' \
    \( -size 160x160 xc:black -fill white -draw 'circle 80,80 80,2' \) \
    -alpha off -compose CopyOpacity -composite -resize 84x84 "$work/planet.png"
  "$CONVERT" -size 1024x768 gradient:'#0b1233'-'#010208' \
    "$work/nebula.png" -compose Screen -composite \
    \( "$work/stars.png" -blur 0x2.5 -level 0,35% \) -compose Screen -composite \
    "$work/stars.png" -compose Screen -composite \
    "$work/planet.png" -geometry +842+96 -compose Over -composite \
    -alpha off -type TrueColor BMP3:"$out/hintergrund.bmp"
}

# ------------------------------------------------------------------ earth
make_earth() {
  "$PYTHON" "$here/assetgen.py" earth "$work/earth.ppm"
  "$CONVERT" "$work/earth.ppm" -filter Triangle -resize 150x150 -strip -quality 92 "$out/erde.jpg"
}

# ------------------------------------------------------------------ sprites
OUTLINE="stroke #0a0c12 stroke-width 1.2 stroke-linejoin round"

make_xfighter() {
  sprite xfighter 100 148 <<EOF
$OUTLINE
fill #8c929c
rectangle 3,38 7,112
rectangle 93,38 97,112
fill #c9ced6
rectangle 2,58 8,66
rectangle 92,58 98,66
fill #d7dbe2
polygon 44,82 6,94 6,114 44,116
polygon 56,82 94,94 94,114 56,116
fill #b8222a
polygon 12,92 24,88 24,115 12,114
polygon 88,92 76,88 76,115 88,114
fill #a9aeb7
polygon 28,88 40,84 40,114 28,115
polygon 72,88 60,84 60,114 72,115
fill #9aa0aa
roundrectangle 32,76 44,134 4,4
roundrectangle 56,76 68,134 4,4
fill #ff7a2a
ellipse 38,138 5,8 0,360
ellipse 62,138 5,8 0,360
fill #ffe7b8 stroke none
ellipse 38,137 2.5,5 0,360
ellipse 62,137 2.5,5 0,360
$OUTLINE
fill #e4e7ec
polygon 50,2 46,12 43,58 42,128 58,128 57,58 54,12
fill #b8222a
polygon 46.6,20 53.4,20 54,26 46,26
fill #1a2a44
ellipse 50,64 5,12 0,360
fill #6d8fc4 stroke none
ellipse 48.5,60 1.6,5 0,360
$OUTLINE
fill #eef0f4
circle 50,88 50,83
fill #2f5fc2 stroke none
rectangle 48,84 52,86
fill none stroke #8a9099 stroke-width 0.8
line 50,100 50,124
line 44,104 56,104
line 44,116 56,116
EOF
}

make_schuss() {
  sprite schuss 67 30 <<EOF
$OUTLINE
fill #2f9bff
path 'M 1,29 Q 33.5,-10 66,29 Q 33.5,14 1,29 Z'
fill #5fd2ff stroke none
path 'M 7,25.5 Q 33.5,-4 60,25.5 Q 33.5,13 7,25.5 Z'
fill #d8f8ff
path 'M 13,21 Q 33.5,1 54,21 Q 33.5,11 13,21 Z'
fill none stroke #ffffff stroke-width 2.2 stroke-linecap round
path 'M 18,16.5 Q 33.5,4 49,16.5'
EOF
}

# One hexagonal wing panel centred at x=CX, spanning y 1..89.
tie_wing() {
  local cx="$1"
  cat <<EOF
$OUTLINE
fill #3b4049
polygon $((cx)),1 $((cx + 18)),12 $((cx + 18)),78 $((cx)),89 $((cx - 18)),78 $((cx - 18)),12
fill none stroke #5d646f stroke-width 1.6
polygon $((cx)),7 $((cx + 13)),15 $((cx + 13)),75 $((cx)),83 $((cx - 13)),75 $((cx - 13)),15
stroke #262a31 stroke-width 0.9
line $((cx)),7 $((cx)),83
line $((cx - 13)),15 $((cx + 13)),75
line $((cx + 13)),15 $((cx - 13)),75
$OUTLINE
fill #5d646f
polygon $((cx)),38 $((cx + 6)),42 $((cx + 6)),48 $((cx)),52 $((cx - 6)),48 $((cx - 6)),42
EOF
}

make_tie1() {
  sprite tiefighter1 150 90 <<EOF
$(tie_wing 20)
$(tie_wing 130)
$OUTLINE
fill #666c76
rectangle 37,39 58,51
rectangle 92,39 113,51
fill #4d535c
rectangle 37,43 58,47
rectangle 92,43 113,47
fill #3b4049
rectangle 67,62 71,74
rectangle 79,62 83,74
fill #7b818b
circle 75,44 75,21
fill #9ba1ab stroke none
circle 70,37 70,30
$OUTLINE
fill #1c0608
polygon 70,40 80,40 86,46 86,54 80,60 70,60 64,54 64,46
fill #ff2a2a stroke none
circle 75,50 75,44
fill #ffb0a0
circle 74,48 74,46
fill none stroke #0a0c12 stroke-width 1
line 75,40 75,60
line 64,50 86,50
fill #ff3a3a stroke none
rectangle 67.5,73 70.5,76
rectangle 79.5,73 82.5,76
EOF
}

make_tie2() {
  sprite tiefighter2 150 143 <<EOF
$OUTLINE
fill #3b4049
polygon 3,8 30,32 30,112 3,136
polygon 147,8 120,32 120,112 147,136
fill none stroke #262a31 stroke-width 0.9
line 8,20 8,124
line 16,25 16,119
line 24,30 24,114
$OUTLINE
fill none stroke #262a31 stroke-width 0.9
line 142,20 142,124
line 134,25 134,119
line 126,30 126,114
$OUTLINE
fill #666c76
rectangle 29,62 38,80
rectangle 112,62 121,80
rectangle 64,60 86,82
fill #4fff7a
roundrectangle 40,2 62,12 3,3
roundrectangle 88,2 110,12 3,3
fill #7b818b
roundrectangle 36,8 66,128 14,14
roundrectangle 84,8 114,136 14,14
fill #9ba1ab stroke none
roundrectangle 41,14 48,110 3,3
roundrectangle 89,14 96,120 3,3
fill none stroke #4d535c stroke-width 1
line 84,40 114,40
line 84,70 114,70
line 84,100 114,100
line 36,40 66,40
line 36,70 66,70
$OUTLINE
fill #1a0c10
circle 51,112 51,101
fill #30ff70 stroke none
circle 51,115 51,109
fill #c0ffd0
circle 50,113 50,111
$OUTLINE
fill #2a2e35
roundrectangle 92,118 106,132 3,3
fill #30ff70 stroke none
rectangle 96,122 102,128
EOF
}

make_tie3() {
  sprite tiefighter3 150 84 <<EOF
$OUTLINE
fill #3b4049
polygon 6,2 42,26 42,58 6,83 20,42
polygon 144,2 108,26 108,58 144,83 130,42
fill none stroke #5d646f stroke-width 1.4
polyline 12,11 37,28 37,56 12,74
polyline 138,11 113,28 113,56 138,74
stroke #262a31 stroke-width 0.9
line 20,42 42,42
line 130,42 108,42
$OUTLINE
fill #e0242a
polygon 6,2 14,7 11,12
polygon 144,2 136,7 139,12
polygon 6,83 15,76 11,71
polygon 144,83 135,76 139,71
fill #666c76
rectangle 41,37 58,47
rectangle 92,37 109,47
fill #7b818b
circle 75,42 75,23
fill #9ba1ab stroke none
circle 70,36 70,30
$OUTLINE
fill #1c0608
polygon 70,39 80,39 85,44 85,52 80,57 70,57 65,52 65,44
fill #ff2a2a stroke none
circle 75,48 75,42
fill #ffb0a0
circle 74,46 74,44
fill none stroke #0a0c12 stroke-width 1
line 75,39 75,57
line 65,48 85,48
EOF
}

make_tie4() {
  sprite tiefighter4 150 117 <<EOF
$OUTLINE
fill #3b4049
rectangle 26,3 46,16
rectangle 65,1 85,16
rectangle 104,3 124,16
fill #40ff80
ellipse 36,5 8,3 0,360
ellipse 75,3 8,3 0,360
ellipse 114,5 8,3 0,360
$OUTLINE
fill #6b717b
polygon 3,14 147,14 75,115
fill #858b95 stroke none
polygon 75,20 12,18 75,104
fill #565c66
polygon 75,20 138,18 75,104
$OUTLINE
fill #7b818b
polygon 75,96 60,32 90,32
fill #5d646f
rectangle 60,18 90,36
fill #9ba1ab
circle 66,20 66,16
circle 84,20 84,16
fill none stroke #3b4049 stroke-width 0.9
line 30,24 54,24
line 96,24 120,24
line 44,44 58,44
line 92,44 106,44
line 60,66 66,66
line 84,66 90,66
$OUTLINE
fill #2a2e35
circle 36,32 36,28
circle 114,32 114,28
circle 75,104 75,101
fill #30ff70 stroke none
circle 10,17 10,15.5
circle 140,17 140,15.5
circle 75,110 75,108.5
fill #ff3030
rectangle 34.5,33 37.5,38
rectangle 112.5,33 115.5,38
EOF
}

# ------------------------------------------------------------------ sounds
# -R and -D keep sox's random numbers and dither out, so the bytes repeat.
make_laser() {
  "$SOX" -R -D -n -r 44100 -b 16 -c 1 "$out/laser.wav" \
    synth 0.25 square 1900:260 sine 2600:380 remix 1,2 vol 0.4 \
    sinc -6k fade q 0.005 0.25 0.18 gain -n -3
}

make_tada() {
  local notes=(523.25 659.26 783.99) i=0
  for f in "${notes[@]}"; do
    "$SOX" -R -D -n -r 44100 -b 16 -c 1 "$work/note$i.wav" \
      synth 0.16 sawtooth "$f" sine "$f" remix 1,2 vol 0.4 sinc -4k fade q 0.01 0.16 0.04
    i=$((i + 1))
  done
  "$SOX" -R -D -n -r 44100 -b 16 -c 1 "$work/chord.wav" \
    synth 1.0 sawtooth 523.25 sawtooth 659.26 sawtooth 783.99 sine 1046.5 remix 1,2,3,4 vol 0.25 \
    sinc -4k tremolo 6 20 fade q 0.01 1.0 0.6
  "$SOX" -R -D "$work/note0.wav" "$work/note1.wav" "$work/note2.wav" "$work/chord.wav" \
    -b 16 "$out/tada.wav" reverb 30 gain -n -2
}

make_background
make_earth
make_xfighter
make_schuss
make_tie1
make_tie2
make_tie3
make_tie4
make_laser
make_tada
echo "assets written to $out"
