"""Screens of pondtrail as the end-to-end tests see them, and the moves between them."""

from game_end import check_exit, check_menu_started
from harness import E2EFailure, check

from pondtrail_screen import GameData, find_sprites, shows_centered

# A table of two entries, as the game writes it to "scores.dat".
TWO_ENTRY_TABLE = (b"ANNA".ljust(16, b"\0") + (1700).to_bytes(4, "little") +
                   b"BO".ljust(16, b"\0") + (500).to_bytes(4, "little")).ljust(200, b"\0")

MAIN_LABELS = ("PLAY", "SCORES", "OPTIONS", "EXIT")
PAUSE_LABELS = ("CONTINUE", "EXIT")
MENU_X = 160
MENU_Y = 120


class Pondtrail:
    """A running pondtrail in a GameSession, with its data pictures (from its working
    directory, or from `data_rundir` when the session runs with some of them removed)."""

    def __init__(self, game, data_rundir=None):
        self.game = game
        self.data = GameData(data_rundir or game.workdir)
        self.spacing = self.data.button_up.height + 5

    # -- what the screen shows --------------------------------------------------------------

    def menu_selected(self, image, labels):
        """The index of the button drawn pressed with its label in the highlight font, or None
        when the screen does not show this menu."""
        selected = None
        for i, label in enumerate(labels):
            y = MENU_Y + i * self.spacing
            if (shows_centered(image, self.data.button_down, MENU_X, y, 0.8) and
                    self.data.font2.shows_text(image, MENU_X, y, "center", label)):
                if selected is not None:
                    return None
                selected = i
            elif not (shows_centered(image, self.data.button_up, MENU_X, y, 0.8) and
                      self.data.font1.shows_text(image, MENU_X, y, "center", label)):
                return None
        return selected

    def title_shown(self, image):
        return shows_centered(image, self.data.title, 160, self.data.title.height, 0.98)

    def main_menu_selected(self, image):
        if not self.title_shown(image):
            return None
        return self.menu_selected(image, MAIN_LABELS)

    def pause_selected(self, image):
        return self.menu_selected(image, PAUSE_LABELS)

    def hud_score(self, image):
        """The score of the HUD, or None when the play screen's HUD is not shown."""
        if not self.data.font1.shows_text(image, 10, 10, "left", "SCORE:"):
            return None
        text = self.data.font1.read(image, 65, 10)
        return int(text) if text and text != "-" else None

    def scores_shown(self, image):
        return self.data.font1.shows_text(image, 160, 20, "center", "HIGHSCORES")

    def name_entry_shown(self, image):
        return self.data.font1.shows_text(image, 160, 120, "center", "PLEASE ENTER YOUR NAME:")

    def players(self, image, y_range=None):
        return find_sprites(image, self.data.player, y_range=y_range)

    # -- waiting for screens ------------------------------------------------------------------

    def _wait_menu(self, read_selected, name, selected, timeout):
        def ready(image):
            got = read_selected(image)
            return got is not None and (selected is None or got == selected)
        return self.game.wait_screen(ready, timeout=timeout,
                                     message=f"no {name} (selected {selected}) within {timeout} s")

    def wait_main_menu(self, selected=None, timeout=10.0):
        return self._wait_menu(self.main_menu_selected, "main menu", selected, timeout)

    def wait_pause(self, selected=None, timeout=10.0):
        return self._wait_menu(self.pause_selected, "pause menu", selected, timeout)

    def wait_play(self, timeout=10.0):
        return self.game.wait_screen(lambda image: self.hud_score(image) is not None,
                                     timeout=timeout, message="no play screen with its HUD")

    def wait_splash(self):
        return self.game.wait_screen(
            lambda image: self.data.font1.shows_text(image, 160, 225, "center", "PRESS START"),
            message="no PRESS START on the splash screen")

    def wait_scores(self, timeout=10.0):
        return self.game.wait_screen(self.scores_shown, timeout=timeout,
                                     message="no high-score screen")

    # -- moves --------------------------------------------------------------------------------

    def _choose(self, read_selected, wait_menu, index):
        """Moves a menu's selection to `index`, one step per shown frame, and takes it with B.
        A press the menu drops (while its repeat timer runs) shows nothing, so each press is
        made again until the screen shows its effect: the step, or the menu gone."""
        current = read_selected(wait_menu())
        while current != index:
            step = 1 if index > current else -1
            self._press_until("down" if step > 0 else "up",
                              lambda image, want=current + step: read_selected(image) == want,
                              f"the selection on item {current + step}")
            current += step

        def left():
            try:
                return read_selected(self.game.pixels()) != index
            except E2EFailure:
                return True  # the window went: the program ends (EXIT)

        for _ in range(5):
            self.game.press("b")
            try:
                self.game.wait_for(left, timeout=4.0)
                return
            except E2EFailure:
                continue
        raise E2EFailure(f"item {index} not taken after 5 presses of B")

    def choose_in_main_menu(self, index):
        self._choose(self.main_menu_selected, self.wait_main_menu, index)

    def choose_in_pause(self, index):
        self._choose(self.pause_selected, self.wait_pause, index)

    # -- the name entry -----------------------------------------------------------------------

    @staticmethod
    def grid_centre(k):
        """The centre of character k (code 33 + k) in the name-entry grid of 15 per row."""
        return (k % 15) * 20 + 35, (k // 15) * 10 + 160

    def name_cursor_at(self, image, k):
        x, y = self.grid_centre(k)
        return self.data.font2.shows_text(image, x, y, "center", chr(33 + k))

    def _press_until(self, button, shown, what, tries=5):
        """Presses the button until the screen shows the effect. The game drops a press that
        comes while the cursor's repeat timer runs or before its B/Y latch is free; one that
        acts shows in the next frame, so a press is repeated only when nothing changed."""
        for _ in range(tries):
            self.game.press(button)
            try:
                return self.game.wait_screen(shown, timeout=4.0)
            except E2EFailure:
                continue
        raise E2EFailure(f"{what} not shown after {tries} presses of {button}")

    def move_name_cursor(self, button, k):
        self._press_until(button, lambda image: self.name_cursor_at(image, k),
                          f"the cursor on {chr(33 + k)!r}")

    def append_name_letter(self, name_so_far):
        """B appends the highlighted character; `name_so_far` is the name with it."""
        self._press_until("b", lambda image: self.data.font1.shows_text(
            image, 160, 140, "center", name_so_far), f"the name {name_so_far!r}")

    def leave_splash(self):
        """START once the splash loop runs: a press made while the game still loads its data
        reaches it only with its release in the same frame's poll, and is lost."""
        self.game.wait_window()
        self.wait_splash()
        self.game.press("start")
        self.wait_main_menu(selected=0)

    def start_play(self):
        """From start-up to a running game: PLAY in the main menu."""
        self.leave_splash()
        self.choose_in_main_menu(0)
        return self.wait_play()

    def check_ended_through_console_menu(self, where=""):
        """The process ends through the console's menu program (run with exec_trace), which is
        not there, so the game ends with status 1 and says nothing."""
        stderr = check_exit(self.game, 1, where=where)
        check(stderr == "", f"{where}standard error: {stderr!r}")
        check_menu_started(self.game, where=where)

    def exit_and_check_console_menu(self):
        """EXIT from the main menu: the game's own way out through the console's menu."""
        self.choose_in_main_menu(3)
        self.check_ended_through_console_menu()


def require(condition, message):
    if not condition:
        raise E2EFailure(message)
