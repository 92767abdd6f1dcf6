"""Font, control panel, hands, top-ten animation frames and the loose drawings used by the full-screen scenes."""
import os
from common import ART, P, canvas, blit, write_pix, write_png
from shade import Part, limb, render
import font
import frogs
import fx
import decor as D

# ---------------------------------------------------------------- font
ROW_COLOURS = [P("white")] * 5 + [P("grey14")] * 3 + [P("cream12")] * 3 + [P("cream10")] * 3
OUT = P("grey0")


def alphabet():
    img = canvas(480, 18)
    for i, ch in enumerate(font.ORDER):
        g = font.GLYPHS[ch]
        assert len(g) == 7 and all(len(r) == 7 for r in g), ch
        x0 = 10 * i + 1
        for gy, row in enumerate(g):
            for gx, c in enumerate(row):
                if c == "#":
                    for k in (0, 1):
                        img[1 + gy * 2 + k][x0 + gx] = ROW_COLOURS[gy * 2 + k]
        # outline (8 neighbours) inside the glyph's own cell
        cell = [(x, y) for y in range(17) for x in range(10 * i, 10 * i + 10)]
        add = []
        for (x, y) in cell:
            if img[y][x] is not None:
                continue
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    xx, yy = x + dx, y + dy
                    if 10 * i <= xx < 10 * i + 10 and 0 <= yy < 17 and img[yy][xx] not in (None, OUT):
                        add.append((x, y))
        for (x, y) in add:
            img[y][x] = OUT
    # cursor: a bright frame of 14 x 18 with a thick underline, hollow inside
    cx = 466
    for y in range(18):
        for x in range(14):
            if x in (0, 13) or y in (0, 16, 17):
                img[y][cx + x] = P("orange") if y == 17 else P("yellow")
    return img


# ------------------------------------------------------ tiny label font (3 x 5)
TINY = {
    "A": ["###", "#.#", "###", "#.#", "#.#"], "D": ["##.", "#.#", "#.#", "#.#", "##."],
    "E": ["###", "#..", "##.", "#..", "###"], "F": ["###", "#..", "##.", "#..", "#.."],
    "I": ["###", ".#.", ".#.", ".#.", "###"], "L": ["#..", "#..", "#..", "#..", "###"],
    "M": ["#.#", "###", "###", "#.#", "#.#"], "N": ["#.#", "###", "###", "###", "#.#"],
    "O": ["###", "#.#", "#.#", "#.#", "###"], "P": ["###", "#.#", "###", "#..", "#.."],
    "R": ["##.", "#.#", "##.", "#.#", "#.#"], "V": ["#.#", "#.#", "#.#", "#.#", ".#."],
    "W": ["#.#", "#.#", "###", "###", "#.#"], "G": ["###", "#..", "#.#", "#.#", "###"],
    "X": ["#.#", "#.#", ".#.", "#.#", "#.#"], "B": ["##.", "#.#", "##.", "#.#", "##."],
    "T": ["###", ".#.", ".#.", ".#.", ".#."], "U": ["#.#", "#.#", "#.#", "#.#", "###"],
    "S": ["###", "#..", "###", "..#", "###"], "Y": ["#.#", "#.#", ".#.", ".#.", ".#."],
    "H": ["#.#", "#.#", "###", "#.#", "#.#"], " ": ["...", "...", "...", "...", "..."],
}


def tiny_text(img, x, y, text, col, shadow=None):
    for ch in text:
        g = TINY[ch]
        for gy, row in enumerate(g):
            for gx, c in enumerate(row):
                if c == "#":
                    if shadow is not None:
                        img[y + gy + 1][x + gx + 1] = shadow
                    img[y + gy][x + gx] = col
        x += 4


# ------------------------------------------------------------ hands
SKIN = frogs.MATS


