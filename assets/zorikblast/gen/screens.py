"""The full pictures: title.bmp (320 x 240, opaque, no magenta), clear.bmp (the world-cleared
caption, keyed) and gameover.bmp (the laughing commander and the GAME OVER caption, keyed)."""
import math
import random

import common
from common import Part, canvas, mix, ramp, render, rgb
import letters
import sprites


def upscale(img, k):
    w, h = common.size(img)
    return [[img[y // k][x // k] for x in range(w * k)] for y in range(h * k)]


# ------------------------------------------------------------------------------------------
# Title


def sky():
    """Deep space: a gradient with violet and teal nebulae, dithered."""
    w, h = 320, 240
    base = ramp(["#01020a", "#050822", "#0e0a30", "#1a0c38", "#0a0618"], 24)
    neb = common.fractal(3, 320, 240, 64, 4)
    neb2 = common.fractal(8, 320, 240, 48, 4)
    violet = rgb("#5a2280")
    teal = rgb("#145a78")
    img = canvas(w, h)
    for y in range(h):
        for x in range(w):
            c = common.dither_pick(base, y / h, x, y)
            a = max(0.0, neb(x, y) - 0.52) * 1.6
            b = max(0.0, neb2(x + 40, y) - 0.56) * 1.5
            c = mix(c, violet, min(0.45, a * (1.0 - abs(y - 90) / 150)))
            c = mix(c, teal, min(0.35, b * (1.0 - abs(x - 80) / 260)))
            img[y][x] = common.not_key(c)
    return img


def stars(seed=12):
    img = canvas(320, 240)
    rnd = random.Random(seed)
    for _ in range(260):
        x, y = rnd.randrange(320), rnd.randrange(180)
        v = rnd.random()
        img[y][x] = mix(rgb("#404870"), rgb("#ffffff"), v ** 2)
    for _ in range(9):
        x, y = rnd.randrange(8, 312), rnd.randrange(8, 170)
        img[y][x] = (255, 255, 255)
        for d, c in ((1, "#c0d0ff"), (2, "#6070a0")):
            for dx, dy in ((d, 0), (-d, 0), (0, d), (0, -d)):
                img[y + dy][x + dx] = rgb(c)
    return img


def planet_limb():
    """The curve of a dark world across the bottom, its rim lit by a thin atmosphere."""
    img = canvas(320, 240)
    cx, cy, r = 160, 628, 460
    surface = ramp(["#020206", "#06060e", "#0c0c1c", "#161430"], 8)
    rim = ramp(["#101840", "#3050a0", "#70b0ff", "#d0f0ff"], 6)
    grain = common.fractal(21, 320, 240, 24, 3)
    for y in range(150, 240):
        for x in range(320):
            d = math.hypot(x - cx, y - cy)
            if d > r + 3:
                continue
            if d > r:
                # the atmosphere's glow, thinning outwards
                v = 1.0 - (d - r) / 3
                if common.BAYER[y % 4][x % 4] < 16 * v:
                    img[y][x] = rim[1 + int(v * 2)]
                continue
            depth = (r - d) / 40
            if depth < 0.05:
                img[y][x] = rim[5 - min(3, int(abs(x - cx) / 60))]
                continue
            v = 0.6 - depth * 0.8 + (grain(x, y) - 0.5) * 0.3
            img[y][x] = common.dither_pick(surface, v, x, y)
    return img


def ringed_planet():
    img = canvas(320, 240)
    cx, cy, r = 54, 158, 20
    body = ramp(["#0a0410", "#3a1230", "#7a2c48", "#c0604c", "#f0a060", "#ffe0a8"], 14)
    band = common.fractal(31, 64, 64, 8, 2)
    ring = ramp(["#302838", "#7a6a78", "#c8b8b0", "#fff0e0"], 6)

    def ring_at(x, y, front):
        dx, dy = x - cx, (y - cy) * 3.2 + (x - cx) * 0.5
        d = math.hypot(dx, dy)
        if 30 < d < 42 and (dy > 0) == front:
            return common.pick(ring, 0.35 + 0.6 * (1 - abs(d - 36) / 6) - (0.25 if 35 < d < 36.5 else 0))
        return None

    def paint_ring(front):
        for y in range(max(0, cy - 30), cy + 30):
            for x in range(cx - 46, min(320, cx + 46)):
                c = ring_at(x, y, front)
                if c is not None:
                    img[y][x] = c

    paint_ring(False)
    for y in range(max(0, cy - r), cy + r + 1):
        for x in range(cx - r, min(320, cx + r + 1)):
            nx, ny = (x + 0.5 - cx) / r, (y + 0.5 - cy) / r
            d2 = nx * nx + ny * ny
            if d2 > 1:
                continue
            nz = math.sqrt(1 - d2)
            light = max(0.0, -0.6 * nx - 0.5 * ny + 0.62 * nz)
            stripes = band(x * 2, y * 8) * 0.25
            img[y][x] = common.dither_pick(body, 0.05 + 0.9 * light + stripes - 0.12, x, y)
    paint_ring(True)
    return img


def beam(img, x, y0, y1):
    core = rgb("#e8ffff")
    glow = rgb("#40c8ff")
    for y in range(y1, y0):
        img[y][x] = core
        img[y][x + 1] = core
        if (y // 2) % 2 == 0:
            img[y][x - 1] = glow
            img[y][x + 2] = glow


def title():
    layers = {}
    layers["sky"] = sky()
    layers["stars"] = stars()
    layers["planet"] = ringed_planet()
    layers["limb"] = planet_limb()

    cast = canvas(320, 240)
    crab = upscale(sprites.crab(2), 2)
    zorik = upscale(sprites.zorik(3), 2)
    orb = upscale(sprites.orb(5), 2)
    common.blit(cast, crab, 30, 78)
    common.blit(cast, zorik, 128, 70)
    common.blit(cast, orb, 226, 80)
    ship = upscale(sprites.ship_frame(4, 0), 2)
    common.blit(cast, ship, 128, 112)
    beam(cast, 159, 116, 92)
    layers["cast"] = cast

    words = canvas(320, 240)
    logo = letters.big_text("ZORIKBLAST", 4, letters.GOLD, letters.GOLD_LINE,
                            extrude=(3, 4, letters.GOLD_SIDE), slant=0.22, bold=True, depth=3)
    w, h = common.size(logo)
    common.blit(words, logo, (320 - w) // 2, 14)
    sub = letters.big_text("DEFEND THE OUTER WORLDS", 1, ["#ffffff", "#a8e8ff", "#50b0e0"],
                           rgb("#020818"), pad=1, depth=0)
    w2, _ = common.size(sub)
    common.blit(words, sub, (320 - w2) // 2, 54)
    layers["words"] = words
    return layers


# ------------------------------------------------------------------------------------------
# World cleared


def star_emblem(size_px=44):
    img = canvas(size_px, size_px)
    c = size_px / 2
    gold = ramp(["#502000", "#a05a08", "#f0a020", "#ffe070", "#fffce0"], 12)
    outer, inner = size_px * 0.47, size_px * 0.2
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = outer if k % 2 == 0 else inner
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))

    def inside(x, y):
        n = len(pts)
        hit = False
        for i in range(n):
            x1, y1 = pts[i]
            x2, y2 = pts[(i + 1) % n]
            if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
                hit = not hit
        return hit

    for y in range(size_px):
        for x in range(size_px):
            px, py = x + 0.5, y + 0.5
            if not inside(px, py):
                continue
            # facets: each arm has a lit and a shaded half
            a = math.atan2(py - c, px - c) + math.pi / 2
            sector = (a % (2 * math.pi / 5)) / (2 * math.pi / 5)
            lit = 0.85 if sector < 0.5 else 0.45
            lit += 0.15 * (1 - math.hypot(px - c, py - c) / outer)
            lit -= 0.1 * ((px - c) + (py - c)) / outer
            img[y][x] = common.pick(gold, lit)
    return common.outline(img, rgb("#1c0800"))


def clear_picture():
    img = canvas(160, 112)
    emblem = star_emblem()
    # rays behind the star
    ray = ramp(["#804000", "#ffc040", "#fff8c0"], 6)
    for k in range(12):
        a = k * math.pi / 6 + math.pi / 12
        for r in range(18, 30):
            x = int(round(80 + r * math.cos(a)))
            y = int(round(24 + r * math.sin(a)))
            if 0 <= y < 112:
                img[y][x] = common.pick(ray, 1 - (r - 18) / 12)
    common.blit(img, emblem, 80 - 22, 2)
    world = letters.big_text(None, 0, letters.GREEN, letters.GREEN_LINE,
                             extrude=(1, 2, letters.GREEN_SIDE), pad=1,
                             mask=letters.fit_mask("WORLD", 78, 20))
    w, _ = common.size(world)
    common.blit(img, world, (160 - w) // 2, 48)
    cleared = letters.big_text(None, 0, letters.GREEN, letters.GREEN_LINE,
                               extrude=(1, 2, letters.GREEN_SIDE), pad=1,
                               mask=letters.fit_mask("CLEARED!", 150, 24))
    w, _ = common.size(cleared)
    common.blit(img, cleared, (160 - w) // 2, 76)
    return img


# ------------------------------------------------------------------------------------------
# Game over


def commander(frame):
    """The squid commander, three times the size of its troops, laughing (frame 1) or grinning
    (frame 0), its tentacles swaying between the two."""
    k = 3.0
    img = canvas(112, 96)
    ox, oy = 8, 0
    bob = -1.5 if frame else 0.0
    parts = [Part(ox + 16 * k, oy + 12 * k + bob, 10.5 * k, 8.0 * k, sprites.VIOLET, 1.0,
                  gloss=0.7)]
    for side in (-1, 1):
        tip_x = ox + (16 + side * (7.5 + frame * 0.8)) * k
        tip_y = oy + 2.8 * k + bob
        parts.append(common.limb(ox + (16 + side * 4) * k, oy + 6 * k + bob, tip_x, tip_y + 3,
                                 2.4, sprites.VIOLET, 0.5))
        parts.append(Part(tip_x, tip_y, 5, 5, sprites.PINK, 0.8, gloss=1.0))
    for i, base_x in enumerate((9.0, 13.5, 18.5, 23.0)):
        for seg in range(14):
            t = seg / 13
            wave = math.sin(frame * 1.6 + i * 1.3 + t * 3.0) * 2.2 * t
            x = ox + (base_x + (base_x - 16) * 0.35 * t + wave) * k
            y = oy + (17.0 + t * 10.0) * k + bob
            r = (2.1 - 1.2 * t) * k
            parts.append(Part(x, y, r, r, sprites.PINK, 0.6 + seg * 0.01))
    img = render(parts, 112, 96)
    ex, ey = ox + 16 * k, oy + 9.5 * k + bob
    if frame == 0:
        eye = render([Part(ex, ey, 12, 10, sprites.EYE_WHITE, 3.0),
                      Part(ex + 3, ey + 1, 7, 7, sprites.IRIS, 4.0)], 112, 96)
        common.blit(img, eye, 0, 0)
        for y in range(int(ey) - 1, int(ey) + 4):
            for x in range(int(ex) + 1, int(ex) + 6):
                img[y][x] = sprites.PUPIL[0]
        img[int(ey) - 4][int(ex) - 2] = (255, 255, 255)
        img[int(ey) - 3][int(ex) - 2] = (255, 255, 255)
    else:
        # squeezed shut with laughter
        for x in range(int(ex) - 11, int(ex) + 12):
            t = (x - ex) / 11
            y = int(round(ey + 2 - 5 * (1 - t * t)))
            for d in (0, 1, 2):
                img[y + d][x] = sprites.PUPIL[1] if d < 2 else sprites.VIOLET[6]
    # the mouth: a wide grin, or thrown open with laughter
    mx, my = ex, oy + 15.5 * k + bob
    lip = rgb("#2a0416")
    tooth = (250, 245, 235)
    tongue = rgb("#e0507a")
    if frame == 0:
        for x in range(int(mx) - 11, int(mx) + 12):
            t = (x - mx) / 11
            y = int(round(my + 4 * (1 - t * t)))
            img[y][x] = lip
            img[y + 1][x] = lip
            if abs(t) < 0.8 and x % 4 == 0:
                img[y - 1][x] = tooth
    else:
        for x in range(int(mx) - 12, int(mx) + 13):
            t = (x - mx) / 12
            bottom = int(round(my + 11 * math.sqrt(max(0.0, 1 - t * t))))
            for y in range(int(my), bottom + 1):
                if y <= my + 1 and x % 4 != 0:
                    img[y][x] = tooth
                elif y >= bottom - 3 and abs(t) < 0.55:
                    img[y][x] = tongue
                else:
                    img[y][x] = lip
    img = common.outline(img, sprites.ENEMY_LINE, diagonal=False)
    return img


def gameover_picture():
    img = canvas(224, 128)
    common.blit(img, commander(0), 0, 0)
    common.blit(img, commander(1), 112, 0)
    caption = letters.big_text(None, 0, letters.RED, letters.RED_LINE,
                               extrude=(1, 2, letters.RED_SIDE), pad=1,
                               mask=letters.fit_mask("GAME OVER", 152, 25))
    w, h = common.size(caption)
    common.blit(img, caption, (160 - w) // 2, 96 + (32 - h) // 2)
    return img


# ------------------------------------------------------------------------------------------


def main():
    layers = title()
    order = ["sky", "stars", "planet", "limb", "cast", "words"]
    full = canvas(320, 240)
    lines = ["# The title picture: opaque, without the key colour; the menu is drawn over y 175 on.",
             "size 320 240", "key #000000"]
    for name in order:
        common.write_pix(common.ART + "/title/%s.pix" % name, layers[name])
        common.blit(full, layers[name], 0, 0)
        lines.append("sprite 0 0 title/%s.pix" % name)
    common.write_text(common.ART + "/title.scene", "\n".join(lines) + "\n")
    common.write_png(common.PREVIEW + "/title.png", full, 2)

    common.write_keyed_picture(
        "clear", "screens/clear.pix", clear_picture(),
        "The world-cleared picture, drawn keyed at (80, 64) over the fireworks.", 3)
    common.write_keyed_picture(
        "gameover", "screens/gameover.pix", gameover_picture(),
        "Game over: two 112 x 96 frames side by side, the 160 x 32 caption below.", 3)


if __name__ == "__main__":
    main()
