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

Header faults (`--header-faults`, run on both libraries): in place of each picture and sample,
files made for its kind whose header claims far more than the file holds, or a format the two
libraries read differently (HEADER_FAULTS). A file that does not load, as the table expects for a
garbled one (a row's dict may name a header fault, or "header", for its own expectation); on top,
its one line names the cause after the file, and the game's heap at its peak (measured from
outside by the preloaded tests/support/heap_peak_preload.c) stays within the table's
`normal_heap_peak` plus what the gate lets one load of that kind hold (load_bound).

Whatever the case, the game never crashes, never hangs (every wait has a limit: a FIFO it opened
without a writer, or a huge file it read through, holds it past them) and never changes the
damaged file. `FaultTable.run()` also fails when a file of the working directory has
no row, so a new data file cannot slip past the table. Cases run in parallel.

    from fault_table import Ends, FaultTable, Runs, run_fault_table
    run_fault_table(FaultTable(game="pondtrail", rows={...}, end_status=1,
                               normal_heap_peak={"classic": 4 * MIB, "compat": 40 * MIB}))
"""

import os
import random
import re
import shutil
import signal
import stat
import struct
import subprocess
import sys
import tempfile
import threading
import time
import zlib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from harness import (COMPAT_SCALE, E2EFailure, GameSession, built_data_files, check,
                     check_program, copy_built_data, library_env, png_chunk, run)

FAULTS = ("deleted", "empty", "truncated", "garbled", "directory", "fifo", "huge")

# Bytes a garbled file keeps from its start: enough for a format's signature, so its reader gets
# past the first check and into the damage.
GARBLE_KEEP = 16

# The size of a huge file: the real file, then zeros (sparse: no block is written). Far past every
# reader's limit; a music track of this size held a game's start-up, and its answer to SIGTERM,
# for minutes.
HUGE_SIZE = 128 * 1024 * 1024

MIB = 1024 * 1024

# The header faults of each kind of file, by its name's ending (made by header_fault_files).
HEADER_FAULTS = {
    ".bmp": ("bmp_claims_30000x30000",),
    ".png": ("png_claims_12000x12000", "png_whole_8000x8000"),
    ".wav": ("wav_100_hz", "wav_no_channels", "wav_32_mib_8_bit_4_khz", "wav_32_mib_ima_adpcm",
             "wav_odd_chunk_hides_64_hz"),
}
HEADER_FAULT_NAMES = {name for names in HEADER_FAULTS.values() for name in names}
KIND_OF_SUFFIX = {".bmp": "picture", ".png": "picture", ".wav": "sample"}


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
    normal_heap_peak: by library ("classic", "compat"), the most the game's heap holds at its
        peak on its own data, as far as any case takes it: measured with the heap peak library
        (SDL 2's window and renderer hold most of it on the compatibility library, and vary with
        the machine), with a margin. A header fault's bound is this plus what the gate lets one
        load of the file's kind hold (load_bound);
    first_screen: predicate on a picture of the window (default: anything not black);
    drive: what takes a game on from its first screen for the driven rows, given the session
        (see press_through); normal_line: predicate on a line of standard error that the game
        writes in every run; workers: cases run at once."""

    def __init__(self, game, rows, end_status, seed_files=None, first_screen=None, workers=4,
                 drive=None, normal_line=None, normal_heap_peak=None):
        self.game = game
        self.normal_heap_peak = normal_heap_peak
        self.rows = rows
        self.end_status = end_status
        self.seed_files = dict(seed_files or {})
        self.first_screen = first_screen or (lambda image: not image.is_mostly_black(1.0, 1))
        self.workers = workers
        self.drive = drive
        self.normal_line = normal_line or (lambda line: False)

    def expectation(self, path, fault):
        row = self.rows[path]
        if not isinstance(row, dict):
            return row
        if fault in FAULTS:
            return row[fault]
        return row.get(fault) or row.get("header") or row["garbled"]

    def cases(self, header_faults=False):
        if not header_faults:
            return [(path, fault) for path in sorted(self.rows) for fault in FAULTS]
        return [(path, fault) for path in sorted(self.rows)
                for fault in HEADER_FAULTS.get(Path(path).suffix, ())]

    def heap_bound(self, path):
        """The most the game may hold at its peak with a header fault in place of `path`."""
        return self.normal_heap_peak[_library()] + load_bound(KIND_OF_SUFFIX[Path(path).suffix])


