"""What gribbleton's screens must show, read from the data in its working directory."""

from pathlib import Path

from bmp8 import Bmp8, tinted
from harness import colour_near

# The game's first line on standard error.
BANNER = "\nGribbleton 2x\n"

# Glyph i of the font is x 10 i, y 0, 10 x 17; "L" is glyph 21.
GLYPH_L = 21
TRANSPARENT = 185


def close(a, b, tolerance=8):
    return colour_near(a, b, tolerance)


def picture_shown(image, picture, step=16, share=0.9):
    """True when the screen shows the full-screen picture (most sampled pixels match)."""
    samples = matches = 0
    for y in range(4, min(240, picture.height), step):
        for x in range(4, min(320, picture.width), step):
            samples += 1
            matches += close(image.pixel(x, y), picture.colour(x, y))
    return samples > 0 and matches >= share * samples


class Data:
    def __init__(self, workdir):
        bmp = Path(workdir) / "bmp"
        self.pictures = {name: Bmp8(bmp / f"{name}.bmp")
                         for name in ("brand", "vup", "frame", "buttons", "play", "grimfrog")}
        self.font = Bmp8(bmp / "alphabet.bmp")
        self.panel = Bmp8(bmp / "control.bmp")
        self.play_palette = self.pictures["play"].palette

    def shown(self, image, name):
        return picture_shown(image, self.pictures[name])

    def variant_in_use(self, image, x, y, index):
        """The palette variant (0-3) under which screen pixel (x, y) shows colour `index`, or None."""
        for variant in range(4):
            if close(image.pixel(x, y), tinted(self.play_palette, variant)[index]):
                return variant
        return None

    def panel_point(self):
        """A point of the control panel that nothing draws over: screen (5, 236)."""
        return 5, 236, self.panel.index(5, 236 - 185)

    def level_text_point(self):
        """An opaque pixel of the "L" of "LEVEL", drawn from screen x 10, y 2."""
        for dy in range(17):
            for dx in range(10):
                index = self.font.index(10 * GLYPH_L + dx, dy)
                if index != TRANSPARENT:
                    return 10 + dx, 2 + dy, index
        raise AssertionError("the font's L glyph is empty")

    def table_text_point(self):
        """An opaque pixel of the "K" of the default entry "KORVALDEN" in the table's first row."""
        glyph_k = 20
        for dy in range(17):
            for dx in range(10):
                index = self.font.index(10 * glyph_k + dx, dy)
                if index != TRANSPARENT:
                    return 37 + dx, 32 + dy, self.font.palette[index]
        raise AssertionError("the font's K glyph is empty")
