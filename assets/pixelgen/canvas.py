"""Pictures as lists of rows of pixels, None for a transparent pixel: making, pasting and cutting
them, outlines and drop shadows around what is drawn, and PNG previews."""
import os
import struct
import zlib


def canvas(w, h, fill=None):
    return [[fill] * w for _ in range(h)]


def size(img):
    return len(img[0]), len(img)


def blit(dst, src, x0, y0, flipx=False):
    """Pastes the drawn pixels of src at (x0, y0), mirrored when flipx; what falls outside dst
    is dropped."""
    for y, row in enumerate(src):
        yy = y0 + y
        if not 0 <= yy < len(dst):
            continue
        for x, v in enumerate(row[::-1] if flipx else row):
            xx = x0 + x
            if v is not None and 0 <= xx < len(dst[0]):
                dst[yy][xx] = v


def crop(img, x, y, w, h):
    return [row[x:x + w] for row in img[y:y + h]]


def outline(img, colour, diagonal=True):
    """A 1-pixel outline around the opaque pixels, on transparent pixels only."""
    w, h = size(img)
    out = [row[:] for row in img]
    steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
    if diagonal:
        steps += [(1, 1), (-1, -1), (1, -1), (-1, 1)]
    for y in range(h):
        for x in range(w):
            if img[y][x] is not None:
                continue
            for dx, dy in steps:
                xx, yy = x + dx, y + dy
                if 0 <= xx < w and 0 <= yy < h and img[yy][xx] is not None:
                    out[y][x] = colour
                    break
    return out


def shadow(img, colour, dx=1, dy=1):
    """A drop shadow: the silhouette in `colour` offset by (dx, dy), under the picture."""
    w, h = size(img)
    out = canvas(w, h)
    for y in range(h):
        for x in range(w):
            if img[y][x] is not None and 0 <= x + dx < w and 0 <= y + dy < h:
                out[y + dy][x + dx] = colour
    blit(out, img, 0, 0)
    return out


def write_png(path, img, scale=1, key=(255, 0, 255), level=6):
    """A preview PNG of a picture of (r, g, b) pixels, `scale` times enlarged; transparent
    pixels show as `key`. `level` is zlib's compression level."""
    w, h = size(img)
    raw = bytearray()
    for y in range(h):
        line = bytearray()
        for x in range(w):
            v = img[y][x]
            line += bytes(key if v is None else v) * scale
        for _ in range(scale):
            raw += b"\x00" + line

    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w * scale, h * scale, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), level)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)
