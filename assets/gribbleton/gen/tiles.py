"""The eight 128 x 128 seamless tile pictures (level 1 = minet, levels 2-8 = level2..level8).
No pixel uses the key index 185."""
import math
import os
import random
from common import ART, P, write_pix, write_png, canvas, dither_pick, ramp

N = 128


def vnoise(seed, cells):
    """Periodic value noise over N x N with `cells` lattice cells per side (smoothstep interpolation)."""
    rnd = random.Random(seed)
    g = [[rnd.random() for _ in range(cells)] for _ in range(cells)]
    out = [[0.0] * N for _ in range(N)]
    s = N / cells
    for y in range(N):
        fy = y / s
        y0 = int(fy) % cells
        y1 = (y0 + 1) % cells
        ty = fy - int(fy)
        ty = ty * ty * (3 - 2 * ty)
        for x in range(N):
            fx = x / s
            x0 = int(fx) % cells
            x1 = (x0 + 1) % cells
            tx = fx - int(fx)
            tx = tx * tx * (3 - 2 * tx)
            a = g[y0][x0] + (g[y0][x1] - g[y0][x0]) * tx
            b = g[y1][x0] + (g[y1][x1] - g[y1][x0]) * tx
            out[y][x] = a + (b - a) * ty
    return out


def fbm(seed, octaves=((4, 0.5), (8, 0.25), (16, 0.15), (32, 0.1))):
    acc = [[0.0] * N for _ in range(N)]
    tot = 0
    for i, (c, w) in enumerate(octaves):
        n = vnoise(seed * 31 + i, c)
        tot += w
        for y in range(N):
            for x in range(N):
                acc[y][x] += n[y][x] * w
    return [[v / tot for v in row] for row in acc]


def voronoi(seed, count):
    """Periodic cells: returns (nearest distance, second distance, cell id) per pixel."""
    rnd = random.Random(seed)
    pts = [(rnd.uniform(0, N), rnd.uniform(0, N)) for _ in range(count)]
    res = [[None] * N for _ in range(N)]
    for y in range(N):
        for x in range(N):
            d1 = d2 = 1e9
            cid = 0
            for i, (px, py) in enumerate(pts):
                dx = abs(x + 0.5 - px)
                dy = abs(y + 0.5 - py)
                dx = min(dx, N - dx)
                dy = min(dy, N - dy)
                d = math.hypot(dx, dy)
                if d < d1:
                    d2, d1, cid = d1, d, i
                elif d < d2:
                    d2 = d
            res[y][x] = (d1, d2, cid)
    return res, pts



def swamp():
    """Level 1: a deep swamp thicket, leaves and hanging roots."""
    R = ramp("moss", range(1, 8))
    n = fbm(11)
    leaf = vnoise(12, 16)
    img = canvas(N, N)
    for y in range(N):
        for x in range(N):
            v = 0.15 + 0.75 * n[y][x]
            # leaf clusters: bright rims where the fine noise peaks
            if leaf[y][x] > 0.72:
                v += 0.25
            img[y][x] = dither_pick(R, v, x, y)
    # hanging roots (wrap vertically)
    rnd = random.Random(5)
    for _ in range(9):
        x = rnd.randrange(N)
        y0 = rnd.randrange(N)
        length = rnd.randint(30, 90)
        for k in range(length):
            xx = (x + int(3 * math.sin((y0 + k) / 9.0))) % N
            yy = (y0 + k) % N
            img[yy][xx] = P("brown3")
            img[yy][(xx + 1) % N] = P("brown2")
            if k % 11 == 5:
                img[yy][(xx + 2) % N] = P("moss5")
    # fireflies
    for _ in range(6):
        x, y = rnd.randrange(N), rnd.randrange(N)
        img[y][x] = P("cream13")
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            img[(y + dy) % N][(x + dx) % N] = P("moss6")
    return img


def offset_from(point, x, y):
    """The centre of pixel (x, y) less `point`, the short way round the repeating tile."""
    px, py = point
    return (x + 0.5 - px + N / 2) % N - N / 2, (y + 0.5 - py + N / 2) % N - N / 2


