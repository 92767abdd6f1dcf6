"""scripts/start-game, which ./play starts every game with: --scale N opens a window N times the
screen's 320x240 with sharp pixels on the compatibility library, --scale 1 runs on the classic
library, a scale whose window does not fit the screen is refused, and without --scale the largest
scale that fits the screen is taken."""

import os
from pathlib import Path

from harness import GameSession, check, library_env, run

START_GAME = Path(__file__).resolve().parents[2] / "scripts" / "start-game"
RED = (255, 0, 0)
BLUE = (0, 0, 255)


def session(args, screen):
    # The session itself adds nothing: the script alone picks the library and the scale.
    return GameSession(binary=START_GAME, args=[*args, os.environ["E2E_BINARY"]],
                       library="classic", screen=screen, name="start-game")


def sdl_library(game):
    """The SDL 1.2 library the running program has loaded: "compat" or "classic"."""
    maps = Path(f"/proc/{game.pid}/maps").read_text()
    libraries = {line.split()[-1] for line in maps.splitlines() if "libSDL-1.2.so" in line}
    check(len(libraries) == 1, f"the program has loaded {sorted(libraries)}")
    return "compat" if "/sdl12-compat/" in libraries.pop() else "classic"


def sdl_environment(game):
    fields = Path(f"/proc/{game.pid}/environ").read_bytes().split(b"\0")
    pairs = dict(f.decode().split("=", 1) for f in fields if b"=" in f)
    return {k: v for k, v in pairs.items() if k.startswith("SDL12COMPAT_")}


def check_window(args, screen, scale):
    with session(args, screen) as game:
        game.wait_window()
        game.wait_screen(lambda image: image.pixel(0, 0) == RED, message="no demo picture")
        size = game.window_size()
        what = f"start-game {' '.join(args) or '(no scale)'} on a {screen} screen"
        check(size == (320 * scale, 240 * scale),
              f"{what}: the window is {size[0]}x{size[1]}, not {320 * scale}x{240 * scale}")
        library = sdl_library(game)
        check(library == ("classic" if scale == 1 else "compat"),
              f"{what}: runs on the {library} library")
        if scale > 1:
            expected = {k: v for k, v in library_env("compat", scale).items()
                        if k.startswith("SDL12COMPAT_")}
            check(sdl_environment(game) == expected,
                  f"{what}: the harness's compat sessions differ from ./play's: "
                  f"{sdl_environment(game)} / {expected}")
            # Sharp pixels: every block of scale x scale window pixels has one colour, here
            # across the red quarter's right edge (game pixels 158-161 of row 60).
            window = game.window_pixels()
            for x in range(158 * scale, 162 * scale):
                column = {window.pixel(x, y) for y in range(60 * scale, 61 * scale)}
                block = {window.pixel(bx, 60 * scale) for bx in
                         range(x // scale * scale, x // scale * scale + scale)}
                check(len(column | block) == 1, f"{what}: blurred pixels at window x {x}")
        game.press("start")
        status, _ = game.wait_exit()
        check(status == 3, f"{what}: exit status {status}, expected 3")


def test():
    check_window(["--scale", "3"], "1280x1024x24", 3)
    check_window(["--scale", "2"], "1280x1024x24", 2)
    check_window(["--scale", "1"], "1280x1024x24", 1)
    check_window([], "1920x1080x24", 3)
    check_window([], "1024x768x24", 2)
    check_window([], "640x480x24", 1)

    # A wrong scale, and one whose window does not fit the screen, are refused with one line,
    # before any window.
    refused = (
        (["--scale", "0"], "640x480x24", "--scale takes a whole number from 1 to 10, not '0'"),
        (["--scale", "5"], "1280x1024x24", "--scale 5 makes a 1600x1200 window, larger than the "
                                           "1280x1024 screen: the largest scale that fits is 4"),
    )
    for args, screen, line in refused:
        with session(args, screen) as game:
            status, stderr = game.wait_exit()
            check(status == 2 and stderr == line + "\n",
                  f"{' '.join(args)} on a {screen} screen: status {status}, standard error "
                  f"{stderr!r}")


run(test)
