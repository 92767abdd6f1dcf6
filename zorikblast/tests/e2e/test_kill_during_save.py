"""zorikblast's score-table routines storing "scores.dat" (which the game itself never calls):
killed with SIGKILL at every open, write, flush, close and rename, the store leaves the old table
or the new one, byte for byte; sent SIGTERM at the same steps, it goes on to its end (the game's
handler only records the signal): the new table each time."""

import struct

from harness import run

from save_kill import check_save_survives_kills_and_signals

OLD = b"".join(initials.encode().ljust(4, b"\0") + struct.pack("<iii", score, world, 0)
               for initials, score, world in (("KUV", 100000, 14), ("TEZ", 80000, 12),
                                              ("WOL", 60000, 11), ("PEB", 40000, 9),
                                              ("YOG", 20000, 8)))


run(lambda: check_save_survives_kills_and_signals("scores.dat", OLD, what="store"))
