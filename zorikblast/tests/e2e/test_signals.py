"""SIGTERM and SIGINT end zorikblast the way EXIT does, although the game never reads its event
queue (where SDL would have put them as a quit event): on the title menu and in the pause. Each
time the console's menu program is started (missing here: exit status 1), nothing is written on
standard error and no score file is made."""
import signal

from harness import run
from test_close import end_like_exit, in_the_pause, on_the_title


def test():
    for steps, number in ((on_the_title, signal.SIGTERM), (in_the_pause, signal.SIGINT)):
        end_like_exit(steps, lambda game: game.send_signal(number))


run(test)