def frog_hand(w, h, pose):
    """A webbed frog hand (green, with round finger pads)."""
    parts = []
    if pose == "press":      # hand seen from above, reaching down to a button
        parts.append(limb(21, -6, 21, 12, 6.5, "skin", -1))          # arm coming in from the top
        parts.append(Part(21, 19, 12, 9, "skin", 0, 0))
        for k, (dx, ln) in enumerate(((-11, 7), (-4, 11), (4, 10), (11, 6))):
            x0 = 21 + dx
            parts.append(limb(x0, 24, x0 + dx * 0.25, 24 + ln, 2.6, "skin", 1 + k * 0.1))
            parts.append(Part(x0 + dx * 0.25, 25 + ln, 3.4, 2.8, "skin", 2 + k * 0.1))
        mats = dict(SKIN)
    elif pose == "up":       # open hand pointing up
        parts.append(Part(20, 34, 11, 10, "skin", 0, 0))
        parts.append(limb(20, 44, 20, 60, 6.5, "skin", -1))
        for k, (dx, ln) in enumerate(((-11, 11), (-4, 16), (4, 16), (11, 11))):
            x0 = 20 + dx
            parts.append(limb(x0, 28, x0 + dx * 0.2, 28 - ln, 2.4, "skin", 1 + k * 0.1))
            parts.append(Part(x0 + dx * 0.2, 27 - ln, 3.0, 2.8, "skin", 2 + k * 0.1))
        mats = dict(SKIN)
    else:                    # hand pointing right (walking)
        parts.append(Part(16, 30, 10, 11, "skin", 0, 0))
        parts.append(limb(8, 36, 5, 38, 6.5, "skin", -1))    # a round wrist inside the cell, not a cut arm
        for k, (dy, ln) in enumerate(((-11, 10), (-4, 15), (4, 15), (11, 10))):
            y0 = 30 + dy
            parts.append(limb(22, y0, 22 + ln, y0 + dy * 0.2, 2.4, "skin", 1 + k * 0.1))
            parts.append(Part(23 + ln, y0 + dy * 0.2, 2.8, 3.0, "skin", 2 + k * 0.1))
        mats = dict(SKIN)
    # web between fingers drawn as a slightly darker membrane
    return render(parts, w, h, mats, frogs.OUTLINE)


