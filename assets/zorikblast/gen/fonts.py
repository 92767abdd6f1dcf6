"""The two fonts: font9.bmp, the 64 characters from the blank to the underscore in 9 x 9 cells
in three styles (normal, highlighted, status), and font25.bmp, the ten digits in 25 x 30 cells."""
import common
from common import canvas, ramp, rgb
import glyphs
import letters

FIRST = 32
STYLES = [
    # gradient top to bottom, outline
    (["#ffffff", "#dce4ff", "#a0b0f0"], rgb("#080a20")),  # 0 normal
    (["#fffcc0", "#ffd040", "#ff8418"], rgb("#2a0c00")),  # 1 highlighted
    (["#d8ffff", "#70e8f0", "#2aa8c8"], rgb("#001018")),  # 2 status line and credit
]


def font9():
    img = canvas(144, 108)
    for style, (stops, line) in enumerate(STYLES):
        grad = ramp(stops, 7)
        for index in range(64):
            ch = chr(FIRST + index)
            cell = canvas(9, 9)
            mask = glyphs.glyph_mask(ch)
            for y in range(7):
                for x in range(5):
                    if mask[y][x]:
                        cell[1 + y][2 + x] = grad[y]
            cell = common.outline(cell, line)
            common.blit(img, cell, 9 * (index % 16), 36 * style + 9 * (index // 16))
    return img


def font25():
    img = canvas(250, 30)
    for d in range(10):
        # bold strokes scaled to 22 x 28: with the outline the digit fills its 25 x 30 cell
        mask = letters.smooth_mask(letters.bold_mask(glyphs.glyph_mask(str(d))), 0, 22, 28)
        digit = letters.big_text(None, 0, letters.GOLD, letters.GOLD_LINE, pad=1, depth=2,
                                 mask=mask)
        w, h = common.size(digit)
        common.blit(img, digit, 25 * d + (25 - w) // 2, (30 - h) // 2)
    return img


def main():
    common.write_keyed_picture(
        "font9", "fonts/font9.pix", font9(),
        "9 x 9 font: characters 32-95 in three styles of four rows.", 4,
        "9 x 9 cells, 16 a row; style s starts at row 36 s")
    common.write_keyed_picture(
        "font25", "fonts/font25.pix", font25(), "25 x 30 digits: digit d at x 25 d.", 3,
        "digits 0-9 in 25 x 30 cells")


if __name__ == "__main__":
    main()
