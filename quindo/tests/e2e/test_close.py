"""The window's close button ends quindo from any screen, the way its own quit does: during the
logo (loading goes on, then the menu ends the game), during play (the game is abandoned: no
"Game Over" wait and no name entry) and in the name entry (the name is accepted as it stands, as
ESC accepts it, and the table saved whole). Each time the console's menu program is started
(missing here: exit status 1) and nothing is written on standard error."""
import os
import shutil
import struct
import tempfile
from pathlib import Path

from harness import GameSession, check, run
import quindo_screens as qs

NAMES = ("ANNA", "BEN", "CARLA", "DORA", "EMIL", "FRIDA", "GUS", "HUGO", "IDA", "ZED")


def table_bytes():
    """Ten records of a 20-byte name and its seconds; the tenth has 0 seconds, so any game enters."""
    seconds = (90, 80, 70, 60, 50, 40, 30, 20, 10, 0)
    return b"".join(name.encode().ljust(20, b"\0") + struct.pack("<i", s)
                    for name, s in zip(NAMES, seconds))


def rundir_with_table(table):
    target = Path(tempfile.mkdtemp(prefix="quindo-e2e-")) / "run"
    shutil.copytree(os.environ["E2E_RUNDIR"], target)
    (target / "quindo" / "scores.dat").write_bytes(table)
    return target


def check_closed(game):
    status, stderr = game.wait_exit(timeout=10)
    check(status == 1, f"exit status {status}, not 1 (the menu program cannot start here)")
    check(stderr == "", f"unexpected standard error: {stderr!r}")
    check(game.tried_execve("/usr/gp2x/gp2xmenu", ["/usr/gp2x/gp2xmenu"]),
          "the console's menu program was not started")


def start_play(game):
    game.wait_screen(qs.is_menu, timeout=15, message="no menu after the splash")
    game.mouse_move(60, 60)
    game.wait_screen(lambda i: qs.label_is_green(i, 30, 75), message="Play not selected")
    game.click(1)
    game.wait_screen(lambda i: qs.count_colour(i, qs.GREEN, 240, 0, 60, 30, tolerance=60) > 15,
                     timeout=8, message="the play did not start")


def session(table, steps, check_table):
    rundir = rundir_with_table(table)
    try:
        with GameSession(rundir=rundir, exec_trace=True) as game:
            game.wait_window()
            steps(game)
            game.close_window()
            check_closed(game)
            check_table(game.file("quindo/scores.dat").read_bytes())
    finally:
        shutil.rmtree(rundir.parent, ignore_errors=True)


def on_the_logo(game):
    logo = qs.data_picture(os.environ["E2E_RUNDIR"], "vapterinlogo.png")
    game.wait_screen(lambda i: qs.shows_picture(i, logo), message="no logo")


def in_play(game):
    start_play(game)


def in_the_name_entry(game):
    start_play(game)
    # Right held and Y (restart): the block runs into the border at once.
    game.key_down("Right")
    game.key("w")
    game.wait_screen(qs.centre_text_green, timeout=6, message="no Game Over")
    game.key_up("Right")
    game.key("d")
    game.wait_screen(lambda i: qs.count_colour(i, qs.WHITE, 10, 60, 200, 30) > 100,
                     message="no name entry")
    game.key("Up")  # A -> B at the first place: the name as it stands is "B"


def test():
    table = table_bytes()

    def unchanged(after):
        check(after == table, "the score file changed")

    def entered(after):
        check(len(after) == 240, f"the score file has {len(after)} bytes, not 240")
        names = [after[24 * k:24 * k + 20].split(b"\0")[0] for k in range(10)]
        check(b"B" + b" " * 15 in names, f"the name as it stood was not entered: {names}")
        check(names[:9] == [n.encode() for n in NAMES[:9]], f"the table's order: {names}")

    session(table, on_the_logo, unchanged)
    session(table, in_play, unchanged)
    session(table, in_the_name_entry, entered)


if __name__ == "__main__":
    run(test)
