"""The window's close button ends zorikblast from any screen the way EXIT does, although the game
never reads its event queue: on the title menu, during a world intro and in the pause. Each time
the console's menu program is started (missing here: exit status 1), nothing is written on
standard error, standard output holds only the percentages, and no score file is made."""

from harness import GameSession, check, run
from zb_screens import PERCENTAGES, Pictures


def closed_like_exit(game):
    status, stderr = game.wait_exit(timeout=10)
    check(status == 1, f"the close ended the game with status {status}, not 1")
    check(stderr == "", f"the close wrote to standard error: {stderr!r}")
    check(game.tried_chdir("/usr/gp2x"), "no change to /usr/gp2x")
    check(game.tried_execve("/usr/gp2x/gp2xmenu", ["gp2xmenu"]),
          "the menu program was not started by its whole path as gp2xmenu")
    check(game.stdout_text() == PERCENTAGES, f"standard output: {game.stdout_text()!r}")
    check(not game.file("scores.dat").exists(), "the game wrote scores.dat")


def on_the_title(game, pictures):
    game.wait_screen(pictures.is_title, timeout=10, message="no title picture")


def in_the_intro(game, pictures):
    on_the_title(game, pictures)
    game.press("start")
    game.wait_screen(pictures.is_intro, timeout=5, message="no WORLD 01 intro after PLAY")


def in_the_pause(game, pictures):
    in_the_intro(game, pictures)
    game.wait_screen(lambda image: pictures.ship_at(image, 144) and not pictures.is_intro(image),
                     timeout=15, message="no ship after the intro")
    game.press("start")
    # The pause shows no life icons.
    game.wait_screen(lambda image: pictures.life_icons(image) == 0, timeout=5,
                     message="START did not pause")


def test():
    for steps in (on_the_title, in_the_intro, in_the_pause):
        with GameSession(exec_trace=True) as game:
            pictures = Pictures(game.workdir)
            game.wait_window()
            steps(game, pictures)
            game.close_window()
            closed_like_exit(game)


if __name__ == "__main__":
    run(test)
