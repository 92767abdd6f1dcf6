"""The window's close button ends quindo from any screen, the way its own quit does: during the
logo (loading goes on, then the menu ends the game), during play (the game is abandoned: no
"Game Over" wait and no name entry) and in the name entry (the name is accepted as it stands, as
ESC accepts it, and the table saved whole). Each time the console's menu program is started
(missing here: exit status 1) and nothing is written on standard error."""
import os
import struct

from game_end import check_exit, check_menu_started
from harness import GameSession, check, run
import quindo_screens as qs

SCORE_FILE = "quindo/scores.dat"

NAMES = ("ANNA", "BEN", "CARLA", "DORA", "EMIL", "FRIDA", "GUS", "HUGO", "IDA", "ZED")


def table_bytes():
    """Ten records of a 20-byte name and its seconds; the tenth has 0 seconds, so any game enters."""
    seconds = (90, 80, 70, 60, 50, 40, 30, 20, 10, 0)
    return b"".join(name.encode().ljust(20, b"\0") + struct.pack("<i", s)
                    for name, s in zip(NAMES, seconds))


def start_play(game):
    """From start-up to play, held still by Y so that no enemy ends it before the next step."""
    game.wait_screen(qs.is_menu, timeout=30, message="no menu after the splash")
    qs.choose_play_held_still(game)


def session(table, steps, end):
    """Runs quindo over the score file `table` to the screen that `steps` lead to, ends it there
    with `end` (given the session), checks that it went its own way out (status 1: the menu
    program cannot start here), and returns what the score file holds after it."""
    with GameSession(exec_trace=True, files={SCORE_FILE: table}) as game:
        game.wait_window()
        steps(game)
        end(game)
        stderr = check_exit(game, 1)
        check(stderr == "", f"unexpected standard error: {stderr!r}")
        check_menu_started(game)
        return game.file(SCORE_FILE).read_bytes()


def on_the_logo(game):
    logo = qs.data_picture(os.environ["E2E_RUNDIR"], "vapterinlogo.png")
    game.wait_screen(lambda i: qs.shows_picture(i, logo), message="no logo")


def in_play(game):
    start_play(game)


def in_the_name_entry(game):
    start_play(game)
    qs.run_into_right_border(game)
    game.key_up("Right")
    game.key(qs.KEY_B)
    game.wait_screen(lambda i: qs.count_colour(i, qs.WHITE, 10, 60, 200, 30) > 100,
                     message="no name entry")
    qs.name_entry_key(game, "Up")  # A -> B at the first place: the name as it stands is "B"


def test():
    table = table_bytes()
    close = GameSession.close_window
    check(session(table, on_the_logo, close) == table, "the score file changed")
    check(session(table, in_play, close) == table, "the score file changed")

    after = session(table, in_the_name_entry, close)
    check(len(after) == 240, f"the score file has {len(after)} bytes, not 240")
    names = [after[24 * k:24 * k + 20].split(b"\0")[0] for k in range(10)]
    check(b"B" + b" " * 15 in names, f"the name as it stood was not entered: {names}")
    check(names[:9] == [n.encode() for n in NAMES[:9]], f"the table's order: {names}")


if __name__ == "__main__":
    run(test)
