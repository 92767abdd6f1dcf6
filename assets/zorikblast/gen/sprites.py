"""The sprite sheet (448 x 288): ground strip, ship, three rows of 14-frame enemies, shots, the
WORLD and PAUSE labels and the life icon, each written as a .pix under art/sprites/ and placed
by art/sprites.scene at the cells the game reads."""
import math
import random

import common
from common import Part, canvas, limb, mix, ramp, render, rgb
import letters

FRAMES = 14
OUT = common.ART + "/sprites"

# Materials, dark to light.
HULL = ramp(["#10141e", "#2a3448", "#566a88", "#98acc8", "#dce8f8", "#ffffff"], 12)
HULL_DARK = ramp(["#0c0e16", "#1e2638", "#3a4a66", "#62789c", "#9cb0cc"], 10)
GLASS = ramp(["#021830", "#06406c", "#1a86c0", "#58d0f4", "#d8fcff", "#ffffff"], 10)
ENGINE = ramp(["#1a0c08", "#4a2414", "#8a4a28", "#c07a48", "#e8b080"], 8)
WINGLIGHT = ramp(["#400008", "#a01018", "#ff3830", "#ffb0a0"], 6)
FLAME = ramp(["#801000", "#e04000", "#ff9010", "#ffe060", "#ffffe8"], 8)
OUTLINE = rgb("#05060c")

VIOLET = ramp(["#12041e", "#3a0c58", "#6a1c96", "#a040d0", "#d288f4", "#f8e0ff"], 12)
PINK = ramp(["#1e0418", "#58103e", "#9a2466", "#d8509a", "#ff9ccc", "#ffe4f2"], 10)
EYE_WHITE = ramp(["#584860", "#b0a4bc", "#f0ecf4", "#ffffff"], 6)
IRIS = ramp(["#402000", "#a06000", "#f0b000", "#fff080"], 6)
PUPIL = ramp(["#000000", "#100818"], 2)

CRAB = ramp(["#1a0602", "#501406", "#982a0a", "#d85214", "#ff9440", "#ffd8a0"], 12)
CRAB_DARK = ramp(["#100402", "#3a0e04", "#6a2008", "#a03c10", "#d07030"], 8)
GREEN_EYE = ramp(["#022004", "#0a6010", "#30c030", "#a0ff80", "#f0fff0"], 8)
GLOW = ramp(["#603000", "#c08000", "#ffd020", "#fff8c0"], 6)

TEAL = ramp(["#021414", "#063c40", "#0c7078", "#20b0b0", "#70ecd8", "#e0fff8"], 12)
STEEL = ramp(["#101418", "#2c343c", "#56626e", "#8c9aa8", "#c8d4e0", "#ffffff"], 10)
RED_LENS = ramp(["#300004", "#900010", "#ff2030", "#ff9090", "#ffffff"], 8)
LIGHTS = [rgb("#ff4040"), rgb("#ffe040"), rgb("#40ff60"), rgb("#40c0ff")]

ENEMY_LINE = rgb("#060208")


# ------------------------------------------------------------------------------------------
# The ship


def ship_parts(flame_len, s=1.0, ox=0.0, oy=0.0):
    def P(cx, cy, rx, ry, mat, depth=0.0, angle=0.0, gloss=0.0):
        return Part(ox + cx * s, oy + cy * s, rx * s, ry * s, mat, depth, angle, gloss=gloss)

    parts = [
        # wings swept back, then the engine pods, the fuselage and the canopy on top
        P(9.5, 20.5, 8.5, 2.6, HULL_DARK, 0.0, 35),
        P(22.5, 20.5, 8.5, 2.6, HULL_DARK, 0.0, -35),
        P(3.2, 23.5, 1.4, 2.4, WINGLIGHT, 0.5),
        P(28.8, 23.5, 1.4, 2.4, WINGLIGHT, 0.5),
        P(10.5, 21.0, 2.6, 5.5, ENGINE, 1.0),
        P(21.5, 21.0, 2.6, 5.5, ENGINE, 1.0),
        P(16.0, 15.0, 5.0, 12.5, HULL, 2.0, gloss=0.5),
        P(16.0, 11.0, 2.6, 4.6, GLASS, 3.0, gloss=1.2),
        P(16.0, 24.5, 3.0, 2.0, HULL_DARK, 2.5),
    ]
    if flame_len > 0:
        for cx in (10.5, 21.5):
            parts.append(P(cx, 26.5 + flame_len / 2, 1.8, flame_len / 2 + 0.5, FLAME, -1.0))
    return parts


