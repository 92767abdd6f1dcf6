"""pondtrail's fault table: each data file deleted, emptied, cut to half, garbled, replaced by a
folder or a FIFO, and made huge (see tests/e2e/fault_table.py). A picture whose size or pixels the game reads is required:
without it the game ends with one line naming it. A picture only drawn, a sound only played and
the music it does without, after one line naming the file; a cut music file plays as far as it
goes. The score file is read as far as it goes; any size but its 200 bytes is named."""

from fault_table import MIB, Ends, FaultTable, Runs, run_fault_table

from pondtrail_flow import TWO_ENTRY_TABLE

REQUIRED = ["back.png", "title.png", "player.png", "trail.png", "enemy.png", "button_up.png",
            "font1.png", "font2.png"]
OPTIONAL = (["splash.png", "button_down.png", "plop1.wav", "plop2.wav"] +
            [f"enemy_death_{i}.png" for i in range(5)] +
            [f"player_death_{i}.png" for i in range(5)])


def cannot_load(path):
    return f"pondtrail: cannot load {path}: "


def without_it(path):
    return Runs(cannot_load(path))


rows = {}
for name in REQUIRED:
    rows[f"data/{name}"] = Ends(cannot_load(f"data/{name}"))
for name in OPTIONAL:
    rows[f"data/{name}"] = without_it(f"data/{name}")
rows["data/music.ogg"] = {
    "deleted": without_it("data/music.ogg"),
    "empty": without_it("data/music.ogg"),
    "truncated": Runs(),  # plays as far as it goes
    "garbled": without_it("data/music.ogg"),
    "directory": without_it("data/music.ogg"),
    "fifo": without_it("data/music.ogg"),
    "huge": without_it("data/music.ogg"),  # refused before its start-up would take minutes
}
rows["scores.dat"] = {
    "deleted": Runs(),  # a first run
    "empty": Runs("pondtrail: scores.dat holds 0 of its 200 bytes; the rest of the table starts "
                  "empty"),
    "truncated": Runs("pondtrail: scores.dat holds 100 of its 200 bytes; the rest of the table "
                      "starts empty"),
    "garbled": Runs(),  # 200 bytes: names and scores as they come, names shown within 16 bytes
    "directory": Runs("pondtrail: cannot read scores.dat: not a regular file; the table starts "
                      "empty"),
    "fifo": Runs("pondtrail: cannot read scores.dat: not a regular file; the table starts empty"),
    "huge": Runs("pondtrail: scores.dat holds 134217728 bytes, not 200; the bytes past them are "
                 "not read"),
}

# The game's heap at its peak on its own data, measured: 2.5 MiB on the classic library, 30.7 MiB
# on the compatibility library; with a margin (see fault_table.FaultTable).
NORMAL_HEAP_PEAK = {"classic": 4 * MIB, "compat": 40 * MIB}


# The score file, which the build does not make: a table of two entries.
def fault_table():
    return FaultTable(game="pondtrail", rows=rows, end_status=1,
                      seed_files={"scores.dat": TWO_ENTRY_TABLE},
                      normal_heap_peak=NORMAL_HEAP_PEAK)


run_fault_table(fault_table())
