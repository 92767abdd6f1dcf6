"""zorikblast's score-table routines storing "scores.dat" (which the game itself never calls):
killed with SIGKILL at every open, write, flush, close and rename, the store leaves the old table
or the new one, byte for byte; sent SIGTERM at the same steps, it goes on to its end (the game's
handler only records the signal): the new table each time."""

import os
import struct

from harness import check, run

from save_kill import check_kill_at_every_step, check_signal_at_every_step

OLD = b"".join(initials.encode().ljust(4, b"\0") + struct.pack("<iii", score, world, 0)
               for initials, score, world in (("KUV", 100000, 14), ("TEZ", 80000, 12),
                                              ("WOL", 60000, 11), ("PEB", 40000, 9),
                                              ("YOG", 20000, 8)))


def test():
    probe = [os.environ["E2E_BINARY"]]
    kills = check_kill_at_every_step(probe, "scores.dat", OLD)
    check(any(kill.startswith("write") for kill in kills), "the store was never killed at a write")
    print(f"{len(kills)} kills ({', '.join(kills)}), each left the old table or the new one")
    signals = check_signal_at_every_step(probe, "scores.dat", OLD)
    check(any(sent.startswith("write") for sent in signals), "no SIGTERM came at a write")
    print(f"{len(signals)} SIGTERMs ({', '.join(signals)}), each left the new table")


run(test)
