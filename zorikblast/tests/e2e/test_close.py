"""The window's close button ends zorikblast from any screen the way EXIT does, although the game
never reads its event queue: on the title menu, during a world intro and in the pause. Each time
the console's menu program is started (missing here: exit status 1), nothing is written on
standard error, standard output holds only the percentages, and no score file is made."""

from game_end import check_exit, check_menu_started
from harness import GameSession, check, run
from zb_screens import PERCENTAGES, Pictures


def end_like_exit(steps, end):
    """Takes the game to the screen that `steps` lead to, ends it there with `end` (given the
    session), and checks that it ended as EXIT ends it."""
    with GameSession(exec_trace=True) as game:
        pictures = Pictures(game.workdir)
        game.wait_window()
        steps(game, pictures)
        end(game)
        stderr = check_exit(game, 1)
        check(stderr == "", f"the game wrote to standard error: {stderr!r}")
        # The menu program is started by its whole path as gp2xmenu.
        check_menu_started(game, argv=["gp2xmenu"])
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
        end_like_exit(steps, GameSession.close_window)


if __name__ == "__main__":
    run(test)
