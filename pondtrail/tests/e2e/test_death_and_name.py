"""A game that ends by an enemy's touch after at least one kill: the name entry takes "AB", the
high-score screen shows it, and "scores.dat" holds the 200-byte table with it."""

import struct
import time

from harness import E2EFailure, GameSession, check, run

from pondtrail_flow import Pondtrail

SWEEP_SECONDS = 1.6
GIVE_UP_SECONDS = 150


def play_until_death_with_points(game, pond):
    """Sweeps the player along the bottom, where every enemy that is not killed passes, until an
    enemy touches it. A game lost before any kill is left for a new one. Returns the score."""
    start_y = 240 - 2 * pond.data.player.height
    band = range(start_y, start_y + 1)
    deadline = time.monotonic() + GIVE_UP_SECONDS
    games = 1
    direction = "right"
    while time.monotonic() < deadline:
        game.hold(direction)
        time.sleep(SWEEP_SECONDS)
        game.release(direction)
        direction = "left" if direction == "right" else "right"
        image = game.pixels()
        if pond.players(image, y_range=band):
            continue
        # No player on screen: it was touched, and after its 14 death frames nothing is left.
        score = pond.hud_score(image)
        check(score is not None, "the player vanished but the play screen is gone")
        game.press("b")
        if score > 0:
            return score, games
        pond.wait_main_menu(selected=0)
        pond.choose_in_main_menu(0)
        pond.wait_play()
        games += 1
    raise E2EFailure(f"no death after a kill within {GIVE_UP_SECONDS} s ({games} games)")


def test():
    with GameSession(exec_trace=True) as game:
        pond = Pondtrail(game)
        data = pond.data
        pond.leave_splash()
        pond.choose_in_main_menu(0)
        pond.wait_play()

        score, games = play_until_death_with_points(game, pond)
        print(f"died with {score} points in game {games}")
        game.wait_screen(pond.name_entry_shown, message="no name entry after the game over")

        # '!' is at the cursor's start; 'A' (32) is two rows down and two to the right, 'B' next
        # to it. Each step waits until the grid shows its effect.
        check(pond.name_cursor_at(game.wait_screen(pond.name_entry_shown), 0),
              "the cursor does not start on '!'")
        for button, k in (("down", 15), ("down", 30), ("right", 31), ("right", 32)):
            pond.move_name_cursor(button, k)
        pond.append_name_letter("A")
        pond.move_name_cursor("right", 33)
        pond.append_name_letter("AB")
        entry = game.wait_screen(
            lambda image: data.font1.shows_text(image, 160, 140, "center", "AB"),
            message="the name AB is not shown in the name entry")
        check(data.font1.shows_text(entry, 160, 220, "center", "PRESS START TO CONTINUE."),
              "no PRESS START TO CONTINUE. under a name")
        game.press("start")

        table = pond.wait_scores()
        check(data.font1.shows_text(table, 50, 50, "left", "AB"), "AB is not the first entry")
        check(data.font1.shows_text(table, 300, 50, "right", str(score)),
              f"the first entry does not show {score}")
        check(data.font1.shows_text(table, 300, 65, "right", "0"), "the second entry is not 0")

        saved = game.file("scores.dat").read_bytes()
        check(len(saved) == 200, f"scores.dat holds {len(saved)} bytes, not 200")
        name, value = struct.unpack("<16si", saved[:20])
        check(name == b"AB" + b"\0" * 14, f"entry 0 name {name!r}")
        check(value == score, f"entry 0 score {value}, the game showed {score}")
        check(saved[20:] == bytes(180), "entries 1 to 9 are not empty")

        game.press("b")
        pond.wait_main_menu()
        pond.exit_and_check_console_menu()


run(test)