def ship_frame(flame_len, flicker):
    img = render(ship_parts(flame_len), 32, 32)
    # the flames burn brighter at their roots
    for cx in (10, 11, 21, 22):
        for y in range(27, min(32, 27 + flame_len)):
            if img[y][cx] is not None:
                img[y][cx] = common.pick(FLAME, 0.95 - (y - 27) * (0.12 + 0.04 * flicker))
    img = common.outline(img, OUTLINE, diagonal=False)
    # a white glint on the canopy
    img[8][15] = (255, 255, 255)
    return img


def life_icon():
    img = render(ship_parts(3, s=0.5, ox=0.0, oy=0.0), 16, 16)
    img = common.outline(img, OUTLINE, diagonal=False)
    return img


# ------------------------------------------------------------------------------------------
# Enemies: 14 frames each, the body within the top 24 rows (rows are drawn 24 apart)


def zorik(f):
    """The top rows: a violet squid with one big eye, bobbing antennae and waving tentacles."""
    ph = 2 * math.pi * f / FRAMES
    bob = math.sin(ph) * 0.8
    parts = [Part(16, 12 + bob, 10.5, 8.0, VIOLET, 1.0, gloss=0.7)]
    # antennae
    for side in (-1, 1):
        tip_x = 16 + side * (7 + math.sin(ph * 2 + side) * 1.2)
        tip_y = 2.6 + bob + math.cos(ph * 2 + side) * 0.5
        parts.append(limb(16 + side * 4, 6 + bob, tip_x, tip_y + 1, 0.9, VIOLET, 0.5))
        parts.append(Part(tip_x, tip_y, 1.8, 1.8, PINK, 0.8, gloss=1.0))
    # tentacles: four chains of shrinking beads, waving with a travelling phase
    for i, base_x in enumerate((9.0, 13.5, 18.5, 23.0)):
        for seg in range(10):
            t = seg / 9
            wave = math.sin(ph + i * 1.3 + t * 3.0) * 2.0 * t
            x = base_x + (base_x - 16) * 0.3 * t + wave
            y = 17.0 + bob + t * 10.0
            r = 2.1 - 1.2 * t
            parts.append(Part(x, y, r, r, PINK, 0.6 + seg * 0.01))
    img = render(parts, 32, 32)
    # the eye
    eye = [Part(16, 11 + bob, 4.6, 4.0, EYE_WHITE, 3.0)]
    look = math.sin(ph) * 1.6
    eye.append(Part(16 + look, 11.5 + bob, 2.6, 2.6, IRIS, 4.0))
    blink = f in (6, 7)
    eye_img = render(eye, 32, 32)
    for y in range(32):
        for x in range(32):
            if eye_img[y][x] is not None:
                if blink:
                    img[y][x] = VIOLET[3] if y < 11 + bob else VIOLET[5] if y < 12 + bob else VIOLET[2]
                else:
                    img[y][x] = eye_img[y][x]
    if not blink:
        px, py = int(round(16 + look)), int(round(11.5 + bob))
        for dx, dy in ((0, 0), (-1, 0), (0, -1), (-1, -1)):
            img[py + dy][px + dx] = PUPIL[0]
        img[py - 2][px - 2] = (255, 255, 255)
    return common.outline(img, ENEMY_LINE, diagonal=False)


