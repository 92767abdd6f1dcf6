"""A short game in the X server: the loading percentages, the title, a world intro (paced: its
250 steps take seconds), play with the formation and the ship, a ship lost, SELECT back to the
title, and EXIT on a machine without the console's menu program: status 1, nothing after it."""

import time

from harness import GameSession, check, run
from zb_screens import PERCENTAGES, Pictures


def check_percentages(game):
    game.wait_for(lambda: game.stdout_text() == PERCENTAGES, timeout=10,
                  message=f"the percentages are not the whole of standard output: "
                          f"{game.stdout_text()!r}")


def play_through_a_lost_ship(game, pictures):
    """From the title: PLAY, the intro, play until the ship is lost; returns the seconds from the
    first picture of the intro to the first of play."""
    game.press("start")
    game.wait_screen(pictures.is_intro, timeout=5, message="no WORLD 01 intro after PLAY")
    intro_seen = time.monotonic()
    play = game.wait_screen(
        lambda image: pictures.ship_at(image, 144) and pictures.formation_shown(image) and
        not pictures.is_intro(image), timeout=15, message="no formation and ship after the intro")
    play_seen = time.monotonic()
    play.save_png(game.session_dir / "play.png")
    check(pictures.life_icons(play) == 3, f"{pictures.life_icons(play)} life icons, not 3")
    # Standing still, the ship is hit by the enemy fire within seconds (the generator is never
    # seeded, so the same shots come in every run).
    game.wait_screen(lambda image: pictures.life_icons(image) == 2, timeout=120,
                     message="the ship was not lost")
    return play_seen - intro_seen


def check_no_score_file(game):
    check(not game.file("scores.dat").exists(), "the game wrote scores.dat")


def exit_without_the_menu_program(game, pictures):
    game.press("down")
    game.press("down")
    game.press("x")
    status, stderr = game.wait_exit(timeout=10)
    check(status == 1, f"EXIT ended with status {status}, not 1")
    check(stderr == "", f"EXIT wrote to standard error: {stderr!r}")
    calls = [c for c in game.trace() if c.name in ("chdir", "execve")]
    check(game.tried_chdir("/usr/gp2x"), "no change to /usr/gp2x")
    check(game.tried_execve("/usr/gp2x/gp2xmenu", ["gp2xmenu"]),
          f"the menu program was not started by its whole path as gp2xmenu: {calls}")
    check(calls[-1].name == "execve" and calls[-1].args[:1] == ["/usr/gp2x/gp2xmenu"],
          f"something followed the failed start of the menu program: {calls[-1]}")


def test():
    with GameSession(exec_trace=True) as game:
        pictures = Pictures(game.workdir)
        game.wait_window()
        check_percentages(game)
        game.wait_screen(pictures.is_title, timeout=10, message="no title picture")

        seconds = play_through_a_lost_ship(game, pictures)
        # 250 steps at the handheld's 60 Hz are 4.2 s; only a lower bound is checked, so a slow
        # machine cannot fail it, but an unpaced loop (thousands of steps a second) does.
        check(seconds >= 3.0, f"the world intro lasted {seconds:.2f} s, not seconds of 60 Hz steps")

        game.press("select")
        game.wait_screen(pictures.is_title, timeout=10, message="SELECT did not return to the title")
        check_no_score_file(game)
        exit_without_the_menu_program(game, pictures)
        check(game.stdout_text() == PERCENTAGES, "more than the percentages on standard output")


run(test)
