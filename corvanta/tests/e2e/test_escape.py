"""Escape presses L and R together: during play it ends the play at once (the game-over boxes),
and in the wait that follows it leaves the game through the console's menu program (missing here:
exit status 0), the table's file as it was."""

import shutil

from corvanta_screens import (Screens, fresh_rundir, message_box, score_box, table_bytes,
                              through_intro, wait_play)
from harness import E2EFailure, GameSession, check, run


def test():
    before = table_bytes()
    rundir = fresh_rundir(topten=before)
    try:
        with GameSession(rundir=rundir, exec_trace=True) as game:
            screens = Screens(game.workdir)
            game.wait_window()
            through_intro(game, screens, first_letter="A")
            wait_play(game, screens)
            game.key("Escape")
            game.wait_screen(lambda image: message_box(image) and score_box(image), timeout=10,
                             message="Escape shows no game-over boxes")
            # The game-over wait takes buttons only after its pause of a second: a press in the
            # pause is dropped, and nothing on the screen shows when it ends.
            for _ in range(6):
                game.key("Escape")
                try:
                    game.wait_for(lambda: not game.running(), timeout=1.5)
                    break
                except E2EFailure:
                    continue
            status, stderr = game.wait_exit(timeout=10)
            check(status == 0, f"exit status {status}, expected 0; standard error:\n{stderr}")
            check(game.tried_execve("/usr/gp2x/gp2xmenu", ["/usr/gp2x/gp2xmenu"]),
                  "the console's menu program was not started")
            check(game.file("topten").read_bytes() == before, "topten changed")
    finally:
        shutil.rmtree(rundir.parent, ignore_errors=True)


run(test)
