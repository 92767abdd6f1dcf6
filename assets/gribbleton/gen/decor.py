"""Level objects: the drawings of art/mined.pix (packed on one sheet) with their frame rectangles."""
import math
import random
from shade import Part, limb, render
from common import P, canvas, blit, dither_pick as q, ramp as R



STONE = R("slate", range(1, 11))
GRASS = R("frog", (3, 5, 7, 9, 11, 13))
EARTH = R("brown", range(1, 9))
FADE_FROM = 9  # the map's floor darkens into the depth from this row of its 22 down


def noise2(seed, w, h, scale):
    rnd = random.Random(seed)
    cw, ch = max(2, w // scale + 2), max(2, h // scale + 2)
    g = [[rnd.random() for _ in range(cw)] for _ in range(ch)]
    out = [[0.0] * w for _ in range(h)]
    for y in range(h):
        fy = y / scale
        y0 = int(fy)
        ty = fy - y0
        for x in range(w):
            fx = x / scale
            x0 = int(fx)
            tx = fx - x0
            a = g[y0][x0] + (g[y0][x0 + 1] - g[y0][x0]) * tx
            b = g[y0 + 1][x0] + (g[y0 + 1][x0 + 1] - g[y0 + 1][x0]) * tx
            out[y][x] = a + (b - a) * ty
    return out


def ledge(w, cap, seed):
    """A platform piece 16 high: grass on top, stone below. cap: 'L', 'R' or None (seamless middle)."""
    h = 16
    img = canvas(w, h)
    n = noise2(seed, w, h, 4)
    rnd = random.Random(seed)
    blades = [rnd.randint(0, 2) for _ in range(w)]
    for x in range(w):
        # rounded ends on the caps, bottom edge with a little irregularity
        bottom = h - 1 - (1 if (x * 7 + seed) % 5 == 0 else 0)
        if cap == "L":
            bottom = min(bottom, 4 + x) if x < 12 else bottom
        if cap == "R":
            bottom = min(bottom, 4 + (w - 1 - x)) if x > w - 13 else bottom
        for y in range(0, bottom + 1):
            edge_l = cap == "L" and x == 0
            edge_r = cap == "R" and x == w - 1
            if y == bottom or edge_l or edge_r:
                img[y][x] = P("slate0")
            elif y < 3 + (blades[x] == 2):
                img[y][x] = GRASS[5] if y == 0 else GRASS[3 + (blades[x] == 0)]
            elif y == 3 + (blades[x] == 2):
                img[y][x] = GRASS[1]
            else:
                # stone blocks 16 wide
                bx = (x + (8 if y > 9 else 0)) % 16
                if bx == 0 or y == 10:
                    img[y][x] = STONE[1]
                elif bx == 1 or y == 11 or y == 5:
                    img[y][x] = q(STONE, 0.75 + 0.2 * n[y][x], x, y)
                else:
                    img[y][x] = q(STONE, 0.3 + 0.35 * n[y][x] - 0.02 * y, x, y)
    # grass blades above the top edge are not drawn: the platform row is the top edge
    return img


def floor_piece(seed=3, into_depth=False):
    """The floor, 128 x 22: grass on earth with pebbles. `into_depth`: the map's own floor, whose
    earth darkens from row FADE_FROM down to the sky colour (the deepest earth, EARTH[0]) in its last
    row, so that the ground runs on into the band the view shows below the map."""
    w, h = 128, 22
    img = canvas(w, h)
    n = noise2(seed, w, h, 6)
    rnd = random.Random(seed)
    pebbles = [(rnd.randrange(w), rnd.randrange(7, h - 2), rnd.uniform(1.2, 2.6)) for _ in range(14)]

    def dim(y):
        """How much of the earth's own light is left at row y (1 at the top)."""
        return 1.0 if not into_depth else max(0.0, min(1.0, (h - 1 - y) / (h - 1 - FADE_FROM)))

    for y in range(h):
        for x in range(w):
            if y < 4:
                img[y][x] = GRASS[5] if y == 0 else (GRASS[3] if y < 3 else GRASS[1])
                if y == 3 and (x * 13) % 7 < 3:
                    img[y][x] = GRASS[2]
            else:
                img[y][x] = q(EARTH, (0.55 - 0.02 * y + 0.35 * n[y][x]) * dim(y), x, y)
    for (px, py, r) in pebbles:
        if dim(py) < 0.5:
            continue  # deep in the dark earth no pebble shows
        for y in range(h):
            for x in range(w):
                dx = min(abs(x - px), w - abs(x - px))
                d = math.hypot(dx, (y - py) * 1.3)
                if d <= r and y >= 5:
                    img[y][x] = STONE[7] if (x - px) + (y - py) < -0.5 else STONE[4]
                elif d <= r + 1 and y >= 5 and img[y][x] not in STONE:
                    img[y][x] = EARTH[0]
    return img


def fly(frame):
    """Energy pickup: a fat golden fly, wings flapping (16 x 16)."""
    parts = [Part(8, 9, 4.3, 3.3, "b", 1), Part(11.5, 8.5, 2.2, 2.2, "h", 2),
             Part(12.3, 7.8, 0.9, 0.9, "e", 3, flat=0.9)]
    img = render(parts, 16, 16, {"b": R("cream", (4, 6, 8, 9, 10, 11)), "h": R("grey", (2, 3, 5, 7)),
                                  "e": [P("red"), P("rose6")]}, P("grey0"))
    # stripes on the body
    for y in range(6, 13):
        for x in (6, 8):
            if img[y][x] is not None and img[y][x] != P("grey0"):
                img[y][x] = P("cream3")
    wing = [(2, 5, 4.5, 2.0, -35), (3, 4, 4.0, 2.5, -60), (4, 3, 3.6, 2.8, -80), (3, 4, 4.0, 2.5, -60)][frame]
    wx, wy, rx, ry, a = wing
    for y in range(16):
        for x in range(16):
            c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
            dx, dy = x + 0.5 - (wx + 3), y + 0.5 - (wy + 1)
            lx, ly = dx * c + dy * s, -dx * s + dy * c
            d = (lx / rx) ** 2 + (ly / ry) ** 2
            if d <= 1 and img[y][x] is None:
                img[y][x] = P("ice14") if d < 0.45 else P("ice11")
            elif d <= 1.35 and img[y][x] is None:
                img[y][x] = P("ice3")
    # a glow sparkle
    if frame % 2 == 0:
        img[1][13] = P("cream14")
    return img


def orb(frame):
    """Ammo pickup: a glowing blue orb with a bolt, pulsing (16 x 16)."""
    r = 6.2 + (0.5 if frame in (1, 2) else 0.0)
    parts = [Part(8, 8, r, r, "o", 0)]
    img = render(parts, 16, 16, {"o": R("blue", (3, 5, 7, 8, 10, 12, 14))}, P("blue1"))
    bolt = [(9, 3), (8, 4), (7, 5), (6, 6), (6, 7), (7, 7), (8, 7), (9, 7), (8, 8), (7, 9), (7, 10), (6, 11), (6, 12)]
    for (x, y) in bolt:
        img[y][x] = P("yellow") if frame != 3 else P("white")
    img[4][5] = P("white")
    return img


def torch(frame):
    """A torch on a post (12 x 28), flame flickering."""
    w, h = 12, 28
    img = canvas(w, h)
    for y in range(12, h):
        for x in range(4, 8):
            img[y][x] = R("brown", (2, 4, 6, 5))[x - 4]
    for x in range(2, 10):
        img[12][x] = P("steel5")
        img[13][x] = P("steel3")
        img[11][x] = P("steel7") if x not in (2, 9) else None
    fl = [(0.0, 0.0), (0.6, -0.8), (-0.5, 0.4), (0.4, -0.4)][frame]
    flame = R("fire", (6, 8, 10, 12, 14, 15))
    for y in range(0, 11):
        for x in range(w):
            t = (10.5 - y) / 10.5
            half = 3.6 * math.sin(min(1.0, t * 1.25) * math.pi * 0.9) + 0.2
            cx = 6 + fl[0] * (1 - t) * 2 + math.sin(y * 0.9 + frame) * 0.6 * (1 - t)
            d = abs(x + 0.5 - cx) / max(0.5, half)
            if d <= 1.0:
                img[y][x] = flame[int(min(5, (1 - d) * 3.5 + t * 2.5))]
    return img


def mushroom(frame):
    """Glowing mushrooms (16 x 16) pulsing."""
    glow = frame in (1, 2)
    img = canvas(16, 16)
    caps = [(5, 8, 4.5, 2.8, 8), (11, 10, 3.2, 2.0, 10.5)]
    for (cx, cy, rx, ry, base) in caps:
        for y in range(int(cy), 16):
            for x in range(int(cx) - 1, int(cx) + 1):
                img[y][x] = P("cream12") if x == int(cx) - 1 else P("cream9")
        for y in range(16):
            for x in range(16):
                d = ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2
                if d <= 1 and y + 0.5 <= cy + 0.6:
                    hi = (x - cx) + (y - cy) * 1.5 < -1.5
                    img[y][x] = (P("cyan") if glow else P("teal12")) if hi else (P("teal10") if glow else P("teal8"))
                    if (x * 3 + y * 5) % 7 == 0 and d < 0.6:
                        img[y][x] = P("white")
    out = [row[:] for row in img]
    for y in range(16):
        for x in range(16):
            if img[y][x] is None:
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    if 0 <= x + dx < 16 and 0 <= y + dy < 16 and img[y + dy][x + dx] is not None:
                        out[y][x] = P("teal2")
                        break
    return out


def vine(frame):
    """A vine hanging under a platform (10 x 36), swaying."""
    w, h = 10, 36
    img = canvas(w, h)
    sway = (frame - 0.5) * 1.6
    for y in range(h):
        t = y / h
        x = 4 + sway * t * t + math.sin(y / 5.0) * 0.8
        xi = int(round(x))
        img[y][xi] = P("moss5")
        img[y][min(w - 1, xi + 1)] = P("moss3")
        if y % 6 == 3:
            for k in range(1, 3):
                xx = xi + (k + 1 if (y // 6) % 2 else -k)
                if 0 <= xx < w:
                    img[y][xx] = P("moss7") if k == 1 else P("moss6")
    return img


def drip(frame):
    """A water drop forming, falling and splashing (8 x 40). Frame 0 is the splash (its sound)."""
    w, h = 8, 40
    img = canvas(w, h)
    blue = [P("ice8"), P("ice11"), P("ice14")]
    if frame == 0:
        for (x, y) in ((1, 37), (6, 37), (2, 35), (5, 35), (3, 38), (4, 38)):
            img[y][x] = blue[1]
    elif frame in (3, 4):
        r = 1 if frame == 3 else 2
        for y in range(0, r + 1):
            for x in range(4 - r, 4 + r):
                img[y][x] = blue[2 if y == 0 else 1]
    elif frame >= 5:
        y0 = [0, 0, 0, 0, 0, 6, 16, 28][frame]
        for y in range(y0, y0 + 4):
            for x in range(3, 5 + (1 if y > y0 + 1 else 0)):
                if y < h:
                    img[y][x] = blue[0] if x == 3 + (y > y0 + 1) else blue[2]
    return img


def crystals(frame):
    """A cluster of crystals (24 x 24) with a travelling twinkle."""
    w, h = 24, 24
    img = canvas(w, h)
    shards = [(6, 23, 3.2, 12, -0.25), (12, 23, 4.0, 20, 0.0), (18, 23, 3.0, 13, 0.3), (15, 23, 2.2, 8, 0.5)]
    V = R("violet", (4, 6, 8, 10, 12, 14))
    for (bx, by, half, ht, lean) in shards:
        for y in range(by - ht, by + 1):
            t = (by - y) / ht
            cx = bx + lean * (by - y)
            hw = half * min(1.0, (1 - t) * 2.2)
            for x in range(w):
                d = (x + 0.5 - cx) / max(0.4, hw)
                if -1 <= d <= 1:
                    img[y][x] = V[4] if d < -0.2 else (V[2] if d < 0.4 else V[1])
                    if abs(d) > 0.8:
                        img[y][x] = V[0]
    tw = [(12, 4), (6, 12), (18, 11), (15, 16), None, None][frame]
    if tw:
        x, y = tw
        img[y][x] = P("white")
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if img[y + dy][x + dx] is not None:
                img[y + dy][x + dx] = P("violet15")
    return img


def cricket(frame):
    """A cricket (16 x 10) rubbing its legs; frame 0 is the chirp."""
    w, h = 16, 10
    parts = [Part(8, 6.5, 4.5, 2.2, "b", 1, -8), Part(12.5, 5.5, 2.0, 1.8, "b", 2),
             limb(7, 6, 3, 1 if frame == 0 else 3, 0.8, "b", 3),
             limb(3, 1 if frame == 0 else 3, 2, 8.5, 0.6, "b", 3),
             limb(11, 7, 12, 9, 0.5, "b", 0), limb(9, 7, 9, 9, 0.5, "b", 0)]
    img = render(parts, w, h, {"b": R("brown", (3, 5, 7, 9, 11))}, P("brown0"))
    img[4][13] = P("black")
    # antennae
    for k in range(4):
        x, y = 14 + k // 2, 4 - k
        if 0 <= y < h and x < w:
            img[y][x] = P("brown2")
    return img


def pool(frame):
    """A bubbling mud pool on the ground (32 x 12); frame 0 is the big bubble (its sound)."""
    w, h = 32, 12
    img = canvas(w, h)
    for y in range(4, h):
        for x in range(w):
            d = ((x + 0.5 - 16) / 15.5) ** 2 + ((y + 0.5 - 6) / 5.6) ** 2
            if d <= 1:
                img[y][x] = P("teal5") if y < 6 else (P("teal3") if d > 0.5 else P("teal4"))
                if y == 4 or d > 0.85:
                    img[y][x] = P("moss4") if y < 7 else P("brown2")
    bubbles = [[(16, 3, 3.0)], [(10, 6, 1.2), (21, 6, 0.9)], [(13, 6, 1.5)], [(22, 6, 1.2), (8, 6, 0.9)],
               [(18, 6, 1.8)], [(11, 6, 1.1)], [(24, 6, 1.4)], [(15, 6, 0.9)]][frame]
    for (bx, by, r) in bubbles:
        for y in range(h):
            for x in range(w):
                d = math.hypot(x + 0.5 - bx, y + 0.5 - by)
                if d <= r:
                    img[y][x] = P("teal9") if d < r - 0.8 else P("teal7")
        if r >= 1.5:
            img[int(by - r * 0.4)][int(bx - r * 0.4)] = P("teal14")
    return img


def pillar_seg(seed=9):
    """A stone column segment (24 x 32), repeated downwards."""
    w, h = 24, 32
    img = canvas(w, h)
    n = noise2(seed, w, h, 5)
    for y in range(h):
        for x in range(w):
            if x in (0, w - 1):
                img[y][x] = P("slate0")
                continue
            prof = math.sin((x + 0.5) / w * math.pi)
            v = 0.1 + 0.45 * prof - 0.25 * (x > w * 0.6) + 0.2 * n[y][x]
            if y % 16 == 0:
                v = 0.05
            elif y % 16 == 1:
                v += 0.25
            img[y][x] = q(R("slate", range(0, 8)), v, x, y)
    return img


def reeds(frame):
    """Foreground reeds with cattails (48 x 40), swaying; drawn in front of the frogs."""
    w, h = 48, 40
    img = canvas(w, h)
    rnd = random.Random(21)
    stems = [(rnd.randint(2, w - 3), rnd.randint(18, 38), rnd.uniform(-0.3, 0.3)) for _ in range(11)]
    sway = [0.0, 0.9, 0.0, -0.9][frame]
    G = R("moss", (2, 4, 6, 8, 10))
    for i, (x0, ht, lean) in enumerate(stems):
        for k in range(ht):
            t = k / ht
            x = x0 + (lean * k) + sway * t * t * (1.5 if i % 2 else 1.0)
            y = h - 1 - k
            xi = int(round(x))
            if 0 <= xi < w:
                img[y][xi] = G[2 + (i % 2)]
                if xi + 1 < w and k < ht - 2:
                    img[y][xi + 1] = G[1]
        if i % 3 == 0:
            # cattail
            xt = int(round(x0 + lean * ht + sway * 1.2))
            for y in range(h - ht - 1, h - ht + 6):
                for x in (xt, xt + 1):
                    if 0 <= x < w and 0 <= y < h:
                        img[y][x] = P("brown4") if x == xt else P("brown2")
    # leaf blades
    for j in range(5):
        x0 = 4 + j * 9
        for k in range(14):
            x = x0 + k * (0.6 if j % 2 else -0.6) + sway * (k / 14)
            y = h - 1 - k - (k * k) // 30
            if 0 <= int(x) < w:
                img[int(y)][int(x)] = G[4] if k < 10 else G[3]
    return img


def tuft(frame):
    """Foreground grass tuft on a platform edge (32 x 10)."""
    w, h = 32, 10
    img = canvas(w, h)
    rnd = random.Random(33)
    blades = [(rnd.randint(1, w - 2), rnd.randint(4, 9), rnd.choice((-1, 1))) for _ in range(16)]
    sway = [0, 1, 0, -1][frame]
    for (x0, ht, d) in blades:
        for k in range(ht):
            x = x0 + (d * k) // 4 + (sway if k > ht // 2 else 0)
            y = h - 1 - k
            if 0 <= x < w:
                img[y][x] = GRASS[4] if k > ht - 3 else (GRASS[3] if k > 1 else GRASS[2])
    return img
