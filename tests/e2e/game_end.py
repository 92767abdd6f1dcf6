"""How a session's program ended: its exit status, what it left on standard error, and whether it
went its way out through the console's menu program (which a desktop lacks, so the game goes on to
its own end after the failed start)."""

import os

from harness import check

MENU_FOLDER = "/usr/gp2x"
MENU_PROGRAM = "/usr/gp2x/gp2xmenu"


def check_exit(game, expected, timeout=30, where=""):
    """Waits for the program's end, which must come with status `expected`; returns its standard
    error. `where` starts each message (the screen or the signal a case is about)."""
    status, stderr = game.wait_exit(timeout=timeout)
    check(status == expected, f"{where}exit status {status}, expected {expected}; standard "
                              f"error:\n{stderr}")
    return stderr


def check_menu_started(game, argv=(MENU_PROGRAM,), where=""):
    """The program (run with exec_trace) changed to the menu's folder and then started the
    console's menu program with the arguments `argv`."""
    calls = game.trace()
    names = [(c.name, c.args[0] if c.args else None) for c in calls]
    check(("chdir", MENU_FOLDER) in names, f"{where}no chdir to {MENU_FOLDER}: {calls}")
    check(game.tried_execve(MENU_PROGRAM, list(argv)),
          f"{where}no execve of {MENU_PROGRAM} with the arguments {list(argv)}: {calls}")
    check(names.index(("chdir", MENU_FOLDER)) < names.index(("execve", MENU_PROGRAM)),
          f"{where}execve before chdir: {calls}")


def check_quiet_exit_after_banner(game, banner, timeout=30):
    """The game ended with status 0, and standard error starts with its banner and holds nothing
    after it but SDL's line about a joystick it could not open."""
    stderr = check_exit(game, 0, timeout=timeout)
    check(stderr.startswith(banner), f"no start banner: {stderr!r}")
    unexpected = [line for line in stderr.split("\n")[banner.count("\n"):]
                  if line and not line.startswith("Err joystick: ")]
    check(not unexpected, f"unexpected lines on standard error: {unexpected}")


def check_way_out_after_banner(game, banner, timeout=30):
    """check_quiet_exit_after_banner, and the way out was the console's menu program (the game
    run with exec_trace)."""
    check_quiet_exit_after_banner(game, banner, timeout=timeout)
    check_menu_started(game)


def signal_the_game(game, number):
    """Sends signal `number` to the session's process after checking that it is the game itself
    (a session without exec_trace), not a tracer around it."""
    program = os.path.realpath(f"/proc/{game.pid}/exe")
    check(program == str(game.binary), f"process {game.pid} runs {program}, not the game")
    os.kill(game.pid, number)
