"""The window's close button ends the demo through its own exit, as a game wires
display_close_requested: on the classic library and on the compatibility library alike."""

from demo_log import EventLog
from harness import GameSession, check, run


def test():
    with GameSession(exec_trace=True) as game:
        game.wait_window()
        log = EventLog(game)
        game.press("a")
        log.expect(["down 12", "up 12"], "A before the close")
        game.close_window()
        status, stderr = game.wait_exit()
        check(status == 3, f"exit status {status}, expected 3; standard error:\n{stderr}")
        log.expect(["close"], "the close button")
        check(game.tried_execve("/usr/gp2x/gp2xmenu", ["/usr/gp2x/gp2xmenu"]),
              f"the close did not end through the console's menu: {game.trace()}")


run(test)
