"""Check built gribbleton data: every BMP 8-bit with the master palette, sizes, no key in tiles, and
write PNG previews.  Usage: python3 check_data.py DATA_DIR [PNG_DIR]"""
import os
import struct
import sys
import zlib
from common import PALETTE, KEY

SIZES = {
    "brand": (320, 240), "vup": (320, 240), "buttons": (320, 240), "play": (320, 240), "frame": (320, 240),
    "notopten": (320, 240), "grimfrog": (320, 240), "topten": (320, 240), "alphabet": (480, 18),
    "control": (320, 55), "hands": (188, 55), "tesk": (114, 128), "toptend": (144, 118),
    "minet": (128, 128), **{"level%d" % i: (128, 128) for i in range(2, 9)},
}
NO_KEY = {"minet"} | {"level%d" % i for i in range(2, 9)}
OPAQUE = {"brand", "vup", "buttons", "play", "frame", "notopten", "grimfrog", "topten"}
# Drawn over the play area's last rows, which below the map's floor nothing else paints.
OPAQUE_PARTS = {"control"}


def read_bmp(path):
    d = open(path, "rb").read()
    assert d[:2] == b"BM", path
    off = struct.unpack_from("<I", d, 10)[0]
    hsz, w, h, planes, bpp, comp, _, _, _, ncol = struct.unpack_from("<IiiHHIIiiI", d, 14)
    assert bpp == 8 and comp == 0, (path, bpp, comp)
    ncol = ncol or 256
    pal = [(d[14 + hsz + 4 * i + 2], d[14 + hsz + 4 * i + 1], d[14 + hsz + 4 * i]) for i in range(ncol)]
    stride = (w + 3) & ~3
    rows = []
    for r in range(abs(h)):
        y = r if h < 0 else abs(h) - 1 - r
        rows.append(list(d[off + y * stride: off + y * stride + w]))
    return w, abs(h), pal, rows


def png(path, rows, pal, scale=1):
    h, w = len(rows), len(rows[0])
    raw = bytearray()
    for row in rows:
        line = b"".join(bytes(pal[v]) * scale for v in row)
        for _ in range(scale):
            raw += b"\x00" + line
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    open(path, "wb").write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w * scale, h * scale, 8, 2, 0, 0, 0))
                           + chunk(b"IDAT", zlib.compress(bytes(raw), 6)) + chunk(b"IEND", b""))


def main(data, out=None):
    bad = 0
    bdir = os.path.join(data, "bmp")
    for name in sorted(os.listdir(bdir)):
        if not name.endswith(".bmp"):
            continue
        base = name[:-4]
        w, h, pal, rows = read_bmp(os.path.join(bdir, name))
        msgs = []
        if len(pal) != 256 or [tuple(c) for c in pal] != [tuple(c) for c in PALETTE]:
            msgs.append("palette differs from the master")
        if base in SIZES and (w, h) != SIZES[base]:
            msgs.append("size %dx%d, want %dx%d" % (w, h, *SIZES[base]))
        used = set(v for row in rows for v in row)
        if base in NO_KEY and KEY in used:
            msgs.append("uses the key index")
        if base in OPAQUE and KEY in used:
            msgs.append("full-screen picture uses the key index")
        if base in OPAQUE_PARTS and KEY in used:
            msgs.append("uses the key index: the play area would show through")
        print("%-14s %4dx%-4d %3d colours %s" % (name, w, h, len(used), "; ".join(msgs) or "ok"))
        bad += bool(msgs)
        if out:
            png(os.path.join(out, base + ".png"), rows, pal, 1)
    return bad


if __name__ == "__main__":
    out = sys.argv[2] if len(sys.argv) > 2 else None
    if out:
        os.makedirs(out, exist_ok=True)
    sys.exit(1 if main(sys.argv[1], out) else 0)
