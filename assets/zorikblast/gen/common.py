"""Shared helpers of the zorikblast art generators.

The generators draw in RGB on small canvases (lists of rows; None is transparent), shade shapes,
outline them, scale pixel fonts smoothly, and write the .pix sources that assetc turns into the
game's 16-bit BMPs. A .pix legend holds at most 92 colours, so a canvas with more is reduced by
median cut first. Run the generators with `python3 gen/make_all.py`; their output is committed.
Colours, canvases, outlines, shadows and the ellipse geometry come from assets/pixelgen, which
other games' generators share; they are handed on from here.
"""
import math
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
ART = os.path.join(ROOT, "art")
PREVIEW = os.path.join(ROOT, "gen", "preview")
ASSETS = os.path.dirname(ROOT)  # holds pixelgen, the helpers every game's generators share
if ASSETS not in sys.path:
    sys.path.insert(0, ASSETS)
from pixelgen.canvas import blit, canvas, crop, outline, shadow, size, write_png  # noqa: E402,F401
from pixelgen.colour import BAYER, dither_pick, mix, ramp, rgb  # noqa: E402,F401
from pixelgen.shading import ellipse_surface, limb_span, unit  # noqa: E402

KEY = (255, 0, 255)  # magenta: transparent in every picture but the title

# ------------------------------------------------------------------------------------------
# Colours


def pick(ramp_colours, v):
    """The ramp colour for a light level v in 0..1."""
    v = max(0.0, min(0.9999, v))
    return ramp_colours[int(v * len(ramp_colours))]


def not_key(c):
    """Any colour but the exact key colour."""
    return (254, 0, 254) if tuple(c) == KEY else tuple(c)


# ------------------------------------------------------------------------------------------
# Canvases


def mask_of(img):
    return [[v is not None for v in row] for row in img]


def scale2x(mask):
    """EPX/Scale2x on a boolean mask: doubles it and rounds the diagonal steps."""
    h = len(mask)
    w = len(mask[0])
    out = [[False] * (2 * w) for _ in range(2 * h)]

    def at(x, y):
        return mask[y][x] if 0 <= x < w and 0 <= y < h else False

    for y in range(h):
        for x in range(w):
            p = at(x, y)
            a, b, c, d = at(x, y - 1), at(x + 1, y), at(x - 1, y), at(x, y + 1)
            e0 = e1 = e2 = e3 = p
            if c == a and c != d and a != b:
                e0 = a
            if a == b and a != c and b != d:
                e1 = b
            if d == c and d != b and c != a:
                e2 = c
            if b == d and b != a and d != c:
                e3 = d
            out[2 * y][2 * x] = e0
            out[2 * y][2 * x + 1] = e1
            out[2 * y + 1][2 * x] = e2
            out[2 * y + 1][2 * x + 1] = e3
    return out


