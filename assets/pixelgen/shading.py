"""The geometry of shaded drawings: a drawing is made of ellipses, each turned by an angle, and a
pixel inside one is lit by the ellipse's surface normal as if it were the front of an ellipsoid."""
import math


def unit(v):
    """v scaled to length 1 (a light direction)."""
    n = math.sqrt(sum(c * c for c in v))
    return tuple(c / n for c in v)


def ellipse_surface(cx, cy, rx, ry, angle, x, y):
    """Where (x, y) falls on the ellipse centred at (cx, cy) with radii rx, ry, turned by `angle`
    radians: None outside it, else (nx, ny, nz, lx, ly), the surface normal turned back to the
    picture's axes and the point in the ellipse's own frame, where the rim is at distance 1."""
    dx, dy = x - cx, y - cy
    c, s = math.cos(-angle), math.sin(-angle)
    lx = (dx * c - dy * s) / rx
    ly = (dx * s + dy * c) / ry
    r2 = lx * lx + ly * ly
    if r2 > 1.0:
        return None
    nz = math.sqrt(1.0 - r2)
    c, s = math.cos(angle), math.sin(angle)
    return (lx * c - ly * s, lx * s + ly * c, nz, lx, ly)


def limb_span(x0, y0, x1, y1, thick):
    """The ellipse of a limb from (x0, y0) to (x1, y1), `thick` its half width:
    (cx, cy, rx, ry, angle in degrees)."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    half = math.hypot(x1 - x0, y1 - y0) / 2 + thick * 0.5
    ang = math.degrees(math.atan2(y1 - y0, x1 - x0))
    return cx, cy, max(half, thick), thick, ang
