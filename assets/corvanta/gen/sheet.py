"""The sprite sheet bmp/fish.bmp and its definitions bmp/sprite.elf, written together from one
layout: art/sheet/*.pix (one per definition, its frames in order), art/sheet/badge.pix,
art/fish.scene and elf/sprite.elf."""
import os

import creatures
import islands
from common import ART, ELF, write_pix, write_text
from shade import render

SHEET_W, SHEET_H = 400, 308
BADGE = (0, 224)  # the corner badge the game copies from (0, 224), 25 x 16
FRAMES = 4        # every fish and predator definition: the sets an object switches among share it

# Headings in degrees (0 faces right, -90 up) of the five directional definitions of each set.
PREDATOR_HEADINGS = [0, -45, -90, 45, 90]      # sideways, diagonal up, up, diagonal down, down
FISH_HEADINGS = [-90, 90, 0, -45, 45]          # up, down, sideways, diagonal up, diagonal down


class Def:
    def __init__(self, name, w, h, origin, frames, ticks, box, draw, comment):
        self.name, self.w, self.h, self.origin = name, w, h, origin
        self.frames, self.ticks, self.box, self.draw = frames, ticks, box, draw
        self.comment = comment

    def cell(self, k):
        ox, oy, step_x, step_y = self.origin
        return ox + step_x * k, oy + step_y * k


def predator_def(d):
    heading = PREDATOR_HEADINGS[d]
    names = ["sideways", "diagonal up", "up", "diagonal down", "down"]
    # The catching box is the jaws: a predator eats what its mouth reaches. The game mirrors the
    # box of a sprite it draws mirrored.
    if heading == 0:
        w, h, origin, box = 40, 20, (0, 0, 40, 0), (31, 7, 8, 7)
    elif abs(heading) == 90:
        w, h = 20, 40
        origin = (160 if heading < 0 else 240, 0, 20, 0)
        box = (6, 1, 8, 8) if heading < 0 else (6, 31, 8, 8)
    else:
        w, h = 32, 32
        origin = (0 if heading < 0 else 128, 40, 32, 0)
        box = (22, 2, 8, 8) if heading < 0 else (22, 22, 8, 8)
    return Def("predator_%d" % d, w, h, origin, FRAMES, 3, box,
               lambda k, hd=heading, w=w, h=h: render(creatures.shark(k), w, h, hd, creatures.SHARK),
               "predator " + names[d])


def fish_def(group, d, y, materials, player):
    heading = FISH_HEADINGS[d]
    names = ["up", "down", "sideways", "diagonal up", "diagonal down"]
    return Def("%s_%d" % (group, d), 14, 14, (56 * d, y, 14, 0), FRAMES, 2, (0, 0, 14, 14),
               lambda k, hd=heading: render(creatures.small_fish(k, player), 14, 14, hd, materials),
               "%s %s" % (group.replace("_", " "), names[d]))


ISLAND_LOOKS = [
    # seed, palms (x, y, size), rocks (x, y, radius), lobe amplitudes
    (3, [(40, 42, 9), (58, 52, 8)], [(62, 34, 5)], (0.10, 0.07, 0.04, 0.02)),
    (8, [(48, 40, 10)], [(34, 58, 6), (60, 62, 4)], (0.14, 0.05, 0.05, 0.03)),
    (13, [(36, 50, 8), (56, 36, 9), (60, 58, 7)], [(44, 62, 4)], (0.06, 0.10, 0.03, 0.03)),
]
ISLAND_ORIGINS = [(0, 116, 96, 0), (192, 116, 96, 0), (200, 212, 96, 0)]


def island_def(i):
    seed, palms, rocks, lobes = ISLAND_LOOKS[i]
    return Def("island_%d" % i, 96, 96, ISLAND_ORIGINS[i], 2, 8, None,
               lambda k, s=seed, p=palms, r=rocks, l=lobes: islands.island(96, 96, s, k, p, r, l),
               "island %d" % i)


