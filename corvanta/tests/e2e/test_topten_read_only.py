"""A working directory the game may not write, without a "topten": the table stays empty, so the
top ten shows no line (where a new, empty file gives the default entry "VESKO"); the game plays on
and ends as ever, says nothing about the file, and makes none."""

from corvanta_screens import BANNER, Screens, escape_from_play, message_box, wait_play
from harness import check, colour_near, run
from read_only_session import check_quiet_end_without_table, read_only_session, rows_drawn

# The ten lines of the table: font 1, 8 x 8, from (54, 47) every 15 rows, 22 characters wide.
TABLE = dict(left=54, top=47, step=15, rows=10, width=22 * 8, height=8)


def test():
    with read_only_session() as game:
        screens = Screens(game.workdir)
        game.wait_window()
        for name in ("brand", "corvanta", "help", "controls"):
            game.wait_screen(lambda image, n=name: screens.shown(image, n), timeout=15,
                             message=f"bmp/{name}.bmp is not shown")
            game.press("start")
        # The table is drawn whole before the screen is flipped: its picture is the whole table.
        table = game.wait_screen(lambda image: screens.shown(image, "frame", share=0.7),
                                 timeout=10, message="the top ten is not shown")
        lines = rows_drawn(table, screens.pictures["frame"], colour_near, **TABLE)
        check(lines == 0, f"the top ten shows {lines} lines")
        game.press("start")
        game.wait_screen(lambda image: message_box(image) and screens.hud_shown(image),
                         timeout=10, message="no SAVE THE FISH screen")
        game.press("start")
        wait_play(game, screens)
        escape_from_play(game)
        check_quiet_end_without_table(game, BANNER)


run(test)
