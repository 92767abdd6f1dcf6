"""SIGTERM and SIGINT end zorikblast the way EXIT does, although the game never reads its event
queue (where SDL would have put them as a quit event): on the title menu and in the pause. Each
time the console's menu program is started (missing here: exit status 1), nothing is written on
standard error and no score file is made."""
import signal

from harness import GameSession, run
from test_close import closed_like_exit, in_the_pause, on_the_title
from zb_screens import Pictures


def test():
    for steps, number in ((on_the_title, signal.SIGTERM), (in_the_pause, signal.SIGINT)):
        with GameSession(exec_trace=True) as game:
            pictures = Pictures(game.workdir)
            game.wait_window()
            steps(game, pictures)
            game.send_signal(number)
            closed_like_exit(game)


run(test)
