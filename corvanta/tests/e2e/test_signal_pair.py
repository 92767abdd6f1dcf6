"""Two quick signals, of one kind or one of each: the first one's two lines are on standard error
before the second ends the game at once (killed by it, as by default: a game stuck before its next
frame can still be stopped, by a SIGTERM after a Ctrl-C too). The second comes before the game runs
a step of its own after the first (signal_pair), so the lines must come from the handler itself;
the table's file stays as it was.
"""

import signal

from corvanta_screens import BANNER, Screens, table_bytes
from harness import GameSession, check, run
from signal_pair import check_signal_pair_lines


def signal_pair_on_the_brand_picture(number, second):
    before = table_bytes()
    # Without exec_trace the session's process is the game itself, not a tracer around it.
    with GameSession(files={"topten": before}) as game:
        screens = Screens(game.workdir)
        game.wait_window()
        game.wait_screen(lambda image: screens.shown(image, "brand"), timeout=15,
                         message="bmp/brand.bmp is not shown")
        check_signal_pair_lines(game, number, BANNER, "yarr, going down with the ship",
                                second=second)
        check(game.file("topten").read_bytes() == before,
              f"signals {number} and {second}: topten changed")


def test():
    for number, second in ((signal.SIGTERM, signal.SIGTERM), (signal.SIGINT, signal.SIGINT),
                           (signal.SIGTERM, signal.SIGINT)):
        signal_pair_on_the_brand_picture(number, second)


run(test)
