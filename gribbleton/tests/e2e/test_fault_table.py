"""gribbleton's fault table: each data file deleted, emptied, cut to half, garbled, replaced by a
folder or a FIFO, and made huge (see tests/e2e/fault_table.py). The game reads its data as it goes: the sample list and the
samples before its first screen, the brand picture for it; the sprite types, the pictures every
frame draws from and the help pictures after the presses that lead into play, and the level there.
So the rows of files read on the way are driven: A is pressed on each screen until play.

A picture shown whole that does not load ends the game with status 0 (its show_bmp); the sprite
sheet, the pictures frames draw from, the sprite types and the level end it with status 1; each
with one line naming the file (a FIFO or a huge file among them, refused before it is opened). A
sample that does not load is named and the game goes on without it; so is a music file, but only when L picks it, and the level pictures of levels 2 to 8, the
closing pictures and the music are read only then: those rows see a first screen and nothing
else. The score file is read as far as it goes; any size but 0 or its 200 bytes is named."""

import struct

from fault_table import MIB, Ends, FaultTable, Runs, press_through, run_fault_table

# A table of three won games, as the game writes it: the score file the build does not make.
TOPTEN = b"".join(name.encode().ljust(12, b"\0") + struct.pack("<IHH", time, frogs, 0)
                  for name, time, frogs in (("ANNA", 301000, 3), ("BEN", 415500, 5),
                                            ("CARLA", 600000, 9))) + bytes(20 * 7)

SAMPLES = ["theme", "jump", "spit", "pop", "splat", "bubble", "fizzle", "zap", "crackle", "ouch",
           "death", "step", "hop", "drip", "brand", "chime", "bump", "tick", "energy", "ammo",
           "bubbling", "chirp", "dizzy", "fanfare"]


def loading(path):
    return f"Error loading {path}: "


def reading(path):
    return f"Error reading {path}: "


def drive(game):
    # brand, vup, the top ten, buttons, play: five waits for a button before the first frame.
    press_through(game, "a", 5)


rows = {}
# Shown whole by show_bmp: the game ends with status 0, as its rules say.
rows["bmp/brand.bmp"] = Ends(loading("bmp/brand.bmp"), status=0)
for name in ("vup", "frame", "buttons", "play"):
    rows[f"bmp/{name}.bmp"] = Ends(loading(f"bmp/{name}.bmp"), status=0, driven=True)
# Drawn from in every frame (or by the name entry): status 1.
for name in ("alphabet", "control", "hands", "tesk", "topten", "toptend", "tank", "minet",
             "mined"):
    rows[f"bmp/{name}.bmp"] = Ends(loading(f"bmp/{name}.bmp"), driven=True)
rows["bmp/tank.elf"] = Ends(reading("bmp/tank.elf"), driven=True)
rows["bmp/mine.elf"] = Ends(reading("bmp/mine.elf"), driven=True)
# Read only at a level change, after a won game, or at the end.
for number in range(2, 9):
    rows[f"bmp/level{number}.bmp"] = Runs()
rows["bmp/notopten.bmp"] = Runs()
rows["bmp/grimfrog.bmp"] = Runs()
for track in ("01-swamp", "02-caves", "03-rock"):
    rows[f"wav/music/{track}.wav"] = Runs()
# Every sample is loaded at start-up; one that does not load is named, and the game goes on.
for name in SAMPLES:
    rows[f"wav/{name}.wav"] = Runs(f"error load wav/{name}.wav: ")
NO_COUNT = Runs("wav/racket.elf: no # line; no sample is loaded")
rows["wav/racket.elf"] = {
    "deleted": Runs(),  # no list: the game plays without sound, as its rules say
    "empty": NO_COUNT,
    # Half the list is its comments and the "#" line: the 24 samples it declares and does not
    # give leave their slots empty, so the game plays silent, and the one line counts them.
    "truncated": Runs("wav/racket.elf: 24 of its 24 samples not given, their slots left empty"),
    "garbled": NO_COUNT,
    "directory": Runs("wav/racket.elf: not a regular file: Is a directory"),
    "fifo": Runs("wav/racket.elf: not a regular file"),
    "huge": Runs("wav/racket.elf: too large for a data file (more than 4 MiB)"),
}
rows["topten"] = {
    "deleted": Runs(left=b""),  # a first start: made empty, the defaults in memory
    "empty": Runs(),
    "truncated": Runs("gribbleton: topten holds 100 of its 200 bytes; the table starts from its "
                      "defaults"),
    "garbled": Runs(),  # 200 bytes: names and times as they come
    "directory": Runs("gribbleton: cannot read topten: not a regular file; the table starts "
                      "empty"),
    "fifo": Runs("gribbleton: cannot read topten: not a regular file; the table starts empty"),
    "huge": Runs("gribbleton: topten holds 134217728 bytes, not 200; the bytes past them are not "
                 "read"),
}


def normal_line(line):
    # The start banner, the two lines of a signal's way out, and a desktop without a pad.
    return line in ("", "Gribbleton 2x", "caught signal 15", "frog halt") or \
        line.startswith("Err joystick: ")

# The game's heap at its peak on its own data, measured: 3.3 MiB on the classic library, 31.7 MiB
# on the compatibility library; with a margin (see fault_table.FaultTable).
NORMAL_HEAP_PEAK = {"classic": 5 * MIB, "compat": 40 * MIB}


def fault_table():
    return FaultTable(game="gribbleton", rows=rows, end_status=1,
                      seed_files={"topten": TOPTEN}, drive=drive, normal_line=normal_line,
                      normal_heap_peak=NORMAL_HEAP_PEAK)


run_fault_table(fault_table())
