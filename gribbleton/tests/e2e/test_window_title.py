"""gribbleton sets no caption of its own: on the desktop its window is named after the program, so
a player finds it among the desktop's windows."""

from game_screens import Data
from harness import GameSession, check, run
from window_title import check_window_title


def test():
    with GameSession() as game:
        data = Data(game.workdir)
        game.wait_window()
        game.wait_screen(lambda image: data.shown(image, "brand"), timeout=15,
                         message="bmp/brand.bmp is not shown")
        check_window_title(game, "gribbleton")
        game.close_window()
        status, stderr = game.wait_exit(timeout=15)
        check(status == 0, f"exit status {status} after the close button; standard error:\n"
                           f"{stderr}")


run(test)
