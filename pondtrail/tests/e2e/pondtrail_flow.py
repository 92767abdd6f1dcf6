"""Screens of pondtrail as the end-to-end tests see them, and the moves between them."""

from harness import E2EFailure, check

from pondtrail_screen import GameData, find_sprites, shows_centered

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

    def wait_main_menu(self, selected=None, timeout=10.0):
        def ready(image):
            got = self.main_menu_selected(image)
            return got is not None and (selected is None or got == selected)
        return self.game.wait_screen(ready, timeout=timeout,
                                     message=f"no main menu (selected {selected}) within {timeout} s")

    def wait_pause(self, selected=None, timeout=10.0):
        def ready(image):
            got = self.pause_selected(image)
            return got is not None and (selected is None or got == selected)
        return self.game.wait_screen(ready, timeout=timeout,
                                     message=f"no pause menu (selected {selected}) within {timeout} s")

    def wait_play(self, timeout=10.0):
        return self.game.wait_screen(lambda image: self.hud_score(image) is not None,
                                     timeout=timeout, message="no play screen with its HUD")

    def wait_scores(self, timeout=10.0):
        return self.game.wait_screen(self.scores_shown, timeout=timeout,
                                     message="no high-score screen")

    # -- moves --------------------------------------------------------------------------------

    def choose_in_main_menu(self, index):
        """Moves the main menu's selection to `index` and takes it with B."""
        image = self.wait_main_menu()
        current = self.main_menu_selected(image)
        while current != index:
            self.game.press("down" if index > current else "up")
            current += 1 if index > current else -1
            self.wait_main_menu(selected=current)
        self.game.press("b")

    def choose_in_pause(self, index):
        image = self.wait_pause()
        current = self.pause_selected(image)
        while current != index:
            self.game.press("down" if index > current else "up")
            current += 1 if index > current else -1
            self.wait_pause(selected=current)
        self.game.press("b")

    def leave_splash(self):
        self.game.wait_window()
        self.game.press("start")
        self.wait_main_menu(selected=0)

    def exit_and_check_console_menu(self):
        """EXIT from the main menu: the process ends through the console's menu program, which
        is not there, so the game ends with status 1 and says nothing."""
        self.choose_in_main_menu(3)
        status, stderr = self.game.wait_exit(timeout=10)
        check(status == 1, f"exit status {status}, expected 1; standard error:\n{stderr}")
        check(stderr == "", f"standard error: {stderr!r}")
        calls = self.game.trace()
        names = [(c.name, c.args[0] if c.args else None) for c in calls]
        check(("chdir", "/usr/gp2x") in names, f"no chdir to /usr/gp2x: {calls}")
        check(self.game.tried_execve("/usr/gp2x/gp2xmenu", ["/usr/gp2x/gp2xmenu"]),
              f"no execve of /usr/gp2x/gp2xmenu with its path as only argument: {calls}")
        check(names.index(("chdir", "/usr/gp2x")) < names.index(("execve", "/usr/gp2x/gp2xmenu")),
              f"execve before chdir: {calls}")


def require(condition, message):
    if not condition:
        raise E2EFailure(message)
