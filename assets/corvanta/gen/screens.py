"""The full-screen pictures (320 x 240): art/brand.scene, corvanta.scene (the title), help.scene,
controls.scene, frame.scene (the top-ten table), topten2.scene (the name entry), fishfood.scene
and orca.scene, with the larger drawings they share in art/parts/."""
import math
import os
import random

import creatures
import islands
import seabed as sand
from common import ART, hexc, mix, rgb, write_pix, write_text
from shade import render

BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
PLAIN = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
SERIF = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"


def parts():
    """The larger drawings of the full-screen pictures."""
    out = os.path.join(ART, "parts")
    os.makedirs(out, exist_ok=True)
    big = [
        ("shark_big", creatures.shark(2), 120, 64, 0, creatures.SHARK, 3.0),
        ("shark_mid", creatures.shark(1), 80, 42, 0, creatures.SHARK, 2.0),
        ("player_big", creatures.small_fish(1, True), 42, 42, 0, creatures.PLAYER, 3.0),
        ("free_big", creatures.small_fish(2, False), 42, 42, 0, creatures.FREE, 3.0),
        ("saved_big", creatures.small_fish(3, False), 42, 42, 0, creatures.SAVED, 3.0),
        ("player_mid", creatures.small_fish(0, True), 28, 28, 0, creatures.PLAYER, 2.0),
        ("free_mid", creatures.small_fish(1, False), 28, 28, 0, creatures.FREE, 2.0),
        ("saved_mid", creatures.small_fish(2, False), 28, 28, 0, creatures.SAVED, 2.0),
        ("orca_big", creatures.orca(1), 184, 120, -18, creatures.ORCA, 4.0),
    ]
    for name, p, w, h, heading, mats, zoom in big:
        write_pix(os.path.join(out, name + ".pix"), [render(p, w, h, heading, mats, zoom=zoom)],
                  name.replace("_", " "))
    write_pix(os.path.join(out, "island_small.pix"),
              [islands.island(44, 44, 3, 0, [(19, 19, 5)], [(28, 15, 2)], (0.1, 0.06, 0.04, 0.02))],
              "small island")
    write_pix(os.path.join(out, "seabed.pix"), [sand.floor(seed) for seed in FLOORS],
              "the sandy sea floor, one frame per picture that shows it")


def header(comment):
    return ["# " + comment, "# written by gen/make_all.py from gen/screens.py", "size 320 240",
            "key #ff55d5"]


# The caustic light reaches down to row CAUSTIC_END and fades out from row CAUSTIC_FADE on.
CAUSTIC_FADE, CAUSTIC_END = 30, 200


def sea(top, bottom, seed):
    """The underwater background: a gradient from the lit surface to the deep, caustic light near
    the top that fades with the depth, and slanting rays. The fade is the gradient itself drawn
    over the caustics, from clear to opaque, so no row steps in brightness (it starts at alpha 01:
    a colour of alpha 00 erases)."""
    def gradient_at(y):
        return hexc(mix(rgb(top), rgb(bottom), y / 239.0))
    out = ["vgradient 0 0 320 240 %s %s" % (top, bottom), "seed %d" % seed,
           "texture water 0 0 320 %d #ffffff00 #b8ecff30" % CAUSTIC_END,
           "vgradient 0 %d 320 %d %s01 %sff" % (CAUSTIC_FADE, CAUSTIC_END - CAUSTIC_FADE,
                                                gradient_at(CAUSTIC_FADE),
                                                gradient_at(CAUSTIC_END - 1))]
    rnd = random.Random(seed)
    for _ in range(5):
        x = rnd.randint(10, 300)
        w = rnd.randint(14, 30)
        out.append("poly #d8f4ff14 %d 0 %d 0 %d 240 %d 240" % (x, x + w, x + w - 70, x - 70 - w))
    return out


# The seeds of the pictures' sea floors, in the frame order of parts/seabed.pix.
FLOORS = (3, 17, 20, 23)


