"""The window's close button ends the game from any screen through its way out, quit_to_menu: on
the brand picture's wait and during play (where SDL's quit event alone would only end the play).
No game-over screen or closing sequence follows; the console's menu program is missing here, so
the exit status is 0; the table's file stays byte for byte as it was."""

from corvanta_screens import BANNER, Screens, table_bytes, through_intro_to_play
from game_end import check_way_out_after_banner
from harness import GameSession, check, run


def session(before, screen_to_close_on):
    with GameSession(exec_trace=True, files={"topten": before}) as game:
        screens = Screens(game.workdir)
        game.wait_window()
        screen_to_close_on(game, screens)
        game.close_window()
        check_way_out_after_banner(game, BANNER)
        check(game.file("topten").read_bytes() == before, "topten changed")


def brand(game, screens):
    game.wait_screen(lambda image: screens.shown(image, "brand"), timeout=15,
                     message="bmp/brand.bmp is not shown")


def test():
    before = table_bytes()
    session(before, brand)
    session(before, through_intro_to_play)


run(test)
