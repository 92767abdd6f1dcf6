"""quindo in an X server, with keyboard and mouse: logo, splash, the menu chosen with the mouse, a
game lost against the border, "Game Over", the name entry, the score file holding the name, the
score screen, and the Quit item on a machine without the console's menu program.

The pointer stays still while a game runs: any motion would put the block at the pointer."""
import os

from harness import GameSession, check, colour_near, run
import quindo_screens as qs

RUNDIR = os.environ["E2E_RUNDIR"]


def test():
    logo = qs.data_picture(RUNDIR, "vapterinlogo.png")
    splash = qs.data_picture(RUNDIR, "splashscreen.png")
    field = qs.data_picture(RUNDIR, "bg.png")
    with GameSession(exec_trace=True) as game:
        game.wait_window()
        game.wait_screen(lambda i: qs.shows_picture(i, logo), message="no logo")
        game.wait_screen(lambda i: qs.shows_picture(i, splash), timeout=15, message="no splash")
        game.wait_screen(qs.is_menu, timeout=20, message="no menu after the splash")

        # The mouse chooses Play, and Y held keeps the play still at its start.
        countdown, still = qs.choose_play_held_still(game)
        check(colour_near(countdown.pixel(25, 100), field[100][25], 12), "no field border")

        # Right held, then Y let go: the block runs from its start straight into the right
        # border, before any enemy reaches it.
        over, most_seconds = qs.run_into_right_border(game)
        check(qs.block_past_right_border(over, still),
              "the block was not stopped at the right border")
        game.key_up("Right")

        # B passes the wait; every time enters the default table.
        game.key(qs.KEY_B)
        game.wait_screen(lambda i: qs.count_colour(i, qs.WHITE, 10, 60, 200, 30) > 100,
                         message="no name entry")
        qs.name_entry_key(game, "Up")      # A -> B at the first place
        qs.name_entry_key(game, qs.KEY_B)  # next place, showing B
        qs.name_entry_key(game, "Down")    # B -> A
        game.key_series([qs.KEY_IGNORED] * qs.NAME_ENTRY_IDLE_PRESSES + ["x"], hold_ms=30)
        game.wait_screen(qs.is_menu, timeout=20, message="no menu after START in the name entry")
        table = game.file("quindo/scores.dat").read_bytes()
        check(len(table) == 240, f"the score file has {len(table)} bytes")
        check(table[:17] == b"BA" + b" " * 14 + b"\0", f"first record {table[:24]!r}")
        # The run takes the block's 86 pixels at 75 a second: 1 s, or more when the last frames
        # of a busy machine are long, but never more than the test saw pass.
        seconds = int.from_bytes(table[20:24], "little", signed=True)
        check(1 <= seconds <= most_seconds,
              f"the game lasted {seconds} s, not 1 (at most {most_seconds} s passed)")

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
        status, stderr = game.wait_exit(timeout=20)
        check(game.tried_execve("/usr/gp2x/gp2xmenu", ["/usr/gp2x/gp2xmenu"]),
              "the console's menu program was not started")
        check(status == 1, f"exit status {status}, not 1 (the menu program cannot start here)")
        check(stderr == "", f"unexpected standard error: {stderr!r}")


run(test)