def seabed(seed, y=206):
    rnd = random.Random(seed)
    out = ["# the sea floor: rippled sand, stones and weed",
           "sprite 0 %d parts/seabed.pix frame=%d" % (y, FLOORS.index(seed))]
    for _ in range(8):
        x = rnd.randint(0, 320)
        r = rnd.randint(3, 7)
        out.append("shade-disc %d %d %d #9c9aa8 #2c2a36" % (x, y + 22 - r // 2, r))
    for _ in range(9):
        x = rnd.randint(0, 320)
        height = rnd.randint(18, 46)
        out += weed(x, y + 24, height, rnd.random() * 6)
    return out


def weed(x, y, height, phase):
    out = []
    px, py = x, y
    for k in range(1, height // 4 + 1):
        nx = x + 3 * math.sin(k * 0.8 + phase)
        ny = y - 4 * k
        out.append("line %d %d %d %d #1c5a2a" % (px, py, nx, ny))
        out.append("line %d %d %d %d #3e9a44" % (px + 1, py, nx + 1, ny))
        px, py = nx, ny
    return out


def bubbles(seed, count, area):
    rnd = random.Random(seed)
    x0, y0, x1, y1 = area
    out = []
    for _ in range(count):
        x, y, r = rnd.randint(x0, x1), rnd.randint(y0, y1), rnd.choice((1, 2, 2, 3, 4))
        out.append("ring %d %d %d #cfefff" % (x, y, r))
        out.append("disc %d %d 0 #ffffff" % (x - r // 2, y - r // 2))
    return out


def title_text(y, size, text, colour="#ffd860", outline="#2a1404"):
    return 'text 160 %d %d %s "%s" align=center outline=%s shadow=#000000' % (
        y, size, colour, text, outline)


def press_start(y=224):
    return 'text 160 %d 9 #d8ecf8 "PRESS START" align=center shadow=#000000' % y


def panel(x, y, w, h, fill="#06142ccc", edge="#5ca8d8"):
    return ["rect %d %d %d %d %s" % (x, y, w, h, fill), "frame %d %d %d %d %s" % (x, y, w, h, edge),
            "frame %d %d %d %d #0a1c34" % (x + 1, y + 1, w - 2, h - 2)]


def brand():
    s = header("the maker's picture, shown with the jingle")
    s += ["vgradient 0 0 320 240 #020814 #0a2a4c"]
    s += bubbles(5, 30, (0, 0, 320, 240))
    # a porthole with the maker's fish inside
    s += ["disc 160 96 46 #2a2418", "shade-disc 160 96 44 #f0c878 #6a4a1a",
          "disc 160 96 36 #2a2418", "disc 160 96 35 #0a3a6a", "disc 160 98 31 #104c82",
          "disc 160 100 25 #195f98", "disc 160 102 17 #2476ae", "ellipse 146 80 14 7 #6ec0ec50"]
    s += ["disc %d %d 4 #3a2a10" % (160 + 40 * math.cos(a * math.pi / 4),
                                      96 + 40 * math.sin(a * math.pi / 4)) for a in range(8)]
    s += ["sprite 139 75 parts/player_big.pix"]
    # the glass's curve, clipped to a ring by the brass drawn over its edge
    s += ["ring 160 96 36 #1a140a", "ring 160 96 37 #b08a44"]
    s += ['text 160 152 20 #f0d090 "KELPLIGHT WORKS" align=center font=%s outline=#2a1a08 '
          'shadow=#000000' % SERIF,
          'text 160 180 11 #9cc8e8 "presents" align=center font=%s' % PLAIN, press_start()]
    return s


def title():
    s = header("the title picture")
    s += sea("#2f90c8", "#031632", 7)
    s += seabed(3)
    s += bubbles(9, 24, (0, 60, 320, 200))
    # a school of fish fleeing to the left, the predator behind them
    rnd = random.Random(4)
    for k in range(9):
        x, y = 30 + rnd.randint(0, 80), 112 + rnd.randint(-26, 34)
        s.append("sprite %d %d sheet/free_fish_2.pix frame=%d flipx" % (x, y, k % 4))
    s.append("sprite 84 128 parts/player_mid.pix flipx")
    s.append("sprite 176 100 parts/shark_big.pix flipx")
    s += [title_text(18, 40, "CORVANTA"),
          'text 160 66 13 #e8f8ff "SAVE THE FISH" align=center outline=#04223e shadow=#000000',
          press_start(226)]
    return s


def help_picture():
    s = header("how to play")
    s += sea("#1f6aa0", "#041830", 12)
    s += [title_text(6, 20, "HOW TO PLAY")]
    s += panel(8, 34, 304, 172)
    rows = [
        ("parts/player_mid.pix", "YOUR FISH", "Steer with the stick: it keeps swimming."),
        ("parts/free_mid.pix", "FREE FISH", "Swim close to save it: one point each."),
        ("parts/saved_mid.pix", "SAVED FISH", "It follows you. Keep it safe!"),
        ("parts/shark_mid.pix", "PREDATORS", "They eat saved fish - and you."),
        ("parts/island_small.pix", "ISLANDS", "They turn fish away. Currents carry all."),
    ]
    # Every drawing stays inside the panel's inner edge (x 10-309, y 36-203): the shark a little
    # above its row, the island (the smaller drawing) below it.
    y = 40
    for pix, head, text in rows:
        if "shark" in pix:
            s.append("sprite 12 %d %s" % (y - 12, pix))
        elif "island" in pix:
            s.append("sprite 30 %d %s" % (y - 14, pix))
        else:
            s.append("sprite 30 %d %s" % (y - 2, pix))
        s.append('text 96 %d 11 #ffd860 "%s" shadow=#000000' % (y + 2, head))
        s.append('text 96 %d 9 #e0f0fa "%s" font=%s' % (y + 16, text, PLAIN))
        y += 34
    s += ['text 160 209 9 #ff9a8a "Eaten, or more kills than saves: game over." align=center '
          'font=%s shadow=#000000' % PLAIN, press_start(226)]
    return s


def controls():
    s = header("the controls")
    s += sea("#1f6aa0", "#041830", 14)
    s += [title_text(6, 20, "CONTROLS")]
    s += panel(8, 34, 304, 182)
    rows = [("STICK", "swim that way (keeps going)"), ("B", "speed boost"),
            ("X", "mini-map of the whole sea"), ("L", "pause / go on"), ("R", "this help"),
            ("A", "go on; a new play after game over"), ("L + R", "quit"),
            ("VOL + / -", "volume"), ("START, B, Y", "next picture")]
    y = 40
    for key, what in rows:
        s.append('text 22 %d 11 #ffd860 "%s" shadow=#000000' % (y, key))
        s.append('text 126 %d 10 #e0f0fa "%s" font=%s' % (y + 1, what, PLAIN))
        y += 19
    # two fish inside the panel's inner edge (x 10-309, y 36-213), clear of the text
    s.append("sprite 248 158 parts/free_mid.pix flipx")
    s.append("sprite 270 176 parts/saved_mid.pix flipx")
    s.append(press_start(224))
    return s


def frame():
    s = header("the top-ten table: the game writes ten rows of font 1 at x 54, y 47 + 15 i")
    s += sea("#1a5a90", "#031226", 16)
    s += [title_text(4, 20, "TOP TEN")]
    s += ["sprite 8 2 parts/player_mid.pix", "sprite 284 2 parts/saved_mid.pix flipx"]
    s += panel(40, 30, 240, 168)
    # the rows' plain band, x 54-229, y 47-189, with faint stripes between the rows
    for i in range(10):
        y = 45 + 15 * i
        s.append("rect 48 %d 224 13 %s" % (y, "#0c2242" if i % 2 == 0 else "#081a36"))
    # column heads over the name (x 54-125), kills (134-157), score (166-189) and frames (198-229)
    s += ['text 54 34 7 #9cd0f0 "NAME"', 'text 146 34 7 #9cd0f0 "KILLS" align=center',
          'text 178 34 7 #9cd0f0 "SCORE" align=center', 'text 214 34 7 #9cd0f0 "FRAMES" align=center']
    s += seabed(17, 212)
    s.append(press_start(226))
    return s


def topten2():
    s = header("the name entry: the game draws the name box (8, 146)-(192, 166) and two lines of "
               "font 3 at (44, 190) and (34, 206)")
    s += sea("#3aa0d8", "#06284a", 18)
    s += bubbles(19, 20, (200, 20, 320, 220))
    s += [title_text(10, 22, "NEW HIGH SCORE!")]
    s += ['text 100 52 12 #e8f8ff "Your fish made the top ten." align=center font=%s '
          'shadow=#000000' % PLAIN,
          'text 100 74 11 #ffd860 "ENTER YOUR NAME" align=center shadow=#000000',
          'text 100 94 9 #c8e4f4 "up / down: letter" align=center font=%s' % PLAIN,
          'text 100 108 9 #c8e4f4 "left / right: move" align=center font=%s' % PLAIN,
          'text 12 134 7 #9cd0f0 "NAME"', 'text 102 134 7 #9cd0f0 "KILLS" align=center',
          'text 134 134 7 #9cd0f0 "SCORE" align=center',
          'text 170 134 7 #9cd0f0 "FRAMES" align=center']
    s += seabed(20, 214)
    # the light plate behind the two help lines of font 3
    s += ["rect 24 184 164 36 #c8e8fa", "frame 24 184 164 36 #3a78a8",
          "hgradient 25 185 162 2 #ffffff #c8e8fa"]
    # a golden cup, the player's fish leaping over it
    s += ["rect 236 198 52 8 #6a420c", "rect 240 190 44 8 #c08a2c", "rect 241 190 42 2 #f0c860",
          "rect 257 160 10 30 #b07a20", "rect 258 160 3 30 #f4d070",
          "ring 236 128 9 #a8741c", "ring 236 128 8 #d8a440", "ring 288 128 9 #a8741c",
          "ring 288 128 8 #d8a440",
          "poly #c8922e 232 112 292 112 284 146 270 160 254 160 240 146",
          "poly #f0c860 236 114 256 114 252 150 244 144",
          "poly #8a5a14 276 114 288 114 282 144 272 154",
          "ellipse 262 112 30 5 #7a4c10", "ellipse 262 112 27 3 #3a2408",
          "sprite 240 58 parts/player_big.pix"]
    return s


def fishfood():
    s = header("game over, when the score did not make the top ten")
    s += sea("#0e3a64", "#010814", 22)
    s += seabed(23, 206)
    s += ["sprite 100 66 parts/shark_big.pix"]
    # bones of a fish sinking to the floor
    for k, (x, y) in enumerate(((58, 150), (246, 176))):
        s += ["line %d %d %d %d #e8e0cc" % (x - 12, y, x + 10, y),
              "disc %d %d 4 #e8e0cc" % (x + 12, y), "disc %d %d 1 #2a1010" % (x + 13, y - 1),
              "line %d %d %d %d #e8e0cc" % (x - 12, y, x - 17, y - 5),
              "line %d %d %d %d #e8e0cc" % (x - 12, y, x - 17, y + 5)]
        s += ["line %d %d %d %d #d8d0bc" % (x + dx, y - 5, x + dx, y + 5) for dx in (-7, -3, 1, 5)]
    s += bubbles(24, 14, (160, 60, 260, 120))
    s += [title_text(12, 22, "GAME OVER", colour="#ff8a6a", outline="#2a0606"),
          'text 160 40 11 #e8f0f8 "Your fish became fish food." align=center font=%s '
          'shadow=#000000' % PLAIN, press_start(226)]
    return s


def orca():
    s = header("the last picture")
    s += ["vgradient 0 0 320 140 #ff9a50 #ffd890", "vgradient 0 140 320 100 #1c5a8c #031226",
          "disc 230 112 26 #fff2c0", "disc 230 112 22 #fffbe8"]
    # ripples catching the sun under it, fading with the distance
    rnd = random.Random(30)
    for y in range(144, 240, 5):
        for _ in range(3 + (y - 140) // 12):
            x = rnd.randint(0, 300)
            w = rnd.randint(6, 20 + (y - 140) // 3)
            near = abs(x + w / 2 - 230) < 40
            s.append("rect %d %d %d 1 %s" % (x, y, w, "#ffe8a060" if near else "#6ab8e840"))
    s.append("rect 0 139 320 2 #ffe8b0")
    s += ["sprite 66 40 parts/orca_big.pix"]
    s += ["ellipse 150 150 70 8 #ffffff60", "ellipse 150 150 50 5 #ffffffa0"]
    s += [title_text(8, 20, "THANKS FOR PLAYING"),
          'text 160 196 12 #e8f8ff "See you in the deep." align=center font=%s '
          'shadow=#000000' % SERIF, press_start(224)]
    return s


def main():
    parts()
    for name, build in (("brand", brand), ("corvanta", title), ("help", help_picture),
                        ("controls", controls), ("frame", frame), ("topten2", topten2),
                        ("fishfood", fishfood), ("orca", orca)):
        write_text(os.path.join(ART, name + ".scene"), "\n".join(build()) + "\n")


if __name__ == "__main__":
    main()
