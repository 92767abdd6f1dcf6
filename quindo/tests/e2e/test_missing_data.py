"""quindo without one of its pictures: one line naming the file, status 1, no crash."""
import os
import tempfile
from pathlib import Path

from harness import GameSession, check, copy_built_data, run


def test():
    with tempfile.TemporaryDirectory() as copy:
        rundir = copy_built_data(os.environ["E2E_RUNDIR"], Path(copy) / "run")
        (rundir / "quindo" / "vapterinlogo.png").unlink()
        with GameSession(rundir=rundir) as game:
            status, stderr = game.wait_exit(timeout=10)
            check(status == 1, f"exit status {status}, not 1")
            lines = stderr.strip().splitlines()
            check(len(lines) == 1 and "quindo/vapterinlogo.png" in lines[0],
                  f"standard error: {stderr!r}")


run(test)
