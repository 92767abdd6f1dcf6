"""Checks a built corvanta data folder against the rules the game and its play rely on: picture
sizes, depths and key colour; a backdrop that tiles without a seam; the font's regions; the
sheet's frames and badge; the world files (a current grid four wide covering a world that fills
the mini-map, a recount period of 2 or more, at least 102 fish and 4 predators, island sprites in
range, shared frame counts); the sample list (as many slots as "w" lines, in slot order) and the
two looping samples; and the art of the underwater pictures: a sea without a step in brightness
across the picture, a sea floor of sand (grain and ripples, not flat bands of colour) and drawings
that stay inside their panels. Usage: python3 check_data.py DATA_DIR; exit status 1 on a fault."""
import os
import statistics
import struct
import sys

KEY = (255, 85, 213)
FULL_SCREEN = ["brand", "corvanta", "help", "controls", "frame", "topten2", "fishfood", "orca",
               "agua2"]
SLOTS = ["click", "play", "saved", "attract", "alert", "jingle"]
LOOPING = ["play", "attract"]
problems = []


def check(condition, message):
    if not condition:
        problems.append(message)


def read_bmp(path):
    d = open(path, "rb").read()
    off = struct.unpack_from("<I", d, 10)[0]
    w, h = struct.unpack_from("<ii", d, 18)
    bpp, comp = struct.unpack_from("<HI", d, 28)
    check(bpp == 24 and comp == 0, "%s: %d bits, compression %d (24-bit BI_RGB wanted)"
          % (path, bpp, comp))
    stride = (w * 3 + 3) & ~3
    rows = []
    for r in range(abs(h)):
        y = abs(h) - 1 - r if h > 0 else r
        line = d[off + y * stride: off + y * stride + 3 * w]
        rows.append([(line[3 * x + 2], line[3 * x + 1], line[3 * x]) for x in range(w)])
    return w, abs(h), rows


def key_lines(path, keys):
    """(key, values) of each key line, as the game's scanner finds them."""
    out = []
    for line in open(path).read().splitlines():
        if ":" not in line:
            continue
        at = line.index(":")
        if at == 0 or line[at - 1] not in keys:
            continue
        token = line[at - 1:].split()[0].split("\\")[0]
        out.append((token[0], token[2:]))
    return out


def numbers(values):
    return [int(v) for v in values.split(",") if v != ""]


def check_pictures(folder):
    for name in FULL_SCREEN:
        w, h, rows = read_bmp("%s/bmp/%s.bmp" % (folder, name))
        check((w, h) == (320, 240), "%s.bmp is %d x %d" % (name, w, h))
        check(all(c != KEY for row in rows for c in row), "%s.bmp uses the key colour" % name)
    w, h, sea = read_bmp(folder + "/bmp/agua2.bmp")
    # A seam shows as a jump between the last and the first column (or row) far larger than
    # between neighbours inside the picture.
    def step(a, b):
        return sum(abs(x - y) for x, y in zip(a, b))
    inner = sum(step(sea[y][159], sea[y][160]) for y in range(h)) / h
    across = sum(step(sea[y][w - 1], sea[y][0]) for y in range(h)) / h
    down = sum(step(sea[h - 1][x], sea[0][x]) for x in range(w)) / w
    inner_down = sum(step(sea[119][x], sea[120][x]) for x in range(w)) / w
    check(across < 2 * inner + 8, "agua2.bmp has a seam across (%.1f vs %.1f)" % (across, inner))
    check(down < 2 * inner_down + 8, "agua2.bmp has a seam down (%.1f vs %.1f)" % (down, inner_down))

    w, h, font = read_bmp(folder + "/bmp/alpha.bmp")
    check(w >= 339 and h >= 42, "alpha.bmp is %d x %d, at least 339 x 42 wanted" % (w, h))
    for name, (x0, y0, gw, gh) in {"font 1": (0, 10, 8, 8), "font 3": (0, 20, 8, 10),
                                   "font 4": (0, 31, 7, 11)}.items():
        for i in range(36):
            inked = any(font[y][x] != KEY for y in range(y0, y0 + gh)
                        for x in range(x0 + i * gw, x0 + (i + 1) * gw))
            check(inked, "alpha.bmp: glyph %d of %s is empty" % (i, name))
        blank = all(font[y][x] == KEY for y in range(y0, y0 + gh)
                    for x in range(x0 + 36 * gw, x0 + 37 * gw))
        check(blank, "alpha.bmp: the blank of %s is not empty" % name)
    for name, (x, y) in {"kills icon": (321, 32), "saves icon": (331, 32), "cursor": (316, 0)}.items():
        check(any(font[yy][xx] != KEY for yy in range(y, y + 8) for xx in range(x, x + 8)),
              "alpha.bmp: the %s at (%d, %d) is empty" % (name, x, y))
    return read_bmp(folder + "/bmp/fish.bmp")


