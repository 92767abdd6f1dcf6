"""The sandy sea floor of the full-screen pictures, seen from the side at a shallow angle: a low
rolling rim lit from above, the floor behind it covered with ripples that run across the picture
(closer together and fainter toward the back, wider toward the viewer), and grain in every pixel:
dark and light grains, a few shell bits and pebbles. Drawn per pixel, ordered-dithered between the
entries of one sand ramp; transparent above the rim."""
import math
import random

from common import rgb

WIDTH = 320
HEIGHT = 36  # the tallest floor a picture shows: from row 204 to the bottom

SAND = [rgb(c) for c in ("#2e2618", "#463a26", "#5e4e32", "#786440", "#927c50", "#ab9462",
                         "#c2ab76", "#d8c28c", "#eadaa8")]
PEBBLE = [rgb(c) for c in ("#3a3834", "#66625a")]
SHELL = rgb("#f4ead0")
BAYER = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))


def pick(level, x, y):
    """The sand ramp's entry for a level in 0..1, dithered 4 x 4 between neighbours."""
    f = max(0.0, min(0.9999, level)) * (len(SAND) - 1)
    k = int(f)
    if f - k > (BAYER[y % 4][x % 4] + 0.5) / 16 and k + 1 < len(SAND):
        k += 1
    return SAND[k]


class Waves:
    """A sum of sines with seeded phases: smooth, not periodic over the picture's width."""

    def __init__(self, rnd, terms):
        self.terms = [(amplitude, 2 * math.pi / length, rnd.uniform(0, 2 * math.pi))
                      for amplitude, length in terms]

    def __call__(self, x):
        return sum(a * math.sin(k * x + p) for a, k, p in self.terms)


def floor(seed):
    """One sea floor: rows of (r, g, b) or None (water), WIDTH x HEIGHT."""
    rnd = random.Random(seed)
    rim = Waves(rnd, ((3.2, 151.0), (1.8, 67.0), (0.7, 23.0)))      # the rolling rim
    sway = Waves(rnd, ((2.2, 97.0), (1.1, 41.0), (0.5, 17.0)))                   # ripples bend across
    shade = Waves(rnd, ((0.08, 83.0), (0.05, 37.0)))                # broad patches of tone
    top = [6.0 + rim(x) for x in range(WIDTH)]
    grid = [[None] * WIDTH for _ in range(HEIGHT)]
    for x in range(WIDTH):
        slope = top[min(WIDTH - 1, x + 1)] - top[max(0, x - 1)]
        for y in range(HEIGHT):
            depth = y - top[x]  # rows below the rim
            if depth < 0:
                continue
            # The rim catches the light from above; slopes facing the upper left a little more.
            lit = max(0.0, 1.0 - depth / 3.0) * (0.32 - 0.06 * slope)
            # Ripples run across the floor: the distance between crests grows toward the
            # viewer, each rises gently and falls steeply into a shaded trough.
            spread = 2.6 + 0.16 * y
            phase = (y + sway(x) * (0.4 + y / HEIGHT)) / spread
            f = phase - math.floor(phase)
            ripple = 0.15 + 0.85 * f / 0.7 if f < 0.7 else 0.0
            strength = 0.22 + 0.16 * (y / HEIGHT)
            level = 0.58 + shade(x) - 0.22 * (y / HEIGHT) + strength * (ripple - 0.5) + lit
            level += rnd.uniform(-0.08, 0.08)  # grain: no two neighbours quite alike
            grid[y][x] = pick(level, x, y)
    # Loose grains a step darker or lighter than the sand around them, shell bits and pebbles.
    for _ in range(WIDTH * HEIGHT // 14):
        x, y = rnd.randrange(WIDTH), rnd.randrange(HEIGHT)
        if grid[y][x] is not None:
            k = SAND.index(grid[y][x])
            grid[y][x] = SAND[max(0, min(len(SAND) - 1, k + rnd.choice((-2, -1, 1, 2))))]
    for _ in range(WIDTH * HEIGHT // 180):
        x, y = rnd.randrange(WIDTH), rnd.randrange(2, HEIGHT)
        if grid[y][x] is not None and grid[y - 1][x] is not None:
            grid[y][x] = SHELL
    for _ in range(WIDTH * HEIGHT // 260):
        x, y = rnd.randrange(WIDTH - 1), rnd.randrange(3, HEIGHT)
        if grid[y][x] is not None and grid[y - 2][x] is not None:
            grid[y][x], grid[y][x + 1] = PEBBLE[1], PEBBLE[0]
    return grid
