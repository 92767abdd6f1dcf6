"""The window's close button ends the game from any screen through its way out, quit_to_menu: on
the brand picture's wait and during play (where SDL's quit event alone would only end the play).
No game-over screen or closing sequence follows; the console's menu program is missing here, so
the exit status is 0; the table's file stays byte for byte as it was."""

import shutil

from corvanta_screens import Screens, fresh_rundir, table_bytes, through_intro, wait_play
from harness import GameSession, check, run


def check_closed(game, before):
    status, stderr = game.wait_exit(timeout=10)
    check(status == 0, f"exit status {status}, expected 0; standard error:\n{stderr}")
    check(stderr.startswith("\nCORVANTA\n"), f"no start banner: {stderr!r}")
    unexpected = [line for line in stderr.split("\n")[3:]
                  if line and not line.startswith("Err joystick: ")]
    check(not unexpected, f"unexpected lines on standard error: {unexpected}")
    check(game.tried_execve("/usr/gp2x/gp2xmenu", ["/usr/gp2x/gp2xmenu"]),
          "the console's menu program was not started")
    check(game.file("topten").read_bytes() == before, "topten changed")


def session(before, screen_to_close_on):
    rundir = fresh_rundir(topten=before)
    try:
        with GameSession(rundir=rundir, exec_trace=True) as game:
            screens = Screens(game.workdir)
            game.wait_window()
            screen_to_close_on(game, screens)
            game.close_window()
            check_closed(game, before)
    finally:
        shutil.rmtree(rundir.parent, ignore_errors=True)


def brand(game, screens):
    game.wait_screen(lambda image: screens.shown(image, "brand"), timeout=15,
                     message="bmp/brand.bmp is not shown")


def play(game, screens):
    through_intro(game, screens, first_letter="A")
    wait_play(game, screens)


def test():
    before = table_bytes()
    session(before, brand)
    session(before, play)


run(test)
