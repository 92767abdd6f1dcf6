"""Sprite sheet art/tank.pix (256 x 672: row t = sprite type t, cells 32 x 24) and elf/tank.elf."""
import os
from common import ART, ROOT, canvas, blit, write_pix, write_png, P
import frogs
import fx

CW, CH = 32, 24

# sound slots of wav/racket.elf
S_JUMP, S_HOP, S_SPIT, S_BUBBLE, S_ZAP, S_SPLAT, S_OUCH, S_DEATH, S_STEP, S_DIZZY, S_POP, S_FIZZLE = range(1, 13)


def types():
    """(comment, drawings, frame order, fields) per sprite type 0..27.
    fields: x, y, z, o, t, r, speed, delay, time, sound, palette

    Play-tuned: a hit holds a frog 5 frames, shorter than the 6 or 7 frames between an enemy's volleys, so a
    hit frog gets a frame to hop, turn or fire back; and the shots reach about 135 / 115 / 190 px, so that
    enemies far along a row cannot snipe the player's frog."""
    F = frogs.frog
    sit, puff, blink = F("sit"), F("puff"), F("blink")
    crouch, push, leap, land, spread = F("crouch"), F("push"), F("leap"), F("land"), F("spread")
    hurt, hurt2 = F("hurt"), F("hurt2")
    ghost, ghost2 = F("ghost", ghost=True), F("ghost2", ghost=True)
    drop = F("drop")
    front = frogs.frog_front()
    eyes = [fx.eyeball(i) for i in range(4)]
    T = []
    def add(comment, draws, order, x=0, y=0, speed=0, delay=0, time=0, sound=0, pal=0):
        T.append((comment, draws, order, dict(x=x, y=y, speed=speed, delay=delay, time=time, sound=sound, pal=pal)))
    add("0 moving: walk/run hop cycle (delay set by the walk)", [crouch, push, leap, land], [0, 1, 2, 3], delay=2)
    add("1 turning on the spot (front view, frame held)", [front], [0])
    add("2 jump up: 20 frames of 4 px (8 when running)", [crouch, push, leap, spread],
        [0, 1, 2, 2, 2, 3, 3, 3], delay=1, time=20, sound=S_JUMP)
    add("3 bubble (weapon 1) leaving the mouth, harmless", [fx.bubble(3), fx.bubble(3.6)], [0, 1],
        speed=6, delay=1, time=4, sound=S_BUBBLE)
    add("4 bubble, live: knocks the frog back", [fx.bubble(6), fx.bubble(6, 0.09), fx.bubble(6, -0.09)],
        [0, 1, 2], speed=6, delay=2, time=10)
    add("5 standing: breathing and blinking", [sit, puff, blink], [0, 0, 1, 0, 0, 2], delay=6)
    add("6 just placed: sparkles", [fx.sparkle_frog(0), fx.sparkle_frog(1)], [0, 1], delay=1)
    add("7 dust puff behind the feet", [fx.puff(i) for i in range(4)], [0, 1, 2, 3],
        x=10, y=2, speed=1, delay=1, time=10, sound=S_STEP)
    add("8 spit glob (weapon 0), live", [fx.goo(4, [(5, 2), (9, 1.3)], 0.1), fx.goo(4, [(5, 2), (9, 1.3)], -0.1)],
        [0, 1], speed=9, delay=1, time=8)
    add("9 knocked by a bubble (blue screen)", [hurt, hurt2], [0, 1], delay=1, time=5, sound=S_OUCH, pal=3)
    add("10 dizzy stars after a knock", [fx.dizzy(i) for i in range(4)], [0, 1, 2, 3], delay=1, time=11,
        sound=S_DIZZY)
    add("11 hit by a spit glob (green screen)", [hurt, hurt2], [0, 1], delay=1, time=5, sound=S_OUCH, pal=2)
    add("12 goo splat at the hit frog", [fx.splat(i) for i in range(3)], [0, 1, 2], speed=1, delay=1, time=8,
        sound=S_SPLAT)
    add("13 fragment: eyeball (death sound)", eyes, [0, 1, 2, 3, 0, 1, 2, 3], speed=4, delay=1, time=14,
        sound=S_DEATH)
    add("14 fragment: leg", [fx.leg(i) for i in range(4)], [0, 1, 2, 3], speed=5, delay=1, time=12)
    add("15 fragment: green chunk", [fx.chunk(i, "m") for i in range(4)], [0, 1, 2, 3], speed=3, delay=1, time=12)
    add("16 bubble pops (end of weapon 1)", [fx.pop(i) for i in range(3)], [0, 1, 2], delay=1, time=7,
        sound=S_POP)
    add("17 spit fizzles (end of weapon 0)", [fx.fizzle(i) for i in range(3)], [0, 1, 2], delay=1, time=7,
        sound=S_FIZZLE)
    add("18 fragment: belly chunk", [fx.chunk(i, "b") for i in range(4)], [0, 1, 2, 3], speed=6, delay=1, time=10)
    add("19 fragment: goo drop", [fx.drop(0), fx.drop(1)], [0, 1], speed=4, delay=1, time=12)
    add("20 hit by lightning (red screen)", [hurt2, hurt], [0, 1], delay=1, time=5, sound=S_OUCH, pal=1)
    add("21 no role of its own: a copy of standing", [sit, puff, blink], [0, 0, 1, 0, 0, 2], delay=6)
    add("22 dead: a floating frog ghost (red screen)", [ghost, ghost2], [0, 1], delay=4, pal=1)
    add("23 lightning (weapon 2): fast, long, costs ammo", [fx.zap(s) for s in (1, 2, 3, 4)],
        [0, 1, 2, 3, 0, 1, 2, 3], speed=14, delay=1, time=10, sound=S_ZAP)
    add("24 dropping through a platform", [drop], [0, 0], delay=1, time=5)
    add("25 hop: 7 frames up", [leap, spread, spread], [0, 1, 2], delay=2, time=7, sound=S_HOP)
    add("26 two frogs bump", [fx.burst(i) for i in range(3)], [0, 1, 2], delay=1, time=7)
    add("27 spit glob (weapon 0) leaving the mouth, harmless", [fx.goo(2.6, [(3, 1.2)]), fx.goo(3, [(3, 1.4)])],
        [0, 1], speed=9, delay=1, time=3, sound=S_SPIT)
    return T


