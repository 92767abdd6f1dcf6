"""What quindo's screens look like, for the end-to-end tests: the data pictures as the game built
them, and tests on screenshots of its 320x240 window."""
import sys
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
