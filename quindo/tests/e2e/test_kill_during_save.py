"""quindo's save of "quindo/scores.dat": killed with SIGKILL at every open, write, flush, close and
rename, it leaves the old table or the new one, byte for byte; sent SIGTERM at the same steps, it
goes on to its end (the game's handler only records the signal): the new table each time. The
program run here saves as the game does at the end of a name entry."""

import os
import struct

from harness import check, run

from save_kill import check_kill_at_every_step, check_signal_at_every_step

NAMES = ("ANNA", "BEN", "CARLA", "DORA", "EMIL", "FRIDA", "GUS", "HUGO", "IDA", "ZED")
OLD = b"".join(name.encode().ljust(20, b"\0") + struct.pack("<i", seconds)
               for name, seconds in zip(NAMES, (90, 80, 70, 60, 50, 40, 30, 20, 10, 0)))


def test():
    probe = [os.environ["E2E_BINARY"]]
    kills = check_kill_at_every_step(probe, "quindo/scores.dat", OLD)
    check(any(kill.startswith("write") for kill in kills), "the save was never killed at a write")
    print(f"{len(kills)} kills ({', '.join(kills)}), each left the old table or the new one")
    signals = check_signal_at_every_step(probe, "quindo/scores.dat", OLD)
    check(any(sent.startswith("write") for sent in signals), "no SIGTERM came at a write")
    print(f"{len(signals)} SIGTERMs ({', '.join(signals)}), each left the new table")


run(test)
