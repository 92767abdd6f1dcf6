"""A whole short game in the X server: the start-up and help screens, a few seconds of play (map,
frogs, HUD text and control panel on the screen), L and R together to quit, the top-ten table,
the closing picture, and the end through the console's menu program, which this machine lacks."""

import os
import shutil
import tempfile
import time
from pathlib import Path

from game_screens import Data
from harness import GameSession, check, run


def fresh_rundir():
    """A copy of the game's data without any table of best times."""
    target = Path(tempfile.mkdtemp(prefix="gribbleton-e2e-")) / "run"
    shutil.copytree(os.environ["E2E_RUNDIR"], target)
    (target / "topten").unlink(missing_ok=True)
    return target


def check_play_screen(game, data, image):
    check(not image.is_mostly_black(0.5), "the play screen is mostly black")
    x, y, index = data.panel_point()
    variant = data.variant_in_use(image, x, y, index)
    check(variant is not None, f"the control panel is not at ({x}, {y}): {image.pixel(x, y)}")
    x, y, index = data.level_text_point()
    check(data.variant_in_use(image, x, y, index) == variant,
          f"no LEVEL text at ({x}, {y}): {image.pixel(x, y)}")
    # The player's frog stands at the centre of the play area: its box is not plain background.
    frog_box = image.crop(144, 90, 32, 24)
    colours = {frog_box.pixel(px, py) for py in range(24) for px in range(32)}
    check(len(colours) > 6, f"the centre of the play area shows only {len(colours)} colours")
    # The map fills the play area with many colours.
    map_colours = {image.pixel(px, py) for py in range(30, 180, 10) for px in range(0, 320, 10)}
    check(len(map_colours) > 12, f"the play area shows only {len(map_colours)} colours")


def test():
    rundir = fresh_rundir()
    try:
        with GameSession(rundir=rundir, exec_trace=True) as game:
            data = Data(game.workdir)
            game.wait_window()
            for name in ("brand", "vup", "frame", "buttons", "play"):
                game.wait_screen(lambda image: data.shown(image, name), timeout=15,
                                 message=f"bmp/{name}.bmp is not shown")
                if name == "frame":
                    x, y, colour = data.table_text_point()
                    image = game.pixels()
                    check(image.pixel(x, y) == colour, "the default entry KORVALDEN is not in the table")
                game.press("a")

            time.sleep(1.0)
            first = game.screenshot(game.session_dir / "play-1.png")
            check_play_screen(game, data, first)
            game.press("right")
            game.press("a")
            time.sleep(1.5)
            second = game.screenshot(game.session_dir / "play-2.png")
            check_play_screen(game, data, second)
            check(first.data != second.data, "the play screen does not change")

            # L and R pressed together: both key-downs reach the game in one frame.
            game._keys(("down", "q"), ("down", "w"), ("sleep", 120), ("up", "w"), ("up", "q"), ("sleep", 60))
            game.wait_screen(lambda image: data.shown(image, "frame"), timeout=10,
                             message="the top-ten table is not shown after L and R")
            game.press("a")
            game.wait_screen(lambda image: data.shown(image, "grimfrog"), timeout=10,
                             message="the closing picture is not shown (R alone would open the help)")
            game.press("a")

            status, stderr = game.wait_exit(timeout=15)
            check(status == 0, f"exit status {status}, expected 0; standard error:\n{stderr}")
            lines = stderr.split("\n")
            check(stderr.startswith("\nGribbleton 2x\n"), f"no start banner: {stderr!r}")
            unexpected = [line for line in lines[2:] if line and not line.startswith("Err joystick: ")]
            check(not unexpected, f"unexpected lines on standard error: {unexpected}")

            calls = game.trace()
            names = [(c.name, c.args[0]) for c in calls]
            check(("chdir", "/usr/gp2x") in names, f"no chdir to /usr/gp2x: {calls}")
            check(game.tried_execve("/usr/gp2x/gp2xmenu", ["/usr/gp2x/gp2xmenu"]),
                  f"no execve of /usr/gp2x/gp2xmenu with its path as only argument: {calls}")
            check(names.index(("chdir", "/usr/gp2x")) < names.index(("execve", "/usr/gp2x/gp2xmenu")),
                  f"execve before chdir: {calls}")

            # Quitting before the end writes no table: the file was created empty at start-up.
            topten = game.file("topten")
            check(topten.is_file(), "no topten file")
            check(topten.stat().st_size == 0, f"topten holds {topten.stat().st_size} bytes")
    finally:
        shutil.rmtree(rundir.parent, ignore_errors=True)


run(test)