def main(preview=None):
    T = types()
    sheet = canvas(4 * CW, len(T) * CH)
    lines = [
        "# gribbleton sprite types, one e line per type (x,y,z,o,t,frames,r,speed,delay,time,sound,palette),",
        "# then one q line per frame (x1,y1,x2,y2 in tank.bmp). Row t of tank.bmp holds the drawings of type t.",
        "# (No colon may stand in a comment line.)",
        "#:%d" % len(T),
    ]
    for t, (comment, draws, order, f) in enumerate(T):
        assert len(draws) <= 4 and max(order) < len(draws)
        for k, d in enumerate(draws):
            blit(sheet, d, k * CW, t * CH)
        lines.append("")
        lines.append("e:%d,%d,0,0,0,%d,0,%d,%d,%d,%d,%d  \\ %s" % (
            f["x"], f["y"], len(order), f["speed"], f["delay"], f["time"], f["sound"], f["pal"], comment))
        for k in order:
            lines.append("q:%d,%d,%d,%d" % (k * CW, t * CH, k * CW + CW, t * CH + CH))
    write_pix(os.path.join(ART, "tank.pix"), [sheet], "sprite sheet, generated by gen/tank.py")
    with open(os.path.join(ROOT, "elf", "tank.elf"), "w") as fh:
        fh.write("\n".join(lines) + "\n")
    with open(os.path.join(ART, "tank.scene"), "w") as fh:
        fh.write("# sprite sheet of the frogs, shots and effects (key 185 around every drawing)\n")
        fh.write("size 128 %d\npalette master.pal\nsprite 0 0 tank.pix\n" % (len(T) * CH))
    if preview:
        prev = [[v if v is not None else P("night2") for v in row] for row in sheet]
        write_png(preview, prev, 2)


if __name__ == "__main__":
    main("/tmp/tank.png")
