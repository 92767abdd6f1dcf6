"""A session whose working directory the game may not write, as on a card mounted read-only: a copy
of the game's data in a folder of mode 0555, and, when the tests run as root (whom no mode stops),
the game run as "nobody" through setpriv. The game reads its data as ever; nothing can be made or
replaced in the folder.

    from read_only_session import read_only_session
    with read_only_session() as game:    # the options of GameSession, but binary and rundir
        ...
        check_quiet_end_without_table(game, BANNER)

`rows_drawn` counts the rows of a table screen that show anything over its picture: none, for the
empty table a game keeps when its "topten" cannot be made.
"""

import os
import shlex
import tempfile
from contextlib import contextmanager
from pathlib import Path

from game_end import check_quiet_exit_after_banner
from harness import GameSession, check, copy_built_data

NOBODY = 65534


@contextmanager
def read_only_session(**options):
    binary = Path(os.environ["E2E_BINARY"]).resolve()
    with tempfile.TemporaryDirectory(prefix="e2e-read-only-") as scratch:
        rundir = Path(scratch) / "run"
        # The built data only: a player's score table in build/run/GAME/ is never read.
        copy_built_data(os.environ["E2E_RUNDIR"], rundir)
        rundir.chmod(0o555)  # the session's copy of it takes the same mode
        program = binary
        if os.geteuid() == 0:
            # The wrapper replaces itself with the game: the session's process is the game.
            program = Path(scratch) / binary.name
            program.write_text(f"#!/bin/sh\nexec setpriv --reuid={NOBODY} --regid={NOBODY} "
                               f"--clear-groups -- {shlex.quote(str(binary))} \"$@\"\n")
            program.chmod(0o755)
        try:
            with GameSession(binary=program, rundir=rundir, **options) as game:
                try:
                    yield game
                finally:
                    game.workdir.chmod(0o755)  # so that the session's files can be removed
        finally:
            rundir.chmod(0o755)


def rows_drawn(image, picture, near, left, top, step, rows, width, height):
    """How many of `rows` rows (each `width` x `height`, the first at (left, top), one every `step`
    pixels down) of the screen `image` show anything other than `picture` there, as `near` (a
    colour comparison) sees it."""
    drawn = 0
    for row in range(rows):
        row_top = top + step * row
        drawn += any(not near(image.pixel(x, y), picture.colour(x, y))
                     for y in range(row_top, row_top + height)
                     for x in range(left, left + width))
    return drawn


def check_quiet_end_without_table(game, banner, timeout=30):
    """The game ends with status 0, having said nothing after its `banner` but SDL's joystick line
    (check_quiet_exit_after_banner), and has made no "topten"."""
    check_quiet_exit_after_banner(game, banner, timeout=timeout)
    check(not game.file("topten").exists(), "a topten was made")
