"""Checks a built zorikblast data folder against what the game reads:
python3 gen/check_data.py build/run/zorikblast

- every picture a 16-bit BMP in the screen's 5-6-5 layout (so the game blits it without
  conversion) of at least the size the game's cells need;
- the keyed pictures hold magenta (their transparent parts);
- the sprite sheet's and explosion sheet's cells are not empty, font9's blank is all key;
- every sample PCM at 44100 Hz, shoot01 short;
- every track Ogg Vorbis at 44100 Hz, the jingles within the length of their screens.
Exit status 1 with one line per problem."""
import struct
import sys
from pathlib import Path

MAGENTA_565 = 0xF81F  # (255, 0, 255) in the 5-6-5 layout
MASKS_565 = (0xF800, 0x07E0, 0x001F)
BI_BITFIELDS = 3
PICTURES = {
    # name: (minimum width, minimum height, keyed)
    "sprites.bmp": (448, 288, True),
    "title.bmp": (320, 240, False),
    "font9.bmp": (144, 108, True),
    "font25.bmp": (250, 30, True),
    "clear.bmp": (1, 1, True),
    "explosion.bmp": (512, 336, True),
    "gameover.bmp": (224, 128, True),
}
SAMPLES = ["move", "select", "shoot00", "shoot01", "hit", "artifice", "oneup", "okay", "ohno"]
TRACKS = {
    # name: (longest in seconds or None, loops)
    "music_menu.ogg": (None, True),
    "music_ingame.ogg": (None, True),
    "clear.ogg": (4.1, False),
    "begin.ogg": (4.1, False),
    "gameover.ogg": (10.8, False),
}
# Cells the game draws from, which must hold something: (picture, x, y, w, h).
CELLS = [("sprites.bmp", 0, 0, 320, 96), ("sprites.bmp", 32, 112, 16, 16),
         ("sprites.bmp", 48, 112, 16, 16), ("sprites.bmp", 64, 112, 16, 16),
         ("sprites.bmp", 80, 112, 16, 16), ("sprites.bmp", 304, 96, 96, 32),
         ("sprites.bmp", 128, 96, 96, 64), ("sprites.bmp", 16, 272, 16, 16)]
CELLS += [("sprites.bmp", 32 * f, 128, 32, 32) for f in range(2)]
CELLS += [("sprites.bmp", 32 * f, y, 32, 32) for y in (160, 192, 224) for f in range(14)]
CELLS += [("explosion.bmp", 64 * f, 0, 64, 64) for f in range(8)]
CELLS += [("explosion.bmp", 64 * f, 64, 64, 64) for f in range(7)]
CELLS += [("explosion.bmp", 32 * f, 192, 32, 32) for f in range(8)]
CELLS += [("explosion.bmp", 64 * f, 272, 64, 64) for f in range(4)]
CELLS += [("gameover.bmp", 0, 0, 112, 96), ("gameover.bmp", 112, 0, 112, 96),
          ("gameover.bmp", 0, 96, 160, 32)]
CELLS += [("font25.bmp", 25 * d, 0, 25, 30) for d in range(10)]


class Bmp:
    def __init__(self, path):
        data = path.read_bytes()
        if data[:2] != b"BM":
            raise ValueError("not a BMP")
        offset = struct.unpack_from("<I", data, 10)[0]
        self.width, height, _, self.bits, compression = struct.unpack_from("<iiHHI", data, 18)
        self.height = abs(height)
        self.bottom_up = height > 0
        self.compression = compression
        self.masks = struct.unpack_from("<III", data, 54) if compression == BI_BITFIELDS else None
        self.data = data
        self.offset = offset
        self.stride = (self.width * 2 + 3) & ~3

    def is_565(self):
        return self.bits == 16 and self.compression == BI_BITFIELDS and self.masks == MASKS_565

    def pixel(self, x, y):
        row = self.height - 1 - y if self.bottom_up else y
        return struct.unpack_from("<H", self.data, self.offset + row * self.stride + 2 * x)[0]

    def count(self, value, x=0, y=0, w=None, h=None):
        w = self.width if w is None else w
        h = self.height if h is None else h
        return sum(1 for yy in range(y, y + h) for xx in range(x, x + w)
                   if self.pixel(xx, yy) == value)


