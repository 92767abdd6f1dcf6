"""gribbleton's save of "topten": killed with SIGKILL at every open, write, flush, close and rename,
it leaves the old table or the new one, byte for byte; sent SIGTERM at the same steps, it goes on
to its end (the game's handler only records the signal): the new table each time. The program run
here saves as the game does at the end of a won game's name entry."""

import struct

from harness import run

from save_kill import check_save_survives_kills_and_signals

OLD = b"".join(name.encode().ljust(12, b"\0") + struct.pack("<IHH", time, frogs, 0)
               for name, time, frogs in (("ANNA", 301000, 3), ("BEN", 415500, 5),
                                         ("CARLA", 600000, 9))) + bytes(20 * 7)


run(lambda: check_save_survives_kills_and_signals("topten", OLD))
