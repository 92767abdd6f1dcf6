"""SIGTERM and SIGINT end quindo from any screen the way its own quit does: during the logo
(loading goes on, then the menu ends the game) and during play (the game is abandoned: no
"Game Over" wait and no name entry). Each time the console's menu program is started (missing
here: exit status 1), nothing is written on standard error and the score file is as it was."""
import shutil
import signal

from harness import GameSession, check, run
from test_close import check_closed, on_the_logo, rundir_with_table, start_play, table_bytes


def session(table, steps, number):
    rundir = rundir_with_table(table)
    try:
        with GameSession(rundir=rundir, exec_trace=True) as game:
            game.wait_window()
            steps(game)
            game.send_signal(number)
            check_closed(game)
            check(game.file("quindo/scores.dat").read_bytes() == table, "the score file changed")
    finally:
        shutil.rmtree(rundir.parent, ignore_errors=True)


def test():
    table = table_bytes()
    session(table, on_the_logo, signal.SIGINT)
    session(table, start_play, signal.SIGTERM)


run(test)
