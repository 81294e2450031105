#!/usr/bin/python3
"""Helpers for tools/make-assets.sh, plain python3 stdlib only.

  assetgen.py ico    IN.rgba WIDTH HEIGHT OUT.ico  -- 8-bit icon with a 1-bit mask
  assetgen.py stars  OUT.mvg                       -- star field for the background
  assetgen.py nebula OUT.ppm                       -- small nebula map, scaled up later
  assetgen.py earth  OUT.ppm                       -- the Earth on black, 300x300

Everything random comes from fixed seeds, so each run writes the same bytes.
"""
import math
import random
import struct
import subprocess
import sys

CONVERT = "/usr/bin/convert"

# Pixels at least this opaque are drawn; the rest is masked out.
ALPHA_CUT = 128
# Half-covered edge pixels are blended towards the outline colour.
EDGE_RGB = (10, 12, 18)
# The icon keeps one of its 256 palette slots spare.
ICON_COLOURS = 255

BG_WIDTH, BG_HEIGHT = 1024, 768
STAR_COUNT = 900
NEBULA_WIDTH, NEBULA_HEIGHT = 128, 96
SEA_LEVEL = 0.49
EARTH_SIZE = 300  # drawn at twice the size of erde.jpg, scaled down for smooth edges


# ---------------------------------------------------------------- icons

def flatten(rgba, width, height):
    """Splits RGBA into opaque RGB (masked pixels black) and a mask of masked pixels."""
    rgb = bytearray(width * height * 3)
    masked = [False] * (width * height)
    for i in range(width * height):
        r, g, b, a = rgba[4 * i:4 * i + 4]
        if a < ALPHA_CUT:
            masked[i] = True
            continue
        f = a / 255.0
        for c, (v, e) in enumerate(zip((r, g, b), EDGE_RGB)):
            rgb[3 * i + c] = int(round(v * f + e * (1.0 - f)))
    return rgb, masked


def quantize(rgb, width, height):
    """Lets ImageMagick pick at most ICON_COLOURS colours, without dithering."""
    ppm = b"P6 %d %d 255\n" % (width, height) + bytes(rgb)
    out = subprocess.run(
        [CONVERT, "ppm:-", "+dither", "-colors", str(ICON_COLOURS), "-depth", "8", "rgb:-"],
        input=ppm, stdout=subprocess.PIPE, check=True).stdout
    if len(out) != width * height * 3:
        raise SystemExit("quantize: unexpected pixel count")
    return out


def pixel_rows(width, height, row_bytes, pixel):
    """Bottom-up rows, each padded to four bytes."""
    stride = (row_bytes + 3) & ~3
    data = bytearray()
    for y in range(height - 1, -1, -1):
        row = pixel(y)
        data += row + bytes(stride - len(row))
    return bytes(data)