def land_box(frame):
    """The box of an island's beach and land (foam and reef excluded), shrunk by 4 pixels."""
    sand = {islands.SAND[k] for k in range(len(islands.SAND))} | set(islands.GRASS) | \
        set(islands.WET) | set(islands.ROCK) | set(islands.PALM) | set(islands.TRUNK)
    xs = [x for row in frame for x, c in enumerate(row) if c in sand]
    ys = [y for y, row in enumerate(frame) for c in row if c in sand]
    x0, x1, y0, y1 = min(xs) + 4, max(xs) - 4, min(ys) + 4, max(ys) - 4
    return (x0, y0, x1 - x0 + 1, y1 - y0 + 1)


def badge():
    """The corner badge: a little orange fish leaping over a wave on a dark blue plate."""
    from common import rgb
    plate = [rgb(c) for c in ("#0a1a3a", "#12305e", "#1c4a86", "#2a64a8")]
    wave = [rgb(c) for c in ("#3a8ac8", "#7cc8f0", "#e8f8ff")]
    grid = [[None] * 25 for _ in range(16)]
    for y in range(16):
        for x in range(25):
            corner = (x in (0, 24) and y in (0, 15))
            if corner:
                continue
            edge = x in (0, 24) or y in (0, 15)
            grid[y][x] = plate[0] if edge else plate[1 + (y < 8) + (y < 4)]
    for x in range(1, 24):
        import math
        wy = int(round(11 + 1.5 * math.sin(x * 0.7)))
        for y in range(wy, 15):
            grid[y][x] = wave[0] if y > wy else wave[1 + (x % 3 == 0)]
    fish = render(creatures.small_fish(1, True), 14, 14, -20, creatures.PLAYER)
    for y in range(14):
        for x in range(14):
            if fish[y][x] is not None and y < 13:
                grid[y + 1][x + 6] = fish[y][x]
    return [grid]


def definitions():
    defs = [predator_def(d) for d in range(5)]
    defs += [fish_def("free_fish", d, 72, creatures.FREE, False) for d in range(5)]
    defs += [fish_def("player", d, 86, creatures.PLAYER, True) for d in range(5)]
    defs += [fish_def("saved_fish", d, 100, creatures.SAVED, False) for d in range(5)]
    defs += [island_def(i) for i in range(3)]
    return defs


def main():
    os.makedirs(os.path.join(ART, "sheet"), exist_ok=True)
    scene = ["# The sprite sheet: every definition of bmp/sprite.elf at its cells, the badge at",
             "# (0, 224). Written by gen/make_all.py from gen/sheet.py.",
             "size %d %d" % (SHEET_W, SHEET_H), "key #ff55d5"]
    elf = ["sprite definitions of corvanta written by gen/make_all.py",
           "s is box x y w h then extra frame count and ticks per frame",
           "q is one frame x y w h in bmp/fish.bmp",
           "#:%d" % 23]
    for n, d in enumerate(definitions()):
        frames = [d.draw(k) for k in range(d.frames)]
        write_pix(os.path.join(ART, "sheet", d.name + ".pix"), frames, d.comment)
        box = d.box if d.box is not None else land_box(frames[0])
        elf.append("s:%d,%d,%d,%d,0,%d,%d  %d %s" % (box + (d.frames, d.ticks, n, d.comment)))
        for k in range(d.frames):
            x, y = d.cell(k)
            scene.append("sprite %d %d sheet/%s.pix frame=%d" % (x, y, d.name, k))
            elf.append("q:%d,%d,%d,%d" % (x, y, d.w, d.h))
    write_pix(os.path.join(ART, "sheet", "badge.pix"), badge(), "corner badge")
    scene.append("sprite %d %d sheet/badge.pix" % BADGE)
    write_text(os.path.join(ART, "fish.scene"), "\n".join(scene) + "\n")
    write_text(os.path.join(ELF, "sprite.elf"), "\n".join(elf) + "\n")


if __name__ == "__main__":
    main()
