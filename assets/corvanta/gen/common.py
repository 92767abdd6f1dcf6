"""Shared helpers of the corvanta data generators: paths, colours and the .pix writer. Hex
colours, the outline and shadow of the font and the ellipse geometry of the shaded drawings come
from assets/pixelgen, which other games' generators share; they are handed on from here."""
import os
import sys

GEN = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(GEN)
ART = os.path.join(ROOT, "art")
ELF = os.path.join(ROOT, "elf")
ASSETS = os.path.dirname(ROOT)  # holds pixelgen, the helpers every game's generators share
if ASSETS not in sys.path:
    sys.path.insert(0, ASSETS)
from pixelgen import canvas as pixels  # noqa: E402,F401
from pixelgen.colour import rgb  # noqa: E402
from pixelgen.shading import ellipse_surface, unit  # noqa: E402,F401

# The colour key of the sprite sheet and the font: pixels of this colour are transparent.
KEY = (255, 85, 213)

# Legend characters for .pix files: any one character but '#', '"', blanks and '.' (transparent).
LEGEND = ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
          "!$%&'()*+,-/:;<=>?@[]^_`{|}~")


def hexc(colour):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(c)))) for c in colour)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def ramp(stops, n):
    """n colours along a list of (position 0..1, '#rrggbb') stops."""
    stops = [(p, rgb(c)) for p, c in stops]
    out = []
    for i in range(n):
        t = i / (n - 1) if n > 1 else 0.0
        for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
            if p0 <= t <= p1:
                out.append(tuple(int(round(v)) for v in mix(c0, c1, (t - p0) / (p1 - p0 or 1))))
                break
    return out


def write_pix(path, frames, comment):
    """Writes a .pix of one or more frames; a frame is rows of (r, g, b) or None (transparent)."""
    colours = []
    for frame in frames:
        for row in frame:
            for c in row:
                if c is not None and tuple(c) not in colours:
                    colours.append(tuple(c))
    if len(colours) > len(LEGEND):
        raise ValueError("%s: %d colours, more than the legend holds" % (path, len(colours)))
    char = {c: LEGEND[i] for i, c in enumerate(colours)}
    lines = ["# " + comment, "# written by gen/make_all.py", "legend", "  . none"]
    lines += ["  %s %s" % (char[c], hexc(c)) for c in colours]
    for n, frame in enumerate(frames):
        lines.append("grid" if n == 0 else "frame")
        for row in frame:
            lines.append("".join("." if c is None else char[tuple(c)] for c in row))
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


def write_text(path, text):
    with open(path, "w") as f:
        f.write(text)
