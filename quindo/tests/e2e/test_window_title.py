"""quindo's window keeps the caption the game gives it ("Quindo v0.1"), also once the menu runs:
the display names only a window whose game gives it no title."""

from harness import GameSession, check, run
import quindo_screens as qs
from window_title import check_window_title


def test():
    with GameSession() as game:
        game.wait_window()
        game.wait_screen(qs.is_menu, timeout=15, message="no menu after the splash")
        check_window_title(game, "Quindo v0.1")
        game.close_window()
        status, stderr = game.wait_exit(timeout=15)
        check(status == 1, f"exit status {status} after the close button (the console's menu "
                           f"program cannot start here); standard error:\n{stderr}")


run(test)
