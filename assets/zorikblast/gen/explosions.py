"""The explosion sheet (512 x 336): four kinds in rows, frame f (from 1) at x = (f - 1) * cell.
  kind 1, an enemy destroyed: 8 frames of 64 x 64 at row 0, a fireball that cools to smoke;
  kind 2, the ship destroyed: 7 frames of 64 x 64 at row 64, a blue shock ring, fire, debris;
  kind 3, an enemy shot on the ground: 8 frames of 32 x 32 at row 192, a plasma splash and dust;
  kind 4, a firework: 4 frames of 64 x 64 at row 272, sparks of every colour."""
import math
import random

import common
from common import canvas, mix, ramp, rgb

FIRE = ramp(["#1c0606", "#4a0c06", "#8a1c08", "#d04010", "#ff8018", "#ffc040", "#fff0a0",
             "#ffffff"], 16)
SMOKE = ramp(["#2a2226", "#463c3e", "#625656", "#807270", "#a0928a"], 8)
PLASMA = ramp(["#2a0818", "#701030", "#d02850", "#ff6a50", "#ffb070", "#fff0c0", "#ffffff"], 14)
DUST = ramp(["#1a1410", "#3a2e24", "#5c4a38", "#806a50"], 6)
SHOCK = ramp(["#06123a", "#1640a0", "#3a8cf0", "#8cd8ff", "#e8fcff", "#ffffff"], 12)
DEBRIS = ramp(["#202838", "#4a5a78", "#90a4c4", "#e0ecff"], 6)
SPARK_HUES = ["#ff4050", "#ffa030", "#fff040", "#60ff60", "#40e0ff", "#6080ff", "#d060ff",
              "#ff60c0"]


def noise_ring(seed):
    """Radius wobble by angle, smooth and periodic."""
    rnd = random.Random(seed)
    waves = [(rnd.randint(3, 9), rnd.uniform(0, 2 * math.pi), rnd.uniform(0.04, 0.1))
             for _ in range(4)]

    def at(a):
        return 1.0 + sum(amp * math.sin(k * a + p) for k, p, amp in waves)

    return at


def plot(img, x, y, c):
    w, h = common.size(img)
    xi, yi = int(round(x)), int(round(y))
    if 0 <= xi < w and 0 <= yi < h:
        img[yi][xi] = c


def fireball(img, cx, cy, radius, heat, hole, seed, palette, smoke_from=None, squash=1.0):
    """A noisy ball: hotter at the centre; `hole` (0..1) eats its inside as it burns out."""
    wob = noise_ring(seed)
    grain = common.fractal(seed + 7, 64, 64, 8, 3)
    w, h = common.size(img)
    for y in range(h):
        for x in range(w):
            dx, dy = x + 0.5 - cx, (y + 0.5 - cy) / squash
            a = math.atan2(dy, dx)
            d = math.hypot(dx, dy) / (radius * wob(a))
            if d > 1.0:
                continue
            g = grain(x * 2, y * 2)
            if hole > 0 and d < hole * (0.8 + 0.4 * g):
                continue
            v = heat * (1.0 - d * 0.85) + (g - 0.5) * 0.35
            if v < 0.06:
                continue
            if smoke_from is not None and v < smoke_from:
                img[y][x] = common.dither_pick(SMOKE, v / smoke_from, x, y)
            else:
                img[y][x] = common.dither_pick(palette, v, x, y)


def sparks(img, cx, cy, count, dist, length, seed, colour_fn, gravity=0.0, jitter=0.3,
           heads=False):
    """Sparks flying out from (cx, cy), each with a trail of `length` pixels; `heads` makes each
    spark's head a small cross."""
    rnd = random.Random(seed)
    for i in range(count):
        a = 2 * math.pi * (i + rnd.uniform(-jitter, jitter)) / count
        speed = rnd.uniform(0.75, 1.0)
        r = dist * speed
        for s in range(length - 1, -1, -1):
            rr = r - s * 0.9
            if rr < 0:
                continue
            x = cx + math.cos(a) * rr
            y = cy + math.sin(a) * rr + gravity * (rr / max(1, dist)) ** 2
            colour = colour_fn(i, s / max(1, length))
            plot(img, x, y, colour)
            if heads and s == 0:
                dim = mix(colour, (0, 0, 0), 0.35)
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    plot(img, x + dx, y + dy, dim)


def kind1(f):
    """Enemy: a white flash, a fireball that grows and cools, smoke and embers."""
    img = canvas(64, 64)
    c = 32
    radius = [6, 11, 15, 18, 20, 21, 22, 22][f]
    heat = [1.2, 1.1, 1.0, 0.85, 0.65, 0.45, 0.32, 0.22][f]
    hole = [0, 0, 0, 0.15, 0.35, 0.5, 0.62, 0.75][f]
    smoke = [None, None, None, 0.25, 0.35, 0.45, 0.6, 0.9][f]
    fireball(img, c, c, radius, heat, hole, 11 + f, FIRE, smoke)
    if f <= 5:
        sparks(img, c, c, 14, 8 + f * 5, 3, 21, lambda i, t: FIRE[14 - int(t * 6) - f])
    if f == 0:
        for k in range(8):
            a = k * math.pi / 4
            for r in range(6, 12):
                plot(img, c + math.cos(a) * r, c + math.sin(a) * r, FIRE[15 - (r - 6)])
    return img