def wav_rate(path):
    data = path.read_bytes()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise ValueError("not a WAV")
    pos = 12
    while pos + 8 <= len(data):
        kind, size = data[pos:pos + 4], struct.unpack_from("<I", data, pos + 4)[0]
        if kind == b"fmt ":
            fmt, channels, rate = struct.unpack_from("<HHI", data, pos + 8)
            bits = struct.unpack_from("<H", data, pos + 22)[0]
            return fmt, rate, channels, bits
        pos += 8 + size + (size & 1)
    raise ValueError("no fmt chunk")


def wav_seconds(path):
    data = path.read_bytes()
    _, rate, channels, bits = wav_rate(path)
    pos = 12
    while pos + 8 <= len(data):
        kind, size = data[pos:pos + 4], struct.unpack_from("<I", data, pos + 4)[0]
        if kind == b"data":
            return size / (rate * channels * bits // 8)
        pos += 8 + size + (size & 1)
    return 0.0


def ogg_info(path):
    """(sample rate, seconds) of an Ogg Vorbis file."""
    data = path.read_bytes()
    if data[:4] != b"OggS":
        raise ValueError("not an Ogg file")
    ident = data.find(b"\x01vorbis")
    if ident < 0:
        raise ValueError("not Vorbis")
    rate = struct.unpack_from("<I", data, ident + 12)[0]
    last = data.rfind(b"OggS")
    granule = struct.unpack_from("<q", data, last + 6)[0]
    return rate, granule / rate


def main():
    if len(sys.argv) != 2:
        print("usage: check_data.py RUN_DIR", file=sys.stderr)
        return 2
    run = Path(sys.argv[1])
    problems = []
    pictures = {}
    for name, (min_w, min_h, keyed) in PICTURES.items():
        path = run / "gfx" / name
        try:
            bmp = Bmp(path)
        except (OSError, ValueError) as error:
            problems.append(f"gfx/{name}: {error}")
            continue
        pictures[name] = bmp
        if not bmp.is_565():
            problems.append(f"gfx/{name}: {bmp.bits}-bit, compression {bmp.compression}; "
                            "16-bit 5-6-5 bit fields wanted")
            continue
        if bmp.width < min_w or bmp.height < min_h:
            problems.append(f"gfx/{name}: {bmp.width} x {bmp.height}, at least "
                            f"{min_w} x {min_h} wanted")
        # (A picture drawn unkeyed may hold colours that share magenta's 16-bit value.)
        if keyed and bmp.count(MAGENTA_565) == 0:
            problems.append(f"gfx/{name}: no magenta, so nothing of it is transparent")
    for name, x, y, w, h in CELLS:
        bmp = pictures.get(name)
        if bmp is None or not bmp.is_565():
            continue
        if bmp.count(MAGENTA_565, x, y, w, h) == w * h:
            problems.append(f"gfx/{name}: the cell ({x}, {y}, {w} x {h}) is empty")
    font9 = pictures.get("font9.bmp")
    if font9 is not None and font9.is_565():
        for style in range(3):
            if font9.count(MAGENTA_565, 0, 36 * style, 9, 9) != 81:
                problems.append(f"gfx/font9.bmp: the blank of style {style} is not all key")
    for name in SAMPLES:
        path = run / "sfx" / f"{name}.wav"
        try:
            fmt, rate, _, _ = wav_rate(path)
        except (OSError, ValueError) as error:
            problems.append(f"sfx/{name}.wav: {error}")
            continue
        if fmt != 1 or rate != 44100:
            problems.append(f"sfx/{name}.wav: format {fmt} at {rate} Hz; PCM at 44100 Hz wanted")
    shoot01 = run / "sfx" / "shoot01.wav"
    if shoot01.exists() and wav_seconds(shoot01) > 0.15:
        problems.append(f"sfx/shoot01.wav: {wav_seconds(shoot01):.2f} s; several start in one "
                        "step, so it should stay short")
    for name, (longest, _) in TRACKS.items():
        path = run / "sfx" / name
        try:
            rate, seconds = ogg_info(path)
        except (OSError, ValueError) as error:
            problems.append(f"sfx/{name}: {error}")
            continue
        if rate != 44100:
            problems.append(f"sfx/{name}: {rate} Hz; 44100 Hz wanted")
        if longest is not None and seconds > longest:
            problems.append(f"sfx/{name}: {seconds:.2f} s, longer than its screen "
                            f"({longest} s)")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
