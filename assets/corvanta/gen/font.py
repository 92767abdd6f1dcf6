"""The font picture bmp/alpha.bmp (art/alpha.pix, 339 x 138): five sizes of the 37 glyphs
(A-Z, 0-9, blank) in rows, the name-entry cursor at x 316-327 of rows 0-13, and the two HUD
icons at (321, 32) and (331, 32). Everything else is the key colour."""
import os

from common import ART, pixels, rgb, write_pix

W, H = 339, 138
ORDER = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 "

# The base drawing of each glyph, 5 x 7.
BASE = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "D": ["###..", "#..#.", "#...#", "#...#", "#...#", "#..#.", "###.."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "G": [".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": [".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "J": ["..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "Q": [".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
    "Z": ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"],
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    "1": ["..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."],
    "2": [".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"],
    "3": ["####.", "....#", "....#", ".###.", "....#", "....#", "####."],
    "4": ["...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "6": [".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."],
    "7": ["#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."],
    "8": [".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."],
    "9": [".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."],
    " ": ["....."] * 7,
}

# A 3 x 5 drawing for the smallest size.
MINI = {
    "A": ["###", "#.#", "###", "#.#", "#.#"], "B": ["##.", "#.#", "##.", "#.#", "##."],
    "C": ["###", "#..", "#..", "#..", "###"], "D": ["##.", "#.#", "#.#", "#.#", "##."],
    "E": ["###", "#..", "##.", "#..", "###"], "F": ["###", "#..", "##.", "#..", "#.."],
    "G": ["###", "#..", "#.#", "#.#", "###"], "H": ["#.#", "#.#", "###", "#.#", "#.#"],
    "I": ["###", ".#.", ".#.", ".#.", "###"], "J": ["..#", "..#", "..#", "#.#", "###"],
    "K": ["#.#", "#.#", "##.", "#.#", "#.#"], "L": ["#..", "#..", "#..", "#..", "###"],
    "M": ["#.#", "###", "###", "#.#", "#.#"], "N": ["##.", "#.#", "#.#", "#.#", "#.#"],
    "O": ["###", "#.#", "#.#", "#.#", "###"], "P": ["###", "#.#", "###", "#..", "#.."],
    "Q": ["###", "#.#", "#.#", "###", "..#"], "R": ["###", "#.#", "##.", "#.#", "#.#"],
    "S": ["###", "#..", "###", "..#", "###"], "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "U": ["#.#", "#.#", "#.#", "#.#", "###"], "V": ["#.#", "#.#", "#.#", "#.#", ".#."],
    "W": ["#.#", "#.#", "###", "###", "#.#"], "X": ["#.#", "#.#", ".#.", "#.#", "#.#"],
    "Y": ["#.#", "#.#", ".#.", ".#.", ".#."], "Z": ["###", "..#", ".#.", "#..", "###"],
    "0": ["###", "#.#", "#.#", "#.#", "###"], "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"], "3": ["###", "..#", ".##", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"], "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"], "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"], "9": ["###", "#.#", "###", "..#", "###"],
    " ": ["..."] * 5,
}


def cols(hexes):
    return [rgb(c) for c in hexes]


def bold(rows):
    """One pixel wider: each row ORed with itself shifted right."""
    out = []
    for r in rows:
        r = r + "."
        out.append("".join("#" if r[i] == "#" or (i > 0 and r[i - 1] == "#") else "."
                           for i in range(len(r))))
    return out


def taller(rows, extra):
    """Rows repeated to add `extra` rows: the second row first, then the fifth."""
    out = list(rows)
    for k, at in enumerate((4, 1, 3)[:extra]):
        out.insert(at + (1 if k and at > 1 else 0), out[at])
    return out


def put(canvas, x0, y0, rows, colour_at):
    for y, row in enumerate(rows):
        for x, c in enumerate(row):
            if c == "#":
                canvas[y0 + y][x0 + x] = colour_at(x, y, len(rows))


def outline(canvas, x0, y0, w, h, colour):
    """A one-pixel outline around what is drawn in the box (x0, y0, w, h), inside the box."""
    box = pixels.crop(canvas, x0, y0, w, h)
    pixels.blit(canvas, pixels.outline(box, colour), x0, y0)


def shadow(canvas, x0, y0, w, h, colour):
    """A shadow one pixel right of and below what is drawn in the box, inside the box."""
    box = pixels.crop(canvas, x0, y0, w, h)
    pixels.blit(canvas, pixels.shadow(box, colour), x0, y0)


def gradient(ramp):
    def at(x, y, h):
        return ramp[min(len(ramp) - 1, y * len(ramp) // h)]
    return at


def draw_font(canvas, x0, y0, cell_w, cell_h, glyph_rows, ox, oy, colour_at, finish):
    for i, ch in enumerate(ORDER):
        gx = x0 + i * cell_w
        put(canvas, gx + ox, y0 + oy, glyph_rows(ch), colour_at)
        finish(canvas, gx, y0, cell_w, cell_h)


def cursor(canvas):
    """A rounded gold plate of 12 x 14 at (316, 0), behind the glyph it marks."""
    rim, fill, light, dark = cols(("#fff0a0", "#e08a18", "#ffb840", "#5a2a04"))
    for y in range(14):
        for x in range(12):
            corner = (x in (0, 11)) and (y in (0, 13))
            if corner:
                continue
            edge = x in (0, 11) or y in (0, 13)
            c = dark if edge else (rim if y == 1 or x == 1 else (light if y < 6 else fill))
            canvas[y][316 + x] = c


ICON_KILLS = [  # a fish skeleton: the eaten
    "........",
    "w...w...",
    "ww.w.w.w",
    "wwwwwwwE",
    "ww.w.w.w",
    "w...w...",
    "........",
    "........",
]
ICON_SAVES = [  # a saved fish with its sparkle
    "......s.",
    "..ggg.s.",
    "g.gllgs.",
    "ggglleg.",
    "g.gllgg.",
    "..ggg...",
    "........",
    "........",
]


def icon(canvas, x0, y0, rows, colours, edge):
    for y, row in enumerate(rows):
        for x, c in enumerate(row):
            if c != ".":
                canvas[y0 + y][x0 + x] = colours[c]
    outline(canvas, x0, y0, 8, 8, edge)


def build():
    canvas = [[None] * W for _ in range(H)]
    light = cols(("#fffbe8", "#f4ecd0", "#e4d6b0"))
    navy = cols(("#0c1a3c", "#142a5a", "#1c3a74"))
    warm = cols(("#fffad8", "#fff0a0", "#ffd860", "#ffbc30", "#f09a18"))
    cool = cols(("#e8fcff", "#a8e8ff", "#60c8f0"))
    # font 0, 8 x 8 at y 0 (in the table, not drawn): cool, with a shadow
    draw_font(canvas, 0, 0, 8, 8, lambda ch: BASE[ch], 1, 0, gradient(cool),
              lambda c, x, y, w, h: shadow(c, x, y, w, h, rgb("#0a1428")))
    # font 1, 8 x 8 at y 10: the top ten and the name entry, light with a dark shadow
    draw_font(canvas, 0, 10, 8, 8, lambda ch: BASE[ch], 1, 0, gradient(light),
              lambda c, x, y, w, h: shadow(c, x, y, w, h, rgb("#1a1c2c")))
    # font 3, 8 x 10 at y 20: messages on light blue, bold navy with a pale shadow
    draw_font(canvas, 0, 20, 8, 10, lambda ch: taller(bold(BASE[ch]), 1), 0, 0,
              gradient(navy), lambda c, x, y, w, h: shadow(c, x, y, w, h, rgb("#e4f2ff")))
    # font 4, 7 x 11 at y 31: the HUD, warm gold with a dark outline over the moving sea
    draw_font(canvas, 0, 31, 7, 11, lambda ch: taller(BASE[ch], 2), 1, 1, gradient(warm),
              lambda c, x, y, w, h: outline(c, x, y, w, h, rgb("#081020")))
    # font 2, 5 x 6 at y 132 (not drawn): a tiny light face
    draw_font(canvas, 0, 132, 5, 6, lambda ch: MINI[ch], 0, 0, gradient(light),
              lambda c, x, y, w, h: shadow(c, x, y, w, h, rgb("#1a1c2c")))
    cursor(canvas)
    icon(canvas, 321, 32, ICON_KILLS,
         {"w": rgb("#f2ead6"), "E": rgb("#e02828")}, rgb("#3a0c0c"))
    icon(canvas, 331, 32, ICON_SAVES,
         {"g": rgb("#5cc030"), "l": rgb("#b8f070"), "e": rgb("#10200a"),
          "s": rgb("#fff8a0")}, rgb("#0c2a08"))
    return canvas


def main():
    write_pix(os.path.join(ART, "alpha.pix"), [build()], "font picture bmp/alpha.bmp")


if __name__ == "__main__":
    main()