# The underwater pictures and, for each, two strips of columns (left, right) and the rows between
# which only the sea shows there: its gradient, caustic light, rays and bubbles.
SEA_STRIPS = {
    "corvanta": ((0, 28), (300, 320), (0, 181)),
    "help": ((0, 8), (312, 320), (0, 240)),
    "controls": ((0, 8), (312, 320), (0, 240)),
    "frame": ((0, 40), (280, 320), (32, 181)),
    "topten2": ((0, 11), (300, 320), (0, 181)),
    "fishfood": ((0, 41), (280, 320), (0, 181)),
}
# A step across the picture: both strips' columns (their median) change by this much or more, in
# the same direction, between two rows. The gradient moves a level or two a row, the caustics'
# wavy crests move single columns but not both sides at once.
SEA_STEP_LIMIT = 5.0
# The pictures with a sea floor, and the row where it starts.
SEA_FLOORS = {"corvanta": 206, "frame": 212, "topten2": 214, "fishfood": 206}
PANEL_EDGE = (0x5c, 0xa8, 0xd8)
PARTS = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "art", "parts")


def brightness(c):
    return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]


def check_sea(folder):
    for name, (left, right, (top, bottom)) in SEA_STRIPS.items():
        rows = [[brightness(c) for c in row] for row in read_bmp("%s/bmp/%s.bmp" % (folder, name))[2]]
        for y in range(top, bottom - 1):
            steps = [statistics.median(rows[y + 1][x] - rows[y][x] for x in range(*strip))
                     for strip in (left, right)]
            across = min(abs(steps[0]), abs(steps[1])) if steps[0] * steps[1] > 0 else 0.0
            check(across < SEA_STEP_LIMIT, "%s.bmp: the sea steps by %.1f in brightness across the "
                  "picture between rows %d and %d" % (name, across, y, y + 1))


def is_sand(c):
    """Sand is warm: more red than green, clearly more red than blue (water, stones, weed and the
    text are not)."""
    return c[0] >= c[1] and c[0] - c[2] >= 20


def largest_flat_region(rows, area):
    """The size of the largest 4-connected region of one colour within the set of pixels `area`."""
    seen = set()
    largest = 0
    for start in area:
        if start in seen:
            continue
        colour = rows[start[1]][start[0]]
        seen.add(start)
        pending, size = [start], 0
        while pending:
            x, y = pending.pop()
            size += 1
            for n in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if n in area and n not in seen and rows[n[1]][n[0]] == colour:
                    seen.add(n)
                    pending.append(n)
        largest = max(largest, size)
    return largest


def ripple_crests(profile, hysteresis=4.0):
    """The crests of a brightness profile: turns from rising to falling by more than the
    hysteresis, so grain alone makes none."""
    crests, direction, turn = 0, 0, profile[0]
    for v in profile[1:]:
        if direction >= 0 and v < turn - hysteresis:
            crests += direction == 1
            direction, turn = -1, v
        elif direction <= 0 and v > turn + hysteresis:
            direction, turn = 1, v
        elif (direction == 1 and v > turn) or (direction == -1 and v < turn):
            turn = v
    return crests


def check_sea_floor(folder):
    """Sand shows grain (neighbouring pixels differ), has no broad band of one colour (concentric
    rings are such bands) and ripples: down a column it rises and falls again and again, where
    rings pass from dark to light once or twice."""
    for name, floor in SEA_FLOORS.items():
        rows = read_bmp("%s/bmp/%s.bmp" % (folder, name))[2]
        sand = {(x, y) for y in range(floor, 240) for x in range(320) if is_sand(rows[y][x])}
        check(len(sand) > 320 * 12, "%s.bmp: only %d pixels of sand" % (name, len(sand)))
        pairs = [(x, y) for x, y in sand if (x + 1, y) in sand]
        grain = sum(rows[y][x] != rows[y][x + 1] for x, y in pairs) / max(1, len(pairs))
        check(grain >= 0.3, "%s.bmp: only %.0f%% of neighbouring sand pixels differ: the sand has "
              "no grain" % (name, 100 * grain))
        flat = largest_flat_region(rows, sand)
        check(flat <= 200, "%s.bmp: the sand holds a flat band of one colour of %d pixels"
              % (name, flat))
        crests = []
        for x in range(1, 319):
            column = [y for y in range(floor, 240) if all((c, y) in sand for c in (x - 1, x, x + 1))]
            if len(column) >= 20:
                profile = [sum(brightness(rows[y][c]) for c in (x - 1, x, x + 1)) / 3 for y in column]
                crests.append(30.0 * ripple_crests(profile) / len(column))
        check(crests and statistics.median(crests) >= 3,
              "%s.bmp: the sand shows %.1f ripple crests in 30 rows, 3 or more wanted"
              % (name, statistics.median(crests) if crests else 0))


