"""A working directory the game may not write, without a "topten": the table stays empty, so the
top ten shows no line (where a new, empty file gives the default entry "VESKO"); the game plays on
and ends as ever, says nothing about the file, and makes none."""

from corvanta_screens import BANNER, Screens, message_box, score_box, wait_play
from game_end import check_exit
from harness import E2EFailure, check, colour_near, run
from read_only_session import read_only_session

# The ten lines of the table: font 1, 8 x 8, from (54, 47) every 15 rows, 22 characters wide.
TABLE_X, TABLE_Y, ROW_STEP, ROWS, LINE_WIDTH, GLYPH_HEIGHT = 54, 47, 15, 10, 22 * 8, 8


def table_lines_drawn(screens, image):
    """How many of the table's ten lines show anything over the frame picture."""
    frame = screens.pictures["frame"]
    drawn = 0
    for row in range(ROWS):
        top = TABLE_Y + ROW_STEP * row
        drawn += any(not colour_near(image.pixel(x, y), frame.colour(x, y))
                     for y in range(top, top + GLYPH_HEIGHT)
                     for x in range(TABLE_X, TABLE_X + LINE_WIDTH))
    return drawn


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
        lines = table_lines_drawn(screens, table)
        check(lines == 0, f"the top ten shows {lines} lines")
        game.press("start")
        game.wait_screen(lambda image: message_box(image) and screens.hud_shown(image),
                         timeout=10, message="no SAVE THE FISH screen")
        game.press("start")
        wait_play(game, screens)
        game.key("Escape")
        game.wait_screen(lambda image: message_box(image) and score_box(image), timeout=10,
                         message="Escape shows no game-over boxes")
        # The game-over wait takes buttons only after its pause of a second.
        for _ in range(6):
            game.key("Escape")
            try:
                game.wait_for(lambda: not game.running(), timeout=1.5)
                break
            except E2EFailure:
                continue
        stderr = check_exit(game, 0)
        check(stderr.startswith(BANNER), f"no start banner: {stderr!r}")
        said = [line for line in stderr.split("\n")[BANNER.count("\n"):]
                if line and not line.startswith("Err joystick: ")]
        check(not said, f"unexpected lines on standard error: {said}")
        check(not game.file("topten").exists(), "a topten was made")


run(test)
