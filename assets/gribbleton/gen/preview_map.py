"""Check and preview the level: reads elf/mine.elf the way the game does (two passes, s copies, pickups)
and draws the whole map (tiles, decor, platforms' lines, pickups) into a PNG."""
import os
import sys
from common import ROOT, P, canvas, write_png
import level
import tiles


def parse(path):
    text = open(path).read()
    toks = []
    for line in text.split("\n"):
        if ":" not in line:
            continue
        i = line.index(":")
        if i == 0 or line[i - 1] not in "eq#sf":
            continue
        tok = line[i - 1:]
        for stop in " \t\r\\":
            tok = tok.split(stop)[0]
        key = tok[0]
        vals = [int(v) for v in tok[2:].split(",") if v != ""]
        toks.append((key, vals))
    head = [v for k, v in toks if k == "#"][0]
    count, mw, mh, pc = head[:4]
    decor, nine, plats = [], [], []
    last = None
    for k, v in toks:
        if k == "e":
            o = dict(x=v[0], y=v[1], z=v[2], t=v[4], n=v[5], delay=v[8], sound=v[10], frames=[])
            (nine if o["z"] == 9 else decor).append(o)
            last = o
        elif k == "q":
            last["frames"].append(v)
            last["w"], last["h"] = v[2] - v[0], v[3] - v[1]
        elif k == "s":
            assert last["z"] != 9, "s after a nine object"
            base = decor[-1]
            for j in range(v[0]):
                c = dict(base)
                c["x"] += v[1] * (j + 1)
                c["y"] += v[2] * (j + 1)
                c["sound"] = 0
                decor.append(c)
        elif k == "f":
            plats.append(v)
    assert count == len(decor) + len(nine), (count, len(decor), len(nine))
    assert pc == len(plats)
    for o in decor + nine:
        assert len(o["frames"]) == o["n"], o
    return mw, mh, decor, nine, plats


def main(out="/tmp/map.png", tile_fn=None, scale_div=2):
    mw, mh, decor, nine, plats = parse(os.path.join(ROOT, "elf", "mine.elf"))
    sheet, art = level.build()
    simg = sheet.image()
    tile = (tile_fn or tiles.swamp)()
    W, H = mw // scale_div, mh // scale_div
    img = [[tile[(y * scale_div) % 128][(x * scale_div) % 128] for x in range(W)] for y in range(H)]

    def draw(o):
        fx, fy = o["frames"][0][0], o["frames"][0][1]
        for yy in range(0, o["h"], scale_div):
            for xx in range(0, o["w"], scale_div):
                v = simg[fy + yy][fx + xx]
                if v is None:
                    continue
                X, Y = (o["x"] + xx) // scale_div, (o["y"] + yy) // scale_div
                if 0 <= X < W and 0 <= Y < H:
                    img[Y][X] = v
    for o in decor:
        draw(o)
    for o in nine:
        draw(o)
    for (x, y, w) in plats:
        for X in range(x, x + w + 1, scale_div):
            img[y // scale_div][X // scale_div] = P("red")
    write_png(out, img, 1)
    pick = [o for o in decor + nine if o["t"] > 0]
    print("decor", len(decor), "nine", len(nine), "platforms", len(plats), "pickups", len(pick))


if __name__ == "__main__":
    main()
