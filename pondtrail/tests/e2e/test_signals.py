"""SIGTERM and SIGINT end the game in order, through its own way out (the console's menu, which
is missing here, so status 1 and nothing on standard error), on any screen, with its score file
as it was."""

import os
import shutil
import signal
import tempfile
from pathlib import Path

from harness import GameSession, check, run

from pondtrail_flow import Pondtrail

# A table of two entries, as the game writes it.
TABLE = (b"ANNA".ljust(16, b"\0") + (1700).to_bytes(4, "little") +
         b"BO".ljust(16, b"\0") + (500).to_bytes(4, "little")).ljust(200, b"\0")


def ends_through_its_way_out(game, number):
    game.send_signal(number)
    status, stderr = game.wait_exit(timeout=10)
    check(status == 1, f"exit status {status} after signal {number}, expected 1; "
                       f"standard error:\n{stderr}")
    check(stderr == "", f"standard error: {stderr!r}")
    check(game.tried_chdir("/usr/gp2x") and
          game.tried_execve("/usr/gp2x/gp2xmenu", ["/usr/gp2x/gp2xmenu"]),
          f"not ended through the console's menu: {game.trace()}")


def test():
    folder = Path(tempfile.mkdtemp(prefix="pondtrail-e2e-signals-"))
    try:
        rundir = folder / "run"
        shutil.copytree(os.environ["E2E_RUNDIR"], rundir)
        (rundir / "scores.dat").write_bytes(TABLE)

        # SIGTERM in the middle of a game.
        with GameSession(rundir=rundir, exec_trace=True) as game:
            pond = Pondtrail(game)
            pond.leave_splash()
            pond.choose_in_main_menu(0)
            pond.wait_play()
            ends_through_its_way_out(game, signal.SIGTERM)
            check(game.file("scores.dat").read_bytes() == TABLE, "scores.dat changed")
            check(not game.file("scores.dat.new").exists(), "a temporary file was left")

        # SIGINT (Ctrl-C) on the splash screen, before any menu.
        with GameSession(rundir=rundir, exec_trace=True) as game:
            pond = Pondtrail(game)
            game.wait_window()
            game.wait_screen(lambda image: pond.data.font1.shows_text(
                image, 160, 225, "center", "PRESS START"), message="no splash screen")
            ends_through_its_way_out(game, signal.SIGINT)
            check(game.file("scores.dat").read_bytes() == TABLE, "scores.dat changed")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


run(test)
