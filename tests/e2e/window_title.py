"""The title of a session's window as the X server holds it, for the tests that check it."""

import subprocess

from harness import E2EFailure, check


def window_title(game):
    """The window's name (WM_NAME) as `xdotool getwindowname` reads it; "" when it has none."""
    if not game.window:
        game.wait_window()
    result = subprocess.run(["xdotool", "getwindowname", game.window], env=game.env,
                            capture_output=True, text=True, timeout=10)
    if result.returncode != 0:
        raise E2EFailure(f"no name of window {game.window}: {result.stderr.strip()}")
    return result.stdout.rstrip("\n")


def check_window_title(game, expected):
    """The session's window is named `expected`."""
    title = window_title(game)
    check(title == expected, f"the window's title is {title!r}, not {expected!r}")
