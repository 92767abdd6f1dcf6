"""pondtrail's save killed with SIGKILL at every open, write, flush, close and rename leaves
"scores.dat" holding the old table or the new one, byte for byte (the program run here saves as
the game does at the end of a name entry)."""

import os

from harness import check, run

from save_kill import check_kill_at_every_step

OLD = (b"ANNA".ljust(16, b"\0") + (1700).to_bytes(4, "little") +
       b"BO".ljust(16, b"\0") + (500).to_bytes(4, "little")).ljust(200, b"\0")


def test():
    kills = check_kill_at_every_step([os.environ["E2E_BINARY"]], "scores.dat", OLD)
    check(any(kill.startswith("write") for kill in kills), "the save was never killed at a write")
    print(f"{len(kills)} kills ({', '.join(kills)}), each left the old table or the new one")


run(test)
