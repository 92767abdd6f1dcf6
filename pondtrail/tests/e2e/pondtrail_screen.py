"""Reading pondtrail's screen in the end-to-end tests: the game's own data pictures (decoded
from the PNG files of its working directory), sprites and bitmap-font text found on screen."""

import struct
import zlib
from pathlib import Path

from harness import E2EFailure, colour_near

SCREEN_W = 320
SCREEN_H = 240
# A 16-bit screen keeps 5 or 6 bits per channel; X gives them back widened.
TOLERANCE = 10


def _transparent(rgb):
    """The colour key: black, and every colour that becomes black in 16 bits."""
    r, g, b = rgb
    return r < 8 and g < 4 and b < 8


class Picture:
    """An 8-bit PNG picture (grey, RGB or RGBA; alpha is not used by the game)."""

    def __init__(self, path):
        blob = Path(path).read_bytes()
        if blob[:8] != b"\x89PNG\r\n\x1a\n":
            raise E2EFailure(f"{path} is not a PNG file")
        pos = 8
        idat = b""
        header = None
        while pos < len(blob):
            length, kind = struct.unpack(">I4s", blob[pos:pos + 8])
            body = blob[pos + 8:pos + 8 + length]
            pos += 12 + length
            if kind == b"IHDR":
                header = struct.unpack(">IIBBBBB", body)
            elif kind == b"IDAT":
                idat += body
            elif kind == b"IEND":
                break
        width, height, depth, colour_type, _, _, interlace = header
        channels = {0: 1, 2: 3, 6: 4}.get(colour_type)
        if depth != 8 or channels is None or interlace != 0:
            raise E2EFailure(f"{path}: PNG kind not read by the tests (depth {depth}, "
                             f"colour type {colour_type}, interlace {interlace})")
        raw = zlib.decompress(idat)
        stride = width * channels
        rows = []
        previous = bytearray(stride)
        pos = 0
        for _ in range(height):
            kind = raw[pos]
            line = bytearray(raw[pos + 1:pos + 1 + stride])
            pos += 1 + stride
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = previous[i]
                c = previous[i - channels] if i >= channels else 0
                if kind == 1:
                    line[i] = (line[i] + a) & 0xFF
                elif kind == 2:
                    line[i] = (line[i] + b) & 0xFF
                elif kind == 3:
                    line[i] = (line[i] + (a + b) // 2) & 0xFF
                elif kind == 4:
                    p = a + b - c
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                    pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                    line[i] = (line[i] + pred) & 0xFF
            rows.append(bytes(line))
            previous = line
        self.width = width
        self.height = height
        self.pixels = []
        for line in rows:
            for x in range(width):
                px = line[x * channels:(x + 1) * channels]
                self.pixels.append((px[0], px[0], px[0]) if channels == 1 else tuple(px[:3]))
        # The pixels the game draws (not the colour key), as (x, y, colour).
        self.opaque = [(i % width, i // width, p) for i, p in enumerate(self.pixels)
                       if not _transparent(p)]

    def pixel(self, x, y):
        return self.pixels[y * self.width + x]

    def crop(self, x, y, w, h):
        """A Picture-like cell of this one (for font glyphs)."""
        cell = object.__new__(Picture)
        cell.width = w
        cell.height = h
        cell.pixels = [self.pixel(x + i, y + j) for j in range(h) for i in range(w)]
        cell.opaque = [(i % w, i // w, p) for i, p in enumerate(cell.pixels) if not _transparent(p)]
        return cell


def _screen_rgb(image, x, y):
    i = (y * image.width + x) * 3
    return image.data[i], image.data[i + 1], image.data[i + 2]


def match_fraction(image, picture, left, top):
    """The share of the picture's drawn pixels that the screen shows at (left, top); pixels off
    the screen are left out."""
    total = 0
    same = 0
    for x, y, colour in picture.opaque:
        sx, sy = left + x, top + y
        if 0 <= sx < image.width and 0 <= sy < image.height:
            total += 1
            if colour_near(_screen_rgb(image, sx, sy), colour, TOLERANCE):
                same += 1
    return same / total if total else 0.0


def shows(image, picture, left, top):
    """True when every drawn pixel of the picture is on the screen at (left, top)."""
    for x, y, colour in picture.opaque:
        sx, sy = left + x, top + y
        if 0 <= sx < image.width and 0 <= sy < image.height:
            if not colour_near(_screen_rgb(image, sx, sy), colour, TOLERANCE):
                return False
    return bool(picture.opaque)


def shows_centered(image, picture, cx, cy, fraction=1.0):
    left = cx - picture.width // 2
    top = cy - picture.height // 2
    if fraction >= 1.0:
        return shows(image, picture, left, top)
    return match_fraction(image, picture, left, top) >= fraction


def find_sprites(image, picture, x_range=None, y_range=None):
    """Every centre (x, y) at which the whole picture is drawn, searching centres in the ranges."""
    xs = x_range or range(0, SCREEN_W)
    ys = y_range or range(0, SCREEN_H)
    # Test the most distinctive pixel first so that most positions fail at once.
    first_x, first_y, first_colour = picture.opaque[len(picture.opaque) // 2]
    hits = []
    for cy in ys:
        top = cy - picture.height // 2
        for cx in xs:
            left = cx - picture.width // 2
            sx, sy = left + first_x, top + first_y
            if not (0 <= sx < image.width and 0 <= sy < image.height):
                continue
            if not colour_near(_screen_rgb(image, sx, sy), first_colour, TOLERANCE):
                continue
            if shows(image, picture, left, top):
                hits.append((cx, cy))
    return hits


class Font:
    """A bitmap font strip: square cells of the picture's height, the first one '!'."""

    def __init__(self, path):
        self.strip = Picture(path)
        self.h = self.strip.height
        self.cells = {}

    def glyph(self, char):
        code = ord(char)
        if code not in self.cells:
            left = (code - 33) * self.h
            if code < 33 or left >= self.strip.width:
                self.cells[code] = None
            else:
                self.cells[code] = self.strip.crop(left, 0, self.h, self.h)
        return self.cells[code]

    def lefts(self, x, align, count):
        h = self.h
        if align == "center":
            return [x - (h // 2) * count + i * h for i in range(count)]
        if align == "right":
            return [x - (count - i) * h for i in range(count)]
        return [x + i * h for i in range(count)]

    def shows_text(self, image, x, y, align, text):
        """True when every glyph of the text is drawn as the game places it (y is the centre)."""
        top = y - self.h // 2
        for char, left in zip(text, self.lefts(x, align, len(text))):
            glyph = self.glyph(char)
            if glyph is None or not glyph.opaque:
                continue
            if not shows(image, glyph, left, top):
                return False
        return True

    def read(self, image, x, y, alphabet="0123456789-", limit=16):
        """Reads left-aligned text from (x, y): at each cell the best-matching glyph of the
        alphabet (the one with most drawn pixels among those shown whole), until none is."""
        top = y - self.h // 2
        text = ""
        for i in range(limit):
            best = None
            for char in alphabet:
                glyph = self.glyph(char)
                if glyph and shows(image, glyph, x + i * self.h, top):
                    if best is None or len(glyph.opaque) > len(self.glyph(best).opaque):
                        best = char
            if best is None:
                break
            text += best
        return text


class GameData:
    """The game's pictures, read from the working directory's data folder."""

    NAMES = ("splash", "back", "title", "player", "trail", "enemy", "button_up", "button_down")

    def __init__(self, rundir):
        data = Path(rundir) / "data"
        for name in self.NAMES:
            setattr(self, name, Picture(data / f"{name}.png"))
        self.font1 = Font(data / "font1.png")
        self.font2 = Font(data / "font2.png")
        self.player_death = [Picture(data / f"player_death_{i}.png") for i in range(5)]
        self.enemy_death = [Picture(data / f"enemy_death_{i}.png") for i in range(5)]


def share_like_picture(image, picture, region):
    """The share of the screen's pixels in region (x0, y0, x1, y1), ends excluded, that show the
    full-screen picture's pixel at the same place."""
    x0, y0, x1, y1 = region
    same = 0
    total = 0
    for y in range(y0, y1):
        for x in range(x0, x1):
            total += 1
            if colour_near(_screen_rgb(image, x, y), picture.pixel(x, y), TOLERANCE):
                same += 1
    return same / total if total else 0.0


def changed_pixels(first, second, region):
    x0, y0, x1, y1 = region
    return sum(1 for y in range(y0, y1) for x in range(x0, x1)
               if not colour_near(_screen_rgb(first, x, y), _screen_rgb(second, x, y), TOLERANCE))
