"""The world files: elf/ocean.elf (a 1280 x 960 ocean in a 4 x 4 grid of currents that circle
clockwise round the edge with an eddy inside), elf/fish.elf (the player and 130 fish to save),
elf/predator.elf (six predators: three that decide, three that hunt) and elf/islands.elf (five
islands of the three island drawings, definitions 20-22 of elf/sprite.elf)."""
import os

from common import ELF, write_text

WIDTH, HEIGHT = 1280, 960
COLUMNS, ROWS = 4, 4
RESET_PERIOD = 10
SCROLL_STEP = 1
# (direction, drift) of each current, row by row: keypad codes, 8 up, 6 right, 2 down, 4 left.
FLOW = [
    [(6, 2), (6, 2), (6, 2), (3, 1)],
    [(8, 2), (3, 1), (2, 1), (2, 2)],
    [(8, 2), (8, 1), (7, 1), (2, 2)],
    [(9, 1), (4, 2), (4, 2), (4, 2)],
]
FREE_FISH = 130
PREDATORS = 6
ISLANDS = [(320, 250, 20), (960, 220, 21), (640, 500, 22), (270, 740, 21), (1010, 720, 20)]


def ocean():
    cw, ch = WIDTH // COLUMNS, HEIGHT // ROWS
    lines = ["the ocean of corvanta written by gen/make_all.py",
             "the # line gives currents, width, height, recount period and backdrop step",
             "each c line is one current of a grid four wide, row by row, overlapping its",
             "neighbours by one pixel, then its direction, a spare value and its drift",
             "#:%d,%d,%d,%d,%d" % (COLUMNS * ROWS, WIDTH, HEIGHT, RESET_PERIOD, SCROLL_STEP)]
    for r in range(ROWS):
        for c in range(COLUMNS):
            direction, drift = FLOW[r][c]
            lines.append("c:%d,%d,%d,%d,%d,0,%d" % (c * cw - 1, r * ch - 1, (c + 1) * cw + 1,
                                                    (r + 1) * ch + 1, direction, drift))
    return "\n".join(lines) + "\n"


def fish():
    lines = ["the fish of corvanta written by gen/make_all.py",
             "the first f line is the player and every other one a fish to save",
             "#:%d" % (FREE_FISH + 1)]
    lines += ["f:0,%d,0" % j for j in range(FREE_FISH + 1)]
    return "\n".join(lines) + "\n"


def predators():
    lines = ["the predators of corvanta written by gen/make_all.py",
             "they wake one every 25 frames and the last three always hunt the player",
             "#:%d" % PREDATORS]
    lines += ["p:0,%d,0,6" % k for k in range(PREDATORS)]
    return "\n".join(lines) + "\n"


def islands():
    lines = ["the islands of corvanta written by gen/make_all.py",
             "each i line is the centre x y, a spare value, the sprite definition and two spares",
             "#:%d" % len(ISLANDS)]
    lines += ["i:%d,%d,0,%d,0,0" % island for island in ISLANDS]
    return "\n".join(lines) + "\n"


def main():
    write_text(os.path.join(ELF, "ocean.elf"), ocean())
    write_text(os.path.join(ELF, "fish.elf"), fish())
    write_text(os.path.join(ELF, "predator.elf"), predators())
    write_text(os.path.join(ELF, "islands.elf"), islands())


if __name__ == "__main__":
    main()
