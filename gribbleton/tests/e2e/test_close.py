"""The window's close button ends the game in order from any screen: on the brand picture's wait
for a button, and during play (where it quits as L and R do). Either way the game goes its own way
out to the console's menu program (missing here, so exit status 0), writes nothing but its banner
on standard error, and leaves its table of best times byte for byte as it was."""

import struct

from game_end import check_way_out_after_banner
from game_screens import BANNER, Data
from harness import GameSession, check, run


def table_bytes():
    """A top ten of three won games and seven empty entries, as the file "topten" holds it:
    a name of 12 bytes, the time in ms, the frogs used and a spare field, little-endian."""
    def record(name, time_ms, frogs):
        return name.encode().ljust(12, b"\0") + struct.pack("<IHH", time_ms, frogs, 0)
    entries = [record("ANNA", 301000, 3), record("BEN", 415500, 5), record("CARLA", 600000, 9)]
    return b"".join(entries) + record("", 0, 0) * 7


def close_after(table, steps):
    """Closes the window once `steps` have taken the game to the screen to close it on."""
    with GameSession(exec_trace=True, files={"topten": table}) as game:
        data = Data(game.workdir)
        game.wait_window()
        steps(game, data)
        game.close_window()
        check_way_out_after_banner(game, BANNER, timeout=15)
        check(game.file("topten").read_bytes() == table, "the table's file changed")


def on_the_brand_picture(game, data):
    game.wait_screen(lambda image: data.shown(image, "brand"), timeout=15,
                     message="bmp/brand.bmp is not shown")


def during_play(game, data):
    for name in ("brand", "vup", "frame", "buttons", "play"):
        game.wait_screen(lambda image, n=name: data.shown(image, n), timeout=15,
                         message=f"bmp/{name}.bmp is not shown")
        game.press("a")
    # Play: the control panel at the bottom of the screen.
    x, y, index = data.panel_point()
    game.wait_screen(lambda image: data.variant_in_use(image, x, y, index) is not None,
                     timeout=10, message="no play screen with the control panel")


def test():
    table = table_bytes()
    close_after(table, on_the_brand_picture)
    close_after(table, during_play)


run(test)
