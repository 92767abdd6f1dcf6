"""Big shaded letters from the 5 x 7 glyphs: smoothly scaled, filled with a vertical gradient,
bevelled, outlined, and optionally slanted and extruded (the logo, labels and captions)."""
import common
from common import canvas, mix, ramp, rgb
import glyphs


def smooth_mask(mask, k, w=None, h=None):
    """The mask scaled by k (or to w x h) with rounded diagonals: Scale2x twice, then
    box-filtered to the size asked for."""
    m4 = common.scale2x(common.scale2x(mask))
    h4, w4 = len(m4), len(m4[0])
    w = w or len(mask[0]) * k
    h = h or len(mask) * k
    out = [[False] * w for _ in range(h)]
    samples = 4
    for y in range(h):
        for x in range(w):
            hits = 0
            for sy in range(samples):
                for sx in range(samples):
                    fx = (x + (sx + 0.5) / samples) * w4 / w
                    fy = (y + (sy + 0.5) / samples) * h4 / h
                    ix, iy = min(w4 - 1, int(fx)), min(h4 - 1, int(fy))
                    hits += m4[iy][ix]
            out[y][x] = hits * 2 >= samples * samples
    return out


def bold_mask(mask):
    """A glyph one pixel wider, each stroke doubled to the right."""
    w = len(mask[0]) + 1
    return [[(x < w - 1 and row[x]) or (x > 0 and row[x - 1]) for x in range(w)] for row in mask]


def text_mask(text, k, spacing=1, bold=False):
    if k == 1 and not bold:
        return glyphs.text_mask(text, spacing)
    masks = [glyphs.glyph_mask(ch) for ch in text]
    if bold:
        masks = [bold_mask(m) for m in masks]
    parts = [smooth_mask(m, k) if k > 1 else m for m in masks]
    gap = spacing * k
    w = sum(len(p[0]) for p in parts) + gap * (len(parts) - 1)
    h = 7 * k
    out = [[False] * w for _ in range(h)]
    x0 = 0
    for p in parts:
        for y in range(h):
            for x in range(len(p[0])):
                if p[y][x]:
                    out[y][x0 + x] = True
        x0 += len(p[0]) + gap
    return out


def big_text(text, k, stops, line, light=(255, 255, 255), dark=None, extrude=None, spacing=1,
             slant=0.0, pad=2, depth=2, bold=False, mask=None):
    """A shaded text picture. stops: the gradient from top to bottom; line: the outline colour;
    extrude: (dx, dy, colour) for a solid 3-D side; slant: pixels right per pixel of height.
    A ready `mask` may stand in for the text."""
    if mask is None:
        mask = text_mask(text, k, spacing, bold)
    h = len(mask)
    grad = ramp(stops, max(2, h))
    dark = dark if dark is not None else mix(grad[-1], (0, 0, 0), 0.5)
    body = common.bevel(mask, lambda x, y: grad[min(h - 1, y)], light, dark, depth=depth)
    if slant:
        body = common.shear(body, slant)
    w, hh = common.size(body)
    ex = extrude[0] if extrude else 0
    ey = extrude[1] if extrude else 0
    out = canvas(w + 2 * pad + ex, hh + 2 * pad + ey)
    if extrude:
        colour = extrude[2]
        steps = max(abs(ex), abs(ey))
        for s in range(steps, 0, -1):
            dx = round(ex * s / steps)
            dy = round(ey * s / steps)
            shade = mix(colour, (0, 0, 0), 0.35 * s / steps)
            for y in range(hh):
                for x in range(w):
                    if body[y][x] is not None:
                        out[pad + y + dy][pad + x + dx] = shade
    common.blit(out, body, pad, pad)
    return common.outline(out, line)


GOLD = ["#fffbd0", "#ffe070", "#ffb020", "#f07010", "#c04008"]
GOLD_LINE = rgb("#1c0800")
GOLD_SIDE = rgb("#6a1c04")

ICE = ["#ffffff", "#c8f4ff", "#70d0ff", "#3090e0", "#1850a8"]
ICE_LINE = rgb("#04102c")
ICE_SIDE = rgb("#0c2a60")

RED = ["#fff0e0", "#ffa080", "#ff4030", "#c01020", "#700818"]
RED_LINE = rgb("#1a0206")
RED_SIDE = rgb("#400410")

GREEN = ["#f4ffe0", "#b8ff80", "#58e040", "#20a030", "#0c6024"]
GREEN_LINE = rgb("#021406")
GREEN_SIDE = rgb("#0a3a14")


def thicken(mask):
    """Each stroke one pixel wider to the right and taller downwards."""
    h, w = len(mask), len(mask[0])
    out = [[False] * (w + 1) for _ in range(h + 1)]
    for y in range(h):
        for x in range(w):
            if mask[y][x]:
                out[y][x] = out[y][x + 1] = out[y + 1][x] = out[y + 1][x + 1] = True
    return out


def fit_mask(text, w, h, spacing=1):
    """The text's glyph strip scaled smoothly to (w - 1) x (h - 1) and thickened to w x h."""
    strip = glyphs.text_mask(text, spacing)
    return thicken(smooth_mask(strip, 0, w - 1, h - 1))
