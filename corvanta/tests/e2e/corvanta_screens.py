"""What corvanta's screens must show, read from the data in its working directory, and the steps
that lead from one screen to the next."""

import struct
from contextlib import contextmanager
from pathlib import Path

from harness import E2EFailure, GameSession, colour_near

# The game's first lines on standard error.
BANNER = "\nCORVANTA\nsave the fish, mind the predators\n"

KEY = (255, 85, 213)
SEA = (44, 68, 134)         # the mini-map's background
BOX_BLUE = (128, 181, 236)  # inside of the message and game-over boxes
BLACK = (0, 0, 0)


class Bmp24:
    """A 24-bit BMP of the game's data, as (r, g, b) rows."""

    def __init__(self, path):
        d = Path(path).read_bytes()
        off = struct.unpack_from("<I", d, 10)[0]
        self.width, h = struct.unpack_from("<ii", d, 18)
        self.height = abs(h)
        stride = (self.width * 3 + 3) & ~3
        self.rows = []
        for r in range(self.height):
            y = self.height - 1 - r if h > 0 else r
            line = d[off + y * stride: off + y * stride + 3 * self.width]
            self.rows.append([(line[3 * x + 2], line[3 * x + 1], line[3 * x])
                              for x in range(self.width)])

    def colour(self, x, y):
        return self.rows[y][x]


def table_bytes():
    """A top ten of two entries, ANNA 150 points and BEN 120, as the file holds it."""
    def record(name, score, kills, frames):
        return (name.encode().ljust(10, b"\0") + score.to_bytes(2, "little")
                + kills.to_bytes(2, "little") + frames.to_bytes(2, "little"))
    return record("ANNA", 150, 3, 2000) + record("BEN", 120, 5, 1500) + bytes(16 * 8)


class Screens:
    def __init__(self, workdir):
        bmp = Path(workdir) / "bmp"
        self.pictures = {name: Bmp24(bmp / f"{name}.bmp") for name in
                         ("brand", "corvanta", "help", "controls", "frame", "fishfood", "orca")}
        self.font = Bmp24(bmp / "alpha.bmp")
        self.sheet = Bmp24(bmp / "fish.bmp")

    def shown(self, image, name, step=16, share=0.9):
        """True when the screen shows the full-screen picture (most sampled pixels match)."""
        picture = self.pictures[name]
        samples = matches = 0
        for y in range(4, 240, step):
            for x in range(4, 320, step):
                samples += 1
                matches += colour_near(image.pixel(x, y), picture.colour(x, y))
        return matches >= share * samples

    def hud_shown(self, image):
        """The kills icon of the font picture at (2, 2) and the saves icon at (288, 2)."""
        for (sx, sy), (dx, dy) in (((321, 32), (2, 2)), ((331, 32), (288, 2))):
            for y in range(8):
                for x in range(8):
                    c = self.font.colour(sx + x, sy + y)
                    if c != KEY and not colour_near(image.pixel(dx + x, dy + y), c):
                        return False
        return True

    def table_shown(self, image, first_letter="V"):
        """The top-ten screen with its first line drawn: font 1's first letter of the best entry
        ("V" of the default "VESKO") at (54, 47)."""
        if not self.shown(image, "frame", share=0.7):
            return False
        glyph = ord(first_letter) - ord("A")
        for y in range(8):
            for x in range(8):
                c = self.font.colour(8 * glyph + x, 10 + y)
                if c != KEY and not colour_near(image.pixel(54 + x, 47 + y), c):
                    return False
        return True


def count(image, predicate, area=(0, 0, 320, 240), step=2):
    x0, y0, x1, y1 = area
    return sum(1 for y in range(y0, y1, step) for x in range(x0, x1, step)
               if predicate(image.pixel(x, y)))


def ocean_share(image):
    """The share of the screen in the deep blue of the backdrop."""
    blue = count(image, lambda p: p[2] > 60 and p[2] > p[0] + 30 and p[2] >= p[1])
    return blue / (160 * 120)


def player_shown(image):
    """The player's orange fish, drawn from (156, 116)."""
    return count(image, lambda p: p[0] > 180 and 50 < p[1] < 210 and p[2] < 110,
                 (154, 114, 172, 132), 1) >= 6


def message_box(image):
    return colour_near(image.pixel(73, 89), BLACK) and colour_near(image.pixel(75, 91), BOX_BLUE)


def score_box(image):
    return colour_near(image.pixel(29, 178), BLACK) and colour_near(image.pixel(31, 180), BOX_BLUE)


def play_problem(screens, image):
    """What keeps `image` from being the running play screen, or None."""
    if not screens.hud_shown(image):
        return "no HUD icons"
    if ocean_share(image) < 0.5:
        return f"only {ocean_share(image):.0%} of the screen is sea"
    if not player_shown(image):
        return "no player's fish at (156, 116)"
    if message_box(image):
        return "a message box is shown"
    return None


def wait_play(game, screens, timeout=10):
    problems = []

    def ready(image):
        problems.append(play_problem(screens, image))
        return problems[-1] is None

    try:
        return game.wait_screen(ready, timeout=timeout)
    except E2EFailure:
        raise E2EFailure(problems[-1] if problems else "no play screen") from None


def press_until(game, button, predicate, message, attempts=6, timeout=4.0):
    """Presses `button` until the screen satisfies `predicate`: a press that comes during one of
    the game's pauses after a wait is dropped, and nothing on the screen shows when they end."""
    for _ in range(attempts):
        game.press(button)
        try:
            return game.wait_screen(predicate, timeout=timeout)
        except E2EFailure:
            continue
    raise E2EFailure(message)


def escape_from_play(game, attempts=6, timeout=4.0):
    """Escape (L and R together) during play: the game-over boxes at once, and Escape again in the
    wait that follows leaves the game. The wait takes buttons only after its pause of a second: a
    press in the pause is dropped, and nothing on the screen shows when it ends."""
    game.key("Escape")
    game.wait_screen(lambda image: message_box(image) and score_box(image), timeout=10,
                     message="Escape shows no game-over boxes")
    for _ in range(attempts):
        game.key("Escape")
        try:
            game.wait_for(lambda: not game.running(), timeout=timeout)
            return
        except E2EFailure:
            continue
    raise E2EFailure(f"Escape did not leave the game-over wait in {attempts} presses")


def through_intro(game, screens, first_letter="V"):
    """From start-up to running play: brand, title, help, controls, top ten, "SAVE THE FISH"."""
    for name in ("brand", "corvanta", "help", "controls"):
        game.wait_screen(lambda image, n=name: screens.shown(image, n), timeout=15,
                         message=f"bmp/{name}.bmp is not shown")
        game.press("start")
    game.wait_screen(lambda image: screens.table_shown(image, first_letter), timeout=10,
                     message="the top ten with its best entry is not shown")
    game.press("start")
    start = game.wait_screen(lambda image: message_box(image) and screens.hud_shown(image),
                             timeout=10, message="no SAVE THE FISH screen")
    game.press("start")
    return start


def through_intro_to_play(game, screens):
    """From start-up to running play over the top ten of table_bytes(), whose best entry is
    ANNA."""
    through_intro(game, screens, first_letter="A")
    return wait_play(game, screens)


@contextmanager
def session_in_play(table, exec_trace=True):
    """A session whose "topten" holds `table` (of table_bytes()), taken on into running play."""
    with GameSession(exec_trace=exec_trace, files={"topten": table}) as game:
        screens = Screens(game.workdir)
        game.wait_window()
        through_intro_to_play(game, screens)
        yield game
