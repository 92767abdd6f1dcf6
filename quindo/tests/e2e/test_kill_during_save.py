"""quindo's save of "quindo/scores.dat": killed with SIGKILL at every open, write, flush, close and
rename, it leaves the old table or the new one, byte for byte; sent SIGTERM at the same steps, it
goes on to its end (the game's handler only records the signal): the new table each time. The
program run here saves as the game does at the end of a name entry."""

import struct

from harness import run

from save_kill import check_save_survives_kills_and_signals

NAMES = ("ANNA", "BEN", "CARLA", "DORA", "EMIL", "FRIDA", "GUS", "HUGO", "IDA", "ZED")
OLD = b"".join(name.encode().ljust(20, b"\0") + struct.pack("<i", seconds)
               for name, seconds in zip(NAMES, (90, 80, 70, 60, 50, 40, 30, 20, 10, 0)))


run(lambda: check_save_survives_kills_and_signals("quindo/scores.dat", OLD))
