"""Reading the demo's "events.log" in the harness's own tests."""

from harness import E2EFailure


class EventLog:
    """The lines of the demo's events.log; `expect` waits for the next lines and checks them."""

    def __init__(self, game):
        self.game = game
        self.seen = 0

    def lines(self):
        try:
            return self.game.file("events.log").read_text().splitlines()
        except OSError:
            return []

    def expect(self, expected, what, timeout=10.0):
        want = self.seen + len(expected)
        try:
            self.game.wait_for(lambda: len(self.lines()) >= want, timeout=timeout)
        except E2EFailure:
            pass  # the comparison below says what came instead
        got = self.lines()[self.seen:]
        if got != list(expected):
            raise E2EFailure(f"{what}: expected events {list(expected)}, got {got}")
        self.seen = want
