"""SIGTERM and SIGINT end quindo from any screen the way its own quit does: during the logo
(loading goes on, then the menu ends the game) and during play (the game is abandoned: no
"Game Over" wait and no name entry). Each time the console's menu program is started (missing
here: exit status 1), nothing is written on standard error and the score file is as it was."""
import signal

from harness import check, run
from test_close import on_the_logo, session, start_play, table_bytes


def test():
    table = table_bytes()
    for steps, number in ((on_the_logo, signal.SIGINT), (start_play, signal.SIGTERM)):
        after = session(table, steps, lambda game: game.send_signal(number))
        check(after == table, "the score file changed")


run(test)