def crab(f):
    """The middle rows: an armoured crab drone with snapping claws and eyes on stalks."""
    ph = 2 * math.pi * f / FRAMES
    snap = (math.sin(ph * 2) + 1) / 2  # 0 closed .. 1 open
    parts = [Part(16, 13, 11.5, 6.5, CRAB, 1.0, gloss=0.6),
             Part(16, 16.5, 8.0, 3.5, CRAB_DARK, 0.8)]
    # legs, three a side, stepping in turn
    for side in (-1, 1):
        for k in range(3):
            lift = math.sin(ph * 2 + k * 2.1 + (0 if side < 0 else math.pi)) * 1.2
            x0 = 16 + side * (4 + k * 3)
            x1 = 16 + side * (7 + k * 3.5)
            parts.append(limb(x0, 17, x1, 22.5 - max(0, lift), 0.9, CRAB_DARK, 0.2))
    # arms and claws
    for side in (-1, 1):
        ax, ay = 16 + side * 10, 12
        cx, cy = 16 + side * 12.3, 8.5
        parts.append(limb(ax, ay, cx, cy + 1.5, 1.3, CRAB_DARK, 0.5))
        parts.append(Part(cx, cy, 2.8, 2.4, CRAB, 0.9, gloss=0.5))
        for jaw in (-1, 1):
            ang = -90 + jaw * (12 + 28 * snap)
            jx = cx + math.cos(math.radians(ang)) * 3.0
            jy = cy + math.sin(math.radians(ang)) * 3.0
            parts.append(limb(cx, cy - 1, jx, jy - 1, 0.9, CRAB, 1.1))
    # eye stalks
    for side in (-1, 1):
        sway = math.sin(ph + side) * 0.8
        ex, ey = 16 + side * 5 + sway, 3.2
        parts.append(limb(16 + side * 4, 8, ex, ey + 1.5, 0.8, CRAB_DARK, 0.6))
        parts.append(Part(ex, ey, 2.0, 2.0, GREEN_EYE, 1.5, gloss=1.2))
    img = render(parts, 32, 32)
    # the core light pulses
    glow = 0.55 + 0.45 * math.sin(ph * 2)
    core = render([Part(16, 12.5, 2.4, 1.8, GLOW, 5.0, flat=glow)], 32, 32)
    common.blit(img, core, 0, 0)
    return common.outline(img, ENEMY_LINE, diagonal=False)


def orb(f):
    """The lower rows: a teal probe with a lens that pulses and a ring of lights that turns."""
    ph = 2 * math.pi * f / FRAMES
    parts = [Part(16, 11, 9.0, 9.0, TEAL, 1.0, gloss=0.9),
             Part(16, 20.5, 3.0, 2.0, STEEL, 0.5)]
    # the ring: beads along a flat ellipse, in front of the sphere or behind it
    n = 28
    for i in range(n):
        a = 2 * math.pi * i / n
        x = 16 + 14.0 * math.cos(a)
        y = 12 + 3.2 * math.sin(a)
        depth = 2.0 if math.sin(a) > 0 else 0.0
        parts.append(Part(x, y, 1.6, 1.3, STEEL, depth))
    img = render(parts, 32, 32)
    # the lens
    pulse = 0.5 + 0.5 * math.sin(ph)
    r = 2.2 + 0.8 * pulse
    lens = render([Part(16, 9.5, r, r, RED_LENS, 5.0, gloss=1.5)], 32, 32)
    common.blit(img, lens, 0, 0)
    # lights on the ring's front turn around it
    for i in range(6):
        a = ph / 2 + 2 * math.pi * i / 6
        if math.sin(a) <= 0.05:
            continue
        x = int(round(16 + 14.0 * math.cos(a)))
        y = int(round(12 + 3.2 * math.sin(a)))
        for dx in (0, 1):
            if 0 <= x + dx < 32:
                img[y][x + dx] = LIGHTS[i % 4]
    # the thruster below flickers
    for y in range(23, 23 + 2 + (f % 3)):
        for x in (15, 16):
            img[y][x] = common.pick(GLASS, 0.95 - (y - 23) * 0.2)
    return common.outline(img, ENEMY_LINE, diagonal=False)


# ------------------------------------------------------------------------------------------
# Shots


