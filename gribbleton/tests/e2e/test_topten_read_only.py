"""A working directory the game may not write, without a "topten": the table stays empty, so the
table screen shows no row (where a new, empty file gives the default entry KORVALDEN), and no time
could enter it; the game plays on and ends as ever, says nothing about the file, and makes none."""

from game_screens import BANNER, Data, close
from harness import check, run
from read_only_session import check_quiet_end_without_table, read_only_session, rows_drawn

# The ten rows of the table: glyphs 10 x 17, from (37, 32) every 18 rows, 26 characters wide.
TABLE = dict(left=37, top=32, step=18, rows=10, width=26 * 10, height=17)


def play_shown(data, image):
    """The control panel at the bottom of the play screen, in any tint."""
    x, y, index = data.panel_point()
    return data.variant_in_use(image, x, y, index) is not None and not data.shown(image, "play")


def wait_empty_table(game, data, when):
    # The table is drawn whole before the screen is flipped: its picture is the whole table.
    table = game.wait_screen(lambda image: data.shown(image, "frame"), timeout=15,
                             message=f"the table is not shown {when}")
    rows = rows_drawn(table, data.pictures["frame"], close, **TABLE)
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
        check_quiet_end_without_table(game, BANNER)


run(test)
