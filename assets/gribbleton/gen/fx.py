"""Shots, effects and fragments: 32 x 24 cells, drawn centred (the shot point is the cell centre)."""
import math
import random
from shade import Part, limb, render
from common import P, canvas, blit
import frogs

W, H = 32, 24
CX, CY = 16, 12

GOO = [P("frog%d" % i) for i in (4, 7, 9, 11, 12, 13, 14, 15)]
GOO_OUT = P("frog1")
BUB = [P("ice%d" % i) for i in (5, 8, 10, 12, 14, 15)]
ZAP = [P("violet10"), P("violet13"), P("cyan"), P("white")]
DUST = [P("sand%d" % i) for i in (6, 8, 10, 12)]
STAR = [P("cream9"), P("cream12"), P("yellow"), P("white")]


def put(img, x, y, v):
    x, y = int(round(x)), int(round(y))
    if 0 <= x < W and 0 <= y < H:
        img[y][x] = v


def disc(img, cx, cy, r, v):
    for y in range(H):
        for x in range(W):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                img[y][x] = v


def ring(img, cx, cy, r, v, thick=1.0):
    for y in range(H):
        for x in range(W):
            d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
            if r - thick <= d <= r:
                img[y][x] = v


def line(img, x0, y0, x1, y1, v):
    n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
    for i in range(n + 1):
        t = i / n
        put(img, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, v)


def outline(img, v):
    out = [row[:] for row in img]
    for y in range(H):
        for x in range(W):
            if img[y][x] is None:
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    xx, yy = x + dx, y + dy
                    if 0 <= xx < W and 0 <= yy < H and img[yy][xx] is not None:
                        out[y][x] = v
                        break
    return out


def ball(parts, mats, out):
    return render(parts, W, H, mats, out)


def goo(r, tail, wob=0.0):
    parts = [Part(CX + 1, CY, r * (1 + wob), r * (1 - wob), "g", 2)]
    for i, (dx, rr) in enumerate(tail):
        parts.append(Part(CX + 1 - dx, CY + (0.6 if i % 2 else -0.4), rr, rr * 0.8, "g", 1 - i * 0.1))
    return ball(parts, {"g": GOO}, GOO_OUT)


def bubble(r, wob=0.0):
    img = canvas(W, H)
    rx, ry = r * (1 + wob), r * (1 - wob)
    for y in range(H):
        for x in range(W):
            d = ((x + 0.5 - CX) / rx) ** 2 + ((y + 0.5 - CY) / ry) ** 2
            if d <= 1.0:
                img[y][x] = BUB[2] if d > 0.62 else (BUB[0] if (x + y) % 2 else None)
    # highlight
    disc(img, CX - rx * 0.4, CY - ry * 0.45, max(1.0, r * 0.28), BUB[5])
    put(img, CX + rx * 0.45, CY + ry * 0.35, BUB[4])
    return outline(img, P("ice2"))


def zap(seed, length=26):
    rnd = random.Random(seed)
    img = canvas(W, H)
    pts = []
    x = CX - length / 2
    y = CY
    while x <= CX + length / 2:
        pts.append((x, y))
        x += rnd.randint(3, 5)
        y = CY + rnd.randint(-3, 3)
    pts.append((CX + length / 2, CY))
    # glow, then core
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        for d in (-1, 1):
            line(img, x0, y0 + d, x1, y1 + d, ZAP[0])
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        line(img, x0, y0, x1, y1, ZAP[2])
    for (x0, y0) in pts[1:-1]:
        put(img, x0, y0, ZAP[3])
    disc(img, CX + length / 2 - 1, CY, 2.2, ZAP[1])
    put(img, CX + length / 2 - 1, CY, ZAP[3])
    return img


def puff(stage):
    """Dust cloud, stage 0..3 growing and thinning."""
    rnd = random.Random(7)
    img = canvas(W, H)
    blobs = [(-3, 1, 3.0), (0, -1, 3.5), (3, 1, 2.8), (1, 2, 2.5), (-1, 0, 2.0)]
    grow = 1.0 + stage * 0.45
    for i, (dx, dy, r) in enumerate(blobs):
        cx, cy = CX + dx * grow, CY + 6 + dy * grow - stage
        rr = r * (0.7 + stage * 0.25)
        for y in range(H):
            for x in range(W):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if d <= rr:
                    if stage >= 2 and (x + y + stage) % (2 if stage == 2 else 3):
                        continue
                    shade = DUST[3] if (x - cx) + (y - cy) < -rr * 0.3 else (DUST[1] if d > rr * 0.7 else DUST[2])
                    img[y][x] = shade
    return img


def star(img, cx, cy, r, col, core):
    for a in range(4):
        ang = a * math.pi / 2
        line(img, cx, cy, cx + math.cos(ang) * r, cy + math.sin(ang) * r, col)
    for a in range(4):
        ang = a * math.pi / 2 + math.pi / 4
        put(img, cx + math.cos(ang) * r * 0.5, cy + math.sin(ang) * r * 0.5, col)
    put(img, cx, cy, core)