def ico_bytes(rgb, masked, width, height):
    colours = sorted({rgb[3 * i:3 * i + 3] for i in range(width * height) if not masked[i]})
    colours = [bytes(3)] + [c for c in colours if c != bytes(3)]  # index 0: black, under the mask
    if len(colours) > 256:
        raise SystemExit("ico: too many colours")
    index = {c: n for n, c in enumerate(colours)}
    palette = b"".join(bytes((c[2], c[1], c[0], 0)) for c in colours)
    palette += bytes(4 * (256 - len(colours)))

    def xor_row(y):
        return bytes(0 if masked[y * width + x] else index[rgb[3 * (y * width + x):3 * (y * width + x) + 3]]
                     for x in range(width))

    def and_row(y):
        row = bytearray((width + 7) // 8)
        for x in range(width):
            if masked[y * width + x]:
                row[x // 8] |= 0x80 >> (x % 8)
        return bytes(row)

    xor = pixel_rows(width, height, width, xor_row)
    mask = pixel_rows(width, height, (width + 7) // 8, and_row)
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, 8, 0,
                         len(xor) + len(mask), 0, 0, 256, 0)
    image = header + palette + xor + mask
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", width & 0xFF, height & 0xFF, 0, 0, 1, 8, len(image), 6 + 16)
    return icondir + entry + image


def cmd_ico(path_in, width, height, path_out):
    width, height = int(width), int(height)
    with open(path_in, "rb") as f:
        rgba = f.read()
    if len(rgba) != width * height * 4:
        raise SystemExit("ico: %s is not %dx%d RGBA" % (path_in, width, height))
    rgb, masked = flatten(rgba, width, height)
    rgb = quantize(rgb, width, height)
    with open(path_out, "wb") as f:
        f.write(ico_bytes(rgb, masked, width, height))


# ---------------------------------------------------------------- background

def cmd_stars(path_out):
    """Stars thin out towards the bottom, where the player's ship flies."""
    rnd = random.Random(1977)
    lines = ["stroke none"]
    for _ in range(STAR_COUNT):
        x = rnd.uniform(0, BG_WIDTH)
        y = BG_HEIGHT * (rnd.random() ** 1.35)
        calm = 1.0 - 0.6 * (y / BG_HEIGHT)
        level = rnd.random() ** 3
        bright = int(60 + 195 * level * calm)
        radius = 0.45 + 1.3 * level ** 1.5
        tint = rnd.choice(((1.0, 1.0, 1.0), (0.8, 0.88, 1.0), (1.0, 0.92, 0.8), (0.85, 0.95, 1.0)))
        r, g, b = (min(255, int(bright * t)) for t in tint)
        lines.append("fill rgb(%d,%d,%d) circle %.2f,%.2f %.2f,%.2f" % (r, g, b, x, y, x + radius, y))
    with open(path_out, "w") as f:
        f.write("\n".join(lines) + "\n")


def lattice(seed, size):
    rnd = random.Random(seed)
    return [[rnd.random() for _ in range(size)] for _ in range(size)]


def smooth_noise(grid, x, y):
    size = len(grid)
    x0, y0 = int(math.floor(x)), int(math.floor(y))
    fx, fy = x - x0, y - y0
    fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)

    def at(i, j):
        return grid[j % size][i % size]
    top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx
    bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx
    return top + (bottom - top) * fy


def fbm2(grid, x, y, octaves=5):
    total, amp, norm = 0.0, 1.0, 0.0
    for _ in range(octaves):
        total += amp * smooth_noise(grid, x, y)
        norm += amp
        amp *= 0.5
        x, y = x * 2.03, y * 2.03
    return total / norm


def cmd_nebula(path_out):
    """A violet-blue cloud across the upper half, gone before the bottom third."""
    shape, hue = lattice(7, 64), lattice(8, 64)
    pixels = bytearray()
    for y in range(NEBULA_HEIGHT):
        for x in range(NEBULA_WIDTH):
            u, v = x / NEBULA_WIDTH, y / NEBULA_HEIGHT
            band = math.exp(-((v - 0.28 - 0.18 * (u - 0.5)) / 0.2) ** 2)
            n = fbm2(shape, u * 5, v * 5)
            calm = max(0.0, min(1.0, (0.75 - v) / 0.35))  # nothing near the ship
            d = max(0.0, n - 0.42) * 2.2 * band * calm
            h = fbm2(hue, u * 3 + 10, v * 3)
            r = d * (90 + 120 * h)
            g = d * (30 + 40 * (1 - h))
            b = d * (150 + 70 * (1 - h))
            pixels += bytes(min(255, int(c)) for c in (r, g, b))
    with open(path_out, "wb") as f:
        f.write(b"P6 %d %d 255\n" % (NEBULA_WIDTH, NEBULA_HEIGHT) + bytes(pixels))


# ---------------------------------------------------------------- earth

class Noise3:
    """Value noise on a hashed integer lattice."""

    def __init__(self, seed):
        rnd = random.Random(seed)
        self.perm = list(range(256))
        rnd.shuffle(self.perm)
        self.perm += self.perm
        self.values = [rnd.random() for _ in range(256)]

    def lattice(self, i, j, k):
        p = self.perm
        return self.values[p[p[p[i & 255] + (j & 255)] + (k & 255)]]

    def noise(self, x, y, z):
        i, j, k = int(math.floor(x)), int(math.floor(y)), int(math.floor(z))
        fx, fy, fz = x - i, y - j, z - k
        fx, fy, fz = (t * t * (3 - 2 * t) for t in (fx, fy, fz))
        v = self.lattice

        def lerp(a, b, t):
            return a + (b - a) * t
        x00 = lerp(v(i, j, k), v(i + 1, j, k), fx)
        x10 = lerp(v(i, j + 1, k), v(i + 1, j + 1, k), fx)
        x01 = lerp(v(i, j, k + 1), v(i + 1, j, k + 1), fx)
        x11 = lerp(v(i, j + 1, k + 1), v(i + 1, j + 1, k + 1), fx)
        return lerp(lerp(x00, x10, fy), lerp(x01, x11, fy), fz)

    def fbm(self, x, y, z, octaves):
        total, amp, norm = 0.0, 1.0, 0.0
        for _ in range(octaves):
            total += amp * self.noise(x, y, z)
            norm += amp
            amp *= 0.5
            x, y, z = x * 2.1, y * 2.1, z * 2.1
        return total / norm


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def earth_surface(land, clouds, nx, ny, nz):
    """Colour of the globe at surface normal (nx, ny, nz), before lighting."""
    # Turn the globe a little so Africa-like land sits off centre.
    ang = 0.6
    px, pz = nx * math.cos(ang) + nz * math.sin(ang), -nx * math.sin(ang) + nz * math.cos(ang)
    h = land.fbm(px * 1.6 + 3, ny * 1.6, pz * 1.6, 5)
    lat = abs(ny)
    if h > SEA_LEVEL:
        t = min(1.0, (h - SEA_LEVEL) * 6)
        dry = max(0.0, 1.0 - abs(ny + 0.1) * 3)  # a desert belt near the equator
        colour = mix((40, 120, 45), (95, 90, 45), t * 0.6)
        colour = mix(colour, (185, 160, 100), dry * t)
    else:
        depth = min(1.0, (SEA_LEVEL - h) * 5)
        colour = mix((30, 90, 185), (8, 30, 110), depth)
    if lat > 0.86:
        colour = mix(colour, (235, 240, 250), min(1.0, (lat - 0.86) * 12))
    c = clouds.fbm(px * 3 + 11, ny * 5, pz * 3, 5)
    cover = max(0.0, min(1.0, (c - 0.52) * 4.5))
    return mix(colour, (248, 250, 255), cover * 0.9)


def earth_pixel(land, clouds, x, y):
    centre, radius = EARTH_SIZE / 2, EARTH_SIZE * 0.44
    dx, dy = (x + 0.5 - centre) / radius, (y + 0.5 - centre) / radius
    d2 = dx * dx + dy * dy
    if d2 > 1.0:
        # Thin blue haze just outside the rim.
        glow = max(0.0, 1.0 - (math.sqrt(d2) - 1.0) / 0.05)
        return tuple(int(c * glow ** 2) for c in (25, 70, 170))
    nz = math.sqrt(1.0 - d2)
    colour = earth_surface(land, clouds, dx, dy, nz)
    light = (-0.55, -0.45, 0.70)
    lit = max(0.0, dx * light[0] + dy * light[1] + nz * light[2])
    shade = 0.08 + 0.92 * lit ** 0.8
    rim = (1.0 - nz) ** 3  # atmosphere brightens the limb
    colour = tuple(c * shade for c in colour)
    colour = mix(colour, (90, 150, 255), rim * 0.45 * (0.3 + 0.7 * lit))
    return tuple(max(0, min(255, int(c))) for c in colour)


def cmd_earth(path_out):
    land, clouds = Noise3(1492), Noise3(2024)
    pixels = bytearray()
    for y in range(EARTH_SIZE):
        for x in range(EARTH_SIZE):
            pixels += bytes(earth_pixel(land, clouds, x, y))
    with open(path_out, "wb") as f:
        f.write(b"P6 %d %d 255\n" % (EARTH_SIZE, EARTH_SIZE) + bytes(pixels))


COMMANDS = {"ico": cmd_ico, "stars": cmd_stars, "nebula": cmd_nebula, "earth": cmd_earth}

if __name__ == "__main__":
    if len(sys.argv) < 2 or sys.argv[1] not in COMMANDS:
        raise SystemExit(__doc__)
    COMMANDS[sys.argv[1]](*sys.argv[2:])
