"""What quindo's screens look like, for the end-to-end tests: the data pictures as the game built
them, and tests on screenshots of its 320x240 window."""
import sys
import time
from pathlib import Path

from harness import colour_near

_GEN = Path(__file__).resolve().parents[3] / "assets" / "quindo" / "gen"
sys.path.insert(0, str(_GEN))
import check_data  # noqa: E402  (the data check's PNG reader)

GREEN = (0, 255, 0)
WHITE = (255, 255, 255)


def data_picture(rundir, name):
    """The rows of (r, g, b) of a built picture of quindo/."""
    return check_data.png(Path(rundir) / "quindo" / name)[2]


def shows_picture(image, rows, x0=0, y0=0, step=7, tolerance=10, fraction=0.97):
    """True when the screenshot shows the picture's pixels at (x0, y0), sampled on a grid; a
    16-bit screen keeps 5 or 6 bits of each channel, and text may lie over a few samples."""
    height, width = len(rows), len(rows[0])
    total = hits = 0
    for y in range(0, height, step):
        for x in range(0, width, step):
            total += 1
            hits += colour_near(image.pixel(x0 + x, y0 + y), rows[y][x], tolerance)
    return hits >= fraction * total


def count_colour(image, colour, x, y, w, h, tolerance=40):
    return sum(1 for yy in range(y, y + h) for xx in range(x, x + w)
               if colour_near(image.pixel(xx, yy), colour, tolerance))


def is_menu(image):
    """Black, with the white title centred at the top and e1's block at (40, 40)."""
    return (count_colour(image, WHITE, 100, 0, 120, 35) > 40 and
            colour_near(image.pixel(5, 120), (0, 0, 0)) and
            not colour_near(image.pixel(56, 44), (0, 0, 0), 30))


def label_is_green(image, x, y, w=40, h=18):
    return count_colour(image, GREEN, x, y, w, h, tolerance=60) > 10


def centre_text_green(image):
    """Green text in the middle of the screen: a countdown digit or "Game Over"."""
    return count_colour(image, GREEN, 60, 100, 200, 40, tolerance=60) > 30


# quindo's own keys (quindo/src/input.h).
KEY_B = "d"
KEY_Y = "w"
# A key the game reads nowhere: its presses only take up frames.
KEY_IGNORED = "f"
# After an action the name entry takes none in the next frames (quindo-name-lock-out, through
# frame 8), and it takes one event a frame.
NAME_ENTRY_IDLE_PRESSES = 8


def hud_shows_number(image):
    """The survival seconds of a play frame, in green at the top right."""
    return count_colour(image, GREEN, 240, 0, 60, 30, tolerance=60) > 15


def choose_play_held_still(game):
    """From the menu: Play chosen with the mouse, and Y held from the countdown on. While Y is
    held every play frame puts the blocks back at their start places, so no enemy moves and the
    play waits, however long the machine takes, for the next key (Y pressed before the click
    would be cleared with the choice). Returns the countdown's first picture and one of the
    play held still."""
    game.mouse_move(60, 60)
    game.wait_screen(lambda i: label_is_green(i, 30, 75), message="Play not selected")
    game.click(1, then_hold=[KEY_Y])
    countdown = game.wait_screen(centre_text_green, message="no countdown digit")
    still = game.wait_screen(hud_shows_number, timeout=20, message="the play did not start")
    return countdown, still


def run_into_right_border(game):
    """From play held still by Y: Right held, then Y let go, so the block runs from its start
    straight into the right border; in the game's time it gets there before any enemy reaches
    it. Right is still held afterwards. Returns the picture of "Game Over" and the whole seconds
    from Right's press to that picture: the survival clock, started again by the last frame
    with Y held, which came after the press, cannot show more."""
    pressed = time.monotonic()
    game.key_down("Right")
    game.key_up(KEY_Y)
    over = game.wait_screen(centre_text_green, timeout=20, message="no Game Over")
    return over, int(time.monotonic() - pressed)


PLAYER_YELLOW = (245, 196, 49)
BORDER_REACHED_X = 195  # the block's left side when its right side touches the line at 215


def block_past_right_border(over, still):
    """The yellow block has left the field through its right line, at its start's height: none
    of it inside the field, and yellow that the picture `still` (the play before the run) did
    not show at or right of the line. A busy machine's long frame may carry the block past the
    line before the game sees it there, as a lost game leaves it."""
    left_in_field = count_colour(over, PLAYER_YELLOW, 25, 100, BORDER_REACHED_X - 25, 36,
                                 tolerance=50)
    new_at_line = sum(1 for y in range(108, 128) for x in range(BORDER_REACHED_X, 320)
                      if colour_near(over.pixel(x, y), PLAYER_YELLOW, 50) and
                      not colour_near(still.pixel(x, y), PLAYER_YELLOW, 50))
    return left_in_field < 10 and new_at_line > 40


def name_entry_key(game, keysym):
    """One key of the name entry, and the screen that shows its effect. Presses of a key the
    game ignores go first, one event a frame, so the key comes after the lock-out of the last
    action however slow the machine is."""
    before = game.pixels()
    game.key_series([KEY_IGNORED] * NAME_ENTRY_IDLE_PRESSES + [keysym], hold_ms=30)
    return game.wait_screen(lambda image: image.data != before.data, timeout=20,
                            message=f"the name entry did not take {keysym}")
