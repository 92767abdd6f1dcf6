"""Shared helpers of the gribbleton art generators: the master palette, .pix writing and PNG previews.

The generators write the text sources (.pal, .pix, .scene, .elf) that assetc turns into the game's data.
Run them with `python3 gen/make_all.py` from assets/gribbleton; their output is committed.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
ART = os.path.join(ROOT, "art")

KEY = 185
SKY = 252
AMMO_BAR = 139
ENERGY_BAR = 228


def _hex(c):
    c = c.lstrip("#")
    return (int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16))


def _ramp(stops, n):
    """n colours through the given colour stops, evenly spaced."""
    cols = [_hex(s) for s in stops]
    out = []
    for i in range(n):
        t = i / (n - 1) * (len(cols) - 1)
        k = min(int(t), len(cols) - 2)
        f = t - k
        a, b = cols[k], cols[k + 1]
        out.append(tuple(int(round(a[j] + (b[j] - a[j]) * f)) for j in range(3)))
    return out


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
    SKY: ("#6cb4ec", "sky"),
    253: ("#181e2c", "panel0"),
    254: ("#34405a", "panel1"),
    255: ("#ffffff", "white"),
}


def build_palette():
    pal = [(0, 0, 0)] * 256
    names = {}
    for name, first, count, stops in RAMPS:
        for i, c in enumerate(_ramp(stops, count)):
            pal[first + i] = c
            names[first + i] = f"{name}{i}"
    for idx, (col, name) in SPECIALS.items():
        pal[idx] = _hex(col)
        names[idx] = name
    return pal, names


PALETTE, NAMES = build_palette()
INDEX = {v: k for k, v in NAMES.items()}


def P(name):
    """Palette index of a named entry, e.g. P('frog7')."""
    return INDEX[name]


BAYER = [[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]


def quant(ramp_entries, v, x, y):
    """Map v in 0..1 to a ramp entry with ordered (4 x 4 Bayer) dithering."""
    v = max(0.0, min(0.9999, v))
    f = v * (len(ramp_entries) - 1)
    k = int(f)
    if f - k > (BAYER[y % 4][x % 4] + 0.5) / 16 and k + 1 < len(ramp_entries):
        k += 1
    return ramp_entries[k]


def ramp(name, idx):
    """The palette entries name<i> for i in idx."""
    return [P("%s%d" % (name, i)) for i in idx]


def write_pal(path):
    with open(path, "w") as f:
        f.write("# gribbleton master palette: every picture of the game uses these 256 colours.\n")
        f.write("# 0 black, 139 ammunition bar, 185 transparent key, 228 energy bar, 252 sky.\n")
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


def canvas(w, h, fill=None):
    return [[fill] * w for _ in range(h)]


def blit(dst, src, x0, y0, flipx=False):
    for y, row in enumerate(src):
        for x, v in enumerate(row[::-1] if flipx else row):
            if v is None:
                continue
            yy, xx = y0 + y, x0 + x
            if 0 <= yy < len(dst) and 0 <= xx < len(dst[0]):
                dst[yy][xx] = v


def write_png(path, img, scale=1, key_rgb=(255, 0, 255)):
    """Preview: img is a 2D list of palette indices (None = key colour)."""
    h = len(img)
    w = len(img[0])
    raw = bytearray()
    for y in range(h):
        line = bytearray()
        for x in range(w):
            v = img[y][x]
            c = key_rgb if v is None else PALETTE[v]
            line += bytes(c) * scale
        for _ in range(scale):
            raw += b"\x00" + line
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w * scale, h * scale, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)
