"""pondtrail's save killed with SIGKILL at every open, write, flush, close and rename leaves
"scores.dat" holding the old table or the new one, byte for byte (the program run here saves as
the game does at the end of a name entry)."""

from harness import run

from save_kill import check_save_survives_kills

from pondtrail_flow import TWO_ENTRY_TABLE

run(lambda: check_save_survives_kills("scores.dat", TWO_ENTRY_TABLE))
