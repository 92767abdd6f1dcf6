"""A small shaded-shape renderer for the sprites: parts are rotated ellipses with a material and a depth;
each pixel takes the nearest part, is lit from the top left and mapped to its material's palette ramp;
the silhouette gets a dark outline and part borders a darker seam."""
import math

from common import ellipse_surface, limb_span, unit

LIGHT = unit((-0.55, -0.75, 0.62))


class Part:
    def __init__(self, cx, cy, rx, ry, mat, depth=0.0, angle=0.0, belly=None, spots=False, flat=None):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry
        self.mat, self.depth, self.angle = mat, depth, math.radians(angle)
        self.belly = belly      # local ny above which the pixel is belly coloured
        self.spots = spots
        self.flat = flat        # fixed light level instead of shading

    def hit(self, x, y):
        """None outside the part, else the normal in screen orientation and the local point:
        (sx, sy, nz, nx, ny)."""
        return ellipse_surface(self.cx, self.cy, self.rx, self.ry, self.angle, x, y)


def limb(x0, y0, x1, y1, thick, mat, depth):
    """An ellipse spanning two points."""
    cx, cy, rx, ry, ang = limb_span(x0, y0, x1, y1, thick)
    return Part(cx, cy, rx, ry, mat, depth, ang)


def render(parts, w, h, materials, outline, seam_drop=2, spot_fn=None, ss=1):
    """materials: name -> list of palette indices dark..light.  Returns a 2D list (None = transparent)."""
    img = [[None] * w for _ in range(h)]
    owner = [[None] * w for _ in range(h)]
    for y in range(h):
        for x in range(w):
            best = None
            for i, p in enumerate(parts):
                r = p.hit(x + 0.5, y + 0.5)
                if r is None:
                    continue
                if best is None or p.depth > best[0].depth:
                    best = (p, r, i)
            if best is None:
                continue
            p, (sx, sy, nz, nx, ny), i = best
            ramp = materials[p.mat]
            mat = p.mat
            if p.belly is not None and ny > p.belly and (p.mat + "_belly") in materials:
                ramp = materials[p.mat + "_belly"]
            if p.flat is not None:
                lvl = p.flat
            else:
                lvl = sx * LIGHT[0] + sy * LIGHT[1] + nz * LIGHT[2]
                lvl = max(0.0, min(1.0, 0.02 + 1.05 * lvl))
            k = int(round(lvl * (len(ramp) - 1)))
            if p.spots and spot_fn and spot_fn(x, y, nx, ny):
                k = max(0, k - 2)
            img[y][x] = ramp[k]
            owner[y][x] = (i, p.depth, ramp, k)
    # seams: a pixel of a farther part next to a nearer part gets darker
    out = [row[:] for row in img]
    for y in range(h):
        for x in range(w):
            o = owner[y][x]
            if o is None:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                xx, yy = x + dx, y + dy
                if 0 <= xx < w and 0 <= yy < h and owner[yy][xx] is not None:
                    oo = owner[yy][xx]
                    if oo[0] != o[0] and oo[1] > o[1] + 0.01:
                        out[y][x] = o[2][max(0, o[3] - seam_drop)]
                        break
    # outline around the silhouette
    if outline is not None:
        res = [row[:] for row in out]
        for y in range(h):
            for x in range(w):
                if out[y][x] is not None:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    xx, yy = x + dx, y + dy
                    if 0 <= xx < w and 0 <= yy < h and out[yy][xx] is not None:
                        res[y][x] = outline
                        break
        out = res
    return out
