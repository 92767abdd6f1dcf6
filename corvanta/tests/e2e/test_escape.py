"""Escape presses L and R together: during play it ends the play at once (the game-over boxes),
and in the wait that follows it leaves the game through the console's menu program (missing here:
exit status 0), the table's file as it was."""

from corvanta_screens import message_box, score_box, session_in_play, table_bytes
from game_end import check_exit, check_menu_started
from harness import E2EFailure, check, run


def test():
    before = table_bytes()
    with session_in_play(before) as game:
        game.key("Escape")
        game.wait_screen(lambda image: message_box(image) and score_box(image), timeout=10,
                         message="Escape shows no game-over boxes")
        # The game-over wait takes buttons only after its pause of a second: a press in the
        # pause is dropped, and nothing on the screen shows when it ends.
        for _ in range(6):
            game.key("Escape")
            try:
                game.wait_for(lambda: not game.running(), timeout=4.0)
                break
            except E2EFailure:
                continue
        check_exit(game, 0)
        check_menu_started(game)
        check(game.file("topten").read_bytes() == before, "topten changed")


run(test)
