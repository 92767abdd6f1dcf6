"""A save killed at every step: the test that a game's score file always holds the old table or
the new one, byte for byte, never an empty or half-written file.

A game supplies a program that saves a new table in its working directory the way the game does
(read the table, change it, save it). `check_kill_at_every_step` runs that program under strace
and kills it with SIGKILL at the n-th call of each system call a save makes (open, write, flush,
close, rename), for every n from the program's first look at the file until the program gets
through (a kill lands as the call starts, so the call before it is done and this one is not);
after each kill the file must hold
the old table or the new one, and a save run after it must leave the new table and no temporary
file.

`check_signal_at_every_step` sends SIGTERM (or SIGINT) at the same steps instead: a game whose
handler only records the signal finishes the save first, so the file must hold the new table each
time, and the program must say (by its exit status) that it saw the signal.
"""

import os
import re
import shutil
import subprocess
import tempfile
from pathlib import Path

from harness import check, check_program

# The system calls a save makes, each counted on its own by strace's injection.
SAVE_CALLS = ("openat", "write", "fsync", "close", "rename")


def _run(command, cwd, inject=None, signal_name="SIGKILL"):
    """Runs the program; returns its exit status (negative: ended by that signal)."""
    traced = ["strace", "-f", "-qq", "-o", "/dev/null"]
    if inject:
        traced += ["-e", f"trace={inject[0]}",
                   "-e", f"inject={inject[0]}:signal={signal_name}:when={inject[1]}"]
    result = subprocess.run(traced + [str(c) for c in command], cwd=cwd, timeout=30,
                            stdin=subprocess.DEVNULL, capture_output=True)
    # strace reports the traced program's death by SIGKILL as its own status 128 + 9.
    return -9 if result.returncode in (137, -9) else result.returncode


def _first_calls_of_the_save(command, cwd, file_name):
    """For each system call of SAVE_CALLS, the number of its first call from the moment the
    program first opens `file_name` (start-up's loading of libraries comes before, and a kill
    there kills no save)."""
    log = Path(cwd) / "calls.txt"
    subprocess.run(["strace", "-f", "-qq", "-o", str(log), "-e", "trace=" + ",".join(SAVE_CALLS)] +
                   [str(c) for c in command], cwd=cwd, timeout=30, stdin=subprocess.DEVNULL,
                   capture_output=True, check=True)
    counts = dict.fromkeys(SAVE_CALLS, 0)
    for line in log.read_text(errors="replace").splitlines():
        match = re.match(r"^(?:\d+\s+)?(\w+)\(", line)
        if not match or match.group(1) not in counts:
            continue
        if f'"{file_name}' in line:
            break
        counts[match.group(1)] += 1
    log.unlink()
    return {call: count + 1 for call, count in counts.items()}


def _fresh(folder, file_name, old, extra_files=()):
    """A fresh working directory holding the old table (in its subfolder, when it has one)."""
    work = folder / "work"
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir()
    (work / file_name).parent.mkdir(parents=True, exist_ok=True)
    (work / file_name).write_bytes(old)
    for name, data in extra_files:
        (work / name).write_bytes(data)
    return work


def check_kill_at_every_step(command, file_name, old, extra_files=()):
    """Kills `command` at every step of its save of `file_name`, which holds `old` before each
    run. `extra_files` (name, bytes) are put beside it too. Returns the number of kills."""
    check_program(command[0])
    folder = Path(tempfile.mkdtemp(prefix="save-kill-"))
    try:
        def fresh():
            return _fresh(folder, file_name, old, extra_files)

        work = fresh()
        check(_run(command, work) == 0, "the save program fails without a kill")
        new = (work / file_name).read_bytes()
        check(new != old, "the save program saves the same table")

        first = _first_calls_of_the_save(command, fresh(), file_name)
        kills = []
        for call in SAVE_CALLS:
            n = first[call]
            while True:
                work = fresh()
                status = _run(command, work, (call, n))
                content = (work / file_name).read_bytes()
                check(content in (old, new),
                      f"killed at {call} #{n}: {file_name} holds {len(content)} bytes that are "
                      f"neither the old table nor the new one")
                if status == 0:
                    check(content == new, f"not killed at {call} #{n}, yet the new table is "
                                          f"not there")
                    break
                check(status == -9, f"at {call} #{n} the program ended with status {status}")
                kills.append(f"{call} #{n}")
                # The next save, after the kill, gets through and cleans up after it.
                check(_run(command, work) == 0, f"the save after a kill at {call} #{n} fails")
                check(not (work / (file_name + ".new")).exists(),
                      f"a temporary file is left after the save that followed {call} #{n}")
                n += 1
        return kills
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def check_signal_at_every_step(command, file_name, old, signal_name="SIGTERM", saw_it=3):
    """Sends `signal_name` to `command` at every step of its save of `file_name`, which holds `old`
    before each run. The program ends with status `saw_it` when the signal came while it ran and
    0 when it did not; either way the save must have gone to its end: the new table, and no
    temporary file. Returns the number of signals sent."""
    check_program(command[0])
    folder = Path(tempfile.mkdtemp(prefix="save-signal-"))
    try:
        work = _fresh(folder, file_name, old)
        check(_run(command, work) == 0, "the save program fails without a signal")
        new = (work / file_name).read_bytes()
        check(new != old, "the save program saves the same table")

        first = _first_calls_of_the_save(command, _fresh(folder, file_name, old), file_name)
        sent = []
        for call in SAVE_CALLS:
            n = first[call]
            while True:
                work = _fresh(folder, file_name, old)
                status = _run(command, work, (call, n), signal_name)
                content = (work / file_name).read_bytes()
                if status == 0:
                    break  # the program made no such call: no signal was sent
                check(status == saw_it, f"{signal_name} at {call} #{n}: the program ended with "
                                        f"status {status}, not {saw_it} after its save")
                check(content == new, f"{signal_name} at {call} #{n}: {file_name} holds "
                                      f"{len(content)} bytes that are not the new table")
                check(not (work / (file_name + ".new")).exists(),
                      f"{signal_name} at {call} #{n}: a temporary file is left")
                sent.append(f"{call} #{n}")
                n += 1
        return sent
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def check_save_survives_kills(file_name, old, what="save"):
    """The test's program (E2E_BINARY) killed at every step of its save of `file_name`: one kill
    at least lands in a write, and each leaves the old table or the new one. `what` names the
    program's save in the message."""
    kills = check_kill_at_every_step([os.environ["E2E_BINARY"]], file_name, old)
    check(any(kill.startswith("write") for kill in kills),
          f"the {what} was never killed at a write")
    print(f"{len(kills)} kills ({', '.join(kills)}), each left the old table or the new one")


def check_save_survives_kills_and_signals(file_name, old, what="save"):
    """check_save_survives_kills, then SIGTERM at the same steps: one at least comes at a write,
    and each leaves the new table."""
    check_save_survives_kills(file_name, old, what)
    signals = check_signal_at_every_step([os.environ["E2E_BINARY"]], file_name, old)
    check(any(sent.startswith("write") for sent in signals), "no SIGTERM came at a write")
    print(f"{len(signals)} SIGTERMs ({', '.join(signals)}), each left the new table")