# ---------------------------------------------------------------------------------------------
# The gate's bounds, as platform/load_gate.h states them.

LOAD_GATE_HEADER = Path(__file__).resolve().parents[2] / "platform" / "load_gate.h"


def gate_constant(name):
    """A constant of the gate's header: `constexpr TYPE NAME = a * b * ...;`."""
    text = LOAD_GATE_HEADER.read_text()
    match = re.search(rf"constexpr\s+\w+\s+{name}\s*=\s*([0-9 *]+);", text)
    if not match:
        raise E2EFailure(f"no constant {name} in {LOAD_GATE_HEADER}")
    value = 1
    for factor in match.group(1).split("*"):
        value *= int(factor)
    return value


def load_bound(kind):
    """What one load of a picture or a sample may hold at its peak, as the gate states it:
    kPictureLoadMaxSize (the copy the library reads, the surface, the decoder's rows) or
    kSampleLoadMaxSize (the copy, the loader's buffer and the mixer's converted sound)."""
    return gate_constant("kPictureLoadMaxSize" if kind == "picture" else "kSampleLoadMaxSize")


# ---------------------------------------------------------------------------------------------
# Faults.

class Extended:
    """What a huge file holds: `head`, then zeros up to `size` bytes."""

    def __init__(self, head, size):
        self.head = head
        self.size = size


# ---------------------------------------------------------------------------------------------
# Header faults.

def _chunk(kind, body):
    """A RIFF chunk: its id, length and body, and the pad byte after an odd length."""
    return kind + len(body).to_bytes(4, "little") + body + (b"\0" if len(body) % 2 else b"")


def _riff_wave(chunks, size=None):
    """A RIFF WAVE file of `chunks`; `size` is the length its RIFF header claims (default: what
    it holds)."""
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + (len(body) if size is None else size - 8).to_bytes(4, "little") + body


def _pcm_format(channels, rate, bits):
    align = channels * bits // 8
    return struct.pack("<HHIIHH", 1, channels, rate, rate * align, align, bits)


def _pcm_wav(channels, rate, bits, data):
    return _riff_wave([_chunk(b"fmt ", _pcm_format(channels, rate, bits)), _chunk(b"data", data)])


def _sized_wav(format_chunks, total):
    """A WAV of `total` bytes whose data chunk, zeros, fills it: (head, total) for a sparse
    file."""
    head = b"".join(format_chunks)
    data_length = total - 12 - len(head) - 8
    head = _riff_wave([head], total)[:12 + len(head)] + b"data" + data_length.to_bytes(4, "little")
    return head, total


def _odd_chunk_wav(total):
    """A WAV whose odd-length chunk ahead of the format makes two walks of its chunks see two
    formats: one that skips the pad byte after it finds a 64 Hz format at once; one that does not
    (as the classic loader walks) reads a LIST chunk there, and past it a 22050 Hz one."""
    # The odd chunk: LIST of 1 byte, at offset 12; its pad byte is at 21.
    head = bytearray(b"RIFF" + (total - 8).to_bytes(4, "little") + b"WAVE" + b"LIST" +
                     (1).to_bytes(4, "little") + b"x")
    # Without the pad: a LIST chunk at 21 of 0x200 bytes. With it: a chunk "IST\0" at 22 of 2.
    head += b"LIST" + bytes([0x00, 0x02, 0x00, 0x00]) + bytes(3)
    # With the pad: the 64 Hz format at 32, its data from 64 to the end.
    head += _chunk(b"fmt ", _pcm_format(1, 64, 8)) + b"data" + (total - 64).to_bytes(4, "little")
    # Without it: past the LIST chunk (21 + 8 + 0x200 = 541), a format of 22050 Hz and its data.
    head += bytes(541 - len(head))
    head += _chunk(b"fmt ", _pcm_format(1, 22050, 8)) + b"data" + \
        (total - 541 - 24 - 8).to_bytes(4, "little")
    data = bytes((index * 37) & 0xFF for index in range(total - len(head)))
    return bytes(head) + data


