"""The fault table: every data file of a game deleted, emptied, cut to half, garbled, replaced by a
folder, replaced by a FIFO and made huge (the file followed by zeros up to 128 MiB), each in a
fresh copy of the game's working directory, and what the game must do then.

A game's table is a dict from each file's path (relative to its working directory) to what is
expected, either one expectation for all seven faults or a dict by fault:

    Ends(line="pondtrail: cannot load data/back.png: ", status=None, driven=False)
        The game ends on its own, in order (its exit status, never a signal), with exactly one line
        on standard error, which starts with `line` (and so names the file). `status` is the exit
        status when it is not the table's. It runs on SDL's dummy drivers: it must end before it
        waits for anyone. With driven=True it runs in an X server of its own instead, and the
        table's `drive` takes it on from its first screen (the file is read later) until it ends.
    Runs(line=None | "...", driven=False, left=None)
        The game does without the file (as its rules say for it): it shows its first screen (and
        with driven=True is taken on by the table's `drive`), and a SIGTERM then ends it in order.
        Standard error holds nothing (line=None) or exactly that one line (its start). Runs in an X
        server of its own. `left`: the bytes the file holds afterwards, for a game whose rules make
        a missing file (None: the file stays exactly as damaged).

Lines a game writes in every run (a start banner, the lines of its way out on SIGTERM) are given
by the table's `normal_line` and left out before the lines are counted.

Whatever the case, the game never crashes, never hangs (every wait has a limit: a FIFO it opened
without a writer, or a huge file it read through, holds it past them) and never changes the
damaged file. `FaultTable.run()` also fails when a file of the working directory has
no row, so a new data file cannot slip past the table. Cases run in parallel.

    from fault_table import Ends, FaultTable, Runs, run_fault_table
    run_fault_table(FaultTable(game="pondtrail", rows={...}, end_status=1))
"""

import os
import random
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from harness import (E2EFailure, GameSession, built_data_files, check, check_program,
                     copy_built_data, run)

FAULTS = ("deleted", "empty", "truncated", "garbled", "directory", "fifo", "huge")

# Bytes a garbled file keeps from its start: enough for a format's signature, so its reader gets
# past the first check and into the damage.
GARBLE_KEEP = 16

# The size of a huge file: the real file, then zeros (sparse: no block is written). Far past every
# reader's limit; a music track of this size held a game's start-up, and its answer to SIGTERM,
# for minutes.
HUGE_SIZE = 128 * 1024 * 1024


class Ends:
    def __init__(self, line, status=None, driven=False):
        self.line = line
        self.status = status
        self.driven = driven

    def __repr__(self):
        return f"Ends({self.line!r}, status={self.status!r}, driven={self.driven!r})"


class Runs:
    def __init__(self, line=None, driven=False, left=None):
        self.line = line
        self.driven = driven
        self.left = left

    def __repr__(self):
        return f"Runs({self.line!r}, driven={self.driven!r})"


class FaultTable:
    """game: the program's name (for messages); rows: path -> expectation (see above);
    end_status: the exit status of the game's orderly end; seed_files: path -> bytes put into the
    working directory before every case (a score file the build does not make);
    first_screen: predicate on a picture of the window (default: anything not black);
    drive: what takes a game on from its first screen for the driven rows, given the session
        (see press_through); normal_line: predicate on a line of standard error that the game
        writes in every run; workers: cases run at once."""

    def __init__(self, game, rows, end_status, seed_files=None, first_screen=None, workers=4,
                 drive=None, normal_line=None):
        self.game = game
        self.rows = rows
        self.end_status = end_status
        self.seed_files = dict(seed_files or {})
        self.first_screen = first_screen or (lambda image: not image.is_mostly_black(1.0, 1))
        self.workers = workers
        self.drive = drive
        self.normal_line = normal_line or (lambda line: False)

    def expectation(self, path, fault):
        row = self.rows[path]
        return row[fault] if isinstance(row, dict) else row

    def cases(self):
        return [(path, fault) for path in sorted(self.rows) for fault in FAULTS]


# ---------------------------------------------------------------------------------------------
# Faults.

class Extended:
    """What a huge file holds: `head`, then zeros up to `size` bytes."""

    def __init__(self, head, size):
        self.head = head
        self.size = size


