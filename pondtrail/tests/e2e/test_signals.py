"""SIGTERM and SIGINT end the game in order, through its own way out (the console's menu, which
is missing here, so status 1 and nothing on standard error), on any screen, with its score file
as it was."""

import signal

from harness import GameSession, check, run

from pondtrail_flow import TWO_ENTRY_TABLE, Pondtrail


def test():
    # SIGTERM in the middle of a game, and SIGINT (Ctrl-C) on the splash screen, before any menu.
    for steps, number in ((Pondtrail.start_play, signal.SIGTERM),
                          (Pondtrail.wait_splash, signal.SIGINT)):
        with GameSession(exec_trace=True, files={"scores.dat": TWO_ENTRY_TABLE}) as game:
            pond = Pondtrail(game)
            game.wait_window()
            steps(pond)
            game.send_signal(number)
            where = f"signal {number}: "
            pond.check_ended_through_console_menu(where)
            check(game.file("scores.dat").read_bytes() == TWO_ENTRY_TABLE, "scores.dat changed")
            check(not game.file("scores.dat.new").exists(), "a temporary file was left")


run(test)