def weapon_symbol(k):
    img = canvas(18, 14)
    if k == 0:   # spit glob
        g = fx.goo(4, [(5, 2), (9, 1.3)], 0.1)
        for y in range(14):
            for x in range(18):
                v = g[y + 5][x + 9]
                img[y][x] = v
    elif k == 1:  # bubble
        b = fx.bubble(6)
        for y in range(14):
            for x in range(18):
                img[y][x] = b[y + 5][x + 7]
    else:        # lightning bolt
        pts = [(12, 0), (5, 7), (9, 7), (4, 13), (14, 5), (10, 5), (15, 0)]
        for y in range(14):
            for x in range(18):
                # point in polygon
                inside = False
                j = len(pts) - 1
                for i in range(len(pts)):
                    xi, yi = pts[i]
                    xj, yj = pts[j]
                    if (yi > y + 0.5) != (yj > y + 0.5) and x + 0.5 < (xj - xi) * (y + 0.5 - yi) / (yj - yi) + xi:
                        inside = not inside
                    j = i
                if inside:
                    img[y][x] = P("yellow") if x + y < 16 else P("cream11")
        out = [r[:] for r in img]
        for y in range(14):
            for x in range(18):
                if img[y][x] is None and any(0 <= x + dx < 18 and 0 <= y + dy < 14 and img[y + dy][x + dx] is not None
                                             for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    out[y][x] = P("fire2")
        img = out
    return img


def hands():
    img = canvas(188, 55)
    blit(img, frog_hand(42, 48, "press"), 0, 0)
    blit(img, frog_hand(41, 55, "right"), 43, 0)
    blit(img, frog_hand(41, 55, "up"), 147, 0)
    for k in range(3):
        blit(img, weapon_symbol(k), 85, 15 * k)
    # radar dots: plain frog, knocked (9), hit by spit (11), hit by lightning (20/21)
    for (y, col) in ((15, P("white")), (18, P("skyblue")), (20, P("green")), (23, P("red"))):
        for dy in (0, 1):
            for dx in (0, 1):
                img[y + dy][104 + dx] = col
    # the two shot dots are single pixels of the weapon symbols
    # shots of type 4 and 8: (101, 8) is the bright core of a droplet flying ahead of the spit glob, so the
    # radar gets a clear dot and the panel shows a splash rather than a stray pixel
    for (x, y) in ((100, 6), (101, 6), (99, 7), (99, 8), (102, 7), (102, 8), (100, 9), (101, 9)):
        img[y][x] = P("frog1")
    img[7][100] = P("frog15")
    img[7][101] = P("frog13")
    img[8][100] = P("frog11")
    img[8][101] = P("frog14")
    # shots of type 23: (99, 40) is the cyan heart of a spark jumping off the bolt, so the radar dot is part of
    # the symbol instead of a stray pixel beside it
    for (x, y) in ((98, 40), (100, 40), (99, 39), (99, 41)):
        img[y][x] = P("violet13")
    for (x, y) in ((97, 40), (101, 40), (99, 38), (99, 42), (98, 39), (100, 39), (98, 41), (100, 41)):
        if img[y][x] is None:
            img[y][x] = P("violet4")
    img[40][99] = P("cyan")
    return img


# ------------------------------------------------------------ control panel
PANEL_W, PANEL_H, PANEL_TOP = 320, 55, 12


def panel_plate():
    """The panel's dark housing above row PANEL_TOP, its steel plate from there down, the raised
    tabs behind the move hands and the weapon box, and the rivets."""
    w, h, top = PANEL_W, PANEL_H, PANEL_TOP
    img = canvas(w, h)
    # The housing above the plate, dark and opaque: below the map's floor the level draws nothing
    # in these rows, so a see-through top would show a strip of an old picture.
    for y in range(top):
        for x in range(w):
            img[y][x] = P("steel0") if y == 0 or (x * 5 + y * 3) % 11 == 0 else P("steel1")
    plate = [P("steel%d" % i) for i in range(1, 7)]
    for y in range(top, h):
        for x in range(w):
            v = 2 + ((x * 7 + y * 13) % 5 == 0)
            img[y][x] = plate[v]
    for x in range(w):
        img[top][x] = P("steel9")
        img[top + 1][x] = P("steel7")
        img[h - 1][x] = P("steel0")
    for (x0, x1, t) in ((20, 54, 6), (182, 256, 2)):
        for y in range(t, top + 2):
            for x in range(x0, x1):
                img[y][x] = plate[3] if y > t + 1 else P("steel9")
            img[y][x0] = P("steel9")
            img[y][x1 - 1] = P("steel1")
    for x in range(6, w, 40):
        img[top + 4][x] = P("steel10")
        img[top + 5][x + 1] = P("steel0")
        img[h - 5][x] = P("steel10")
        img[h - 4][x + 1] = P("steel0")
    return img


def sunk_box(img, x0, y0, x1, y1, fill):
    """A filled box, both corners included, lit from below right."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            img[y][x] = fill
    for x in range(x0, x1 + 1):
        img[y0][x] = P("steel0")
        img[y1][x] = P("steel8")
    for y in range(y0, y1 + 1):
        img[y][x0] = P("steel0")
        img[y][x1] = P("steel8")


def label(img, x, y, text, colour=None):
    tiny_text(img, x, y, text, colour or P("cream11"), P("steel0"))


def weapon_and_fire_zones(img):
    # weapon window (symbol at screen 28,204 = local 28,19)
    sunk_box(img, 25, 16, 48, 35, P("panel0"))
    label(img, 25, 39, "WEAPON")
    # fire zone with the two buttons under the hand's fingertip positions
    sunk_box(img, 60, 22, 140, 52, P("panel1"))
    for (bx, col) in ((88, P("skyblue")), (114, P("red"))):
        for y in range(40, 51):
            for x in range(bx - 7, bx + 8):
                d = ((x - bx) / 7.5) ** 2 + ((y - 45.5) / 5.5) ** 2
                if d <= 1:
                    img[y][x] = col if d < 0.55 else P("steel1")
    # the labels sit on the outer sides of the buttons, below the fingers: the hand covers the space above
    # both buttons in one of its two positions
    label(img, 73, 45, "X")
    label(img, 125, 45, "A")
    # above the box, left of the arm of the hand drawn for fire_flag 0, which covers the box's top left
    label(img, 60, 16, "FIRE")


def radar_and_move_zones(img):
    sunk_box(img, 132, 23, 186, 54, P("teal1"))
    for y in range(24, 54):
        for x in range(133, 186):
            if (x - 159) % 10 == 0 or (y - 28) % 9 == 0:
                img[y][x] = P("teal3")
    for x in range(133, 186):
        img[28][x] = P("teal5")   # the player's row (screen 213)
    img[27][159] = P("teal6")
    label(img, 148, 16, "RADAR")
    sunk_box(img, 188, 24, 256, 54, P("panel1"))
    # on the raised tab: below it one of the two move hands always covers the row the other labels use
    label(img, 190, 6, "MOVE")


def bar_zones(img):
    # ammo at screen 271..299 x 204..207 (local 19..22), energy at 275..303 x 224..227 (local 39..42)
    sunk_box(img, 269, 17, 301, 24, P("black"))
    sunk_box(img, 273, 37, 305, 44, P("black"))
    label(img, 263, 27, "AMMO", P("ammo"))
    label(img, 263, 47, "LIFE", P("energy"))


def control():
    """The control panel below the play area (320 x 55, opaque: a dark housing above its plate)."""
    img = panel_plate()
    weapon_and_fire_zones(img)
    radar_and_move_zones(img)
    bar_zones(img)
    return img


# ------------------------------------------------------------ top-ten animation frames
def star(size):
    img = canvas(28, 30)
    cx, cy = 13.5, 14.5
    for y in range(30):
        for x in range(28):
            dx, dy = abs(x + 0.5 - cx), abs(y + 0.5 - cy)
            r = size
            if dx * dy < r * 1.1 and dx < r * 2.0 and dy < r * 2.0:
                img[y][x] = P("yellow") if dx + dy < r * 0.9 else P("cream12")
            if dx + dy < r * 0.45:
                img[y][x] = P("white")
    out = [row[:] for row in img]
    for y in range(30):
        for x in range(28):
            if img[y][x] is None and any(0 <= x + a < 28 and 0 <= y + b < 30 and img[y + b][x + a] is not None
                                         for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                out[y][x] = P("fire3")
    return out


def toptend():
    img = canvas(144, 118)
    xs_b = [0, 28, 57, 85, 114]
    for k, x in enumerate(xs_b):
        blit(img, star(1.5 + k * 1.6), x, 0)
    # set A: the frog bouncing on the podium, frame 0 highest ... frame 3 sitting; frame 4 only sparkles.
    # The crouch (frame 2) is the squat on the podium before the leap, so its feet are on the podium too.
    xs_a = [0, 29, 58, 87, 116]
    poses = [("leap", 2), ("spread", 14), ("crouch", 29), ("sit", 29)]
    for k, (pose, top) in enumerate(poses):
        fr = frogs.frog(pose)
        # turn the frog to face the viewer's right edge of a 28-wide cell: crop the 32-wide drawing
        cell = canvas(28, 53)
        for y in range(24):
            for x in range(28):
                v = fr[y][x + 2]
                if v is not None and 0 <= top + y < 53:
                    cell[top + y][x] = v
        blit(img, cell, xs_a[k], 65)
    sp = canvas(28, 17)
    for (x, y, c) in ((5, 4, P("white")), (14, 2, P("yellow")), (22, 6, P("white")), (10, 11, P("cream12")),
                      (19, 13, P("yellow"))):
        sp[y][x] = c
        for a, b in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            sp[y + b][x + a] = P("cream10")
    blit(img, sp, 116, 65)
    return img


# ------------------------------------------------------------ loose drawings for the scenes
def parts():
    out = {
        "frog_sit": [frogs.frog("sit")], "frog_leap": [frogs.frog("leap")], "frog_front": [frogs.frog_front()],
        "frog_spread": [frogs.frog("spread")], "frog_push": [frogs.frog("push")],
        "frog_hurt": [frogs.frog("hurt")], "frog_ghost": [frogs.frog("ghost", ghost=True)],
        "frog_puff": [frogs.frog("puff")],
        "fly": [D.fly(0)], "orb": [D.orb(0)], "torch": [D.torch(0)], "mushroom": [D.mushroom(1)],
        "crystals": [D.crystals(0)], "reeds": [D.reeds(0)], "tuft": [D.tuft(0)], "pool": [D.pool(0)],
        "ledge_l": [D.ledge(16, "L", 1)], "ledge_m": [D.ledge(32, None, 2)], "ledge_r": [D.ledge(16, "R", 3)],
        "floor": [D.floor_piece()], "vine": [D.vine(0)],
        "w_goo": [weapon_symbol(0)], "w_bubble": [weapon_symbol(1)], "w_zap": [weapon_symbol(2)],
        "shot_goo": [fx.goo(4, [(5, 2), (9, 1.3)], 0.1)], "shot_bubble": [fx.bubble(6)], "shot_zap": [fx.zap(2)],
        "splat": [fx.splat(1)], "burst": [fx.burst(0)], "eyeball": [fx.eyeball(1)],
        "hand_press": [frog_hand(42, 48, "press")], "hand_up": [frog_hand(41, 55, "up")],
        "hand_right": [frog_hand(41, 55, "right")],
    }
    d = os.path.join(ART, "parts")
    os.makedirs(d, exist_ok=True)
    for name, frames in out.items():
        write_pix(os.path.join(d, name + ".pix"), frames, "generated by gen/ui.py")


def main(preview=None):
    pics = {"alphabet": alphabet(), "hands": hands(), "control": control(), "toptend": toptend()}
    for name, img in pics.items():
        write_pix(os.path.join(ART, name + ".pix"), [img], "generated by gen/ui.py")
    parts()
    if preview:
        for name, img in pics.items():
            write_png("%s/%s.png" % (preview, name), [[v if v is not None else P("night3") for v in r] for r in img], 3)


if __name__ == "__main__":
    os.makedirs("/tmp/ui", exist_ok=True)
    main("/tmp/ui")