def apply_fault(target, fault):
    """Damages the file at `target` as `fault` says; returns what it left, for the check that the
    game never changes it: bytes, "absent", "directory", "fifo" or an Extended."""
    if fault == "deleted":
        target.unlink()
        return "absent"
    if fault == "directory":
        target.unlink()
        target.mkdir()
        return "directory"
    if fault == "fifo":
        target.unlink()
        os.mkfifo(target)
        return "fifo"
    data = target.read_bytes()
    if fault == "huge":
        os.truncate(target, HUGE_SIZE)
        return Extended(data, HUGE_SIZE)
    if fault == "empty":
        data = b""
    elif fault == "truncated":
        data = data[:len(data) // 2]
    elif fault == "garbled":
        noise = random.Random(f"{target.name}:{len(data)}")
        keep = min(GARBLE_KEEP, len(data) // 2)
        data = data[:keep] + bytes(noise.randrange(256) for _ in range(len(data) - keep))
    else:
        raise ValueError(f"no fault {fault!r}")
    target.write_bytes(data)
    return data


def left_as_damaged(target, left):
    if isinstance(left, Extended):
        if not target.is_file() or target.stat().st_size != left.size:
            return False
        with open(target, "rb") as file:
            return file.read(len(left.head)) == left.head
    if left == "absent":
        return not os.path.lexists(target)
    if left == "directory":
        return target.is_dir()
    if left == "fifo":
        return os.path.lexists(target) and stat.S_ISFIFO(os.lstat(target).st_mode)
    return target.is_file() and target.read_bytes() == left


# ---------------------------------------------------------------------------------------------
# One case.

def _check_one_line(table, stderr, line, where):
    lines = [text for text in stderr.splitlines() if not table.normal_line(text)]
    if line is None:
        check(not lines, f"{where}: expected nothing on standard error, got {stderr!r}")
    else:
        check(len(lines) == 1 and lines[0].startswith(line),
              f"{where}: expected one line starting {line!r}, got {stderr!r}")


def press_through(game, button, presses, timeout=20.0):
    """Presses `button` on each of up to `presses` screens: after each press it waits until the
    picture changes (the game went on) or the game ends, and it stops when the game has ended.
    Returns the number of presses made."""
    def picture():
        if not game.running():
            return None
        try:
            return game.pixels(timeout=3).data
        except Exception:  # the window went with the game
            return None

    made = 0
    for _ in range(presses):
        if not game.running():
            break
        before = picture()
        if before is None:
            break
        try:
            game.press(button)
        except E2EFailure:
            # The window went with the game between the picture and the press: the game ends on
            # its own, as a busy machine can show between any two steps.
            try:
                game.wait_for(lambda: not game.running(), timeout=10)
            except E2EFailure:
                raise E2EFailure(f"a press of {button} failed while the game ran on") from None
            break
        made += 1
        try:
            game.wait_for(lambda: picture() != before, timeout=timeout, interval=0.03)
        except E2EFailure:
            raise E2EFailure(f"the screen did not change within {timeout} s of a press of "
                             f"{button}") from None
    return made


def _check_status(status, expected, where):
    check(status >= 0, f"{where}: ended by signal {-status} (a crash)")
    check(status == expected, f"{where}: exit status {status}, expected {expected}")


def _session(table, binary, workdir, path, fault):
    """A session over a copy of `workdir`, the fault made in the copy (a FIFO or a sparse file
    would not be copied as what it is), and a dict whose "left" is what the fault left."""
    damage = {}
    game = GameSession(binary=binary, rundir=workdir, name=f"{table.game}-faults",
                       prepare=lambda copy: damage.update(left=apply_fault(copy / path, fault)))
    return game, damage


def _ends(table, binary, workdir, path, fault, expected, where):
    if expected.driven:
        return _ends_driven(table, binary, workdir, path, fault, expected, where)
    left = apply_fault(workdir / path, fault)
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    with open(workdir.parent / "stderr.txt", "wb") as err:
        process = subprocess.Popen([str(binary)], cwd=workdir, env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=err, start_new_session=True)
        try:
            status = process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
            raise E2EFailure(f"{where}: still running after 30 s (expected it to end)")
    stderr = (workdir.parent / "stderr.txt").read_text(errors="replace")
    _check_status(status, _status(table, expected), where)
    _check_one_line(table, stderr, expected.line, where)
    check(left_as_damaged(workdir / path, left), f"{where}: the game changed the file")


def _status(table, expected):
    return table.end_status if getattr(expected, "status", None) is None else expected.status


def _first_screen(table, game, where):
    try:
        game.wait_window(timeout=30)
        game.wait_screen(table.first_screen, timeout=30, message="no first screen within 30 s")
    except E2EFailure as failure:
        raise E2EFailure(f"{where}: {failure}") from None


def _ends_driven(table, binary, workdir, path, fault, expected, where):
    game, damage = _session(table, binary, workdir, path, fault)
    with game:
        left = damage["left"]
        _first_screen(table, game, where)
        try:
            table.drive(game)
            status, stderr = game.wait_exit(timeout=30)
        except E2EFailure as failure:
            raise E2EFailure(f"{where}: did not end by itself once driven on ({failure})") from None
        _check_status(status, _status(table, expected), where)
        _check_one_line(table, stderr, expected.line, where)
        check(left_as_damaged(game.file(path), left), f"{where}: the game changed the file")


def _runs(table, binary, workdir, path, fault, expected, where):
    game, damage = _session(table, binary, workdir, path, fault)
    with game:
        left = damage["left"]
        _first_screen(table, game, where)
        if expected.driven:
            try:
                table.drive(game)
            except E2EFailure as failure:
                raise E2EFailure(f"{where}: {failure}") from None
        check(game.running(), f"{where}: ended before it was asked to; standard error: "
                              f"{game.stderr_text()!r}")
        game.send_signal(signal.SIGTERM)
        try:
            status, stderr = game.wait_exit(timeout=30)
        except E2EFailure:
            raise E2EFailure(f"{where}: did not end within 30 s of SIGTERM") from None
        _check_status(status, table.end_status, where)
        _check_one_line(table, stderr, expected.line, where)
        if expected.left is not None:
            check(game.file(path).is_file() and game.file(path).read_bytes() == expected.left,
                  f"{where}: the file does not hold what the game's rules leave there")
        else:
            check(left_as_damaged(game.file(path), left), f"{where}: the game changed the file")


def run_case(table, binary, rundir, path, fault):
    """Runs one case; returns None when it passes, else the failure's text."""
    where = f"{path} {fault}"
    expected = table.expectation(path, fault)
    folder = Path(tempfile.mkdtemp(prefix=f"faults-{table.game}-"))
    try:
        workdir = copy_built_data(rundir, folder / "run")  # no score table a player left
        for name, data in table.seed_files.items():
            (workdir / name).write_bytes(data)
        play = _ends if isinstance(expected, Ends) else _runs
        play(table, binary, workdir, path, fault, expected, where)
        return None
    except E2EFailure as failure:
        return str(failure)
    except Exception as error:  # a broken case is a failure too
        return f"{where}: {type(error).__name__}: {error}"
    finally:
        shutil.rmtree(folder, ignore_errors=True)


# ---------------------------------------------------------------------------------------------
# The whole table.

def data_files(rundir):
    return built_data_files(rundir)


def run_fault_table(table, binary=None, rundir=None):
    """Runs every case of the table (as an end-to-end test: see harness.run)."""
    binary = Path(binary or os.environ["E2E_BINARY"]).resolve()
    rundir = Path(rundir or os.environ["E2E_RUNDIR"]).resolve()

    def test():
        check_program(binary)
        files = set(data_files(rundir)) | set(table.seed_files)
        missing = sorted(files - set(table.rows))
        check(not missing, f"files without a row in {table.game}'s fault table: {missing}")
        unknown = sorted(set(table.rows) - files)
        check(not unknown, f"rows for files that are not there: {unknown}")

        started = time.monotonic()
        lock = threading.Lock()
        failures = []

        def one(case):
            began = time.monotonic()
            failure = run_case(table, binary, rundir, *case)
            with lock:
                print(f"{'FAIL' if failure else 'ok  '} {case[0]} {case[1]} "
                      f"({time.monotonic() - began:.1f} s){': ' + failure if failure else ''}",
                      flush=True)
                if failure:
                    failures.append(failure)

        cases = table.cases()
        with ThreadPoolExecutor(max_workers=table.workers) as pool:
            list(pool.map(one, cases))
        print(f"{len(cases)} cases in {time.monotonic() - started:.1f} s", file=sys.stderr)
        check(not failures, f"{len(failures)} of {len(cases)} cases failed:\n" +
              "\n".join(failures))

    run(test)
