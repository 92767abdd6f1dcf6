"""The window's close button ends the game in order from any screen: on the brand picture's wait
for a button, and during play (where it quits as L and R do). Either way the game goes its own way
out to the console's menu program (missing here, so exit status 0), writes nothing but its banner
on standard error, and leaves its table of best times byte for byte as it was."""

import os
import shutil
import struct
import tempfile
from pathlib import Path

from game_screens import Data
from harness import GameSession, check, run


def table_bytes():
    """A top ten of three won games and seven empty entries, as the file "topten" holds it:
    a name of 12 bytes, the time in ms, the frogs used and a spare field, little-endian."""
    def record(name, time_ms, frogs):
        return name.encode().ljust(12, b"\0") + struct.pack("<IHH", time_ms, frogs, 0)
    entries = [record("ANNA", 301000, 3), record("BEN", 415500, 5), record("CARLA", 600000, 9)]
    return b"".join(entries) + record("", 0, 0) * 7


def rundir_with_table(table):
    target = Path(tempfile.mkdtemp(prefix="gribbleton-e2e-")) / "run"
    shutil.copytree(os.environ["E2E_RUNDIR"], target)
    (target / "topten").write_bytes(table)
    return target


def check_closed_in_order(game, table):
    status, stderr = game.wait_exit(timeout=15)
    check(status == 0, f"exit status {status}, expected 0; standard error:\n{stderr}")
    check(stderr.startswith("\nGribbleton 2x\n"), f"no start banner: {stderr!r}")
    unexpected = [line for line in stderr.split("\n")[2:]
                  if line and not line.startswith("Err joystick: ")]
    check(not unexpected, f"unexpected lines on standard error: {unexpected}")
    check(game.tried_execve("/usr/gp2x/gp2xmenu", ["/usr/gp2x/gp2xmenu"]),
          f"the console's menu program was not started: {game.trace()}")
    check(game.file("topten").read_bytes() == table, "the table's file changed")


def close_on_the_brand_picture(table):
    rundir = rundir_with_table(table)
    try:
        with GameSession(rundir=rundir, exec_trace=True) as game:
            data = Data(game.workdir)
            game.wait_window()
            game.wait_screen(lambda image: data.shown(image, "brand"), timeout=15,
                             message="bmp/brand.bmp is not shown")
            game.close_window()
            check_closed_in_order(game, table)
    finally:
        shutil.rmtree(rundir.parent, ignore_errors=True)


def close_during_play(table):
    rundir = rundir_with_table(table)
    try:
        with GameSession(rundir=rundir, exec_trace=True) as game:
            data = Data(game.workdir)
            game.wait_window()
            for name in ("brand", "vup", "frame", "buttons", "play"):
                game.wait_screen(lambda image, n=name: data.shown(image, n), timeout=15,
                                 message=f"bmp/{name}.bmp is not shown")
                game.press("a")
            # Play: the control panel at the bottom of the screen.
            x, y, index = data.panel_point()
            game.wait_screen(lambda image: data.variant_in_use(image, x, y, index) is not None,
                             timeout=10, message="no play screen with the control panel")
            game.close_window()
            check_closed_in_order(game, table)
    finally:
        shutil.rmtree(rundir.parent, ignore_errors=True)


def test():
    table = table_bytes()
    close_on_the_brand_picture(table)
    close_during_play(table)


run(test)
