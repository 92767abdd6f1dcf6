"""quindo's fault table: each data file deleted, emptied, cut to half, garbled, replaced by a
folder or a FIFO, and made huge (see tests/e2e/fault_table.py). The game loads everything at start-up, behind its logo and
splash (three seconds each): every picture, the font, each spoken sample and both tracks are
needed, so a file that does not load ends the game (status 1) with one line naming it. The score
file is read as far as it goes; any size but its 240 bytes is named, and something in its place
that cannot be read gives the default table."""

import struct

from fault_table import MIB, Ends, FaultTable, Runs, run_fault_table

NAMES = ("ANNA", "BEN", "CARLA", "DORA", "EMIL", "FRIDA", "GUS", "HUGO", "IDA", "ZED")
# The table of ten games, as the game writes it: the score file the build does not make.
SCORES = b"".join(name.encode().ljust(20, b"\0") + struct.pack("<i", seconds)
                  for name, seconds in zip(NAMES, (90, 80, 70, 60, 50, 40, 30, 20, 10, 0)))

PICTURES = ["vapterinlogo", "splashscreen", "p1sprite", "e1sprite", "e2sprite", "e3sprite",
            "e4sprite", "bg"]
SAMPLES = ["countdown", "play", "scores", "credits", "quit", "gameover"]


def cannot_load(path):
    return f"quindo: cannot load {path}: "


rows = {}
for name in PICTURES:
    rows[f"quindo/{name}.png"] = Ends(cannot_load(f"quindo/{name}.png"))
rows["quindo/Nationalyze-ALP.ttf"] = Ends(cannot_load("quindo/Nationalyze-ALP.ttf"))
for name in SAMPLES:
    rows[f"quindo/speech_{name}.wav"] = Ends(cannot_load(f"quindo/speech_{name}.wav"))
for name in ("music1", "music2"):
    ends = Ends(cannot_load(f"quindo/{name}.ogg"))
    # A track cut short plays as far as it goes.
    rows[f"quindo/{name}.ogg"] = {"deleted": ends, "empty": ends, "truncated": Runs(),
                                  "garbled": ends, "directory": ends, "fifo": ends, "huge": ends}
rows["quindo/scores.dat"] = {
    "deleted": Runs(),  # a first run: the default table
    "empty": Runs("quindo: quindo/scores.dat holds 0 of its 240 bytes; the rest of the table "
                  "starts empty"),
    "truncated": Runs("quindo: quindo/scores.dat holds 120 of its 240 bytes; the rest of the "
                      "table starts empty"),
    "garbled": Runs(),  # 240 bytes: names and times as they come, names ended within 20 bytes
    "directory": Runs("quindo: cannot read quindo/scores.dat: not a regular file; the table "
                      "starts with its defaults"),
    "fifo": Runs("quindo: cannot read quindo/scores.dat: not a regular file; the table starts "
                 "with its defaults"),
    "huge": Runs("quindo: quindo/scores.dat holds 134217728 bytes, not 240; the bytes past them "
                 "are not read"),
}

# The game's heap at its peak on its own data, measured: 3.1 MiB on the classic library, 31.0 MiB
# on the compatibility library; with a margin (see fault_table.FaultTable).
NORMAL_HEAP_PEAK = {"classic": 5 * MIB, "compat": 40 * MIB}


# The cases wait out the logo and the splash asleep, not spinning: twice as many run at once.
def fault_table():
    return FaultTable(game="quindo", rows=rows, end_status=1,
                      seed_files={"quindo/scores.dat": SCORES}, workers=8,
                      normal_heap_peak=NORMAL_HEAP_PEAK)


run_fault_table(fault_table())
