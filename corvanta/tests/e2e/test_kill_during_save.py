"""corvanta's save of "topten": killed with SIGKILL at every open, write, flush, close and rename,
it leaves the old table or the new one, byte for byte; sent SIGTERM at the same steps, it goes on
to its end (the game's handler only records the signal): the new table each time. The program run
here saves as the game does at the end of a name entry."""

import os
import struct

from harness import check, run

from save_kill import check_kill_at_every_step, check_signal_at_every_step

OLD = b"".join(name.encode().ljust(10, b"\0") + struct.pack("<hhh", score, kills, frames)
               for name, score, kills, frames in (("ANNA", 300, 2, 1134),
                                                  ("BO", 200, 7, 900))) + bytes(16 * 8)


def test():
    probe = [os.environ["E2E_BINARY"]]
    kills = check_kill_at_every_step(probe, "topten", OLD)
    check(any(kill.startswith("write") for kill in kills), "the save was never killed at a write")
    print(f"{len(kills)} kills ({', '.join(kills)}), each left the old table or the new one")
    signals = check_signal_at_every_step(probe, "topten", OLD)
    check(any(sent.startswith("write") for sent in signals), "no SIGTERM came at a write")
    print(f"{len(signals)} SIGTERMs ({', '.join(signals)}), each left the new table")


run(test)
