"""SIGTERM during play: the two lines on standard error, the way out through the console's menu
program (missing here, so exit status 0), and the score file left as it was."""

import signal

from corvanta_screens import session_in_play, table_bytes
from game_end import check_exit, signal_the_game
from harness import check, run


def test():
    before = table_bytes()
    # Without exec_trace the session's process is the game itself, not a tracer around it.
    with session_in_play(before, exec_trace=False) as game:
        signal_the_game(game, signal.SIGTERM)
        stderr = check_exit(game, 0)
        check(stderr.endswith("caught signal 15\nyarr, going down with the ship\n"),
              f"standard error: {stderr!r}")
        check(game.file("topten").read_bytes() == before, "topten changed")


run(test)
