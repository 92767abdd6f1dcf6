"""What zorikblast's screens look like, read from the game's own built pictures: a screen shows a
picture's cell when the cell's opaque pixels are on the screen at its place (within the 16-bit
screen's precision)."""

import struct
from pathlib import Path

from harness import colour_near

MAGENTA_565 = 0xF81F  # the key, (255, 0, 255), in the pictures' 5-6-5 layout
MASKS_565 = (0xF800, 0x07E0, 0x001F)

# All that standard output holds after start-up: the loading percentages, on one line.
PERCENTAGES = ("  0%  2%  4%  6%  8%  10%  12%  14%  16%  18%  20%  22%  24%  26%  28%  30%"
               "  40%  60%  80%  90%  100%")


class Bmp:
    """A 16-bit BMP in the 5-6-5 layout (BI_BITFIELDS), as the game's pictures are built."""

    def __init__(self, path):
        data = Path(path).read_bytes()
        offset = struct.unpack_from("<I", data, 10)[0]
        self.width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
        if bits != 16 or compression != 3 or struct.unpack_from("<III", data, 54) != MASKS_565:
            raise ValueError(f"{path}: {bits}-bit, compression {compression}; 5-6-5 expected")
        self.height = abs(height)
        self._bottom_up = height > 0
        self._data = data
        self._offset = offset
        self._stride = (self.width * 2 + 3) & ~3

    def _value(self, x, y):
        row = self.height - 1 - y if self._bottom_up else y
        return struct.unpack_from("<H", self._data, self._offset + row * self._stride + 2 * x)[0]

    def pixel(self, x, y):
        """The colour with each channel at the top of its 8 bits, as the screen shows it."""
        v = self._value(x, y)
        return ((v >> 11) << 3, ((v >> 5) & 0x3F) << 2, (v & 0x1F) << 3)

    def transparent(self, x, y):
        return self._value(x, y) == MAGENTA_565


class Pictures:
    def __init__(self, workdir):
        gfx = Path(workdir) / "gfx"
        self.sprites = Bmp(gfx / "sprites.bmp")
        self.title = Bmp(gfx / "title.bmp")
        self.font25 = Bmp(gfx / "font25.bmp")

    @staticmethod
    def cell_match(image, sheet, sx, sy, w, h, x, y, step=2):
        """The share of the cell's opaque pixels (every `step`-th) that the screen shows."""
        total = hits = 0
        for yy in range(0, h, step):
            for xx in range(0, w, step):
                if sheet.transparent(sx + xx, sy + yy):
                    continue
                colour = sheet.pixel(sx + xx, sy + yy)
                total += 1
                if 0 <= x + xx < image.width and 0 <= y + yy < image.height and \
                        colour_near(image.pixel(x + xx, y + yy), colour):
                    hits += 1
        return hits / total if total else 0.0

    def is_title(self, image):
        """The title picture above the menu."""
        return self.cell_match(image, self.title, 0, 0, 320, 170, 0, 0, step=5) > 0.9

    def is_intro(self, image, world=1):
        digits = f"{world:02d}"
        return (self.cell_match(image, self.sprites, 304, 96, 96, 32, 80, 96) > 0.9 and
                all(self.cell_match(image, self.font25, 25 * int(d), 0, 25, 30, 192 + 25 * i, 96)
                    > 0.9 for i, d in enumerate(digits)))

    def ship_at(self, image, x, y=192):
        return max(self.cell_match(image, self.sprites, 32 * f, 128, 32, 32, x, y)
                   for f in range(2)) > 0.85

    def enemy_at(self, image, x, y, sheet_y):
        """An enemy of the sheet row `sheet_y` in any of its 14 frames; only its top 16 rows,
        which the row below never covers."""
        return max(self.cell_match(image, self.sprites, 32 * f, sheet_y, 32, 16, x, y)
                   for f in range(14)) > 0.85

    def formation_shown(self, image):
        """The top-left enemy of the formation's first row, wherever the formation has got to
        in its first sweep."""
        return any(self.enemy_at(image, x, 9, 160) for x in range(0, 129, 16))

    def life_icons(self, image):
        n = 0
        while n < 20 and self.cell_match(image, self.sprites, 16, 272, 16, 16, 16 * n, 224) > 0.9:
            n += 1
        return n
