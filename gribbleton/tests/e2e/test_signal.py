"""SIGTERM in the middle of the start-up screens ends the game at once: two lines on standard error,
exit status 1 (the console's menu program is not started, so nothing else runs after it)."""

import signal

from game_screens import Data
from harness import GameSession, check, run


def test():
    with GameSession() as game:
        data = Data(game.workdir)
        game.wait_window()
        game.wait_screen(lambda image: data.shown(image, "brand"), timeout=15,
                         message="bmp/brand.bmp is not shown")
        game.process.send_signal(signal.SIGTERM)
        status, stderr = game.wait_exit(timeout=10)
        check(status == 1, f"exit status {status}, expected 1; standard error:\n{stderr}")
        check(stderr.endswith("caught signal 15\nfrog halt\n"), f"standard error: {stderr!r}")


run(test)
