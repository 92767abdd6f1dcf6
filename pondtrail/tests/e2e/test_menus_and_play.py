"""Splash, main menu, a game on the rippling pond (player, trail, HUD), pause and EXIT to the
main menu, the high-score screen, and EXIT ending the process through the console's menu."""

import os
from pathlib import Path

from harness import E2EFailure, GameSession, check, run

from pondtrail_flow import Pondtrail
from pondtrail_screen import SCREEN_W, changed_pixels, find_sprites, share_like_picture

SHOTS = Path(os.environ.get("PONDTRAIL_E2E_SHOTS", "")) if os.environ.get("PONDTRAIL_E2E_SHOTS") else None


def keep(game, image_name):
    """Saves a screenshot for a human look when PONDTRAIL_E2E_SHOTS names a folder."""
    if SHOTS:
        SHOTS.mkdir(parents=True, exist_ok=True)
        game.screenshot(SHOTS / image_name)


def splash_then_main_menu(game, pond):
    """Splash: the whole picture with "PRESS START" near the bottom; START leads to the main
    menu over the pond."""
    data = pond.data
    game.wait_window()
    splash = game.wait_screen(
        lambda image: share_like_picture(image, data.splash, (0, 0, 320, 215)) > 0.99,
        message="the splash picture is not shown")
    check(data.font1.shows_text(splash, 160, 225, "center", "PRESS START"),
          "no PRESS START on the splash screen")
    keep(game, "splash.png")

    game.press("start")
    menu = pond.wait_main_menu(selected=0)
    keep(game, "main_menu.png")
    # The pond's 5-pixel frame shows the background picture as it is; the water is drawn inside
    # it.
    check(share_like_picture(menu, data.back, (0, 0, 5, 240)) > 0.98,
          "the left edge does not show the background picture")


def move_with_a_trail(game, pond):
    """Holds right along the bottom until the screen shows the player with three trail nodes
    behind it, or left when the player stands at the right edge first (screenshots come slowly
    on a busy machine, and at the edge the trail gathers under the player). Returns the screen
    seen, the next one and the step (1 right, -1 left) with the player's x where that move began,
    or None when the game ended first: an enemy reached the player, and the main menu is shown.
    A player missing from one screenshot (under an enemy a moment) is not taken for a caught one:
    only the main menu tells that the game is over."""
    data = pond.data
    from_x = 160
    for key, step in (("right", 1), ("left", -1)):
        def at_the_edge(x):
            return x >= SCREEN_W - data.player.width if step > 0 else x <= data.player.width

        def seen(image):
            if pond.main_menu_selected(image) is not None:
                return True
            players = pond.players(image)
            return bool(players) and (len(find_sprites(image, data.trail)) >= 3 or
                                      at_the_edge(players[0][0]))

        game.hold(key)
        moving = game.wait_screen(seen, message=f"no trail behind the player moving {key}")
        later = game.pixels()
        game.release(key)
        if pond.main_menu_selected(moving) is not None:
            return None
        if len(find_sprites(moving, data.trail)) >= 3:
            return moving, later, step, from_x
        from_x = pond.players(moving)[0][0]
    raise E2EFailure("the player reached both edges of the pond without a trail behind it")


