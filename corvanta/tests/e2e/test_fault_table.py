"""corvanta's fault table: each data file deleted, emptied, cut to half, garbled, replaced by a
folder or a FIFO, and made huge (see tests/e2e/fault_table.py). The game reads its sample list, its samples, the font, the
top ten and the five world files before its first screen; the title picture, the sprite sheet and
the backdrop, and the help pictures, come with the presses that lead into play (driven rows:
START is pressed on each screen until play).

The sample list, a world file that cannot be read or whose content cannot be played, end the
game with status 255 and one line naming the file; a picture that does not load ends it with
status 0 (as its rules say) and one line. A world file cut to half loses its "#" line, or keeps
it with fewer records than it declares: the ocean and the fish play on with the records no line
gave left empty, named in one line; the sprite definitions cut off cannot be drawn. A sample that
does not load is named and the game goes on. The name entry's picture, the closing pictures are read only then. The top
ten is read as far as it goes, any size but 0 or 160 named."""

import struct

from fault_table import MIB, Ends, FaultTable, Runs, press_through, run_fault_table

# A top ten of two plays, as the game writes it: the score file the build does not make.
TOPTEN = b"".join(name.encode().ljust(10, b"\0") + struct.pack("<hhh", score, kills, frames)
                  for name, score, kills, frames in (("ANNA", 300, 2, 1134),
                                                     ("BO", 200, 7, 900))) + bytes(16 * 8)

SAMPLES = ["click", "play", "saved", "attract", "alert", "jingle"]
WORLD_FILES = ["ocean", "sprite", "fish", "predator", "islands"]


def loading(path):
    return f"Error loading {path}: "


def drive(game):
    # brand, title, help, controls, the top ten, "SAVE THE FISH": six waits before play.
    press_through(game, "start", 6)


rows = {}
rows["bmp/brand.bmp"] = Ends(loading("bmp/brand.bmp"))
rows["bmp/alpha.bmp"] = Ends(loading("bmp/alpha.bmp"))
for name in ("corvanta", "fish", "agua2", "help", "controls", "frame"):
    rows[f"bmp/{name}.bmp"] = Ends(loading(f"bmp/{name}.bmp"), driven=True)
# Read only in the name entry and the closing sequence.
for name in ("topten2", "fishfood", "orca"):
    rows[f"bmp/{name}.bmp"] = Runs()

# Cut to half, each file keeps only this many of its records, or loses its "#" line.
CUT_SHORT = {"ocean": Runs("bmp/ocean.elf: 14 of its 16 records not given, left empty"),
             "fish": Runs("bmp/fish.elf: 70 of its 131 records not given, left empty")}
for name in WORLD_FILES:
    fatal = Ends(f"fatal error reading bmp/{name}.elf", status=255)
    rows[f"bmp/{name}.elf"] = {
        "deleted": fatal,
        "empty": fatal,  # no "#" line: no table
        # The "#" line is gone, or sprite definitions without their frames are left.
        "truncated": CUT_SHORT.get(name, fatal),
        "garbled": fatal,
        "directory": Ends(f"bmp/{name}.elf: not a regular file: Is a directory", status=255),
        "fifo": Ends(f"bmp/{name}.elf: not a regular file", status=255),
        "huge": Ends(f"bmp/{name}.elf: too large for a data file (more than 4 MiB)", status=255),
    }

for name in SAMPLES:
    rows[f"wav/{name}.wav"] = Runs(f"error load wav/{name}.wav: ")
rows["wav/racket.elf"] = {
    "deleted": Ends("error reading wav/racket.elf", status=255),
    "empty": Runs("wav/racket.elf: no # line; no sample is loaded"),
    "truncated": Runs("wav/racket.elf: no # line; no sample is loaded"),  # only comments left
    "garbled": Runs("wav/racket.elf: no # line; no sample is loaded"),
    "directory": Ends("wav/racket.elf: not a regular file: Is a directory", status=255),
    "fifo": Ends("wav/racket.elf: not a regular file", status=255),
    "huge": Ends("wav/racket.elf: too large for a data file (more than 4 MiB)", status=255),
}
rows["topten"] = {
    "deleted": Runs(left=b""),  # a first start: made empty, the default entry in memory
    "empty": Runs(),
    "truncated": Runs("corvanta: topten holds 80 of its 160 bytes; the table starts from its "
                      "defaults"),
    "garbled": Runs(),  # 160 bytes: names, scores and counts as they come
    "directory": Runs("corvanta: cannot read topten: not a regular file; the table starts "
                      "empty"),
    "fifo": Runs("corvanta: cannot read topten: not a regular file; the table starts empty"),
    "huge": Runs("corvanta: topten holds 134217728 bytes, not 160; the bytes past them are not "
                 "read"),
}

BANNER = ("", "CORVANTA", "save the fish, mind the predators")
SIGNAL_LINES = ("caught signal 15", "yarr, going down with the ship")


def normal_line(line):
    # The start banner, the two lines of a signal's way out, and a desktop without a pad.
    return line in BANNER + SIGNAL_LINES or line.startswith("Err joystick: ")

# The game's heap at its peak on its own data, measured: 11.4 MiB on the classic library, 39.3 MiB
# on the compatibility library; with a margin (see fault_table.FaultTable).
NORMAL_HEAP_PEAK = {"classic": 13 * MIB, "compat": 48 * MIB}


def fault_table():
    return FaultTable(game="corvanta", rows=rows, end_status=0,
                      seed_files={"topten": TOPTEN}, drive=drive, normal_line=normal_line,
                      normal_heap_peak=NORMAL_HEAP_PEAK)


run_fault_table(fault_table())
