"""The demo's window, its colours, and the pad buttons it draws; its colours on a 16-bit and a
24-bit screen too, and on an 8-bit screen the tint of its displayed palette."""

import os
from pathlib import Path

from harness import GameSession, check, colour_near, run

RED = (255, 0, 0)
BLUE = (0, 0, 255)
WHITE = (255, 255, 255)


def button_colour(button):
    return (10 * button, 255 - 10 * button, 100)


def held_square(button):
    return (4 + 16 * button + 4, 184)


def test():
    with GameSession() as game:
        game.wait_window()
        first = game.wait_screen(lambda image: image.pixel(10, 10) == RED,
                                 message="the demo never drew its red corner")
        check((first.width, first.height) == (320, 240),
              f"window is {first.width}x{first.height}, not 320x240 (full screen not dropped?)")
        check(first.pixel(159, 119) == RED and first.pixel(160, 119) == BLUE,
              f"the red quarter ends in the wrong place: {first.pixel(159, 119)}, {first.pixel(160, 119)}")
        # The background colour comes from background.txt in the copied working directory.
        check(first.pixel(300, 100) == BLUE, f"background is {first.pixel(300, 100)}")
        check(first.pixel(10, 230) == BLUE, "bottom strip drawn before any button")
        check(not first.is_mostly_black(), "a screen of red and blue counts as black")

        game.press("a")
        game.wait_for(lambda: game.pixel(10, 230) == button_colour(12),
                      message="pressing A did not colour the bottom strip")
        game.press("volume_down")
        game.wait_for(lambda: colour_near(game.pixel(300, 230), button_colour(17)),
                      message="pressing volume down did not colour the bottom strip")

        # Held states as a game that polls the pad sees them.
        game.hold("b")
        game.wait_for(lambda: game.pixel(*held_square(13)) == WHITE,
                      message="B held but not shown as held")
        game.hold("stick")
        shot = game.wait_screen(lambda image: image.pixel(*held_square(18)) == WHITE,
                                message="stick held but not shown as held")
        check(shot.pixel(*held_square(13)) == WHITE, "B no longer held while the stick is")
        check(shot.pixel(*held_square(12)) == BLUE, "A shown held though released")
        game.release("b")
        game.release("stick")
        game.wait_screen(lambda image: image.pixel(*held_square(13)) == BLUE and
                         image.pixel(*held_square(18)) == BLUE,
                         message="B and the stick still shown held after their release")

        game.screenshot(game.session_dir / "screen.png")
        check((game.session_dir / "screen.png").read_bytes().startswith(b"\x89PNG"),
              "the screenshot is not a PNG")

        game.press("start")
        status, _ = game.wait_exit()
        check(status == 3, f"exit status {status}, expected 3")

    # The other depths the games use: 16 bits keep 5 or 6 bits of each colour.
    for bpp in (16, 24):
        with GameSession(args=[str(bpp)]) as game:
            game.wait_window()
            image = game.wait_screen(lambda image: colour_near(image.pixel(10, 10), RED),
                                     message=f"the demo never drew its red corner at {bpp} bits")
            check(colour_near(image.pixel(160, 119), BLUE) and colour_near(image.pixel(159, 120), BLUE),
                  f"the red quarter ends in the wrong place at {bpp} bits")
            game.press("a")
            game.wait_for(lambda: colour_near(game.pixel(10, 230), button_colour(12)),
                          message=f"pressing A did not colour the bottom strip at {bpp} bits")

    # 8 bits: X held tints the displayed palette (green and blue at a quarter); what is drawn
    # meanwhile still maps through the untinted colours, and the tint goes with X.
    with GameSession(args=["8"]) as game:
        game.wait_window()
        game.wait_screen(lambda image: image.pixel(10, 10) == RED and image.pixel(300, 100) == BLUE,
                         message="the demo never drew red on blue at 8 bits")
        game.hold("x")
        # The compatibility library shows a new palette at once, before the frame that draws
        # X's strip, so the picture is awaited with both.
        tinted = game.wait_screen(
            lambda image: image.pixel(300, 100) == (0, 0, 63) and image.pixel(10, 230) != (0, 0, 63),
            message="holding X did not tint the blue background and draw the strip of X")
        check(tinted.pixel(10, 10) == RED, f"red is {tinted.pixel(10, 10)} under the red tint")
        check(tinted.pixel(10, 230) == (153, 25, 25),
              f"the strip of X (palette colour 153 102 102) is {tinted.pixel(10, 230)} tinted")
        game.release("x")
        game.wait_screen(lambda image: image.pixel(300, 100) == BLUE and
                         image.pixel(10, 230) == (153, 102, 102),
                         message="the tint stayed after X was released")

    original = Path(os.environ["E2E_RUNDIR"])
    check(not (original / "events.log").exists(),
          "the demo wrote into the build's working directory instead of the session's copy")


run(test)