def cave():
    """Level 2: a cave wall of rounded rocks with dark gaps."""
    vo, pts = voronoi(21, 22)
    n = fbm(22)
    R = ramp("brown", range(1, 8))
    img = canvas(N, N)
    for y in range(N):
        for x in range(N):
            d1, d2, cid = vo[y][x]
            edge = d2 - d1
            if edge < 1.6:
                img[y][x] = P("brown1")
                continue
            # rounded rocks: near its rim a rock is lit on the top left side and shaded on the bottom right,
            # so the stones bulge instead of lying flat like paving
            dx, dy = offset_from(pts[cid], x, y)
            # a smooth slope across the rock (no crease through its centre): the rock's radius here is about
            # d1 + edge / 2
            towards_light = max(-1.0, min(1.0, -(dx + dy) / (1.2 * (d1 + edge / 2) + 1)))
            rim = 1.0 - min(1.0, (edge - 1.6) / 9.0)
            v = 0.3 + 0.35 * n[y][x] + 0.3 * towards_light * (0.4 + 0.6 * rim) - 0.08 * rim + (cid % 3) * 0.05
            img[y][x] = dither_pick(R, v, x, y)
    return img


def ice():
    """Level 3: a wall of ice crystals, facets lit from the top left."""
    vo, pts = voronoi(31, 16)
    n = fbm(32)
    R = ramp("ice", range(1, 8))
    img = canvas(N, N)
    for y in range(N):
        for x in range(N):
            d1, d2, cid = vo[y][x]
            dx, dy = offset_from(pts[cid], x, y)
            facet = 0.5 - 0.35 * (dx + dy) / (abs(dx) + abs(dy) + 1)
            # kept dark enough for the light text of the head-up display drawn over it
            v = 0.06 + 0.42 * facet + 0.22 * n[y][x] + (cid % 4) * 0.035
            if d2 - d1 < 1.3:
                v = 0.8
            img[y][x] = dither_pick(R, v, x, y)
    rnd = random.Random(3)
    for _ in range(10):
        x, y = rnd.randrange(N), rnd.randrange(N)
        img[y][x] = P("white")
    return img


def lava():
    """Level 4: basalt blocks with glowing cracks."""
    vo, _ = voronoi(41, 14)
    n = fbm(42)
    glow = ramp("fire", range(1, 10))
    rock = ramp("slate", range(0, 5))
    img = canvas(N, N)
    for y in range(N):
        for x in range(N):
            d1, d2, cid = vo[y][x]
            e = d2 - d1
            if e < 3.2:
                img[y][x] = dither_pick(glow, 0.95 - e / 3.2 * 0.8 + 0.1 * n[y][x] - 0.3 * (n[y][x] < 0.4), x, y)
            else:
                dl = vo[(y - 2) % N][(x - 2) % N]
                lit = 0.25 if dl[2] == cid else 0.0
                img[y][x] = dither_pick(rock, 0.15 + 0.5 * n[y][x] + lit, x, y)
    return img