def player_shot(f):
    img = canvas(16, 16)
    length = 10 if f == 0 else 11
    for y in range(3, 3 + length):
        t = (y - 3) / length
        for x in (6, 7, 8, 9):
            if x in (7, 8):
                img[y][x] = mix((255, 255, 255), rgb("#80f0ff"), t * 0.8)
            elif (y + f) % 2 == 0 or t < 0.5:
                img[y][x] = mix(rgb("#40c8ff"), rgb("#1060c0"), t)
    img[2][7] = img[2][8] = rgb("#c0ffff")
    return common.outline(img, rgb("#04203c"), diagonal=False)


def enemy_shot(f):
    parts = [Part(8, 8, 3.6, 3.6, ramp(["#801000", "#ff5000", "#ffc040", "#ffffe0"], 8), 1.0,
                  gloss=1.0)]
    img = render(parts, 16, 16)
    spark = rgb("#ffd060")
    rot = f * math.pi / 4
    for k in range(4):
        a = rot + k * math.pi / 2
        for d in (5, 6):
            x = int(round(8 + d * math.cos(a)))
            y = int(round(8 + d * math.sin(a)))
            if 0 <= x < 16 and 0 <= y < 16 and img[y][x] is None:
                img[y][x] = spark if d == 5 else rgb("#ff7020")
    return common.outline(img, rgb("#2a0400"), diagonal=False)


# ------------------------------------------------------------------------------------------
# Labels