def _bmp_claiming(width, height, total):
    header = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, 0, 2835, 2835, 0, 0)
    head = b"BM" + struct.pack("<IHHI", total, 0, 0, 14 + len(header)) + header
    return head + bytes((index * 53) & 0xFF for index in range(total - len(head)))


def _png(width, height, colour_type, idat):
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"IDAT", idat) +
            png_chunk(b"IEND", b""))


def _png_claiming(side, total):
    """A PNG of `total` bytes whose header claims side x side RGBA pixels; its data is the start
    of the first rows."""
    rows = zlib.compress(bytes(side * 4 + 1) * 64, 9)
    overhead = len(_png(side, side, 6, b""))
    return _png(side, side, 6, rows[:total - overhead])


def _png_whole(side):
    """A whole PNG of side x side black RGB pixels: a few hundred KB, every row there."""
    packer = zlib.compressobj(9)
    row = bytes(side * 3 + 1)
    idat = b"".join(packer.compress(row) for _ in range(side)) + packer.flush()
    return _png(side, side, 2, idat)


_header_files = {}


def header_fault_files():
    """Each header fault's file: an Extended (its head, then zeros up to its size, sparse).
    Made once per run of a table."""
    if not _header_files:
        wav_chunks = [_chunk(b"fmt ", _pcm_format(1, 4000, 8))]
        # IMA ADPCM, mono at 22050 Hz: blocks of 512 bytes, 1017 samples each.
        ima_format = struct.pack("<HHIIHHHH", 0x11, 1, 22050, 22050 * 512 // 1017, 512, 4, 2, 1017)
        ima_blocks = (32 * MIB - 12 - 28 - 12 - 8) // 512
        ima_chunks = [_chunk(b"fmt ", ima_format),
                      _chunk(b"fact", (ima_blocks * 1017).to_bytes(4, "little"))]
        made = {
            "bmp_claims_30000x30000": _bmp_claiming(30000, 30000, 200),
            "png_claims_12000x12000": _png_claiming(12000, 300),
            "png_whole_8000x8000": _png_whole(8000),
            "wav_100_hz": _pcm_wav(1, 100, 16, bytes(980)),
            "wav_no_channels": _pcm_wav(0, 22050, 16, bytes(980)),
            "wav_32_mib_8_bit_4_khz": _sized_wav(wav_chunks, 32 * MIB),
            "wav_32_mib_ima_adpcm": _sized_wav(ima_chunks, 32 * MIB),
            "wav_odd_chunk_hides_64_hz": _odd_chunk_wav(66 * 1024),
        }
        for name, made_file in made.items():
            head, size = made_file if isinstance(made_file, tuple) else (made_file, len(made_file))
            _header_files[name] = Extended(head, size)
    return _header_files


def apply_fault(target, fault):
    """Damages the file at `target` as `fault` says; returns what it left, for the check that the
    game never changes it: bytes, "absent", "directory", "fifo" or an Extended."""
    if fault in HEADER_FAULT_NAMES:
        made = header_fault_files()[fault]
        target.write_bytes(made.head)
        os.truncate(target, made.size)
        return made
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

class HeapPeak:
    """The heap peak of one run of the game, written at its exit by the preloaded library (a game
    that a signal ended writes none; its status fails the case first)."""

    def __init__(self, preload, folder):
        self.preload = preload
        self.file = Path(folder) / "heap-peak.txt"

    def env(self):
        return {"LD_PRELOAD": str(self.preload), "HEAP_PEAK_FILE": str(self.file)}

    def held_at_end(self):
        """What a game that was ended held at its peak, for the message of its failure."""
        try:
            return f"; its heap held {int(self.file.read_text()) / MIB:.1f} MiB at its peak"
        except (OSError, ValueError):
            return ""

    def check(self, bound, where):
        try:
            self.peak = int(self.file.read_text())
        except (OSError, ValueError):
            raise E2EFailure(f"{where}: the game wrote no heap peak at its exit") from None
        check(self.peak <= bound, f"{where}: the heap held {self.peak / MIB:.1f} MiB at its peak, "
                                  f"more than the bound of {bound / MIB:.1f} MiB")


def heap_peak_preload():
    """The heap peak library (E2E_HEAP_PEAK_PRELOAD, set by add_e2e_test), there to load."""
    path = os.environ.get("E2E_HEAP_PEAK_PRELOAD")
    check(path, "E2E_HEAP_PEAK_PRELOAD is not set (add_e2e_test sets it)")
    build = Path(path).parent.parent
    check(Path(path).is_file(), f"no heap peak library at {path}: build it with "
                                f"`cmake --build {build} --target heap_peak_preload`")
    return Path(path)


def _check_one_line(table, stderr, line, where, cause=False):
    """Exactly the one line expected (or none), past the game's normal lines; with `cause`, the
    line says something after the expected start (which names the file): why it did not load."""
    lines = [text for text in stderr.splitlines() if not table.normal_line(text)]
    if line is None:
        check(not lines, f"{where}: expected nothing on standard error, got {stderr!r}")
    else:
        check(len(lines) == 1 and lines[0].startswith(line),
              f"{where}: expected one line starting {line!r}, got {stderr!r}")
        check(not cause or lines[0][len(line):].strip(),
              f"{where}: the line names no cause: {lines[0]!r}")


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


def _library():
    return os.environ.get("E2E_LIBRARY") or "classic"


def _session(table, binary, workdir, path, fault, heap):
    """A session over a copy of `workdir`, the fault made in the copy (a FIFO or a sparse file
    would not be copied as what it is), and a dict whose "left" is what the fault left."""
    damage = {}
    game = GameSession(binary=binary, rundir=workdir, name=f"{table.game}-faults",
                       prepare=lambda copy: damage.update(left=apply_fault(copy / path, fault)),
                       program_env=heap.env() if heap else None)
    return game, damage


def _check_heap(table, heap, path, where):
    if heap is not None:
        heap.check(table.heap_bound(path), where)


def _ends(table, binary, workdir, path, fault, expected, where, heap):
    if expected.driven:
        return _ends_driven(table, binary, workdir, path, fault, expected, where, heap)
    left = apply_fault(workdir / path, fault)
    library = _library()
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    env.update(library_env(library, COMPAT_SCALE if library == "compat" else 1))
    env.update(heap.env() if heap else {})
    with open(workdir.parent / "stderr.txt", "wb") as err:
        process = subprocess.Popen([str(binary)], cwd=workdir, env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=err, start_new_session=True)
        try:
            status = process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            _end_in_order(process)
            raise E2EFailure(f"{where}: still running after 30 s (expected it to end)" +
                             (heap.held_at_end() if heap else ""))
    stderr = (workdir.parent / "stderr.txt").read_text(errors="replace")
    _check_status(status, _status(table, expected), where)
    _check_heap(table, heap, path, where)
    _check_one_line(table, stderr, expected.line, where, cause=heap is not None)
    check(left_as_damaged(workdir / path, left), f"{where}: the game changed the file")


def _end_in_order(process):
    """Ends a game that went on where it should have ended: SIGTERM first, so that it writes its
    heap peak, then SIGKILL."""
    os.killpg(process.pid, signal.SIGTERM)
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()


def _status(table, expected):
    return table.end_status if getattr(expected, "status", None) is None else expected.status


def _first_screen(table, game, where):
    try:
        game.wait_window(timeout=30)
        game.wait_screen(table.first_screen, timeout=30, message="no first screen within 30 s")
    except E2EFailure as failure:
        status = game.process.poll()
        if status is not None:
            check(status >= 0, f"{where}: ended by signal {-status} (a crash)")
            failure = f"ended with status {status} before its first screen"
        raise E2EFailure(f"{where}: {failure}") from None


def _ends_driven(table, binary, workdir, path, fault, expected, where, heap):
    game, damage = _session(table, binary, workdir, path, fault, heap)
    with game:
        left = damage["left"]
        _first_screen(table, game, where)
        try:
            table.drive(game)
            status, stderr = game.wait_exit(timeout=30)
        except E2EFailure as failure:
            raise E2EFailure(f"{where}: did not end by itself once driven on ({failure})") from None
        _check_status(status, _status(table, expected), where)
        _check_heap(table, heap, path, where)
        _check_one_line(table, stderr, expected.line, where, cause=heap is not None)
        check(left_as_damaged(game.file(path), left), f"{where}: the game changed the file")


def _runs(table, binary, workdir, path, fault, expected, where, heap):
    game, damage = _session(table, binary, workdir, path, fault, heap)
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
        _check_heap(table, heap, path, where)
        _check_one_line(table, stderr, expected.line, where, cause=heap is not None)
        if expected.left is not None:
            check(game.file(path).is_file() and game.file(path).read_bytes() == expected.left,
                  f"{where}: the file does not hold what the game's rules leave there")
        else:
            check(left_as_damaged(game.file(path), left), f"{where}: the game changed the file")


def run_case(table, binary, rundir, path, fault, preload=None):
    """Runs one case; returns (None when it passes, else the failure's text; the heap's peak in
    bytes, measured with the `preload` library, or None)."""
    where = f"{path} {fault}"
    expected = table.expectation(path, fault)
    folder = Path(tempfile.mkdtemp(prefix=f"faults-{table.game}-"))
    heap = HeapPeak(preload, folder) if preload else None
    try:
        workdir = copy_built_data(rundir, folder / "run")  # no score table a player left
        for name, data in table.seed_files.items():
            (workdir / name).write_bytes(data)
        play = _ends if isinstance(expected, Ends) else _runs
        play(table, binary, workdir, path, fault, expected, where, heap)
        return None, getattr(heap, "peak", None)
    except E2EFailure as failure:
        return str(failure), getattr(heap, "peak", None)
    except Exception as error:  # a broken case is a failure too
        return f"{where}: {type(error).__name__}: {error}", None
    finally:
        shutil.rmtree(folder, ignore_errors=True)


# ---------------------------------------------------------------------------------------------
# The whole table.

def data_files(rundir):
    return built_data_files(rundir)


def run_fault_table(table, binary=None, rundir=None, header_faults=None):
    """Runs every case of the table (as an end-to-end test: see harness.run): the seven faults,
    or with header_faults (default: the script's argument --header-faults) the header faults of
    each picture and sample, their heap measured."""
    binary = Path(binary or os.environ["E2E_BINARY"]).resolve()
    rundir = Path(rundir or os.environ["E2E_RUNDIR"]).resolve()
    if header_faults is None:
        header_faults = "--header-faults" in sys.argv[1:]

    def test():
        check_program(binary)
        preload = None
        if header_faults:
            preload = heap_peak_preload()
            check(table.normal_heap_peak, f"{table.game}'s table states no normal_heap_peak")
            header_fault_files()  # made once, before the cases run side by side
        files = set(data_files(rundir)) | set(table.seed_files)
        missing = sorted(files - set(table.rows))
        check(not missing, f"files without a row in {table.game}'s fault table: {missing}")
        unknown = sorted(set(table.rows) - files)
        check(not unknown, f"rows for files that are not there: {unknown}")

        started = time.monotonic()
        lock = threading.Lock()
        failures = []
        largest = {}  # the largest heap peak by kind of file

        def one(case):
            began = time.monotonic()
            failure, peak = run_case(table, binary, rundir, *case, preload=preload)
            with lock:
                measured = f", heap peak {peak / MIB:.1f} MiB" if peak is not None else ""
                print(f"{'FAIL' if failure else 'ok  '} {case[0]} {case[1]} "
                      f"({time.monotonic() - began:.1f} s{measured})"
                      f"{': ' + failure if failure else ''}", flush=True)
                if failure:
                    failures.append(failure)
                if peak is not None:
                    kind = Path(case[0]).suffix
                    largest[kind] = max(largest.get(kind, (0, "")), (peak, case[1]))

        cases = table.cases(header_faults)
        with ThreadPoolExecutor(max_workers=table.workers) as pool:
            list(pool.map(one, cases))
        for kind, (peak, fault) in sorted(largest.items()):
            print(f"largest heap peak of a {kind} file on the {_library()} library: "
                  f"{peak / MIB:.1f} MiB ({fault}; bound "
                  f"{table.heap_bound('file' + kind) / MIB:.1f} MiB)",
                  flush=True)
        print(f"{len(cases)} cases in {time.monotonic() - started:.1f} s", file=sys.stderr)
        check(not failures, f"{len(failures)} of {len(cases)} cases failed:\n" +
              "\n".join(failures))

    run(test)
