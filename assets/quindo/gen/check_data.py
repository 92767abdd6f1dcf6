#!/usr/bin/env python3
"""Checks quindo's built data folder: every file there, the pictures' sizes against the start and
menu places, the field's border lines on the background, the samples' rate and timing, and the
music and font files. Usage: check_data.py RUN_DIR (the game's working directory)."""
import struct
import sys
import wave
import zlib
from pathlib import Path

PLAYER_STARTS = ((109, 108), (109, 109))  # the start, and the pointer warp's place
ENEMY_STARTS = ((37, 37), (143, 32), (37, 170), (161, 176))


def png(path):
    """(width, height, rows of (r, g, b)) of an 8-bit RGB or RGBA PNG."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path.name}: not a PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour not in (2, 6):
                raise ValueError(f"{path.name}: not 8-bit RGB")
            bpp = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = previous[i]
            c = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x * bpp:x * bpp + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def touches(a, b):
    """Boxes (x, y, w, h) with their far edges inclusive, as the game's collision test."""
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return not (bx + bw < ax or bx > ax + aw or by + bh < ay or by > ay + ah)


def onsets(path, threshold=0.05):
    """Start times (s) of the loud stretches of a 16-bit mono WAV, with its rate and length."""
    with wave.open(str(path)) as w:
        rate, frames = w.getframerate(), w.getnframes()
        samples = struct.unpack(f"<{frames * w.getnchannels()}h", w.readframes(frames))
    level = threshold * 32768
    starts, quiet_since, loud = [], 0, False
    for i, v in enumerate(samples):
        if abs(v) > level:
            if not loud and (not starts or i - quiet_since > rate * 0.15):
                starts.append(i / rate)
            loud, quiet_since = True, i
        elif loud and i - quiet_since > rate * 0.05:
            loud = False
    return rate, frames / rate, starts


def main(run_dir):
    folder = Path(run_dir) / "quindo"
    problems = []
    names = ["vapterinlogo.png", "splashscreen.png", "p1sprite.png", "e1sprite.png",
             "e2sprite.png", "e3sprite.png", "e4sprite.png", "bg.png", "Nationalyze-ALP.ttf",
             "speech_countdown.wav", "speech_play.wav", "speech_scores.wav",
             "speech_credits.wav", "speech_quit.wav", "speech_gameover.wav", "music1.ogg",
             "music2.ogg"]
    missing = [n for n in names if not (folder / n).is_file()]
    if missing:
        return [f"missing: {', '.join(missing)}"]

    for name in ("vapterinlogo.png", "splashscreen.png", "bg.png"):
        w, h, _ = png(folder / name)
        if (w, h) != (320, 240):
            problems.append(f"{name} is {w}x{h}, not 320x240")

    sizes = {n: png(folder / f"{n}sprite.png")[:2] for n in ("p1", "e1", "e2", "e3", "e4")}
    limits = {"e2": (72, None), "e3": (None, 45), "e4": (54, 39)}
    for name, (max_w, max_h) in limits.items():
        w, h = sizes[name]
        if (max_w and w > max_w) or (max_h and h > max_h):
            problems.append(f"{name}sprite.png {w}x{h} is over its limit {max_w}x{max_h}")
    pw, ph = sizes["p1"]
    for px, py in PLAYER_STARTS:
        for k, (ex, ey) in enumerate(ENEMY_STARTS):
            ew, eh = sizes[f"e{k + 1}"]
            if touches((px, py, pw, ph), (ex, ey, ew, eh)):
                problems.append(f"the player at ({px}, {py}) touches e{k + 1} at its start")
    if sizes["e4"][1] > 14:
        problems.append("e4 is taller than 14: the Quit label at y 201 would lie on it")

    # The border: lines 25 and 214 are the rim's bright inner line, 26-213 the darker floor.
    _, _, rows = png(folder / "bg.png")

    def brightness(p):
        return sum(p)

    for y in (60, 120, 200):
        for rim, floor in ((25, 26), (214, 213)):
            if brightness(rows[y][rim]) < brightness(rows[y][floor]) + 150:
                problems.append(f"bg.png: column {rim} does not stand out from {floor} at y {y}")
            if brightness(rows[rim][y]) < brightness(rows[floor][y]) + 150:
                problems.append(f"bg.png: row {rim} does not stand out from {floor} at x {y}")
    # Green numbers are drawn at x >= 240 over the HUD: it must be dark there.
    for y in (5, 20, 55, 62):
        for x in range(240, 300, 6):
            if rows[y][x][1] > 120:
                problems.append(f"bg.png: the HUD at ({x}, {y}) is too light for green text")
                break

    for name in names:
        if name.endswith(".wav"):
            rate, length, starts = onsets(folder / name)
            if rate != 22050:
                problems.append(f"{name}: {rate} Hz, not 22050")
            if name == "speech_countdown.wav":
                if len(starts) != 3 or any(abs(s - t) > 0.12 for s, t in zip(starts, (0, 1, 2))):
                    problems.append(f"{name}: words start at {starts}, not near 0, 1, 2 s")
                if length > 3.0:
                    problems.append(f"{name}: {length:.2f} s, longer than the countdown")
            if name == "speech_play.wav" and length > 0.42:
                problems.append(f"{name}: {length:.2f} s; it overlaps the countdown")
    for name in ("music1.ogg", "music2.ogg"):
        if (folder / name).read_bytes()[:4] != b"OggS":
            problems.append(f"{name} is not an Ogg stream")
    if (folder / "Nationalyze-ALP.ttf").read_bytes()[:4] not in (b"\0\1\0\0", b"true"):
        problems.append("Nationalyze-ALP.ttf is not a TrueType font")
    return problems


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    found = main(sys.argv[1])
    for problem in found:
        print(f"quindo data: {problem}", file=sys.stderr)
    print("quindo data: ok" if not found else f"quindo data: {len(found)} problems")
    sys.exit(1 if found else 0)
