"""A whole short game in the X server: the start-up screens, the first view over the mini-map,
play with the ocean, the fish and the HUD, the mini-map, game over through L + R, A restarting, a
second game over and the closing sequence into the console's menu program."""

from corvanta_screens import (BANNER, SEA, Screens, count, message_box, press_until, score_box,
                              through_intro, wait_play)
from game_end import check_way_out_after_banner
from harness import GameSession, check, colour_near, run


def test():
    with GameSession(exec_trace=True, files={"topten": None}) as game:
        screens = Screens(game.workdir)
        game.wait_window()
        start = through_intro(game, screens)
        sea = count(start, lambda p: colour_near(p, SEA)) / (160 * 120)
        check(sea > 0.5, f"the first view is not the mini-map: {sea:.0%} sea")

        first = wait_play(game, screens)
        first.save_png(game.session_dir / "play-1.png")
        game.press("right")
        game.press("b")
        second = wait_play(game, screens)
        check(second.data != first.data, "the play screen does not change")
        second.save_png(game.session_dir / "play-2.png")

        game.press("x")
        game.wait_screen(lambda image: count(image, lambda p: colour_near(p, SEA))
                         > 0.5 * 160 * 120 and screens.hud_shown(image),
                         timeout=10, message="X shows no mini-map")
        game.press("x")
        wait_play(game, screens)

        # L + R: the game-over boxes (the score box tells them from the pause).
        game.chord(["l", "r"])
        game.wait_screen(lambda image: message_box(image) and score_box(image), timeout=10,
                         message="L + R shows no game-over boxes")
        # The L of the chord paused play; a pause survives the restart, and A resumes it.
        press_until(game, "a", lambda image: message_box(image) and not score_box(image)
                    or screens.hud_shown(image) and not message_box(image),
                    "A does not start a new play")
        game.press("a")
        wait_play(game, screens)

        # A release of L or R dropped in the pause after game over leaves it held, so L
        # alone may already count as the chord: either way game over follows.
        game.chord(["l", "r"])
        game.wait_screen(lambda image: message_box(image) and score_box(image), timeout=10,
                         message="the second L + R shows no game-over boxes")
        press_until(game, "start", lambda image: screens.shown(image, "fishfood"),
                    "the closing sequence does not show bmp/fishfood.bmp")
        press_until(game, "start", screens.table_shown, "no top ten at the end")
        press_until(game, "start", lambda image: screens.shown(image, "orca"),
                    "bmp/orca.bmp is not shown last")
        game.press("start")

        check_way_out_after_banner(game, BANNER, timeout=15)
        # No play entered the top ten: the file made at start-up is still empty.
        check(game.file("topten").stat().st_size == 0, "topten was written")


run(test)
