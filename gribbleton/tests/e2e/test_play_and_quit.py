"""A whole short game in the X server: the start-up and help screens, a few seconds of play (map,
frogs, HUD text and control panel on the screen), Escape (L and R in one key) to quit, the top-ten
table, the closing picture, and the end through the console's menu program, which this machine
lacks."""

from game_end import check_way_out_after_banner
from game_screens import BANNER, Data
from harness import E2EFailure, GameSession, check, run


def play_screen_problem(data, image):
    """What keeps `image` from being the play screen, or None when it is one."""
    if image.is_mostly_black(0.5):
        return "the play screen is mostly black"
    x, y, index = data.panel_point()
    variant = data.variant_in_use(image, x, y, index)
    if variant is None:
        return f"the control panel is not at ({x}, {y}): {image.pixel(x, y)}"
    x, y, index = data.level_text_point()
    if data.variant_in_use(image, x, y, index) != variant:
        return f"no LEVEL text at ({x}, {y}): {image.pixel(x, y)}"
    # The player's frog stands at the centre of the play area: its box is not plain background.
    frog_box = image.crop(144, 90, 32, 24)
    colours = {frog_box.pixel(px, py) for py in range(24) for px in range(32)}
    if len(colours) <= 6:
        return f"the centre of the play area shows only {len(colours)} colours"
    # The map fills the play area with many colours.
    map_colours = {image.pixel(px, py) for py in range(30, 180, 10) for px in range(0, 320, 10)}
    if len(map_colours) <= 12:
        return f"the play area shows only {len(map_colours)} colours"
    return None


def wait_play_screen(game, data, differs_from=None, timeout=10):
    """Waits for a play screen (one that differs from `differs_from` when given) and returns it."""
    problems = []

    def ready(image):
        problem = play_screen_problem(data, image)
        if problem is None and differs_from is not None and image.data == differs_from.data:
            problem = "the play screen does not change"
        problems.append(problem)
        return problem is None

    try:
        return game.wait_screen(ready, timeout=timeout)
    except E2EFailure:
        raise E2EFailure(problems[-1] if problems else "no picture of the play screen") from None


def table_shown(data, image):
    """The top-ten table: its picture, and the default entry KORVALDEN drawn over it (the text
    comes after the picture, so the picture alone is not yet the table)."""
    x, y, colour = data.table_text_point()
    return data.shown(image, "frame") and image.pixel(x, y) == colour


def quit_with_escape(game, data):
    """Escape presses L and R together in one input poll: the game quits at once (the end
    sequence's table follows), where R alone would open the help (the table, then the buttons
    page)."""
    game.key("Escape")
    game.wait_screen(lambda image: table_shown(data, image), timeout=10,
                     message="the top-ten table is not shown after Escape")
    game.press("a")
    image = game.wait_screen(lambda image: data.shown(image, "grimfrog") or data.shown(image, "buttons"),
                             timeout=10, message="neither the closing picture nor the help follows the table")
    check(data.shown(image, "grimfrog"), "Escape opened the help instead of quitting")


def test():
    # A copy of the game's data without any table of best times.
    with GameSession(exec_trace=True, files={"topten": None}) as game:
        data = Data(game.workdir)
        game.wait_window()
        for name in ("brand", "vup", "frame", "buttons", "play"):
            if name == "frame":
                game.wait_screen(lambda image: table_shown(data, image), timeout=15,
                                 message="the table with the default entry KORVALDEN is not shown")
            else:
                game.wait_screen(lambda image: data.shown(image, name), timeout=15,
                                 message=f"bmp/{name}.bmp is not shown")
            game.press("a")

        first = wait_play_screen(game, data)
        first.save_png(game.session_dir / "play-1.png")
        game.press("right")
        game.press("a")
        second = wait_play_screen(game, data, differs_from=first)
        second.save_png(game.session_dir / "play-2.png")

        quit_with_escape(game, data)
        game.press("a")

        check_way_out_after_banner(game, BANNER, timeout=15)

        # Quitting before the end writes no table: the file was created empty at start-up.
        topten = game.file("topten")
        check(topten.is_file(), "no topten file")
        check(topten.stat().st_size == 0, f"topten holds {topten.stat().st_size} bytes")


run(test)