def dizzy(stage):
    img = canvas(W, H)
    for k in range(3):
        ang = stage * math.pi / 6 + k * 2 * math.pi / 3
        x = CX + math.cos(ang) * 9
        y = CY - 8 + math.sin(ang) * 3
        star(img, x, y, 2, STAR[2], STAR[3])
    return outline(img, P("cream2"))


def splat(stage):
    img = canvas(W, H)
    r = 2 + stage * 2.2
    for k in range(8):
        ang = k * math.pi / 4 + 0.3
        x = CX + math.cos(ang) * r
        y = CY + math.sin(ang) * r * 0.8
        disc(img, x, y, max(0.8, 2.2 - stage * 0.45), GOO[5 if k % 2 else 4])
    if stage < 2:
        disc(img, CX, CY, 3.5 - stage * 1.5, GOO[6])
    return outline(img, GOO_OUT)


def pop(stage):
    img = canvas(W, H)
    if stage == 0:
        for k in range(12):
            if k % 3 == 0:
                continue
            ang = k * math.pi / 6
            put(img, CX + math.cos(ang) * 6, CY + math.sin(ang) * 6, BUB[3])
            put(img, CX + math.cos(ang) * 5, CY + math.sin(ang) * 5, BUB[2])
    else:
        r = 6 + stage * 3
        for k in range(8):
            ang = k * math.pi / 4 + stage * 0.2
            put(img, CX + math.cos(ang) * r, CY + math.sin(ang) * r * 0.8, BUB[5] if k % 2 else BUB[3])
    return img


def fizzle(stage):
    img = canvas(W, H)
    rnd = random.Random(11)
    for k in range(7):
        dx = rnd.uniform(-1, 1)
        dy = rnd.uniform(-1, 0.3)
        r = 3 + stage * 3.5
        disc(img, CX + dx * r, CY + dy * r + stage * 1.5, max(0.7, 1.6 - stage * 0.4), GOO[6 - stage])
    return img


def burst(stage):
    img = canvas(W, H)
    r = 5 + stage * 3
    for k in range(8):
        ang = k * math.pi / 4 + (math.pi / 8 if stage == 1 else 0)
        rr = r if k % 2 == 0 else r * 0.6
        line(img, CX + math.cos(ang) * (rr * 0.4), CY + math.sin(ang) * (rr * 0.4),
             CX + math.cos(ang) * rr, CY + math.sin(ang) * rr * 0.8, STAR[2] if stage < 2 else STAR[1])
    if stage == 0:
        disc(img, CX, CY, 3, STAR[3])
    return outline(img, P("fire4")) if stage < 2 else img


def eyeball(stage):
    ang = stage * 90
    la = math.radians(ang)
    parts = [Part(CX, CY, 3.6, 3.6, "w", 0),
             Part(CX + math.cos(la) * 1.7, CY + math.sin(la) * 1.7, 1.8, 1.8, "i", 1, flat=0.6),
             Part(CX + math.cos(la) * 2.2, CY + math.sin(la) * 2.2, 0.9, 0.9, "p", 2, flat=0.0)]
    return render(parts, W, H, {"w": frogs.EYE, "i": frogs.IRIS, "p": frogs.PUPIL}, P("frog0"))


def leg(stage):
    a = stage * 45
    la = math.radians(a)
    c, s = math.cos(la), math.sin(la)
    def pt(x, y):
        return CX + x * c - y * s, CY + x * s + y * c
    p0, p1, p2 = pt(-5, -1), pt(1, 1), pt(5, 0)
    parts = [limb(p0[0], p0[1], p1[0], p1[1], 2.3, "skin", 1),
             limb(p1[0], p1[1], p2[0], p2[1], 1.2, "skin", 2)]
    return render(parts, W, H, frogs.MATS, frogs.OUTLINE)


def chunk(stage, mat):
    la = math.radians(stage * 60)
    parts = [Part(CX, CY, 3.2, 2.2, mat, 0, stage * 60),
             Part(CX + math.cos(la) * 1.5, CY + math.sin(la) * 1.5, 1.6, 1.4, mat, 1)]
    return render(parts, W, H, {"m": frogs.SKIN, "b": frogs.BELLY}, frogs.OUTLINE)


def drop(stage):
    img = canvas(W, H)
    disc(img, CX, CY, 1.8, GOO[5 if stage % 2 else 6])
    put(img, CX - 1 + stage % 2, CY - 2, GOO[7])
    return outline(img, GOO_OUT)


def sparkle_frog(stage):
    """The frog just placed: sitting, with sparkles around it."""
    img = frogs.frog("sit")
    pts = [(4, 4), (27, 3), (2, 14), (29, 12), (14, 1)]
    for k, (x, y) in enumerate(pts):
        if (k + stage) % 2 == 0:
            col = STAR[3] if (k + stage) % 4 == 0 else STAR[2]
            put(img, x, y, col)
            if (k + stage) % 4 == 0:
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    put(img, x + dx, y + dy, STAR[1])
    return img
