"""Shared helpers of the gribbleton art generators: the master palette, .pix writing and PNG previews.

The generators write the text sources (.pal, .pix, .scene, .elf) that assetc turns into the game's data.
Run them with `python3 gen/make_all.py` from assets/gribbleton; their output is committed.
Canvases, dithering and the ellipse geometry of the shaded sprites come from assets/pixelgen, which
other games' generators share; they are handed on from here.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
ART = os.path.join(ROOT, "art")
ASSETS = os.path.dirname(ROOT)  # holds pixelgen, the helpers every game's generators share
if ASSETS not in sys.path:
    sys.path.insert(0, ASSETS)
from pixelgen import colour  # noqa: E402
from pixelgen.canvas import blit, canvas  # noqa: E402,F401
from pixelgen.canvas import write_png as write_rgb_png  # noqa: E402
from pixelgen.colour import dither_pick, rgb  # noqa: E402,F401
from pixelgen.shading import ellipse_surface, limb_span, unit  # noqa: E402,F401

KEY = 185
SKY = 252
# The sky colour fills the screen above and below the map. The map's floor is a band of earth at its
# bottom, so the view of a frog on the floor reaches past the map's bottom: the sky colour is the
# deepest earth of that floor, and the ground reads as going on down to the panel.
DEPTH = "brown1"
AMMO_BAR = 139
ENERGY_BAR = 228


# name, first index, count, colour stops (dark to light)
RAMPS = [
    ("grey", 1, 15, ["#15151c", "#3a3c48", "#6c7080", "#a8acb8", "#ffffff"]),
    ("frog", 16, 16, ["#061a0a", "#14421a", "#2a7a26", "#52b03a", "#9ce060", "#eaffb0"]),
    ("cream", 32, 16, ["#2a1806", "#6a4a14", "#c89430", "#f0d060", "#fff0a8", "#fffcec"]),
    ("brown", 48, 16, ["#160a04", "#3c2210", "#6e4424", "#a87048", "#d8a878", "#fbe4c0"]),
    ("fire", 64, 16, ["#1e0202", "#6a0a04", "#c82010", "#f86018", "#ffb030", "#ffec80", "#ffffe0"]),
    ("blue", 80, 16, ["#03061c", "#0c1c58", "#1e44a8", "#3c78e0", "#88b8ff", "#e4f0ff"]),
    ("ice", 96, 16, ["#021418", "#0a3c4a", "#1c7890", "#48b8d0", "#a0e8f4", "#f4ffff"]),
    ("violet", 112, 16, ["#10061c", "#341258", "#6428a0", "#9a54dc", "#cc98ff", "#f8e8ff"]),
    ("slate", 128, 11, ["#0c0e12", "#262c36", "#4a5462", "#7c8898", "#c4ccd8"]),
    ("moss", 140, 16, ["#0a1206", "#1e3010", "#3a5a1c", "#64862c", "#a0b850", "#e4f0a8"]),
    ("teal", 156, 16, ["#03110d", "#0a3a2c", "#16705a", "#30a888", "#78e0c0", "#d8fff0"]),
    ("steel", 172, 13, ["#0a0d12", "#222a36", "#46525e", "#7a8a98", "#b8c8d4", "#eef6ff"]),
    ("sand", 186, 16, ["#221406", "#5a3c14", "#9c7030", "#d0a454", "#f0d088", "#fff6d8"]),
    ("night", 202, 16, ["#020410", "#081030", "#142458", "#284890", "#4c7cc8", "#9cc4f4"]),
    ("rose", 218, 10, ["#200410", "#5c0c2c", "#a82050", "#e8508c", "#ffa0c8", "#fff0f6"]),
    ("rust", 229, 15, ["#160504", "#401008", "#782410", "#b04820", "#e08048", "#ffc8a0"]),
]

SPECIALS = {
    0: ("#000000", "black"),
    AMMO_BAR: ("#ffb020", "ammo"),
    KEY: ("#ff00ff", "key"),
    ENERGY_BAR: ("#38f048", "energy"),
    244: ("#ff2828", "red"),
    245: ("#ffff38", "yellow"),
    246: ("#38ff38", "green"),
    247: ("#3890ff", "skyblue"),
    248: ("#38ffff", "cyan"),
    249: ("#ff8818", "orange"),
    250: ("#ff48a8", "pink"),
    251: ("#b848ff", "purple"),
    SKY: (None, "sky"),  # the colour of DEPTH
    253: ("#181e2c", "panel0"),
    254: ("#34405a", "panel1"),
    255: ("#ffffff", "white"),
}


def build_palette():
    pal = [(0, 0, 0)] * 256
    names = {}
    for name, first, count, stops in RAMPS:
        for i, c in enumerate(colour.ramp(stops, count)):
            pal[first + i] = c
            names[first + i] = f"{name}{i}"
    for idx, (col, name) in SPECIALS.items():
        pal[idx] = rgb(col) if col else None
        names[idx] = name
    pal[SKY] = pal[[i for i, n in names.items() if n == DEPTH][0]]
    return pal, names


PALETTE, NAMES = build_palette()
INDEX = {v: k for k, v in NAMES.items()}


def P(name):
    """Palette index of a named entry, e.g. P('frog7')."""
    return INDEX[name]


def ramp(name, idx):
    """The palette entries name<i> for i in idx."""
    return [P("%s%d" % (name, i)) for i in idx]


def write_pal(path):
    with open(path, "w") as f:
        f.write("# gribbleton master palette: every picture of the game uses these 256 colours.\n")
        f.write("# 0 black, 139 ammunition bar, 185 transparent key, 228 energy bar, 252 sky (above and\n")
        f.write("# below the map: the deepest earth of the floor, as %s).\n" % DEPTH)
        for i, c in enumerate(PALETTE):
            f.write("%d #%02x%02x%02x %s\n" % (i, c[0], c[1], c[2], NAMES.get(i, "c%d" % i)))


# characters a .pix grid may use (no blank, no '#', no quote)
PIX_CHARS = ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
             "+-=*/%&!?<>()[]{}~^:;,_|$'`")


def write_pix(path, frames, comment=""):
    """frames: list of 2D lists of palette indices (None = transparent); all of one size."""
    used = []
    for fr in frames:
        for row in fr:
            for v in row:
                if v is not None and v not in used:
                    used.append(v)
    used.sort()
    if len(used) > len(PIX_CHARS):
        raise ValueError("%s: %d colours, too many for a .pix legend" % (path, len(used)))
    ch = {v: PIX_CHARS[i] for i, v in enumerate(used)}
    h = len(frames[0])
    w = len(frames[0][0])
    with open(path, "w") as f:
        if comment:
            for line in comment.splitlines():
                f.write("# %s\n" % line)
        f.write("legend\n  . none\n")
        for v in used:
            f.write("  %s @%d\n" % (ch[v], v))
        for n, fr in enumerate(frames):
            assert len(fr) == h and all(len(r) == w for r in fr), path
            f.write("grid\n" if n == 0 else "frame\n")
            for row in fr:
                f.write("".join("." if v is None else ch[v] for v in row) + "\n")


def write_png(path, img, scale=1, key_rgb=(255, 0, 255)):
    """Preview: img is a 2D list of palette indices (None = key colour)."""
    rows = [[None if v is None else PALETTE[v] for v in row] for row in img]
    write_rgb_png(path, rows, scale, key_rgb, level=9)
