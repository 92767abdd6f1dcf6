"""Reading the game's 8-bit BMP pictures, so the end-to-end tests can tell what the screen must show."""

import struct
from pathlib import Path


class Bmp8:
    """An uncompressed 8-bit BMP: its size, its palette of (r, g, b) and its colour indices."""

    def __init__(self, path):
        data = Path(path).read_bytes()
        if data[:2] != b"BM":
            raise ValueError(f"{path}: not a BMP")
        offset = struct.unpack_from("<I", data, 10)[0]
        header_size, width, height, _, bits, compression = struct.unpack_from("<IiiHHI", data, 14)
        if bits != 8 or compression != 0:
            raise ValueError(f"{path}: not an uncompressed 8-bit BMP")
        colours = struct.unpack_from("<I", data, 46)[0] or 256
        table = 14 + header_size
        self.palette = [(data[table + 4 * i + 2], data[table + 4 * i + 1], data[table + 4 * i])
                        for i in range(colours)]
        self.width = width
        self.height = abs(height)
        stride = (width + 3) & ~3
        self._rows = []
        for y in range(self.height):
            row = (self.height - 1 - y) if height > 0 else y
            start = offset + row * stride
            self._rows.append(data[start:start + width])

    def index(self, x, y):
        return self._rows[y][x]

    def colour(self, x, y):
        return self.palette[self.index(x, y)]


def tinted(palette, variant):
    """The palette variants the game tints the play screen with: 0 own colours, 1 red, 2 green, 3 blue."""
    def one(rgb):
        r, g, b = rgb
        return [(r, g, b), (r, g >> 2, b >> 2), (r >> 2, g, b >> 2), (r >> 2, g >> 2, b)][variant]
    return [one(c) for c in palette]