def play_on_the_pond(game, pond, games=3):
    """A game: the HUD and the player at its start, then a move along the bottom: the trail
    follows and the water ripples. Ends by asking for the pause. Enemies come at places and times
    that no test sets, and on a busy machine one may reach the player before its trail has grown:
    that game ends for the main menu, and the move is made in a new one."""
    data = pond.data
    start_y = 240 - 2 * data.player.height
    for _ in range(games):
        pond.choose_in_main_menu(0)
        start = pond.wait_play()
        check(pond.hud_score(start) == 0, f"the HUD shows {pond.hud_score(start)}, not 0")
        check(pond.players(start, y_range=range(start_y, start_y + 1)) == [(160, start_y)],
              f"the player is not at (160, {start_y})")
        moved = move_with_a_trail(game, pond)
        if moved is not None:
            break
        print("the player was reached before its trail grew; a new game")
    else:
        raise E2EFailure(f"the player was reached before its trail grew in {games} games")
    moving, later, step, from_x = moved
    keep(game, "play.png")
    # Paused before the pictures are looked at: on a busy machine that takes long enough for an
    # enemy to reach the player.
    game.press("b")
    trail = find_sprites(moving, data.trail)
    players = pond.players(moving)
    check(len(players) == 1, f"expected one player on screen, found {players}")
    px, py = players[0]
    check(step * (px - from_x) > 0 and py == start_y,
          f"the player did not move {'right' if step > 0 else 'left'} from {from_x}: {players}")
    check(all(step * (px - x) > -data.player.width for x, _ in trail),
          f"trail nodes ahead of the player: {trail} / {players}")
    check(pond.hud_score(moving) is not None, "no HUD while playing")
    inside = (5, 20, 315, 235)
    check(share_like_picture(moving, data.back, inside) > 0.5,
          "the pond does not show the background picture")
    check(changed_pixels(moving, later, inside) > 100,
          "the water does not ripple between two frames")


def wait_pause_in_some_game(game, pond, games=3):
    """The pause menu asked for at the end of the play. Enemies come at places and times that no
    test sets, and on a busy machine one may reach the player before B does: the game then ends
    for the main menu, where a new game is started and B asked for at its first frame."""
    start_y = 240 - 2 * pond.data.player.height

    def new_game(image):
        """A game at its first frames: score 0 and the player at its start (B, come late, may
        have started it from the main menu)."""
        return pond.hud_score(image) == 0 and \
            pond.players(image, y_range=range(start_y, start_y + 1)) == [(160, start_y)]

    for _ in range(games):
        seen = game.wait_screen(lambda image: pond.pause_selected(image) == 0 or
                                pond.main_menu_selected(image) is not None or new_game(image),
                                message="neither the pause menu nor the main menu after B")
        if pond.pause_selected(seen) == 0:
            return seen
        print("the player was reached before the pause; a new game")
        if not new_game(seen):
            pond.choose_in_main_menu(0)
            pond.wait_play()
        game.press("b")
    return pond.wait_pause(selected=0)


def pause_then_exit_to_main_menu(game, pond):
    """Pause (asked for at the end of the play): CONTINUE selected, the game frozen and not
    drawn; EXIT leads to the main menu."""
    paused = wait_pause_in_some_game(game, pond)
    keep(game, "pause.png")
    check(pond.players(paused) == [], "the player is drawn in the pause menu")
    check(pond.hud_score(paused) is None, "the HUD is drawn in the pause menu")
    pond.choose_in_pause(1)
    pond.wait_main_menu(selected=0)


def empty_scores(game, pond):
    """SCORES: the empty table, then B back to the main menu."""
    pond.choose_in_main_menu(1)
    scores = pond.wait_scores()
    keep(game, "scores.png")
    for k in range(10):
        y = 50 + 15 * k
        check(pond.data.font1.shows_text(scores, 30, y, "right", f"{k + 1}."), f"no rank {k + 1}")
        check(pond.data.font1.shows_text(scores, 300, y, "right", "0"),
              f"no score 0 in line {k + 1}")
    game.press("b")
    pond.wait_main_menu(selected=1)


def test():
    with GameSession(exec_trace=True) as game:
        pond = Pondtrail(game)
        splash_then_main_menu(game, pond)
        play_on_the_pond(game, pond)
        pause_then_exit_to_main_menu(game, pond)
        empty_scores(game, pond)
        # EXIT: the process becomes the console's menu program, which is missing here.
        pond.exit_and_check_console_menu()
        check(not game.file("scores.dat").exists(), "a scores.dat was written without a record")


run(test)
