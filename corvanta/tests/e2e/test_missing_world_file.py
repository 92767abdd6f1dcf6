"""A world file that cannot be read ends the game before any picture with its message and status
255 (the C library's -1)."""

import os
from pathlib import Path

from game_end import check_exit
from harness import GameSession, check, run


def test():
    check((Path(os.environ["E2E_RUNDIR"]) / "bmp" / "predator.elf").is_file(),
          "the build made no bmp/predator.elf to take out")
    with GameSession(files={"topten": None, "bmp/predator.elf": None}) as game:
        stderr = check_exit(game, 255, timeout=20)
        check(stderr.endswith("fatal error reading bmp/predator.elf\n"),
              f"standard error: {stderr!r}")


run(test)
