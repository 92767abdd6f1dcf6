"""A data file missing: the percentages up to it, one line on standard error naming it, status 1."""

import os
import shutil
import tempfile
from pathlib import Path

from harness import GameSession, check, copy_built_data, run


def rundir_without(relative):
    target = copy_built_data(os.environ["E2E_RUNDIR"],
                             Path(tempfile.mkdtemp(prefix="zorikblast-e2e-")) / "run")
    (target / relative).unlink()
    return target


def test():
    rundir = rundir_without("gfx/explosion.bmp")
    try:
        with GameSession(rundir=rundir) as game:
            status, stderr = game.wait_exit(timeout=15)
            check(status == 1, f"status {status}, not 1")
            lines = stderr.splitlines()
            check(len(lines) == 1 and lines[0].startswith(
                "zorikblast: cannot load gfx/explosion.bmp"), f"standard error: {stderr!r}")
            check(game.stdout_text() == "  0%  2%  4%  6%  8%  10%",
                  f"standard output: {game.stdout_text()!r}")
    finally:
        shutil.rmtree(rundir.parent, ignore_errors=True)


run(test)
