"""Two quick signals of one kind, the second before the program can run a single step of its own
after the first: the program is stopped, both are sent (one to its main thread and one to the
process, so the second cannot merge into the first while both wait), and it goes on. The main
thread's first instructions are then the handler of one of them, and the other comes as soon as
that handler returns: what the program is to say about the first signal must be out by then, on
a busy machine as on an idle one.

    from signal_pair import send_signal_pair
    send_signal_pair(game, signal.SIGTERM)
    status, stderr = game.wait_exit()

or, for a game whose Part gives two lines on a signal and that keeps the default action for the
second one:

    check_signal_pair_lines(game, signal.SIGTERM, banner, "frog halt")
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


def send_signal_pair(game, number, timeout=20):
    """Sends signal `number` twice to the session's program (run without exec_trace, so the
    session's process is the program itself) while it is stopped, then lets it go on."""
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
        os.kill(pid, number)       # waits in the process's queue
    finally:
        os.kill(pid, signal.SIGCONT)


def check_signal_pair_lines(game, number, banner, farewell, timeout=20):
    """Sends the pair (send_signal_pair) and checks the end: the second signal ends the program as
    by default (killed by it), and standard error holds, after the program's `banner`, the first
    signal's two lines ("caught signal N" and `farewell`) once, at its end."""
    send_signal_pair(game, number, timeout=timeout)
    status, stderr = game.wait_exit(timeout=timeout)
    where = f"signal {int(number)}: "
    check(status == -number, f"{where}exit status {status}, expected {-number}; standard "
                             f"error:\n{stderr}")
    lines = f"caught signal {int(number)}\n{farewell}\n"
    check(stderr.startswith(banner) and stderr.endswith(lines) and stderr.count(lines) == 1,
          f"{where}standard error: {stderr!r}")