def read_pix(path):
    """The first frame of a pixel-art file as rows of (r, g, b) or None (transparent)."""
    legend, grid, section = {}, [], None
    for line in open(path).read().splitlines():
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        if words[0] in ("legend", "grid", "frame"):
            if words[0] == "frame":
                break
            section = words[0]
        elif section == "legend":
            legend[words[0]] = None if words[1] == "none" else tuple(
                int(words[1][i:i + 2], 16) for i in (1, 3, 5))
        elif section == "grid":
            grid.append([legend[c] for c in words[0]])
    return grid


def find_drawing(rows, drawing):
    """The screen box (x0, y0, x1, y1, inclusive) of the opaque pixels of `drawing` where the
    picture shows them (nearly) all, or None."""
    cells = [(x, y, c) for y, row in enumerate(drawing) for x, c in enumerate(row) if c is not None]
    h, w = len(rows), len(rows[0])
    for oy in range(-len(drawing), h):
        for ox in range(-len(drawing[0]), w):
            def shown(cell):
                x, y = ox + cell[0], oy + cell[1]
                return 0 <= x < w and 0 <= y < h and rows[y][x] == cell[2]
            if not all(shown(cell) for cell in cells[:12:3]):
                continue
            if sum(shown(cell) for cell in cells) >= 0.9 * len(cells):
                return (ox + min(c[0] for c in cells), oy + min(c[1] for c in cells),
                        ox + max(c[0] for c in cells), oy + max(c[1] for c in cells))
    return None


def panel_inside(rows):
    """The inner rectangle (x0, y0, x1, y1, inclusive) of the panel: within its edge line and the
    dark line inside it."""
    edge_rows = [y for y, row in enumerate(rows) if sum(c == PANEL_EDGE for c in row) >= 200]
    edge_columns = [x for x in range(len(rows[0]))
                    if sum(row[x] == PANEL_EDGE for row in rows) >= 100]
    if not edge_rows or not edge_columns:
        return None
    return min(edge_columns) + 2, min(edge_rows) + 2, max(edge_columns) - 2, max(edge_rows) - 2


def check_panels(folder):
    for picture, drawings in (("help", [("island_small", False)]),
                              ("controls", [("free_mid", True), ("saved_mid", True)])):
        rows = read_bmp("%s/bmp/%s.bmp" % (folder, picture))[2]
        inside = panel_inside(rows)
        check(inside is not None, "%s.bmp: no panel edge found" % picture)
        for name, flipped in drawings:
            drawing = read_pix(os.path.join(PARTS, name + ".pix"))
            if flipped:
                drawing = [row[::-1] for row in drawing]
            box = find_drawing(rows, drawing)
            check(box is not None, "%s.bmp: the drawing %s is not found" % (picture, name))
            if inside and box:
                check(inside[0] <= box[0] and inside[1] <= box[1] and box[2] <= inside[2] and
                      box[3] <= inside[3], "%s.bmp: %s spans %s, beyond the panel's inside %s"
                      % (picture, name, box, inside))


