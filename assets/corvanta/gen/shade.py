"""A small renderer for the fish and predator drawings: a creature is a list of parts (ellipses and
polygons) in its own frame, nose along +x; it is turned to the wanted heading, sampled 4 x 4 per
pixel, lit from the screen's top left and mapped onto each material's colour ramp. The silhouette
gets an inner outline in the material's darkest colour."""
import math

from common import ellipse_surface, unit

LIGHT = unit((-0.5, -0.7, 0.52))
SUB = 4  # samples per pixel along each axis


class Ellipse:
    def __init__(self, cx, cy, rx, ry, mat, depth=0.0, angle=0.0, flat=None, lift=0.0):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry
        self.mat, self.depth = mat, depth
        self.angle = math.radians(angle)
        self.flat = flat    # a fixed light level instead of shading
        self.lift = lift    # added to the light level

    def hit(self, x, y):
        hit = ellipse_surface(self.cx, self.cy, self.rx, self.ry, self.angle, x, y)
        return None if hit is None else hit[:3]


class Poly:
    """A filled polygon, lit as a gently curved surface across its local y."""

    def __init__(self, points, mat, depth=0.0, flat=None, lift=0.0, bulge=0.5):
        self.points = points
        self.mat, self.depth, self.flat, self.lift = mat, depth, flat, lift
        ys = [p[1] for p in points]
        self.y0, self.y1 = min(ys), max(ys)
        self.bulge = bulge

    def hit(self, x, y):
        inside = False
        pts = self.points
        j = len(pts) - 1
        for i in range(len(pts)):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                inside = not inside
            j = i
        if not inside:
            return None
        t = 0.0 if self.y1 == self.y0 else (y - self.y0) / (self.y1 - self.y0) * 2 - 1
        return (0.0, t * self.bulge, math.sqrt(max(0.0, 1 - (t * self.bulge) ** 2)))


def render(parts, w, h, heading, materials, outline=True, centre=None, zoom=1.0):
    """Draws `parts` turned by `heading` degrees (0 faces right, -90 up) and enlarged `zoom` times
    into a w x h grid of (r, g, b) or None. `materials` maps a part's material to its ramp, dark
    to light."""
    cx, cy = centre if centre else (w / 2.0, h / 2.0)
    a = math.radians(heading)
    ca, sa = math.cos(-a), math.sin(-a)
    cr, sr = math.cos(a), math.sin(a)
    grid = [[None] * w for _ in range(h)]
    mats = [[None] * w for _ in range(h)]
    for py in range(h):
        for px in range(w):
            votes = {}
            for sy in range(SUB):
                for sx in range(SUB):
                    X = (px + (sx + 0.5) / SUB - cx) / zoom
                    Y = (py + (sy + 0.5) / SUB - cy) / zoom
                    lx = X * ca - Y * sa
                    ly = X * sa + Y * ca
                    best = None
                    for part in parts:
                        if best is not None and part.depth <= best[0].depth:
                            continue
                        r = part.hit(lx, ly)
                        if r is not None:
                            best = (part, r)
                    if best is None:
                        votes[None] = votes.get(None, 0) + 1
                        continue
                    part, (nx, ny, nz) = best
                    # the normal back into screen space
                    snx = nx * cr - ny * sr
                    sny = nx * sr + ny * cr
                    if part.flat is not None:
                        lvl = part.flat
                    else:
                        lvl = snx * LIGHT[0] + sny * LIGHT[1] + nz * LIGHT[2]
                    lvl = max(0.0, min(1.0, 0.02 + 0.9 * lvl + part.lift))
                    key = part.mat
                    v = votes.setdefault(key, [0, 0.0])
                    v[0] += 1
                    v[1] += lvl
            empty = votes.pop(None, 0)
            if not votes or empty > SUB * SUB // 2:
                continue
            mat, (count, total) = max(votes.items(), key=lambda kv: kv[1][0])
            ramp = materials[mat]
            lvl = total / count
            k = int(round(lvl * (len(ramp) - 1)))
            grid[py][px] = ramp[k]
            mats[py][px] = mat
    if outline:
        out = [row[:] for row in grid]
        for py in range(h):
            for px in range(w):
                if grid[py][px] is None:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    xx, yy = px + dx, py + dy
                    if not (0 <= xx < w and 0 <= yy < h) or grid[yy][xx] is None:
                        out[py][px] = materials[mats[py][px]][0]
                        break
        grid = out
    return grid