def world_label():
    img = canvas(96, 32)
    text = letters.big_text(None, 0, letters.GOLD, letters.GOLD_LINE,
                            extrude=(1, 2, letters.GOLD_SIDE), depth=2, pad=1,
                            mask=letters.fit_mask("WORLD", 88, 26))
    w, h = common.size(text)
    common.blit(img, text, (96 - w) // 2, (32 - h) // 2)
    return img


def pause_label():
    img = canvas(96, 64)
    edge = rgb("#7ad8ff")
    for y in range(4, 60):
        for x in range(2, 94):
            corner = min(x - 2, 93 - x, y - 4, 59 - y)
            if corner < 0:
                continue
            if (x - 2 < 3 or 93 - x < 3) and (y - 4 < 3 or 59 - y < 3):
                if (min(x - 2, 93 - x)) + (min(y - 4, 59 - y)) < 3:
                    continue
            on_edge = x in (2, 93) or y in (4, 59)
            if on_edge:
                img[y][x] = edge
            else:
                t = (y - 4) / 56
                img[y][x] = common.dither_pick(ramp(["#0c2048", "#06102a"], 6), t, x, y)
    img = common.outline(img, rgb("#02040c"), diagonal=False)
    text = letters.big_text(None, 0, letters.ICE, letters.ICE_LINE,
                            extrude=(1, 2, letters.ICE_SIDE), depth=2, pad=1,
                            mask=letters.fit_mask("PAUSE", 80, 24))
    w, h = common.size(text)
    common.blit(img, text, (96 - w) // 2, 9)
    small = letters.big_text("PRESS START", 1, ["#ffffff", "#b0c8e0"], rgb("#02040c"), pad=1,
                             depth=0)
    w2, h2 = common.size(small)
    common.blit(img, small, (96 - w2) // 2, 44)
    return img


# ------------------------------------------------------------------------------------------
# The ground strip: the planet below, dark enough for the ship, shots and icons


def range_column(img, x, ridge, colours, light, fall, rim):
    """Column x of a mountain range from its ridge row down to the bottom: the ridge in `rim`,
    below it `colours` dithered from level `light`, one level darker every `fall` rows."""
    for y in range(ridge, len(img)):
        t = (y - ridge) / fall
        c = common.dither_pick(colours, light - t, x, y)
        if y == ridge:
            c = rim
        img[y][x] = c


def ground_strip():
    w, h = 320, 96
    img = canvas(w, h)
    rnd = random.Random(41)
    far = common.fractal(5, 320, 8, 40, 3)
    near = common.fractal(9, 320, 8, 24, 3)
    rock = common.fractal(13, 320, 96, 16, 4)
    far_ridge = [int(14 + 16 * far(x, 0)) for x in range(w)]
    near_ridge = [int(30 + 12 * near(x, 0)) for x in range(w)]
    haze = ramp(["#1a0c30", "#2a1448"], 4)
    far_col = ramp(["#0c0a1c", "#1c1838", "#342a5a"], 8)
    near_col = ramp(["#080a14", "#141a2c", "#242e48"], 8)
    ground = ramp(["#06070c", "#0e111c", "#181e2e", "#242c40", "#323c54"], 10)
    for x in range(w):
        # a thin glow of the atmosphere over the far range
        for y in range(far_ridge[x] - 6, far_ridge[x]):
            if y >= 3 and common.BAYER[y % 4][x % 4] < 16 * (1 - (far_ridge[x] - y) / 7):
                img[y][x] = haze[min(3, (far_ridge[x] - y) // 2)]
        range_column(img, x, far_ridge[x], far_col, 0.9, 30, rgb("#5a4888"))
        range_column(img, x, near_ridge[x], near_col, 0.85, 20, rgb("#3c4a6c"))
    # the plain: rocky ground lit a little from far away
    top = 46
    for y in range(h):
        for x in range(w):
            base = near_ridge[x] + 12
            if y < max(top, base):
                continue
            depth = (y - top) / (h - top)
            v = 0.25 + 0.55 * rock(x, y) - 0.3 * depth
            img[y][x] = common.dither_pick(ground, v, x, y)
    # craters, their far rims lit
    for _ in range(14):
        cx = rnd.randint(8, 312)
        cy = rnd.randint(56, 90)
        rx = rnd.randint(5, 14)
        ry = max(2, rx // 3)
        for y in range(cy - ry - 1, cy + ry + 2):
            for x in range(cx - rx - 1, cx + rx + 2):
                if not (0 <= x < w and 0 <= y < h) or img[y][x] is None:
                    continue
                d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
                if d <= 0.7:
                    img[y][x] = ground[1] if y < cy else ground[2]
                elif d <= 1.0:
                    img[y][x] = ground[5] if y > cy else ground[1]
    # scattered stones
    for _ in range(90):
        x = rnd.randint(0, w - 2)
        y = rnd.randint(52, h - 2)
        if img[y][x] is not None:
            img[y][x] = ground[6]
            img[y + 1][x] = ground[0]
    return img


# ------------------------------------------------------------------------------------------

PIECES = [
    # file, x, y on the sheet
    ("ground.pix", 0, 0),
    ("enemy_shot.pix", 32, 112),
    ("player_shot.pix", 64, 112),
    ("world_label.pix", 304, 96),
    ("pause_label.pix", 128, 96),
    ("ship.pix", 0, 128),
    ("enemy_row0.pix", 0, 160),
    ("enemy_row1.pix", 0, 192),
    ("enemy_row2.pix", 0, 224),
    ("life.pix", 16, 272),
]


def strip(frames):
    w, h = common.size(frames[0])
    out = canvas(w * len(frames), h)
    for i, fr in enumerate(frames):
        common.blit(out, fr, i * w, 0)
    return out


def main():
    pieces = {
        "ground.pix": ground_strip(),
        "enemy_shot.pix": strip([enemy_shot(0), enemy_shot(1)]),
        "player_shot.pix": strip([player_shot(0), player_shot(1)]),
        "world_label.pix": world_label(),
        "pause_label.pix": pause_label(),
        "ship.pix": strip([ship_frame(4, 0), ship_frame(2, 1)]),
        "enemy_row0.pix": strip([zorik(f) for f in range(FRAMES)]),
        "enemy_row1.pix": strip([crab(f) for f in range(FRAMES)]),
        "enemy_row2.pix": strip([orb(f) for f in range(FRAMES)]),
        "life.pix": life_icon(),
    }
    sheet = canvas(448, 288)
    lines = ["# The sprite sheet: every cell the game reads, at its place (see README.md).",
             "size 448 288", "key #ff00ff"]
    for name, x, y in PIECES:
        common.write_pix(OUT + "/" + name, pieces[name])
        common.blit(sheet, pieces[name], x, y)
        lines.append("sprite %d %d sprites/%s" % (x, y, name))
    common.write_text(common.ART + "/sprites.scene", "\n".join(lines) + "\n")
    common.write_png(common.PREVIEW + "/sprites.png", sheet, 2)


if __name__ == "__main__":
    main()
