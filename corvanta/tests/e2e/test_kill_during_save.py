"""corvanta's save of "topten": killed with SIGKILL at every open, write, flush, close and rename,
it leaves the old table or the new one, byte for byte; sent SIGTERM at the same steps, it goes on
to its end (the game's handler only records the signal): the new table each time. The program run
here saves as the game does at the end of a name entry."""

import struct

from harness import run

from save_kill import check_save_survives_kills_and_signals

OLD = b"".join(name.encode().ljust(10, b"\0") + struct.pack("<hhh", score, kills, frames)
               for name, score, kills, frames in (("ANNA", 300, 2, 1134),
                                                  ("BO", 200, 7, 900))) + bytes(16 * 8)


run(lambda: check_save_survives_kills_and_signals("topten", OLD))
