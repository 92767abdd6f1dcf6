"""Two quick signals, the second before the program can run a single step of its own after the
first: the program is stopped, both are sent (one to its main thread and one to the process, so
the second cannot merge into the first while both wait, when they are of one kind), and it goes
on. The main thread's first instructions are then the handler of one of them, and the other comes
as soon as that handler returns: what the program is to say about the first signal must be out by
then, on a busy machine as on an idle one.

    from signal_pair import send_signal_pair
    send_signal_pair(game, signal.SIGTERM)                  # two of one kind
    send_signal_pair(game, signal.SIGTERM, signal.SIGINT)   # one of each
    status, stderr = game.wait_exit()

or, for a game whose Part gives two lines on a signal and that keeps the default action for the
second one, of either kind:

    check_signal_pair_lines(game, signal.SIGTERM, banner, "frog halt")
    check_signal_pair_lines(game, signal.SIGTERM, banner, "frog halt", second=signal.SIGINT)
"""

import ctypes
import os
import signal
from pathlib import Path

from harness import E2EFailure, check


def _thread_states(pid):
    """The state letter (R, S, T, ...) of every thread of process `pid`."""
    states = []
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            # The name in parentheses may hold blanks; the state follows the closing one.
            stat = (task / "stat").read_text()
        except OSError:
            continue  # a thread that ended
        states.append(stat[stat.rindex(")") + 2])
    return states


def _tgkill(pid, tid, number):
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.tgkill(pid, tid, number) != 0:
        raise E2EFailure(f"tgkill({pid}, {tid}, {number}): {os.strerror(ctypes.get_errno())}")


def send_signal_pair(game, number, second=None, timeout=20):
    """Sends signal `number` and then `second` (`number` again when None) to the session's
    program (run without exec_trace, so the session's process is the program itself) while it is
    stopped, then lets it go on."""
    second = number if second is None else second
    pid = game.pid
    program = os.path.realpath(f"/proc/{pid}/exe")
    check(program == str(game.binary), f"process {pid} runs {program}, not the game")
    os.kill(pid, signal.SIGSTOP)
    try:
        # Every thread must have stopped: a signal that came before the stop would be taken
        # at once.
        game.wait_for(lambda: all(state == "T" for state in _thread_states(pid)),
                      timeout=timeout, message=f"the program did not stop within {timeout} s")
        _tgkill(pid, pid, number)  # waits in the main thread's own queue
        os.kill(pid, second)       # waits in the process's queue
    finally:
        os.kill(pid, signal.SIGCONT)


def check_signal_pair_lines(game, number, banner, farewell, second=None, timeout=20):
    """Sends the pair (send_signal_pair) and checks the end: the second signal taken ends the
    program as by default (killed by it), and standard error holds, after the program's `banner`,
    the first one's two lines ("caught signal N" and `farewell`) once, at its end. Of two kinds,
    either may be taken first (the kernel hands the main thread its own signal first, but another
    thread may take the process's): the lines must name the one that did not end the program."""
    second = number if second is None else second
    send_signal_pair(game, number, second, timeout=timeout)
    status, stderr = game.wait_exit(timeout=timeout)
    where = f"signals {int(number)} and {int(second)}: "
    expected = " or ".join(str(-n) for n in dict.fromkeys((second, number)))
    check(status in (-number, -second), f"{where}exit status {status}, expected {expected}; "
                                        f"standard error:\n{stderr}")
    first = number if status == -second else second
    lines = f"caught signal {int(first)}\n{farewell}\n"
    check(stderr.startswith(banner) and stderr.endswith(lines) and
          stderr.count("caught signal") == 1, f"{where}standard error: {stderr!r}")
