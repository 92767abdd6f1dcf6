"""The level: art/mined.pix (all level-object drawings) and elf/mine.elf (map, objects, pickups, platforms).

Map 2560 x 1920, floor line 1898 (map height - 22). Platform rows every 64 px above the floor, so a standing jump
(20 frames x 4 px = 80 px) always reaches the next row; every platform overlaps one of the row below by at least
48 px, so it can be reached by jumping straight up from there (platforms let frogs pass from below).
"""
import os
import random
from common import ART, ROOT, canvas, blit, write_pix, write_png, P
import decor as D

MAP_W, MAP_H = 2560, 1920
FLOOR = MAP_H - 22
ROW = 64
ROWS = 27

# sound slots
S_BUBBLING, S_DRIP, S_CRACKLE, S_CHIRP, S_CHIME = 13, 20, 21, 22, 23


class Sheet:
    """Packs drawings onto the decor sheet (shelves, 256 wide)."""
    def __init__(self, width=256):
        self.w = width
        self.items = []
        self.x = self.y = self.rowh = 0

    def add(self, frames):
        w, h = len(frames[0][0]), len(frames[0])
        rects = []
        for fr in frames:
            if self.x + w > self.w:
                self.x, self.y, self.rowh = 0, self.y + self.rowh, 0
            rects.append((self.x, self.y, self.x + w, self.y + h))
            self.items.append((fr, self.x, self.y))
            self.x += w
            self.rowh = max(self.rowh, h)
        return rects

    def image(self):
        h = self.y + self.rowh
        img = canvas(self.w, h)
        for fr, x, y in self.items:
            blit(img, fr, x, y)
        return img


def build():
    sheet = Sheet()
    art = {}
    art["capL"] = sheet.add([D.ledge(16, "L", 1)])
    art["mid"] = sheet.add([D.ledge(32, None, 2)])
    art["capR"] = sheet.add([D.ledge(16, "R", 3)])
    art["floor"] = sheet.add([D.floor_piece(into_depth=True)])
    art["pillar"] = sheet.add([D.pillar_seg()])
    art["fly"] = sheet.add([D.fly(i) for i in range(4)])
    art["orb"] = sheet.add([D.orb(i) for i in range(4)])
    art["torch"] = sheet.add([D.torch(i) for i in range(4)])
    art["mushroom"] = sheet.add([D.mushroom(i) for i in range(4)])
    art["vine"] = sheet.add([D.vine(i) for i in range(2)])
    art["drip"] = sheet.add([D.drip(i) for i in range(8)])
    art["crystals"] = sheet.add([D.crystals(i) for i in range(6)])
    art["cricket"] = sheet.add([D.cricket(i) for i in range(2)])
    art["pool"] = sheet.add([D.pool(i) for i in range(8)])
    art["reeds"] = sheet.add([D.reeds(i) for i in range(4)])
    art["tuft"] = sheet.add([D.tuft(i) for i in range(4)])
    return sheet, art


