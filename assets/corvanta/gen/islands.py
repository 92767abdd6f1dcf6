"""The islands seen from above, drawn per pixel from a height field: a reef of shallow water, a
beach with foam that moves between the frames, grass and jungle, rocks and palm crowns."""
import math
import random

from common import rgb, mix

SHALLOW = [rgb(c) for c in ("#1f7f9c", "#2a95ad", "#3aaabb", "#52c0c8")]
FOAM = [rgb(c) for c in ("#bfe8ee", "#e8fbfc", "#ffffff")]
SAND = [rgb(c) for c in ("#a8844a", "#c9a464", "#e0c07e", "#f0d89c", "#fcebc0")]
WET = [rgb(c) for c in ("#8a7448", "#a58c58")]
GRASS = [rgb(c) for c in ("#1e4a1a", "#2c6a22", "#3e8a2c", "#5aa83a", "#80c450", "#a8dc70")]
ROCK = [rgb(c) for c in ("#3c3a40", "#5a5860", "#7e7c84", "#a4a2a8", "#c8c6cc")]
PALM = [rgb(c) for c in ("#14380e", "#23561a", "#357a22", "#4e9a2e", "#74bc44", "#a0d86a")]
TRUNK = [rgb(c) for c in ("#4a3018", "#6e4a26", "#94683a")]


def bayer(x, y):
    m = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))
    return (m[y % 4][x % 4] + 0.5) / 16.0


def pick(ramp, t, x, y):
    """A ramp colour for level t in 0..1, ordered-dithered between neighbours."""
    t = max(0.0, min(1.0, t)) * (len(ramp) - 1)
    k = int(t)
    if k < len(ramp) - 1 and (t - k) > bayer(x, y):
        k += 1
    return ramp[k]


def island(w, h, seed, frame, palms, rocks, lobes):
    rnd = random.Random(seed)
    phases = [rnd.uniform(0, 2 * math.pi) for _ in range(4)]
    cx, cy = w / 2.0, h / 2.0
    R = (min(w, h) / 2.0 - 1.5) / (1.0 + sum(lobes))

    def radius(theta):
        r = 1.0
        for k, (amp, ph) in enumerate(zip(lobes, phases)):
            r += amp * math.sin((k + 2) * theta + ph)
        return r

    def height(x, y):
        dx, dy = (x - cx) / R, (y - cy) / R
        d = math.hypot(dx, dy) / radius(math.atan2(dy, dx))
        return 1.0 - d  # 0 at the reef's edge, up to 1 at the middle

    grid = [[None] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            e = height(x + 0.5, y + 0.5)
            if e < 0:
                continue
            # light from the top left on the height field
            gx = height(x + 1.5, y + 0.5) - height(x - 0.5, y + 0.5)
            gy = height(x + 0.5, y + 1.5) - height(x - 0.5, y + 0.5)
            light = 0.55 - 9.0 * (gx * 0.6 + gy * 0.8)
            foam_wave = 0.5 + 0.5 * math.sin(math.atan2(y - cy, x - cx) * 9 + frame * math.pi)
            if e < 0.10:
                c = pick(SHALLOW, 0.2 + e * 5.0 + 0.2 * light, x, y)
            elif e < 0.15:
                c = pick(FOAM, 0.3 + 0.7 * foam_wave, x, y) if foam_wave > 0.35 else SHALLOW[3]
            elif e < 0.19:
                c = pick(WET, light, x, y)
            elif e < 0.36:
                c = pick(SAND, 0.25 + light * 0.9, x, y)
            else:
                c = pick(GRASS, 0.15 + light * 0.8 + 0.15 * math.sin(x * 0.9) * math.sin(y * 1.1), x, y)
            grid[y][x] = c
    for rx, ry, rr in rocks:
        for y in range(h):
            for x in range(w):
                d = math.hypot(x + 0.5 - rx, (y + 0.5 - ry) * 1.2) / rr
                if d <= 1.0 and grid[y][x] is not None:
                    lvl = 0.65 - 0.45 * ((x - rx) + (y - ry)) / (rr * 1.4) - 0.2 * d
                    grid[y][x] = pick(ROCK, lvl, x, y) if d < 0.85 else ROCK[0]
    for px, py, size in palms:
        _palm(grid, px, py, size, frame)
    return grid


def _palm(grid, px, py, size, frame):
    """A palm crown from above: seven tapered fronds with a darker midrib around the trunk top,
    swaying a little between the frames."""
    h, w = len(grid), len(grid[0])
    sway = 0.07 if frame else -0.07
    # shadow of the crown on the ground, down and right
    for y in range(h):
        for x in range(w):
            d = math.hypot(x + 0.5 - px - 3, y + 0.5 - py - 3)
            if d < size * 0.8 and grid[y][x] is not None and grid[y][x] in GRASS + SAND:
                ramp = GRASS if grid[y][x] in GRASS else SAND
                grid[y][x] = ramp[max(0, ramp.index(grid[y][x]) - 2)]
    for k in range(7):
        a = k * 2 * math.pi / 7 + sway + 0.3
        ux, uy = math.cos(a), math.sin(a)
        vx, vy = -uy, ux
        side = ux * -0.6 + uy * -0.8  # fronds toward the light are lighter
        for y in range(h):
            for x in range(w):
                dx, dy = x + 0.5 - px, y + 0.5 - py
                t = dx * ux + dy * uy          # along the frond
                n = dx * vx + dy * vy          # across it
                bend = 0.06 * t * t / size     # the frond droops sideways
                n -= bend
                if t < 0 or t > size:
                    continue
                half = 2.4 * math.sin(math.pi * min(1.0, t / size) ** 0.8)
                if abs(n) > half:
                    continue
                lvl = 0.5 + 0.3 * side + 0.2 * (n / (half + 0.01)) * (1 if side > 0 else -1)
                lvl -= 0.25 * (t / size)
                if abs(n) < 0.5:
                    lvl -= 0.25  # the midrib
                grid[y][x] = pick(PALM, lvl, x, y)
    for oy in (-1, 0):
        for ox in (-1, 0):
            x, y = int(px + ox), int(py + oy)
            if 0 <= x < w and 0 <= y < h:
                grid[y][x] = TRUNK[1 + (ox + oy) % 2]
