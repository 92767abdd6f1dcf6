"""Escape presses L and R together: during play it ends the play at once (the game-over boxes),
and in the wait that follows it leaves the game through the console's menu program (missing here:
exit status 0), the table's file as it was."""

from corvanta_screens import escape_from_play, session_in_play, table_bytes
from game_end import check_exit, check_menu_started
from harness import check, run


def test():
    before = table_bytes()
    with session_in_play(before) as game:
        escape_from_play(game)
        check_exit(game, 0)
        check_menu_started(game)
        check(game.file("topten").read_bytes() == before, "topten changed")


run(test)
