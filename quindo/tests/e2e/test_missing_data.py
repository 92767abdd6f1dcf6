"""quindo without one of its pictures: one line naming the file, status 1, no crash."""
import os
import shutil
import tempfile
from pathlib import Path

from harness import GameSession, check, run


def test():
    with tempfile.TemporaryDirectory() as copy:
        rundir = Path(copy) / "run"
        shutil.copytree(os.environ["E2E_RUNDIR"], rundir)
        (rundir / "quindo" / "vapterinlogo.png").unlink()
        with GameSession(rundir=rundir) as game:
            status, stderr = game.wait_exit(timeout=10)
            check(status == 1, f"exit status {status}, not 1")
            lines = stderr.strip().splitlines()
            check(len(lines) == 1 and "quindo/vapterinlogo.png" in lines[0],
                  f"standard error: {stderr!r}")


run(test)