def check_world(folder, sheet):
    sheet_w, sheet_h, sheet_rows = sheet
    keys = "01234567icsqfp#"
    ocean = key_lines(folder + "/bmp/ocean.elf", keys)
    head = [numbers(v) for k, v in ocean if k == "#"]
    check(len(head) == 1 and len(head[0]) == 5, "ocean.elf: one # line of five values wanted")
    n, width, height, reset, step = head[0]
    check(reset >= 2, "ocean.elf: recount period %d, 2 or more wanted" % reset)
    check(width <= 1280 and height <= 960, "ocean.elf: world %d x %d beyond the mini-map" % (width, height))
    currents = [numbers(v) for k, v in ocean if k == "c"]
    check(len(currents) == n and n % 4 == 0, "ocean.elf: %d c lines for n %d" % (len(currents), n))
    rows = n // 4
    for i, (x1, y1, x2, y2, direction, extra, drift) in enumerate(currents):
        column, row = i % 4, i // 4
        check(x1 < width * column / 4 and x2 > width * (column + 1) / 4 and
              y1 < height * row / rows and y2 > height * (row + 1) / rows,
              "ocean.elf: current %d does not cover grid cell row %d, column %d" % (i, row, column))
    for x in range(0, width + 1, 8):
        for y in range(0, height + 1, 8):
            check(any(c[0] < x < c[2] and c[1] < y < c[3] for c in currents),
                  "ocean.elf: (%d, %d) lies in no current" % (x, y))

    sprites = key_lines(folder + "/bmp/sprite.elf", keys)
    count = [numbers(v)[0] for k, v in sprites if k == "#"][0]
    defs = []
    for k, v in sprites:
        if k == "s":
            defs.append((numbers(v), []))
        elif k == "q":
            defs[-1][1].append(numbers(v))
    check(count == len(defs) and count >= 20, "sprite.elf: # %d for %d definitions" % (count, len(defs)))
    for i, (s, frames) in enumerate(defs):
        check(s[5] == len(frames) and s[5] >= 1 and s[6] >= 1,
              "sprite.elf: definition %d has %d frames for frame_count %d" % (i, len(frames), s[5]))
        for x, y, w, h in frames:
            check(x >= 0 and y >= 0 and x + w <= sheet_w and y + h <= sheet_h,
                  "sprite.elf: a frame of definition %d lies outside fish.bmp" % i)
            check(not (x < 25 and y + h > 224), "sprite.elf: definition %d covers the badge" % i)
            check((w, h) == tuple(frames[0][2:]), "sprite.elf: definition %d changes size" % i)
    for group in ((0, 5), (5, 10), (10, 15), (15, 20), (5, 10, 15, 20)):
        counts = {defs[d][0][5] for d in range(group[0], group[-1])}
        check(len(counts) == 1, "sprite.elf: definitions %s differ in frame count" % (group,))
    check(any(sheet_rows[y][x] != KEY for y in range(224, 240) for x in range(25)),
          "fish.bmp: no badge at (0, 224)")

    fish = key_lines(folder + "/bmp/fish.elf", keys)
    n_fish = [numbers(v)[0] for k, v in fish if k == "#"][0]
    check(n_fish >= 102 and n_fish == sum(1 for k, _ in fish if k == "f"),
          "fish.elf: %d fish declared, at least 102 wanted, one f line each" % n_fish)
    predators = key_lines(folder + "/bmp/predator.elf", keys)
    n_pred = [numbers(v)[0] for k, v in predators if k == "#"][0]
    check(n_pred >= 4 and n_pred == sum(1 for k, _ in predators if k == "p"),
          "predator.elf: %d predators, at least 4 wanted, one p line each" % n_pred)
    islands = key_lines(folder + "/bmp/islands.elf", keys)
    n_isl = [numbers(v)[0] for k, v in islands if k == "#"][0]
    isl = [numbers(v) for k, v in islands if k == "i"]
    check(n_isl == len(isl), "islands.elf: # %d for %d islands" % (n_isl, len(isl)))
    for x, y, _, sprite, _, _ in isl:
        check(20 <= sprite < count, "islands.elf: sprite %d out of 20 .. %d" % (sprite, count - 1))
        check(0 < x < width and 0 < y < height, "islands.elf: (%d, %d) outside the world" % (x, y))


def check_sounds(folder):
    lines = key_lines(folder + "/wav/racket.elf", "#w")
    n = [int(v) for k, v in lines if k == "#"]
    names = [v for k, v in lines if k == "w"]
    check(n == [len(names)] and len(names) >= 6, "racket.elf: #:%s for %d w lines" % (n, len(names)))
    check(names[:6] == SLOTS, "racket.elf: slots %s, wanted %s" % (names[:6], SLOTS))
    for name in LOOPING:
        d = open("%s/wav/%s.wav" % (folder, name), "rb").read()
        channels, rate = struct.unpack_from("<HI", d, 22)
        bits = struct.unpack_from("<H", d, 34)[0]
        at = d.index(b"data") + 8
        samples = struct.unpack_from("<%dh" % ((len(d) - at) // 2), d, at)
        check(bits == 16 and rate == 22050, "%s.wav: %d Hz, %d bits" % (name, rate, bits))
        # Looping cleanly: the jump from the last frame back to the first is no larger than the
        # largest step between neighbouring frames inside the sample.
        largest = max(abs(samples[i + channels] - samples[i]) for i in range(0, len(samples) - channels, 97))
        for c in range(channels):
            jump = abs(samples[c] - samples[len(samples) - channels + c])
            check(jump <= largest, "%s.wav: the loop jumps by %d (largest step %d)" % (name, jump, largest))


def main():
    folder = sys.argv[1]
    sheet = check_pictures(folder)
    check_sea(folder)
    check_sea_floor(folder)
    check_panels(folder)
    check_world(folder, sheet)
    check_sounds(folder)
    for p in problems:
        print("FAIL:", p)
    if problems:
        sys.exit(1)
    print("corvanta data: every check passed")


if __name__ == "__main__":
    main()
