"""A working directory the game may not write, without a "topten": the table stays empty, so the
table screen shows no row (where a new, empty file gives the default entry KORVALDEN), and no time
could enter it; the game plays on and ends as ever, says nothing about the file, and makes none."""

from game_end import check_exit
from game_screens import BANNER, Data, close
from harness import check, run
from read_only_session import read_only_session

# The ten rows of the table: glyphs 10 x 17, from (37, 32) every 18 rows, 26 characters wide.
TABLE_X, TABLE_Y, ROW_STEP, ROWS, LINE_WIDTH, GLYPH_HEIGHT = 37, 32, 18, 10, 26 * 10, 17


def table_rows_drawn(data, image):
    """How many of the table's ten rows show anything over the frame picture."""
    frame = data.pictures["frame"]
    drawn = 0
    for row in range(ROWS):
        top = TABLE_Y + ROW_STEP * row
        drawn += any(not close(image.pixel(x, y), frame.colour(x, y))
                     for y in range(top, top + GLYPH_HEIGHT)
                     for x in range(TABLE_X, TABLE_X + LINE_WIDTH))
    return drawn


def play_shown(data, image):
    """The control panel at the bottom of the play screen, in any tint."""
    x, y, index = data.panel_point()
    return data.variant_in_use(image, x, y, index) is not None and not data.shown(image, "play")


def wait_empty_table(game, data, when):
    # The table is drawn whole before the screen is flipped: its picture is the whole table.
    table = game.wait_screen(lambda image: data.shown(image, "frame"), timeout=15,
                             message=f"the table is not shown {when}")
    rows = table_rows_drawn(data, table)
    check(rows == 0, f"the table shows {rows} rows {when}")


def test():
    with read_only_session() as game:
        data = Data(game.workdir)
        game.wait_window()
        for name in ("brand", "vup", "frame", "buttons", "play"):
            if name == "frame":
                wait_empty_table(game, data, "at start-up")
            else:
                game.wait_screen(lambda image, n=name: data.shown(image, n), timeout=15,
                                 message=f"bmp/{name}.bmp is not shown")
            game.press("a")
        # Play, then Escape (L and R together): the end sequence shows the table again.
        game.wait_screen(lambda image: play_shown(data, image), timeout=10,
                         message="play does not start")
        game.key("Escape")
        wait_empty_table(game, data, "after Escape")
        game.press("a")
        game.wait_screen(lambda image: data.shown(image, "grimfrog"), timeout=10,
                         message="the closing picture does not follow the table")
        game.press("a")
        stderr = check_exit(game, 0, timeout=15)
        check(stderr.startswith(BANNER), f"no start banner: {stderr!r}")
        said = [line for line in stderr.split("\n")[BANNER.count("\n"):]
                if line and not line.startswith("Err joystick: ")]
        check(not said, f"unexpected lines on standard error: {said}")
        check(not game.file("topten").exists(), "a topten was made")


run(test)
