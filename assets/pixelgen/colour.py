"""Colours as (r, g, b) tuples: hex codes, ramps through colour stops, and ordered dithering."""


def rgb(hexcode):
    """The (r, g, b) of '#rrggbb' (the '#' may be left out)."""
    h = hexcode.lstrip("#")
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16))


def mix(a, b, t):
    """The colour a fraction t (clamped to 0..1) of the way from a to b, rounded to integers."""
    t = max(0.0, min(1.0, t))
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def ramp(stops, n):
    """n colours evenly spaced through the colour stops (hex strings or tuples), first to last."""
    cols = [rgb(s) if isinstance(s, str) else s for s in stops]
    out = []
    for i in range(n):
        t = i / (n - 1) * (len(cols) - 1)
        k = min(int(t), len(cols) - 2)
        out.append(mix(cols[k], cols[k + 1], t - k))
    return out


BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def dither_pick(ramp_entries, v, x, y):
    """The ramp entry for a level v in 0..1 at pixel (x, y), with 4 x 4 ordered dithering
    between neighbouring entries. The entries may be colours or palette indices."""
    v = max(0.0, min(0.9999, v))
    f = v * (len(ramp_entries) - 1)
    k = int(f)
    if f - k > (BAYER[y % 4][x % 4] + 0.5) / 16 and k + 1 < len(ramp_entries):
        k += 1
    return ramp_entries[k]
