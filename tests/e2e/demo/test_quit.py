"""START ends the demo the handheld's way: events.log written, chdir to /usr/gp2x and exec of
its menu program tried, and, as that fails here, a message and exit status 3."""

from harness import GameSession, check, run


def test():
    with GameSession(exec_trace=True) as game:
        game.wait_window()
        game.press("select")
        game.press("start")
        status, stderr = game.wait_exit()
        check(status == 3, f"exit status {status}, expected 3; standard error:\n{stderr}")
        check(stderr == "demo: cannot start the console menu\n", f"standard error: {stderr!r}")
        lines = game.file("events.log").read_text().splitlines()
        check(lines == ["down 9", "up 9", "down 8"], f"events.log: {lines}")

        calls = game.trace()
        check(calls and calls[0].name == "execve" and calls[0].args[0] == str(game.binary),
              f"the trace does not start with the program: {calls[:1]}")
        check(game.tried_chdir("/usr/gp2x"), f"no chdir to /usr/gp2x: {calls}")
        check(game.tried_execve("/usr/gp2x/gp2xmenu", ["/usr/gp2x/gp2xmenu"]),
              f"no execve of /usr/gp2x/gp2xmenu with its path as only argument: {calls}")
        names = [(c.name, c.args[0]) for c in calls]
        check(names.index(("chdir", "/usr/gp2x")) < names.index(("execve", "/usr/gp2x/gp2xmenu")),
              f"execve before chdir: {calls}")
        menu = [c for c in calls if c.args[:1] == ["/usr/gp2x/gp2xmenu"]][0]
        check(menu.result == -1 and menu.errno == "ENOENT", f"execve of the menu: {menu}")


run(test)