def layout(seed=1907):
    """Platforms per row: list of (x, length) with length = w + 1, a multiple of 32.
    Each row spreads platforms over the whole width; each one is slid until it overlaps a platform of the row
    below by at least 64 px."""
    rnd = random.Random(seed)
    rows = {0: [(0, MAP_W)]}
    for k in range(1, ROWS + 1):
        cands = []
        pos = rnd.randint(0, 300)
        while pos < MAP_W - 80:
            L = 32 * rnd.choice((2, 3, 3, 4, 4, 5, 6, 8))
            x = pos + rnd.randint(-40, 40)
            below = rows[k - 1]
            best = max(below, key=lambda p: overlap(x, x + L, p[0], p[0] + p[1]))
            if overlap(x, x + L, best[0], best[0] + best[1]) < 64:
                near = min(below, key=lambda p: abs((p[0] + p[1] / 2) - (x + L / 2)))
                x = max(near[0] - L + 64, min(x, near[0] + near[1] - 64))
            cands.append((x, L))
            pos += L + rnd.randint(150, 330)
        placed = []
        for (x, L) in sorted(cands):
            if x < 8 or x + L > MAP_W - 8:
                continue
            if placed and x < placed[-1][0] + placed[-1][1] + 56:
                continue
            placed.append((x, L))
        rows[k] = placed
    # bridges: on some rows the gaps between the towers are closed by long walkways (reached by a walking jump
    # over the 40 px gap at either end)
    for k in (4, 9, 14, 19, 24):
        row = rows[k]
        extra = []
        for a, b in zip(row, row[1:]):
            gap0, gap1 = a[0] + a[1] + 40, b[0] - 40
            L = (gap1 - gap0) // 32 * 32
            if L >= 96:
                extra.append((gap0 + (gap1 - gap0 - L) // 2, L))
        rows[k] = sorted(row + extra)
        BRIDGES.update((k, x) for (x, L) in extra)
    return rows


BRIDGES = set()


def overlap(a0, a1, b0, b1):
    return min(a1, b1) - max(a0, b0)


def check(rows):
    for k in range(1, ROWS + 1):
        for (x, L) in rows[k]:
            assert 0 <= x and x + L - 1 <= MAP_W - 1, (k, x, L)
            if (k, x) in BRIDGES:
                continue
            assert any(overlap(x, x + L, px, px + pl) >= 64 for (px, pl) in rows[k - 1]), (k, x, L)


def row_y(k):
    """The map row of platform row k (row 0 is the floor)."""
    return FLOOR - ROW * k


class Level:
    """The level's objects as they are placed: decor objects (drawn behind the frogs), nine objects
    (in front of them) and platforms. Every placement draws from one random sequence, so the steps
    run in a fixed order."""

    def __init__(self, art, rows):
        self.art = art
        self.rows = rows
        self.rnd = random.Random(77)
        self.objs = []   # (comment, x, y, z, t, rects, delay, sound, copies)
        self.nine = []
        self.plats = []  # (row, x, y, length)
        self.energy = self.ammo = 0

    def add(self, lst, comment, x, y, name, order=None, delay=0, sound=0, t=0, copies=None):
        """An object drawn from art[name], its frames in `order` (all of them by default)."""
        rects = self.art[name]
        order = order if order is not None else list(range(len(rects)))
        lst.append((comment, x, y, 9 if lst is self.nine else 0, t, [rects[i] for i in order], delay, sound,
                    copies))


def place_ground(lv):
    """Pillars under some low platforms (behind everything else), the floor, the bubbling pools."""
    for k in range(1, 6):
        for (x, L) in lv.rows[k]:
            if lv.rnd.random() < 0.35 and L >= 96:
                top = row_y(k) + 14
                n = (FLOOR + 4 - top + 31) // 32
                lv.add(lv.objs, "pillar under row %d" % k, x + L // 2 - 12, top, "pillar",
                       copies=(n - 1, 0, 32) if n > 1 else None)
    # the floor: 20 pieces of 128 at the floor line
    lv.add(lv.objs, "floor at the floor line", 0, FLOOR, "floor", copies=(MAP_W // 128 - 1, 128, 0))
    pools = [300, 770, 1240, 1660, 2100, 2420]
    for i, x in enumerate(pools):
        lv.add(lv.objs, "bubbling pool", x, FLOOR - 2, "pool", delay=5, sound=S_BUBBLING if i % 2 == 0 else 0)


def place_platforms(lv):
    """Each platform of the layout: a left cap, middle pieces (copies) and a right cap."""
    for k in range(1, ROWS + 1):
        for (x, L) in lv.rows[k]:
            y = row_y(k)
            lv.plats.append((k, x, y, L))
            lv.add(lv.objs, "platform row %d" % k, x, y, "capL")
            m = (L - 32) // 32
            lv.add(lv.objs, None, x + 16, y, "mid", copies=(m - 1, 32, 0) if m > 1 else None)
            lv.add(lv.objs, None, x + L - 16, y, "capR")


def place_decor(lv):
    """Decor on and under the platforms; only some of each kind make a sound."""
    rnd = lv.rnd
    torch_sound = crys_sound = chirp_sound = drip_sound = 0
    for (k, x, y, L) in lv.plats:
        r = rnd.random()
        if r < 0.16:
            tx = x + 10 if rnd.random() < 0.5 else x + L - 22
            lv.add(lv.objs, "torch", tx, y - 28, "torch", order=[0, 1, 2, 3, 1, 0, 2, 3], delay=2,
                   sound=S_CRACKLE if torch_sound % 4 == 0 else 0)
            torch_sound += 1
        elif r < 0.30:
            lv.add(lv.objs, "glowing mushrooms", x + rnd.randint(4, L - 20), y - 16, "mushroom",
                   order=[0, 1, 2, 3, 2, 1], delay=8)
        elif r < 0.40:
            lv.add(lv.objs, "crystals", x + rnd.randint(4, L - 28), y - 24, "crystals", delay=6,
                   sound=S_CHIME if crys_sound % 3 == 0 else 0)
            crys_sound += 1
        elif r < 0.46:
            lv.add(lv.objs, "cricket", x + rnd.randint(6, L - 22), y - 10, "cricket", order=[0, 1, 0, 1] + [1] * 8,
                   delay=2, sound=S_CHIRP if chirp_sound % 2 == 0 else 0)
            chirp_sound += 1
        r = rnd.random()
        if r < 0.30:
            lv.add(lv.objs, "hanging vine", x + rnd.randint(6, L - 16), y + 13, "vine", delay=10)
        elif r < 0.40:
            lv.add(lv.objs, "water drip", x + rnd.randint(6, L - 14), y + 14, "drip", delay=4,
                   sound=S_DRIP if drip_sound % 2 == 0 else 0)
            drip_sound += 1


def pickup_spots(lv):
    """Places 34 px above a platform (out of reach of a standing frog, in reach of a jump) where no
    platform of the row above covers them: (row, centre x, platform y)."""
    def free_above(k, cx):
        return all(overlap(cx - 24, cx + 24, px, px + pl) <= 0 for (px, pl) in lv.rows.get(k + 1, []))

    spots = []
    for (k, x, y, L) in lv.plats:
        for cx in (x + 20, x + L - 20):
            if free_above(k, cx):
                spots.append((k, cx, y))
                break
    for cx in range(160, MAP_W, 320):
        if free_above(0, cx):
            spots.append((0, cx, FLOOR))
    return spots


def place_pickups(lv):
    """Spreads the pickups over the map: one spot, drawn at random, per band of three rows and quarter
    of the map."""
    spots = pickup_spots(lv)
    spots.sort(key=lambda s: ((s[1] // 640), s[0]))
    chosen = []
    for band in range(0, ROWS + 1, 3):
        for region in range(4):
            cand = [s for s in spots if band <= s[0] < band + 3 and s[1] // 640 == region]
            if cand:
                chosen.append(cand[lv.rnd.randrange(len(cand))])
    # The floor and the two lowest rows are where the enemies gather and jump most: a fly there would refill
    # them again and again, so the lowest band holds ammunition only and the flies hang higher up.
    upper = 0
    for (k, cx, y) in chosen:
        if k < 3:
            kind = 2
        else:
            kind = 1 if upper % 2 == 0 else 2
            upper += 1
        if kind == 1:
            lv.add(lv.objs, "energy pickup (a fly)", cx - 8, y - 42, "fly", delay=1, t=1)
            lv.energy += 1
        else:
            lv.add(lv.objs, "ammunition pickup (an orb)", cx - 8, y - 42, "orb", order=[0, 1, 2, 3, 2, 1], delay=3,
                   t=2)
            lv.ammo += 1


def place_foreground(lv):
    """Reeds on the floor and tufts on platform edges (not near the map top), in front of the frogs."""
    rnd = lv.rnd
    for x in range(60, MAP_W - 48, 190):
        xx = x + rnd.randint(-40, 40)
        lv.add(lv.nine, "reeds in front", xx, FLOOR - 36, "reeds", delay=8)
    for (k, x, y, L) in lv.plats:
        if k < ROWS - 2 and rnd.random() < 0.3:
            lv.add(lv.nine, "grass tuft in front", x + (2 if rnd.random() < 0.5 else L - 34), y - 8, "tuft",
                   order=[0, 1, 2, 3], delay=6)


def object_lines(lv):
    """The e, q and s lines of every object, decor first, and the count that the # line declares."""
    count = 0
    out = []
    for (comment, x, y, z, t, rects, delay, sound, copies) in lv.objs + lv.nine:
        count += 1 + (copies[0] if copies else 0)
        line = "e:%d,%d,%d,0,%d,%d,0,0,%d,0,%d" % (x, y, z, t, len(rects), delay, sound)
        if comment:
            line += "  \\ " + comment
        out.append(line)
        for (x1, y1, x2, y2) in rects:
            out.append("q:%d,%d,%d,%d" % (x1, y1, x2, y2))
        if copies:
            assert z != 9
            out.append("s:%d,%d,%d" % copies)
    return count, out


def write_mine_elf(lv):
    count, out = object_lines(lv)
    flines = ["f:%d,%d,%d" % (x, y, L - 1) for (k, x, y, L) in lv.plats]
    head = [
        "# gribbleton level (all eight levels play on it). Map 2560 x 1920, floor line 1898.",
        "# e = object (x,y,z,o,t,frames,r,speed,delay,time,sound), q = its frames in mined.bmp,",
        "# s = copies of the decor object before (count,dx,dy), f = platform (x,y,w).",
        "# z 9 = drawn in front of the frogs; t 1 = energy pickup, t 2 = ammunition pickup.",
        "# %d energy and %d ammunition pickups, %d platforms. (No colon may stand in a comment line.)"
        % (lv.energy, lv.ammo, len(lv.plats)),
        "#:%d,%d,%d,%d" % (count, MAP_W, MAP_H, len(lv.plats)),
        "",
    ]
    with open(os.path.join(ROOT, "elf", "mine.elf"), "w") as fh:
        fh.write("\n".join(head + out + ["", "\\ platforms"] + flines) + "\n")
    return count


def write_sheet(sheet):
    img = sheet.image()
    write_pix(os.path.join(ART, "mined.pix"), [img], "level objects, generated by gen/level.py")
    with open(os.path.join(ART, "mined.scene"), "w") as fh:
        fh.write("# drawings of all level objects (key 185 around them)\n")
        fh.write("size %d %d\npalette master.pal\nsprite 0 0 mined.pix\n" % (len(img[0]), len(img)))
    return img


def main(preview=None):
    sheet, art = build()
    rows = layout()
    check(rows)
    lv = Level(art, rows)
    place_ground(lv)
    place_platforms(lv)
    place_decor(lv)
    place_pickups(lv)
    place_foreground(lv)
    count = write_mine_elf(lv)
    img = write_sheet(sheet)
    print("objects", count, "platforms", len(lv.plats), "energy", lv.energy, "ammo", lv.ammo, "sheet", len(img[0]),
          len(img))
    if preview:
        prev = [[v if v is not None else P("night2") for v in row] for row in img]
        write_png(preview, prev, 2)
        return rows, lv.objs, lv.nine, art, sheet


if __name__ == "__main__":
    main("/tmp/mined.png")
