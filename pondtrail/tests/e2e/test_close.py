"""The window's close button ends pondtrail in order, the way its menu's EXIT does: on the splash
screen, in the main menu and in play. Each time the game goes its own way out to the console's
menu program (missing here, so exit status 1), writes nothing on standard error and leaves
"scores.dat" byte for byte as it was. (The name entry, which the close button ends as a signal
does, saving the score under the name entered so far, is a unit test's: an e2e game would have to
be won first.)"""

from harness import GameSession, check, run

from pondtrail_flow import TWO_ENTRY_TABLE, Pondtrail


def on_the_splash(pond):
    pond.wait_splash()


def in_the_main_menu(pond):
    pond.leave_splash()
    pond.wait_main_menu()


def in_play(pond):
    pond.start_play()


def test():
    for steps in (on_the_splash, in_the_main_menu, in_play):
        with GameSession(exec_trace=True, files={"scores.dat": TWO_ENTRY_TABLE}) as game:
            pond = Pondtrail(game)
            game.wait_window()
            steps(pond)
            game.close_window()
            where = f"{steps.__name__}: "
            pond.check_ended_through_console_menu(where)
            check(game.file("scores.dat").read_bytes() == TWO_ENTRY_TABLE,
                  f"{where}scores.dat changed")
            check(not game.file("scores.dat.new").exists(), f"{where}a temporary file")


run(test)
