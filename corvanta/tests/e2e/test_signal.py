"""SIGTERM during play: the two lines on standard error, the way out through the console's menu
program (missing here, so exit status 0), and the score file left as it was."""

import os
import shutil
import signal

from corvanta_screens import Screens, fresh_rundir, table_bytes, through_intro, wait_play
from harness import GameSession, check, run


def test():
    before = table_bytes()
    rundir = fresh_rundir(topten=before)
    try:
        with GameSession(rundir=rundir, exec_trace=False) as game:
            screens = Screens(game.workdir)
            game.wait_window()
            through_intro(game, screens, first_letter="A")
            wait_play(game, screens)
            program = os.path.realpath(f"/proc/{game.pid}/exe")
            check(program == str(game.binary), f"process {game.pid} runs {program}, not the game")
            os.kill(game.pid, signal.SIGTERM)
            status, stderr = game.wait_exit(timeout=10)
            check(status == 0, f"exit status {status}, expected 0; standard error:\n{stderr}")
            check(stderr.endswith("caught signal 15\nyarr, going down with the ship\n"),
                  f"standard error: {stderr!r}")
            check(game.file("topten").read_bytes() == before, "topten changed")
    finally:
        shutil.rmtree(rundir.parent, ignore_errors=True)


run(test)
