"""SIGTERM in the middle of the start-up screens ends the game at once: two lines on standard error,
exit status 1 (the console's menu program is not started, so nothing else runs after it)."""

import os
import signal

from game_screens import Data
from harness import GameSession, check, run


def test():
    # Without exec_trace the session's process is the game itself, not a tracer around it.
    with GameSession(exec_trace=False) as game:
        data = Data(game.workdir)
        game.wait_window()
        game.wait_screen(lambda image: data.shown(image, "brand"), timeout=15,
                         message="bmp/brand.bmp is not shown")
        program = os.path.realpath(f"/proc/{game.pid}/exe")
        check(program == str(game.binary), f"process {game.pid} runs {program}, not the game")
        os.kill(game.pid, signal.SIGTERM)
        status, stderr = game.wait_exit(timeout=10)
        check(status == 1, f"exit status {status}, expected 1; standard error:\n{stderr}")
        check(stderr.endswith("caught signal 15\nfrog halt\n"), f"standard error: {stderr!r}")


run(test)
