"""A world file that cannot be read ends the game before any picture with its message and status
255 (the C library's -1)."""

import shutil

from corvanta_screens import fresh_rundir
from harness import GameSession, check, run


def test():
    rundir = fresh_rundir()
    try:
        (rundir / "bmp" / "predator.elf").unlink()
        with GameSession(rundir=rundir) as game:
            status, stderr = game.wait_exit(timeout=20)
            check(status == 255, f"exit status {status}, expected 255; standard error:\n{stderr}")
            check(stderr.endswith("fatal error reading bmp/predator.elf\n"),
                  f"standard error: {stderr!r}")
    finally:
        shutil.rmtree(rundir.parent, ignore_errors=True)


run(test)