def kind2(f):
    """Ship: a blue shock ring racing out, white-hot fire, metal debris."""
    img = canvas(64, 64)
    c = 32
    ring_r = [5, 11, 17, 22, 26, 29, 31][f]
    thick = [4, 4, 3, 3, 2, 2, 1][f]
    fire_r = [7, 12, 15, 17, 18, 18, 17][f]
    fireball(img, c, c + 1, fire_r, [1.3, 1.2, 1.0, 0.8, 0.6, 0.42, 0.3][f],
             [0, 0, 0.1, 0.3, 0.45, 0.6, 0.72][f], 40 + f, FIRE, [None, None, 0.2, 0.3, 0.4, 0.5, 0.7][f])
    for y in range(64):
        for x in range(64):
            d = math.hypot(x + 0.5 - c, (y + 0.5 - c) * 1.1)
            band = abs(d - ring_r)
            if band < thick:
                v = (1.0 - band / thick) * (1.0 - f / 9)
                if v > 0.15 and (f < 5 or common.BAYER[y % 4][x % 4] < 12):
                    img[y][x] = common.pick(SHOCK, 0.35 + v * 0.65)
    rnd = random.Random(77)
    for i in range(10):
        a = rnd.uniform(0, 2 * math.pi)
        r = (6 + f * 4.2) * rnd.uniform(0.7, 1.1)
        x, y = c + math.cos(a) * r, c + math.sin(a) * r + f * f * 0.15
        col = DEBRIS[3 - (i % 3)]
        plot(img, x, y, col)
        plot(img, x + 1, y, DEBRIS[1])
        if i % 2 == 0:
            plot(img, x, y + 1, DEBRIS[0])
    if f <= 1:
        for k in range(4):
            a = k * math.pi / 2 + math.pi / 4
            for r in range(4, 10 + 4 * f):
                plot(img, c + math.cos(a) * r, c + math.sin(a) * r, SHOCK[11 - min(8, r - 4)])
    return img


def kind3(f):
    """Enemy shot on the ground: a flattened plasma splash, dust thrown up in arcs."""
    img = canvas(32, 32)
    cx, cy = 16, 19
    radius = [5, 7, 9, 10, 11, 12, 12, 12][f]
    heat = [1.2, 1.1, 0.95, 0.8, 0.6, 0.45, 0.32, 0.2][f]
    hole = [0, 0, 0, 0.2, 0.4, 0.55, 0.7, 0.8][f]
    fireball(img, cx, cy - f * 0.4, radius, heat, hole, 90 + f, PLASMA,
             [None, None, None, 0.2, 0.3, 0.4, 0.55, 0.8][f], squash=0.65)
    rnd = random.Random(5)
    for i in range(9):
        vx = rnd.uniform(-1.6, 1.6)
        vy = rnd.uniform(-2.6, -1.4)
        t = f + 1
        x = cx + vx * t
        y = cy + vy * t + 0.22 * t * t
        plot(img, x, y, DUST[3] if f < 4 else DUST[2] if f < 6 else DUST[1])
    return img


def kind4(f):
    """Firework: a flash, then sparks of every colour with trails, drooping and twinkling."""
    img = canvas(64, 64)
    c = 30
    hues = [rgb(h) for h in SPARK_HUES]
    if f == 0:
        fireball(img, c, c, 5, 1.3, 0, 200, FIRE)
        sparks(img, c, c, 24, 9, 4, 201, lambda i, t: mix((255, 255, 255), hues[i % 8], t))
    elif f == 1:
        sparks(img, c, c, 24, 17, 8, 201, lambda i, t: mix((255, 255, 255), hues[i % 8], 0.3 + t),
               gravity=1.5, heads=True)
        plot(img, c, c, (255, 255, 255))
    elif f == 2:
        sparks(img, c, c, 24, 25, 9, 201,
               lambda i, t: mix(hues[i % 8], (40, 20, 40), t * 0.8), gravity=4.0, heads=True)
    else:
        sparks(img, c, c, 24, 29, 6, 201,
               lambda i, t: mix(hues[i % 8], (30, 10, 30), 0.25 + t * 0.7), gravity=7.0,
               heads=True)
        rnd = random.Random(300)
        for _ in range(30):
            a = rnd.uniform(0, 2 * math.pi)
            r = rnd.uniform(8, 26)
            plot(img, c + math.cos(a) * r, c + math.sin(a) * r + 5 * (r / 29) ** 2,
                 mix(hues[rnd.randrange(8)], (255, 255, 255), 0.5))
    return img


KINDS = [
    # file, row y, frames, cell, painter
    ("kind1.pix", 0, 8, 64, kind1),
    ("kind2.pix", 64, 7, 64, kind2),
    ("kind3.pix", 192, 8, 32, kind3),
    ("kind4.pix", 272, 4, 64, kind4),
]


def main():
    sheet = canvas(512, 336)
    lines = ["# The explosion sheet: four kinds, one row each (see README.md).",
             "size 512 336", "key #ff00ff"]
    for name, row, frames, cell, painter in KINDS:
        strip = canvas(cell * frames, cell)
        for f in range(frames):
            common.blit(strip, painter(f), f * cell, 0)
        common.write_pix(common.ART + "/explosions/" + name, strip)
        common.blit(sheet, strip, 0, row)
        lines.append("sprite 0 %d explosions/%s" % (row, name))
    common.write_text(common.ART + "/explosion.scene", "\n".join(lines) + "\n")
    common.write_png(common.PREVIEW + "/explosion.png", sheet, 2)


if __name__ == "__main__":
    main()
