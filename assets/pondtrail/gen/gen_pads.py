#!/usr/bin/env python3
"""Prints the scene lines of floating lily pads (a disc with a wedge cut out, shaded, with veins).

usage: gen_pads.py CX,CY,R,NOTCH_DEG [...]   (NOTCH_DEG: direction of the cut, 0 = right, 90 = down)
The output is pasted into a .scene; the pads are drawn in the order given."""
import math, sys

OUTLINE = '#0c2c1e'
BODY = '#245e3a'
INNER = '#2c6e42'
LIGHT = '#3c8650'
VEIN = '#1a4c30'
SHADOW = '#06181480'

def pad_poly(cx, cy, r, notch, half_gap=14.0, step=10.0):
    """Points of the pad outline: the centre, then the arc from one side of the cut to the other."""
    pts = [(cx, cy)]
    a = notch + half_gap
    end = notch + 360 - half_gap
    while a < end:
        t = math.radians(a)
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
        a += step
    t = math.radians(end)
    pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts

def fmt(pts):
    return ' '.join('%d %d' % (round(x), round(y)) for x, y in pts)

def pad(cx, cy, r, notch):
    out = ['# lily pad at %d,%d radius %d' % (cx, cy, r)]
    out.append('ellipse %d %d %d %d %s' % (cx + 3, cy + 4, r + 1, r, SHADOW))
    out.append('poly %s %s' % (OUTLINE, fmt(pad_poly(cx, cy, r + 1, notch, 13))))
    out.append('poly %s %s' % (BODY, fmt(pad_poly(cx, cy, r, notch))))
    out.append('poly %s %s' % (INNER, fmt(pad_poly(cx - r * 0.12, cy - r * 0.12, r * 0.72, notch, 16))))
    out.append('poly %s %s' % (LIGHT, fmt(pad_poly(cx - r * 0.3, cy - r * 0.3, r * 0.28, notch, 20))))
    for k in range(1, 8):
        a = math.radians(notch + k * 45)
        out.append('line %d %d %d %d %s' % (cx, cy, round(cx + (r - 2) * math.cos(a)),
                                            round(cy + (r - 2) * math.sin(a)), VEIN))
    return out

def main():  # noqa
    for arg in sys.argv[1:]:
        cx, cy, r, notch = (float(v) for v in arg.split(','))
        print('\n'.join(pad(cx, cy, r, notch)))

if __name__ == "__main__":
    main()
