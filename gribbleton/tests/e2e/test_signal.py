"""SIGTERM in the middle of the start-up screens ends the game at once: two lines on standard error,
exit status 1 (the console's menu program is not started, so nothing else runs after it)."""

import signal

from game_end import check_exit, signal_the_game
from game_screens import Data
from harness import GameSession, check, run


def test():
    # Without exec_trace the session's process is the game itself, not a tracer around it.
    with GameSession(exec_trace=False) as game:
        data = Data(game.workdir)
        game.wait_window()
        game.wait_screen(lambda image: data.shown(image, "brand"), timeout=15,
                         message="bmp/brand.bmp is not shown")
        signal_the_game(game, signal.SIGTERM)
        stderr = check_exit(game, 1)
        check(stderr.endswith("caught signal 15\nfrog halt\n"), f"standard error: {stderr!r}")


run(test)