def temple():
    """Level 5: sandstone bricks of an old temple with carved rings."""
    n = fbm(51)
    R = ramp("sand", range(1, 7))
    img = canvas(N, N)
    bh, bw = 16, 32
    for y in range(N):
        row = y // bh
        off = (row % 2) * (bw // 2)
        for x in range(N):
            xb = (x + off) % bw
            yb = y % bh
            if yb == 0 or xb == 0:
                img[y][x] = P("sand1")
                continue
            # shaded sandstone: the cream head-up display text stays readable on every brick
            v = 0.2 + 0.38 * n[y][x] + ((row * 7 + (x + off) // bw * 3) % 5) * 0.03
            if yb == 1 or xb == 1:
                v += 0.25
            if yb == bh - 1 or xb == bw - 1:
                v -= 0.25
            img[y][x] = dither_pick(R, v, x, y)
    # carved glyph rings on some bricks
    for (bx, by) in ((16, 16), (80, 48), (48, 96), (112, 112)):
        for y in range(by + 3, by + 13):
            for x in range(bx - 10, bx + 10):
                d = math.hypot((x - bx) / 1.6, y - by - 8)
                if 3.0 < d < 4.3:
                    img[y % N][x % N] = P("sand2")
                elif 2.0 < d <= 3.0 and y < by + 8:
                    img[y % N][x % N] = P("sand9")
    return img


def crystal():
    """Level 6: an amethyst cavern."""
    vo, pts = voronoi(61, 20)
    n = fbm(62)
    R = ramp("violet", range(1, 9))
    img = canvas(N, N)
    for y in range(N):
        for x in range(N):
            d1, d2, cid = vo[y][x]
            dx, dy = offset_from(pts[cid], x, y)
            ang = math.atan2(dy, dx)
            facet = 0.5 + 0.45 * math.cos(round(ang / (math.pi / 3)) * math.pi / 3 + 2.3)
            v = 0.1 + 0.45 * facet * max(0.0, 1 - d1 / 26) + 0.25 * n[y][x]
            if d2 - d1 < 1.2:
                v = 0.05
            img[y][x] = dither_pick(R, v, x, y)
    rnd = random.Random(8)
    for _ in range(12):
        x, y = rnd.randrange(N), rnd.randrange(N)
        img[y][x] = P("violet15")
    return img


def machine():
    """Level 7: riveted steel panels with pipes."""
    n = fbm(71)
    R = ramp("steel", range(1, 8))
    img = canvas(N, N)
    for y in range(N):
        for x in range(N):
            xb, yb = x % 64, y % 64
            # darker than the stone of the platforms, which would otherwise melt into the panels
            v = 0.2 + 0.22 * n[y][x]
            if xb in (0, 63) or yb in (0, 63):
                v = 0.0
            elif xb == 1 or yb == 1:
                v = 0.85
            elif xb == 62 or yb == 62:
                v = 0.12
            img[y][x] = dither_pick(R, v, x, y)
            if xb in (5, 58) and yb in (5, 58):
                img[y][x] = P("steel10")
                img[(y + 1) % N][(x + 1) % N] = P("steel2")
    # a vertical pipe and a horizontal pipe
    pipe = ramp("rust", range(3, 13))
    for y in range(N):
        for k in range(10):
            x = 40 + k
            prof = math.sin(k / 9.0 * math.pi)
            img[y][x] = dither_pick(pipe, 0.2 + 0.7 * prof - 0.2 * (k > 6), x, y)
        if y % 32 == 8:
            for k in range(-1, 11):
                img[y][(40 + k) % N] = P("rust2")
    # the horizontal pipe runs midway between two platform rows (map rows 42 and 106 of every tile): right behind
    # a row it read as a part of the platforms
    for x in range(N):
        for k in range(8):
            y = 70 + k
            prof = math.sin(k / 7.0 * math.pi)
            img[y][x] = dither_pick(ramp("teal", range(1, 8)), 0.15 + 0.75 * prof - 0.2 * (k > 5), x, y)
    # warning stripes strip, in a dull amber: bright yellow fought with the text of the head-up display
    for y in range(20, 26):
        for x in range(80, 120):
            img[y][x] = P("sand6") if ((x + y) // 4) % 2 else P("grey0")
    return img


def night():
    """Level 8: a stormy night sky with clouds and stars."""
    n = fbm(81, ((2, 0.45), (4, 0.3), (8, 0.15), (16, 0.1)))
    R = ramp("night", range(0, 9))
    img = canvas(N, N)
    rnd = random.Random(82)
    for y in range(N):
        for x in range(N):
            v = n[y][x]
            v = 0.05 + max(0.0, v - 0.35) * 1.6
            img[y][x] = dither_pick(R, v, x, y)
    for _ in range(40):
        x, y = rnd.randrange(N), rnd.randrange(N)
        if n[y][x] < 0.45:
            img[y][x] = P("white") if rnd.random() < 0.3 else P("grey9")
    for _ in range(4):
        x, y = rnd.randrange(N), rnd.randrange(N)
        img[y][x] = P("white")
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            img[(y + dy) % N][(x + dx) % N] = P("night13")
    return img


TILES = [("minet", swamp), ("level2", cave), ("level3", ice), ("level4", lava),
         ("level5", temple), ("level6", crystal), ("level7", machine), ("level8", night)]


def main(preview=None):
    imgs = []
    for name, fn in TILES:
        img = fn()
        assert all(v is not None and v != 185 for row in img for v in row)
        write_pix(os.path.join(ART, "tile_%s.pix" % name), [img], "128 x 128 seamless tile, generated by gen/tiles.py")
        with open(os.path.join(ART, "%s.scene" % name), "w") as f:
            f.write("# tile picture: only its top-left 128 x 128 pixels are used, repeated over the map\n")
            f.write("size 128 128\npalette master.pal\nsprite 0 0 tile_%s.pix\n" % name)
        imgs.append(img)
    if preview:
        big = canvas(256 * 4, 256 * 2)
        for i, img in enumerate(imgs):
            ox, oy = (i % 4) * 256, (i // 4) * 256
            for y in range(256):
                for x in range(256):
                    big[oy + y][ox + x] = img[y % N][x % N]
        write_png(preview, big, 1)


if __name__ == "__main__":
    main("/tmp/tiles.png")