def scale_mask(mask, k):
    return [[mask[y // k][x // k] for x in range(len(mask[0]) * k)] for y in range(len(mask) * k)]


def bevel(mask, base_fn, light, dark, depth=2):
    """Shades a mask as a raised shape: the body from base_fn(x, y), the edges that face the
    top left lighter and those facing the bottom right darker, over `depth` pixels."""
    h = len(mask)
    w = len(mask[0])
    img = canvas(w, h)

    def inside(x, y):
        return 0 <= x < w and 0 <= y < h and mask[y][x]

    for y in range(h):
        for x in range(w):
            if not mask[y][x]:
                continue
            c = base_fn(x, y)
            for d in range(1, depth + 1):
                if not inside(x - d, y) or not inside(x, y - d) or not inside(x - d, y - d):
                    c = mix(c, light, 0.55 if d == 1 else 0.3)
                    break
                if not inside(x + d, y) or not inside(x, y + d) or not inside(x + d, y + d):
                    c = mix(c, dark, 0.55 if d == 1 else 0.3)
                    break
            img[y][x] = c
    return img


def shear(img, amount):
    """Slants a picture to the right by `amount` pixels per pixel of height, from the bottom."""
    w, h = size(img)
    extra = int(math.ceil(amount * h))
    out = canvas(w + extra, h)
    for y in range(h):
        off = int(round((h - 1 - y) * amount))
        for x in range(w):
            if img[y][x] is not None:
                out[y][x + off] = img[y][x]
    return out


# ------------------------------------------------------------------------------------------
# Shaded shapes: parts are ellipses with a material; each pixel takes the front-most part, lit
# from the top left.

LIGHT = unit((-0.5, -0.7, 0.6))


class Part:
    def __init__(self, cx, cy, rx, ry, ramp_colours, depth=0.0, angle=0.0, flat=None, gloss=0.0):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry
        self.ramp = ramp_colours
        self.depth = depth
        self.angle = math.radians(angle)
        self.flat = flat
        self.gloss = gloss

    def normal(self, x, y):
        hit = ellipse_surface(self.cx, self.cy, self.rx, self.ry, self.angle, x, y)
        return None if hit is None else hit[:3]


def limb(x0, y0, x1, y1, thick, ramp_colours, depth=0.0):
    cx, cy, rx, ry, ang = limb_span(x0, y0, x1, y1, thick)
    return Part(cx, cy, rx, ry, ramp_colours, depth, ang)


def render(parts, w, h, line=None, ss=1):
    """Shades the parts onto a w x h canvas; `line` outlines the silhouette."""
    img = canvas(w, h)
    for y in range(h):
        for x in range(w):
            best = None
            for p in parts:
                n = p.normal(x + 0.5, y + 0.5)
                if n is not None and (best is None or p.depth >= best[0].depth):
                    best = (p, n)
            if best is None:
                continue
            p, (nx, ny, nz) = best
            if p.flat is not None:
                lvl = p.flat
            else:
                lvl = nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2]
                lvl = 0.08 + 0.95 * max(0.0, lvl)
                if p.gloss:
                    hx, hy, hz = (LIGHT[0], LIGHT[1], LIGHT[2] + 1.0)
                    hn = math.sqrt(hx * hx + hy * hy + hz * hz)
                    shine = max(0.0, (nx * hx + ny * hy + nz * hz) / hn) ** 24
                    lvl += p.gloss * shine
            img[y][x] = pick(p.ramp, lvl)
    if line is not None:
        img = outline(img, line, diagonal=False)
    return img


# ------------------------------------------------------------------------------------------
# Writing sources

PIX_CHARS = ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
             "+-=*/%&!?<>()[]{}~^:;,_|$'`@\\")
MAX_COLOURS = len(PIX_CHARS)


def median_cut(colours, counts, limit):
    """A palette of at most `limit` colours for the weighted colours."""
    boxes = [list(colours)]
    while len(boxes) < limit:
        best = None
        for i, box in enumerate(boxes):
            if len(box) < 2:
                continue
            spans = [max(c[k] for c in box) - min(c[k] for c in box) for k in range(3)]
            span = max(spans)
            if best is None or span > best[0]:
                best = (span, i, spans.index(span))
        if best is None or best[0] == 0:
            break
        _, i, k = best
        box = sorted(boxes.pop(i), key=lambda c: c[k])
        total = sum(counts[c] for c in box)
        acc = 0
        cut = 1
        for j, c in enumerate(box):
            acc += counts[c]
            if acc >= total / 2:
                cut = max(1, min(len(box) - 1, j + 1))
                break
        boxes.append(box[:cut])
        boxes.append(box[cut:])
    palette = []
    for box in boxes:
        total = sum(counts[c] for c in box)
        palette.append(tuple(int(round(sum(c[k] * counts[c] for c in box) / total)) for k in range(3)))
    return palette


def reduce_colours(frames, limit=MAX_COLOURS):
    counts = {}
    for fr in frames:
        for row in fr:
            for v in row:
                if v is not None:
                    counts[v] = counts.get(v, 0) + 1
    if len(counts) <= limit:
        return frames
    palette = median_cut(list(counts), counts, limit)
    cache = {}

    def near(c):
        if c not in cache:
            cache[c] = min(palette, key=lambda p: sum((p[k] - c[k]) ** 2 for k in range(3)))
        return cache[c]

    return [[[None if v is None else near(v) for v in row] for row in fr] for fr in frames]


def write_pix(path, frames, comment=""):
    """frames: canvases of one size (None = transparent). Writes a .pix with a shared legend."""
    if not isinstance(frames, list) or not frames or not isinstance(frames[0][0], list):
        frames = [frames]
    frames = reduce_colours(frames)
    used = sorted({v for fr in frames for row in fr for v in row if v is not None})
    for c in used:
        if c == KEY:
            raise ValueError("%s: the key colour is drawn as a colour" % path)
    ch = {c: PIX_CHARS[i] for i, c in enumerate(used)}
    w, h = size(frames[0])
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write("# generated by gen/make_all.py; edit the generator, not this file\n")
        for line in comment.splitlines():
            f.write("# %s\n" % line)
        f.write("legend\n  . none\n")
        for c in used:
            f.write("  %s #%02x%02x%02x\n" % (ch[c], c[0], c[1], c[2]))
        for n, fr in enumerate(frames):
            assert size(fr) == (w, h), path
            f.write("grid\n" if n == 0 else "frame\n")
            for row in fr:
                f.write("".join("." if v is None else ch[v] for v in row) + "\n")


def write_text(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def write_keyed_picture(name, pix, img, about, preview_scale, pix_comment=""):
    """A picture made of one piece of pixel art: `img` as art/<pix>, art/<name>.scene drawing
    it at (0, 0) keyed with magenta under the comment `about`, and gen/preview/<name>.png."""
    w, h = size(img)
    write_pix(ART + "/" + pix, img, pix_comment)
    write_text(ART + "/%s.scene" % name,
               "# %s\nsize %d %d\nkey #ff00ff\nsprite 0 0 %s\n" % (about, w, h, pix))
    write_png(PREVIEW + "/%s.png" % name, img, preview_scale)


def value_noise(seed, w, h, cell):
    """Smooth noise in 0..1 over w x h with lattice spacing `cell`, tiling at w x h."""
    rnd = random.Random(seed)
    gw, gh = max(1, w // cell), max(1, h // cell)
    grid = [[rnd.random() for _ in range(gw)] for _ in range(gh)]

    def at(x, y):
        fx, fy = x / cell, y / cell
        x0, y0 = int(math.floor(fx)), int(math.floor(fy))
        tx, ty = fx - x0, fy - y0
        tx = tx * tx * (3 - 2 * tx)
        ty = ty * ty * (3 - 2 * ty)
        a = grid[y0 % gh][x0 % gw]
        b = grid[y0 % gh][(x0 + 1) % gw]
        c = grid[(y0 + 1) % gh][x0 % gw]
        d = grid[(y0 + 1) % gh][(x0 + 1) % gw]
        return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty

    return at


def fractal(seed, w, h, cell, octaves=3):
    layers = [value_noise(seed + i, w, h, max(2, cell >> i)) for i in range(octaves)]

    def at(x, y):
        total, amp, norm = 0.0, 1.0, 0.0
        for layer in layers:
            total += amp * layer(x, y)
            norm += amp
            amp *= 0.5
        return total / norm

    return at
