"""The window's close button ends pondtrail in order, the way its menu's EXIT does: on the splash
screen, in the main menu and in play. Each time the game goes its own way out to the console's
menu program (missing here, so exit status 1), writes nothing on standard error and leaves
"scores.dat" byte for byte as it was. (The name entry, which the close button ends as a signal
does, saving the score under the name entered so far, is a unit test's: an e2e game would have to
be won first.)"""

import os
import shutil
import tempfile
from pathlib import Path

from harness import GameSession, check, run

from pondtrail_flow import Pondtrail

# A table of two entries, as the game writes it.
TABLE = (b"ANNA".ljust(16, b"\0") + (1700).to_bytes(4, "little") +
         b"BO".ljust(16, b"\0") + (500).to_bytes(4, "little")).ljust(200, b"\0")


def on_the_splash(pond):
    pond.game.wait_screen(lambda image: pond.data.font1.shows_text(
        image, 160, 225, "center", "PRESS START"), message="no splash screen")


def in_the_main_menu(pond):
    pond.leave_splash()
    pond.wait_main_menu()


def in_play(pond):
    pond.leave_splash()
    pond.choose_in_main_menu(0)
    pond.wait_play()


def test():
    folder = Path(tempfile.mkdtemp(prefix="pondtrail-e2e-close-"))
    try:
        rundir = folder / "run"
        shutil.copytree(os.environ["E2E_RUNDIR"], rundir)
        (rundir / "scores.dat").write_bytes(TABLE)
        for steps in (on_the_splash, in_the_main_menu, in_play):
            with GameSession(rundir=rundir, exec_trace=True) as game:
                pond = Pondtrail(game)
                game.wait_window()
                steps(pond)
                game.close_window()
                status, stderr = game.wait_exit(timeout=10)
                where = steps.__name__
                check(status == 1, f"{where}: exit status {status}, expected 1; standard "
                                   f"error:\n{stderr}")
                check(stderr == "", f"{where}: standard error: {stderr!r}")
                check(game.tried_chdir("/usr/gp2x") and
                      game.tried_execve("/usr/gp2x/gp2xmenu", ["/usr/gp2x/gp2xmenu"]),
                      f"{where}: not ended through the console's menu: {game.trace()}")
                check(game.file("scores.dat").read_bytes() == TABLE, f"{where}: scores.dat "
                                                                     f"changed")
                check(not game.file("scores.dat.new").exists(), f"{where}: a temporary file")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


run(test)
