"""zorikblast's fault table: each data file deleted, emptied, cut to half, garbled, replaced by a
folder or a FIFO, and made huge (see tests/e2e/fault_table.py). The game loads every picture, sample and track at start-up,
printing its percentages; each is needed, so one that does not load ends the game (status 1) with
one line naming it. A track cut short plays as far as it goes. The game reads and writes no score
file."""

from fault_table import MIB, Ends, FaultTable, Runs, run_fault_table

PICTURES = ["sprites", "title", "font9", "font25", "clear", "explosion", "gameover"]
SAMPLES = ["move", "select", "shoot00", "shoot01", "hit", "artifice", "oneup", "okay", "ohno"]
TRACKS = ["music_menu", "music_ingame", "clear", "begin", "gameover"]


def cannot_load(path):
    return Ends(f"zorikblast: cannot load {path}: ")


rows = {}
for name in PICTURES:
    rows[f"gfx/{name}.bmp"] = cannot_load(f"gfx/{name}.bmp")
for name in SAMPLES:
    rows[f"sfx/{name}.wav"] = cannot_load(f"sfx/{name}.wav")
for name in TRACKS:
    path = f"sfx/{name}.ogg"
    rows[path] = {"deleted": cannot_load(path), "empty": cannot_load(path), "truncated": Runs(),
                  "garbled": cannot_load(path), "directory": cannot_load(path),
                  "fifo": cannot_load(path), "huge": cannot_load(path)}

# The game's heap at its peak on its own data, measured: 3.8 MiB on the classic library, 32.0 MiB
# on the compatibility library; with a margin (see fault_table.FaultTable).
NORMAL_HEAP_PEAK = {"classic": 5 * MIB, "compat": 40 * MIB}


def fault_table():
    return FaultTable(game="zorikblast", rows=rows, end_status=1,
                      normal_heap_peak=NORMAL_HEAP_PEAK)


run_fault_table(fault_table())
