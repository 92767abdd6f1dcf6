"""quindo in an X server, with keyboard and mouse: logo, splash, the menu chosen with the mouse, a
game lost against the border, "Game Over", the name entry, the score file holding the name, the
score screen, and the Quit item on a machine without the console's menu program.

The pointer stays still while a game runs: any motion would put the block at the pointer."""
import os

from harness import GameSession, check, colour_near, run
import quindo_screens as qs

RUNDIR = os.environ["E2E_RUNDIR"]


def hud_shows_number(image):
    return qs.count_colour(image, qs.GREEN, 240, 0, 60, 30, tolerance=60) > 15


def player_at_right_border(image):
    """The yellow block against the field's right line (its far side at 215)."""
    return qs.count_colour(image, (245, 196, 49), 180, 80, 40, 80, tolerance=50) > 40


def test():
    logo = qs.data_picture(RUNDIR, "vapterinlogo.png")
    splash = qs.data_picture(RUNDIR, "splashscreen.png")
    field = qs.data_picture(RUNDIR, "bg.png")
    with GameSession(exec_trace=True) as game:
        game.wait_window()
        game.wait_screen(lambda i: qs.shows_picture(i, logo), message="no logo")
        game.wait_screen(lambda i: qs.shows_picture(i, splash), timeout=8, message="no splash")
        game.wait_screen(qs.is_menu, timeout=10, message="no menu after the splash")

        # The mouse chooses Play: the pointer onto e1's block, then the left button.
        game.mouse_move(60, 60)
        game.wait_screen(lambda i: qs.label_is_green(i, 30, 75), message="Play not selected")
        game.click(1)
        countdown = game.wait_screen(qs.centre_text_green, message="no countdown digit")
        check(colour_near(countdown.pixel(25, 100), field[100][25], 12), "no field border")

        # Once the play runs, Right is held and Y restarts the game, so the block runs from its
        # start straight into the right border before any enemy reaches it.
        game.wait_screen(hud_shows_number, timeout=6, message="the play did not start")
        game.key_down("Right")
        game.key("w")
        over = game.wait_screen(qs.centre_text_green, timeout=6, message="no Game Over")
        check(player_at_right_border(over), "the block was not stopped at the right border")
        game.key_up("Right")

        # B passes the wait; every time enters the default table.
        game.key("d")
        game.wait_screen(lambda i: qs.count_colour(i, qs.WHITE, 10, 60, 200, 30) > 100,
                         message="no name entry")
        game.key("Up")      # A -> B at the first place
        game.key("d")       # next place, showing B
        game.key("Down")    # B -> A
        game.key("x")       # START accepts "BA"
        game.wait_screen(qs.is_menu, message="no menu after the name entry")
        table = game.file("quindo/scores.dat").read_bytes()
        check(len(table) == 240, f"the score file has {len(table)} bytes")
        check(table[:17] == b"BA" + b" " * 14 + b"\0", f"first record {table[:24]!r}")
        seconds = int.from_bytes(table[20:24], "little", signed=True)
        check(seconds == 1, f"the game lasted {seconds} s, not 1")

        # The score screen through the mouse, left with X ('s').
        game.mouse_move(250, 50)
        game.wait_screen(lambda i: qs.label_is_green(i, 194, 68, 90), message="no Highscores")
        game.click(1)
        scores = game.wait_screen(lambda i: qs.count_colour(i, qs.WHITE, 10, 70, 60, 10) > 8,
                                  message="no score screen")
        check(qs.count_colour(scores, qs.WHITE, 250, 70, 20, 10) > 3, "no time in the table")
        game.key("s")
        game.wait_screen(qs.is_menu, message="no menu after the score screen")

        # Quit: the pointer onto e4's block, confirmed with B ('d') on the keyboard.
        game.mouse_move(236, 192)
        game.wait_screen(lambda i: qs.label_is_green(i, 228, 201), message="Quit not selected")
        game.key("d")
        status, stderr = game.wait_exit(timeout=5)
        check(game.tried_execve("/usr/gp2x/gp2xmenu", ["/usr/gp2x/gp2xmenu"]),
              "the console's menu program was not started")
        check(status == 1, f"exit status {status}, not 1 (the menu program cannot start here)")
        check(stderr == "", f"unexpected standard error: {stderr!r}")


run(test)
