"""End-to-end harness: runs one program in an X server of its own and plays the pad on it.

A test script:

    from harness import GameSession, check, run

    def test():
        with GameSession() as game:          # E2E_BINARY, run in a copy of E2E_RUNDIR
            game.wait_window()
            game.press("start")
            game.chord(["up", "right"])      # the two arrows together: up-right
            check(game.pixel(10, 10) == (255, 0, 0), "top left is not red")
            status, stderr = game.wait_exit(timeout=10)
            check(status == 0, f"exit status {status}")

    run(test)

Pad buttons are named as in PAD_BUTTON_NAMES (or given by number) and reach the program as
keys of the keyboard stand-in's map (PAD_KEYMAP, the same map as platform/pad_keymap.h).
Every process the session starts (the X server, the program) ends with the session.

A session runs the program on the classic SDL 1.2 library or on the SDL 1.2 compatibility
library over SDL 2 ("compat", in a window scaled 3 times); E2E_LIBRARY chooses for every session
of a test that does not say (add_e2e_test's BOTH_LIBRARIES runs a test once with each).
Screenshots are always of the game's own 320x240 picture, whatever the window's scale.
"""

import ctypes
import fcntl
import glob
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import traceback
import zlib
from pathlib import Path


class E2EFailure(Exception):
    """A check of an end-to-end test failed."""


def check(condition, message):
    if not condition:
        raise E2EFailure(message)


def run(test):
    """Runs a test function; exits 0 when it passes, 1 with a clear message when it fails. The
    test's program (E2E_BINARY) is looked at first: one that is not built fails the test at once,
    saying which and how to build it (check_program)."""
    # CTest ends a test that runs too long with SIGTERM: unwind so the sessions clean up.
    signal.signal(signal.SIGTERM, _raise_on_signal)
    try:
        if os.environ.get("E2E_BINARY"):
            check_program(os.environ["E2E_BINARY"])
        test()
    except E2EFailure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    except Exception:  # a broken test or harness is a failure too, with its traceback
        traceback.print_exc()
        print("FAIL: the test raised an exception", file=sys.stderr)
        sys.exit(1)
    print("PASS")


def _raise_on_signal(signum, _frame):
    raise E2EFailure(f"stopped by signal {signum}")


# ---------------------------------------------------------------------------------------------
# The pad as keys.

# Button numbers 0-18 by name.
PAD_BUTTON_NAMES = (
    "up", "up_left", "left", "down_left", "down", "down_right", "right", "up_right",
    "start", "select", "l", "r", "a", "b", "x", "y", "volume_up", "volume_down", "stick",
)

# The keyboard stand-in's map as X keysyms: (keysym, button, route). Arrows ("arrow") make up
# the eight-way stick together; every other key ("direct") presses its button. The keypad is
# named by its keysyms without NumLock (KP_Up is keypad 8), so no NumLock press comes along.
PAD_KEYMAP = (
    ("Up", 0, "arrow"),
    ("Left", 2, "arrow"),
    ("Down", 4, "arrow"),
    ("Right", 6, "arrow"),
    ("KP_Up", 0, "direct"),      # keypad 8
    ("KP_Home", 1, "direct"),    # keypad 7
    ("KP_Left", 2, "direct"),    # keypad 4
    ("KP_End", 3, "direct"),     # keypad 1
    ("KP_Down", 4, "direct"),    # keypad 2
    ("KP_Next", 5, "direct"),    # keypad 3
    ("KP_Right", 6, "direct"),   # keypad 6
    ("KP_Prior", 7, "direct"),   # keypad 9
    ("KP_Begin", 18, "direct"),  # keypad 5
    ("Return", 8, "direct"),
    ("space", 9, "direct"),
    ("q", 10, "direct"),
    ("w", 11, "direct"),
    ("a", 12, "direct"),
    ("b", 13, "direct"),
    ("x", 14, "direct"),
    ("y", 15, "direct"),
    ("F7", 16, "direct"),
    ("F6", 17, "direct"),
)


def button_number(button):
    """The number of a pad button given by name or number."""
    if isinstance(button, int) and 0 <= button < len(PAD_BUTTON_NAMES):
        return button
    if button in PAD_BUTTON_NAMES:
        return PAD_BUTTON_NAMES.index(button)
    raise ValueError(f"no pad button {button!r}; buttons: {', '.join(PAD_BUTTON_NAMES)}")


# Keys that press two buttons at once: Escape is L and R together, the games' quit chord.
PAD_CHORD_KEYS = (
    ("Escape", (10, 11)),
)


def button_key(button):
    """The key that presses a pad button: the arrow for a straight direction (as a player would
    press it), the keypad for a diagonal, the one key of the map for the others."""
    number = button_number(button)
    for route in ("arrow", "direct"):
        for keysym, mapped, key_route in PAD_KEYMAP:
            if mapped == number and key_route == route:
                return keysym
    raise ValueError(f"pad button {button!r} has no key")


# ---------------------------------------------------------------------------------------------
# Pictures.

def png_chunk(kind, body):
    """A PNG chunk of type `kind` (4 bytes) holding `body`, with its length and CRC."""
    return (struct.pack(">I", len(body)) + kind + body +
            struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))


class Image:
    """An RGB picture: width, height and 3 bytes per pixel, row by row."""

    def __init__(self, width, height, data):
        if len(data) != width * height * 3:
            raise ValueError("picture data does not fit its size")
        self.width = width
        self.height = height
        self.data = bytes(data)

    @classmethod
    def from_ppm(cls, blob):
        """Reads a binary PPM (P6), 8 or 16 bits per channel."""
        fields = []
        pos = 0
        while len(fields) < 4:
            while pos < len(blob) and blob[pos:pos + 1].isspace():
                pos += 1
            if blob[pos:pos + 1] == b"#":
                pos = blob.index(b"\n", pos)
                continue
            start = pos
            while pos < len(blob) and not blob[pos:pos + 1].isspace():
                pos += 1
            fields.append(blob[start:pos])
        if fields[0] != b"P6":
            raise ValueError(f"not a binary PPM: {fields[0]!r}")
        width, height, maxval = (int(f) for f in fields[1:])
        pixels = blob[pos + 1:]
        count = width * height * 3
        if maxval < 256:
            data = pixels[:count]
            if maxval != 255:
                data = bytes(v * 255 // maxval for v in data)
        else:
            values = struct.unpack(f">{count}H", pixels[:count * 2])
            data = bytes(v * 255 // maxval for v in values)
        return cls(width, height, data)

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise ValueError(f"pixel ({x}, {y}) outside the {self.width}x{self.height} picture")
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def pixels(self):
        """Every pixel as (r, g, b), row by row."""
        d = self.data
        return [tuple(d[i:i + 3]) for i in range(0, len(d), 3)]

    def count(self, predicate):
        return sum(1 for p in self.pixels() if predicate(p))

    def is_mostly_black(self, fraction=0.95, level=16):
        """True when at least `fraction` of the pixels have every channel below `level`."""
        dark = self.count(lambda p: max(p) < level)
        return dark >= fraction * self.width * self.height

    def crop(self, x, y, width, height):
        rows = []
        for row in range(y, y + height):
            i = (row * self.width + x) * 3
            rows.append(self.data[i:i + width * 3])
        return Image(width, height, b"".join(rows))

    def save_png(self, path):
        stride = self.width * 3
        raw = b"".join(b"\0" + self.data[r * stride:(r + 1) * stride] for r in range(self.height))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        png = (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
               png_chunk(b"IDAT", zlib.compress(raw)) + png_chunk(b"IEND", b""))
        Path(path).write_bytes(png)


def colour_near(actual, expected, tolerance=8):
    """Colours compared per channel; a 16-bit screen keeps only 5 or 6 bits of each."""
    return all(abs(a - e) <= tolerance for a, e in zip(actual, expected))


# ---------------------------------------------------------------------------------------------
# The two SDL 1.2 libraries.

LIBRARIES = ("classic", "compat")
# The window scale of a session on the compatibility library, as ./play picks on a 1080p screen.
COMPAT_SCALE = 3


def compat_library_dir():
    """The folder of Debian's libsdl1.2-compat (libSDL-1.2.so.0 on top of SDL 2), which sits
    beside the classic library without replacing it."""
    for folder in sorted(glob.glob("/usr/lib/*/sdl12-compat")):
        if os.path.exists(os.path.join(folder, "libSDL-1.2.so.0")):
            return folder
    raise E2EFailure("libsdl1.2-compat is not installed (scripts/install-deps installs it)")


def library_env(library, scale):
    """The environment that runs a program on `library` with its window scaled `scale` times
    (the compatibility library only; the classic one always shows 320x240): the one that
    scripts/start-game, and so ./play, gives the games."""
    if library == "classic":
        if scale != 1:
            raise ValueError("the classic library does not scale its window")
        return {}
    if library == "compat":
        folder = compat_library_dir()
        path = os.environ.get("LD_LIBRARY_PATH")
        return {"LD_LIBRARY_PATH": folder + (":" + path if path else ""),
                "SDL12COMPAT_WINDOW_SCALING": str(scale),
                "SDL12COMPAT_SCALE_METHOD": "nearest",
                "SDL12COMPAT_USE_GAME_CONTROLLERS": "0",
                "SDL12COMPAT_SYNC_TO_VBLANK": "0"}
    raise ValueError(f"library must be one of {LIBRARIES}, not {library!r}")


def downscale(image, scale):
    """The picture behind a window scaled `scale` times with nearest-pixel scaling: the centre
    pixel of each scale x scale block."""
    if scale == 1:
        return image
    if image.width % scale or image.height % scale:
        raise E2EFailure(f"the window is {image.width}x{image.height}, not a multiple of "
                         f"its scale {scale}")
    width, height = image.width // scale, image.height // scale
    stride = image.width * 3
    step = 3 * scale
    offset = (scale // 2) * 3
    rows = []
    for y in range(height):
        source = image.data[(y * scale + scale // 2) * stride:(y * scale + scale // 2 + 1) * stride]
        row = bytearray(width * 3)
        for channel in range(3):
            row[channel::3] = source[offset + channel::step][:width]
        rows.append(bytes(row))
    return Image(width, height, b"".join(rows))


# ---------------------------------------------------------------------------------------------
# The built data a session runs on.

# The sources of the games' data: assets/GAME/recipe.txt names every file the build makes in
# run/GAME/, one line each ("kind  output  source ..."). What else lies there is a player's: the
# score table that ./play keeps beside the data, a temporary file of a save that was killed.
ASSETS_DIR = Path(__file__).resolve().parents[2] / "assets"


def build_line(program):
    """The command that builds `program` when it lies in the bin/ folder of a CMake build: its
    target, or for a game (one with a recipe) play_GAME, which builds its data too, as ./play
    does. None for a program of no build."""
    program = Path(program)
    build = program.parent.parent
    if program.parent.name != "bin" or not (build / "CMakeCache.txt").is_file():
        return None
    is_game = (ASSETS_DIR / program.name / "recipe.txt").is_file()
    target = f"play_{program.name}" if is_game else program.name
    return f"cmake --build {build} --target {target}"


def check_program(program):
    """Fails unless `program` is there to run, naming it and how to build it: the one check of
    every program a test runs (the game, the demo, a save program), made before anything else,
    since the build of one game (./play GAME) leaves the others, and the tests' own programs,
    unbuilt."""
    program = Path(program)
    if program.is_file() and os.access(program, os.X_OK):
        return
    line = build_line(program)
    raise E2EFailure(f"no program at {program}" +
                     (f": build it with `{line}`" if line else " (is it built?)"))


def _recipe_outputs(rundir):
    """The files a game's recipe builds in `rundir`, or None when the folder is not named after
    a game with a recipe (as the build's run/GAME/ is)."""
    recipe = ASSETS_DIR / Path(rundir).name / "recipe.txt"
    if not recipe.is_file():
        return None
    outputs = []
    for line in recipe.read_text().splitlines():
        fields = line.split()
        if len(fields) >= 3 and not fields[0].startswith("#"):
            outputs.append(fields[1])
    return outputs


def built_data_files(rundir):
    """The files of a working directory that a session copies, relative to it: of a game's
    run/GAME/ the recipe's outputs that are there, so a player's score table is never read; of
    any other folder (one that a test made and planted itself, or a program's without a recipe)
    every file."""
    rundir = Path(rundir)
    outputs = _recipe_outputs(rundir)
    if outputs is None:
        return sorted(str(p.relative_to(rundir)) for p in rundir.rglob("*") if p.is_file())
    return sorted(name for name in outputs if (rundir / name).is_file())


def copy_built_data(rundir, target):
    """Copies a working directory into the new folder `target` and returns `target`: of a
    game's run/GAME/ only the files of built_data_files, of any other folder all it holds (a
    folder that a test put in place of a file too). A test that makes its own copy of
    E2E_RUNDIR (to take a file out) makes it with this, and plants what else it wants itself."""
    rundir, target = Path(rundir), Path(target)
    if _recipe_outputs(rundir) is None:
        shutil.copytree(rundir, target, symlinks=True)
        return target
    target.mkdir(parents=True)
    for name in built_data_files(rundir):
        (target / name).parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(rundir / name, target / name)
    return target


# ---------------------------------------------------------------------------------------------
# System-call trace of the program (chdir and execve).

_TRACE_LINE = re.compile(r"^(\d+)\s+(\w+)\((.*)\)\s+=\s+(-?\d+|\?)(?:\s+(\w+))?")
_STRING = re.compile(r'"((?:[^"\\]|\\.)*)"')


class TraceCall:
    def __init__(self, pid, name, args, result, errno):
        self.pid = pid
        self.name = name
        self.args = args      # the string arguments, in order; an argv array as a list
        self.result = result  # int, or None when the call did not return (exit)
        self.errno = errno    # "ENOENT" and the like, or None

    def __repr__(self):
        return f"{self.name}({self.args}) = {self.result} {self.errno or ''}".rstrip()


def _unescape(text):
    return text.encode("latin-1", "backslashreplace").decode("unicode_escape")


def parse_trace(text):
    """The system calls of an `strace -f -qq -o FILE` log, in order."""
    calls = []
    for line in text.splitlines():
        match = _TRACE_LINE.match(line)
        if not match:
            continue  # signals, exits, unfinished/resumed halves
        pid, name, arg_text, result, errno = match.groups()
        args = []
        rest = arg_text
        while rest:
            rest = rest.lstrip(", ")
            if rest.startswith("["):
                end = rest.find("]")
                args.append([_unescape(s) for s in _STRING.findall(rest[:end])])
                rest = rest[end + 1:]
            elif rest.startswith('"'):
                m = _STRING.match(rest)
                args.append(_unescape(m.group(1)))
                rest = rest[m.end():]
            else:
                break  # numbers, pointers and comments are of no interest
        calls.append(TraceCall(int(pid), name, args,
                               None if result == "?" else int(result), errno))
    return calls


# ---------------------------------------------------------------------------------------------
# Processes.

def _child_setup():
    """In the child before exec: end it when the harness dies, however it dies. The kernel ties
    this to the thread that starts the child, so only children of the main thread get it."""
    try:
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG
    except Exception:
        pass


def _preexec():
    return _child_setup if threading.current_thread() is threading.main_thread() else None


def _stop_process(process, grace=3.0):
    """Ends a process we started, and its process group, and reaps it."""
    if process is None or process.poll() is not None:
        return
    for sig, wait in ((signal.SIGTERM, grace), (signal.SIGKILL, grace)):
        try:
            os.killpg(process.pid, sig)
        except ProcessLookupError:
            return
        try:
            process.wait(timeout=wait)
            return
        except subprocess.TimeoutExpired:
            continue


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("client", _ClientMessage), ("pad", ctypes.c_long * 24)]


def _send_close_request(display_name, window):
    """Sends `window` on X display `display_name` a WM_PROTOCOLS client message with
    WM_DELETE_WINDOW, through Xlib (xdotool can only destroy a window or kill its client)."""
    xlib = _XClient._library()
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                ctypes.POINTER(_XEvent)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(display_name.encode())
    if not display:
        raise E2EFailure(f"cannot open X display {display_name}")
    try:
        event = _XEvent()
        event.client.type = 33  # ClientMessage
        event.client.window = window
        event.client.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.client.format = 32
        event.client.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.client.data[1] = 0  # CurrentTime
        if not xlib.XSendEvent(display, window, 0, 0, ctypes.byref(event)):
            raise E2EFailure(f"the close request to window {window} was not sent")
        xlib.XFlush(display)
    finally:
        xlib.XCloseDisplay(display)


def display_range(text=None):
    """The X display numbers the harness's servers may take, as (first, last): E2E_DISPLAYS
    ("FIRST-LAST", e.g. "100-199"), or 100 to 999."""
    text = os.environ.get("E2E_DISPLAYS", "") if text is None else text
    if not text.strip():
        return XServer.FIRST_DISPLAY, XServer.LAST_DISPLAY
    match = re.fullmatch(r"\s*(\d+)\s*-\s*(\d+)\s*", text)
    if not match or not 0 < int(match.group(1)) <= int(match.group(2)) <= 65535:
        raise E2EFailure(f"E2E_DISPLAYS={text!r}: expected FIRST-LAST, two display numbers "
                         f"from 1 to 65535 with FIRST <= LAST")
    return int(match.group(1)), int(match.group(2))


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


_X_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class _XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
                ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong), ("class_", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class _XClassHint(ctypes.Structure):
    _fields_ = [("res_name", ctypes.c_void_p), ("res_class", ctypes.c_void_p)]


class _XClient:
    """The harness's own Xlib connection to a session's server: the program's window found,
    focused and pictured with a request or two, where a program started for each (xdotool,
    ImageMagick's import) takes a busy machine's seconds. An X error (the window went with its
    program) gives a failed result, never Xlib's exit."""

    _xlib = None
    _failed = set()  # the connections (Display pointers) whose requests X refused
    _lock = threading.Lock()

    @classmethod
    def _library(cls):
        with cls._lock:
            if cls._xlib is None:
                cls._xlib = cls._load()
        return cls._xlib

    @classmethod
    def _load(cls):
        """libX11, made safe for the sessions that a fault table runs in threads, with an error
        handler that notes the failing connection where Xlib's own would end the process."""
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XInitThreads()
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XGetImage.restype = ctypes.POINTER(_XImage)
        xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                   ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                   ctypes.c_ulong, ctypes.c_int]
        xlib.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + \
            [ctypes.c_void_p] * 7
        xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        xlib.XFree.argtypes = [ctypes.c_void_p]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        xlib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 3 + \
            [ctypes.POINTER(ctypes.c_uint)]
        xlib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                              ctypes.POINTER(_XWindowAttributes)]
        xlib.XGetClassHint.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                       ctypes.POINTER(_XClassHint)]
        xlib.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                        ctypes.c_ulong]
        xlib.XSetErrorHandler.argtypes = [_X_ERROR_HANDLER]
        cls._handler = _X_ERROR_HANDLER(lambda display, event: cls._failed.add(display) or 0)
        xlib.XSetErrorHandler(cls._handler)
        return xlib

    def _refused(self):
        """True when X refused a request of this connection since the last call."""
        refused = self.display in self._failed
        self._failed.discard(self.display)
        return refused

    def __init__(self, display_name):
        self.xlib = self._library()
        self.display = self.xlib.XOpenDisplay(display_name.encode())
        if not self.display:
            raise E2EFailure(f"cannot open X display {display_name}")

    def program_window(self):
        """The first viewable top-level window with a class name: on a server of its own, the
        program's (the root window has none), as `xdotool search --onlyvisible --maxdepth 1
        --classname .` finds it. None while there is none."""
        xlib = self.xlib
        self._refused()
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not xlib.XQueryTree(self.display, xlib.XDefaultRootWindow(self.display),
                               ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                               ctypes.byref(count)):
            return None
        windows = [children[i] for i in range(count.value)]
        if children:
            xlib.XFree(children)
        for window in windows:
            attributes, hint = _XWindowAttributes(), _XClassHint()
            if not xlib.XGetWindowAttributes(self.display, window, ctypes.byref(attributes)):
                continue
            if attributes.map_state != 2:  # IsViewable
                continue
            if not xlib.XGetClassHint(self.display, window, ctypes.byref(hint)):
                continue
            named = bool(hint.res_name and ctypes.string_at(hint.res_name))
            for text in (hint.res_name, hint.res_class):
                if text:
                    xlib.XFree(text)
            if named and not self._refused():
                return str(window)
        return None

    def focus(self, window):
        """Gives the window the input focus; False when X refuses (the window is gone)."""
        self._refused()
        self.xlib.XSetInputFocus(self.display, int(window), 2, 0)  # RevertToParent, CurrentTime
        self.xlib.XSync(self.display, 0)
        return not self._refused()

    def window_exists(self, window):
        """Whether the window is still there: X gives its attributes."""
        self._refused()
        attributes = _XWindowAttributes()
        found = self.xlib.XGetWindowAttributes(self.display, int(window),
                                               ctypes.byref(attributes))
        self.xlib.XSync(self.display, 0)
        return bool(found) and not self._refused()

    def picture(self, window):
        """The window's picture as an Image, or None when X cannot give it."""
        xlib = self.xlib
        self._refused()
        root, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = (ctypes.c_uint() for _ in range(4))
        if not xlib.XGetGeometry(self.display, window, ctypes.byref(root), ctypes.byref(x),
                                 ctypes.byref(y), ctypes.byref(width), ctypes.byref(height),
                                 ctypes.byref(border), ctypes.byref(depth)):
            return None
        pointer = xlib.XGetImage(self.display, window, 0, 0, width.value, height.value,
                                 0xFFFFFFFF, 2)  # AllPlanes, ZPixmap
        xlib.XSync(self.display, 0)
        if self._refused() or not pointer:
            return None
        try:
            image = pointer.contents
            if image.bits_per_pixel != 32 or image.byte_order != 0:
                raise E2EFailure(f"a window picture of {image.bits_per_pixel} bits a pixel, "
                                 f"byte order {image.byte_order}: the harness reads 32, LSB")
            w, h, stride = image.width, image.height, image.bytes_per_line
            raw = ctypes.string_at(image.data, stride * h)
            rows = raw if stride == 4 * w else b"".join(
                raw[r * stride:r * stride + 4 * w] for r in range(h))
            rgb = bytearray(3 * w * h)
            rgb[0::3], rgb[1::3], rgb[2::3] = rows[2::4], rows[1::4], rows[0::4]
            return Image(w, h, rgb)
        finally:
            xlib.XFree(pointer.contents.data)
            xlib.XFree(pointer)

    def close(self):
        if self.display:
            self.xlib.XCloseDisplay(self.display)
            self.display = None


class XServer:
    """An Xvfb of its own. Display numbers are taken from the first of display_range() upward,
    skipping any with a lock file, a socket file or a listening socket; starts are serialised
    between harnesses by a lock, and the server reports through -displayfd when it accepts
    clients. Keys do not repeat while held (-r): a held key is a held pad button, which sends
    one press and one release, and a repeat's release would reach a busy game as a real one."""

    FIRST_DISPLAY = 100
    LAST_DISPLAY = 999
    START_LOCK = Path(tempfile.gettempdir()) / "e2e-xvfb-start.lock"

    def __init__(self, directory, screen="640x480x24", timeout=20.0):
        self.log_path = Path(directory) / "xvfb.log"
        self.process = None
        self.display = None
        self.first, self.last = display_range()
        with open(self.START_LOCK, "a") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            failures = []
            for number in self._free_numbers():
                if self._try_start(number, screen, timeout):
                    self.display = f":{number}"
                    return
                failures.append(f":{number}: {self._log()}")
                if len(failures) >= 5:
                    break
        if not failures:
            raise E2EFailure(f"Xvfb did not start: no free display from :{self.first} to "
                             f":{self.last} (E2E_DISPLAYS)")
        raise E2EFailure("Xvfb did not start:\n" + "\n".join(failures))

    def _free_numbers(self):
        try:
            listening = Path("/proc/net/unix").read_text(errors="replace")
        except OSError:
            listening = ""
        for number in range(self.first, self.last + 1):
            socket_path = f"/tmp/.X11-unix/X{number}"
            if (os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(socket_path) or
                    re.search(re.escape(socket_path) + r"$", listening, re.MULTILINE)):
                continue
            yield number

    def _try_start(self, number, screen, timeout):
        read_end, write_end = os.pipe()
        try:
            with open(self.log_path, "w") as log:
                self.process = subprocess.Popen(
                    ["Xvfb", f":{number}", "-displayfd", str(write_end), "-screen", "0", screen,
                     "-nolisten", "tcp", "-noreset", "-r"],
                    pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                    start_new_session=True, preexec_fn=_preexec())
            os.close(write_end)
            write_end = None
            if self._wait_ready(read_end, timeout):
                return True
            self.stop()
            return False
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)

    def _wait_ready(self, fd, timeout):
        # The server writes its display number once it accepts connections, and closes the
        # pipe without a word when it cannot start.
        text = b""
        deadline = time.monotonic() + timeout
        while not text.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                return False
            chunk = os.read(fd, 64)
            if not chunk:
                return False
            text += chunk
        return True

    def _log(self):
        try:
            return self.log_path.read_text(errors="replace").strip()[-1000:]
        except OSError:
            return ""

    def stop(self):
        _stop_process(self.process)


class GameSession:
    """One run of a program in its own X server and its own copy of its working directory.

    binary, rundir: the program and the working directory to copy (default: the environment's
        E2E_BINARY and E2E_RUNDIR, set by add_e2e_test). A missing rundir starts empty. Of a
        game's run/GAME/ only the built data is copied, never a score table a player left there
        (see built_data_files); the tables a test needs it plants with `files`.
    audio: "dummy" (no sound), or "disk": SDL writes the sound to `audio_file`.
    exec_trace: run the program under strace, tracing chdir and execve; see `trace()`.
    library: "classic" or "compat" (default: the environment's E2E_LIBRARY, else "classic").
    scale: the window's scale on the compatibility library (default COMPAT_SCALE); pictures
        (`pixels`) are taken back to one pixel per pixel of the game's screen.
    args: arguments given to the program. screen: the X server's screen ("WxHxD"; default
        640x480x24, or large enough for the scaled window).
    files: path -> bytes put into the session's copy of the working directory before the program
        starts (a score file, say), or None for a file taken out of it (when it is there).
    prepare: a function given the session's copy of the working directory, called after `files`
        are in, before the program starts (for what cannot be copied: a FIFO, a sparse file).
    program_env: variables for the program alone, not for the tools the session runs beside it
        with `env` (xdotool): a library preloaded to measure the program, say.
    hold_ms, gap_ms: how long `press` holds a key, and the pause after each release (long
        enough for programs that read the pad once a frame, and for SDL to tell a release and
        the next press of the same key from a key repeat).
    """

    def __init__(self, binary=None, rundir=None, audio="dummy", exec_trace=False, env=None,
                 hold_ms=100, gap_ms=60, name=None, library=None, scale=None, args=(),
                 screen=None, files=None, prepare=None, program_env=None):
        self.binary = Path(binary or os.environ["E2E_BINARY"]).resolve()
        source = rundir or os.environ.get("E2E_RUNDIR")
        self.source_rundir = Path(source).resolve() if source else None
        self.audio = audio
        self.exec_trace = exec_trace
        self.extra_env = dict(env or {})
        self.program_env = dict(program_env or {})
        self.hold_ms = hold_ms
        self.gap_ms = gap_ms
        self.name = name or self.binary.name
        self.library = library or os.environ.get("E2E_LIBRARY") or "classic"
        if self.library not in LIBRARIES:
            raise ValueError(f"library must be one of {LIBRARIES}, not {self.library!r}")
        self.scale = scale or (COMPAT_SCALE if self.library == "compat" else 1)
        self.args = [str(a) for a in args]
        self.files = dict(files or {})
        self.prepare = prepare
        self.screen = screen or (f"{max(640, 320 * self.scale)}x{max(480, 240 * self.scale)}x24")
        self.session_dir = None
        self.workdir = None
        self.audio_file = None
        self.trace_file = None
        self.xserver = None
        self.process = None
        self.window = None
        self._x = None
        self._status = None

    # -- start and end ------------------------------------------------------------------------

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self._cleanup(failed=True)
            raise
        return self

    def __exit__(self, kind, value, tb):
        self._cleanup(failed=kind is not None)
        return False

    def _start(self):
        check_program(self.binary)
        self.session_dir = Path(tempfile.mkdtemp(prefix=f"e2e-{self.name}-"))
        self.workdir = self.session_dir / "run"
        if self.source_rundir and self.source_rundir.is_dir():
            copy_built_data(self.source_rundir, self.workdir)
        else:
            self.workdir.mkdir()
        for relative, content in self.files.items():
            path = self.workdir / relative
            if content is None:
                path.unlink(missing_ok=True)
            else:
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_bytes(content)
        if self.prepare is not None:
            self.prepare(self.workdir)
        self.xserver = XServer(self.session_dir, screen=self.screen)

        env = dict(os.environ)
        env.update(DISPLAY=self.xserver.display, SDL_VIDEODRIVER="x11")
        env.update(library_env(self.library, self.scale))
        if self.audio == "disk":
            self.audio_file = self.session_dir / "audio.raw"
            env.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=str(self.audio_file),
                       SDL_DISKAUDIODELAY="10")
        elif self.audio == "dummy":
            env.update(SDL_AUDIODRIVER="dummy")
        else:
            raise ValueError(f"audio must be 'dummy' or 'disk', not {self.audio!r}")
        env.update(self.extra_env)
        self.env = env

        command = [str(self.binary)] + self.args
        if self.exec_trace:
            self.trace_file = self.session_dir / "exec-trace.txt"
            command = ["strace", "-f", "-qq", "-s", "4096", "-e", "trace=chdir,execve",
                       "-o", str(self.trace_file)] + command
        self.stdout_path = self.session_dir / "stdout.txt"
        self.stderr_path = self.session_dir / "stderr.txt"
        with open(self.stdout_path, "wb") as out, open(self.stderr_path, "wb") as err:
            self.process = subprocess.Popen(
                command, cwd=self.workdir, env=dict(env, **self.program_env),
                stdin=subprocess.DEVNULL, stdout=out,
                stderr=err, start_new_session=True, preexec_fn=_preexec())

    def _cleanup(self, failed):
        if failed and self.window and self.process and self.process.poll() is None:
            try:
                self.screenshot(self.session_dir / "failure.png")
            except Exception:
                pass
        _stop_process(self.process)
        if self._x:
            self._x.close()
        if self.xserver:
            self.xserver.stop()
        if self.session_dir is None:
            return
        if failed:
            print(f"[e2e] {self.name}: session files kept in {self.session_dir}", file=sys.stderr)
            tail = self.stderr_text()[-2000:]
            if tail:
                print(f"[e2e] {self.name}: standard error of the program:\n{tail}",
                      file=sys.stderr)
        else:
            shutil.rmtree(self.session_dir, ignore_errors=True)

    # -- the program --------------------------------------------------------------------------

    @property
    def pid(self):
        return self.process.pid

    def program_pid(self, timeout=10.0):
        """The program's own process: the session's process, or with exec_trace the one that
        strace runs (a signal for the program must not go to its tracer)."""
        if not self.exec_trace:
            return self.pid

        def traced_child():
            try:
                children = Path(f"/proc/{self.pid}/task/{self.pid}/children").read_text().split()
            except OSError:
                return None
            return int(children[0]) if children else None

        return self.wait_for(traced_child, timeout=timeout,
                             message="the traced program did not start")

    def send_signal(self, number):
        """Sends a signal to the program itself (not to strace around it)."""
        os.kill(self.program_pid(), number)

    def running(self):
        return self.process.poll() is None

    def stdout_text(self):
        return self._read(self.stdout_path)

    def stderr_text(self):
        return self._read(self.stderr_path)

    @staticmethod
    def _read(path):
        try:
            return Path(path).read_text(errors="replace")
        except (OSError, TypeError):
            return ""

    def file(self, relative):
        """A path in the program's working directory (the session's copy)."""
        return self.workdir / relative

    def wait_exit(self, timeout=30.0):
        """Waits for the program to end; returns (exit status, standard error). A program
        ended by a signal gives minus the signal's number."""
        try:
            self._status = self.process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise E2EFailure(f"{self.name} did not end within {timeout} s") from None
        return self._status, self.stderr_text()

    def trace(self):
        """The chdir and execve calls of the program (needs exec_trace=True), in order."""
        if not self.exec_trace:
            raise ValueError("the session runs without exec_trace")
        return parse_trace(self._read(self.trace_file))

    def tried_chdir(self, path):
        return any(c.name == "chdir" and c.args[:1] == [path] for c in self.trace())

    def tried_execve(self, path, argv=None):
        return any(c.name == "execve" and c.args[:1] == [path] and
                   (argv is None or c.args[1:2] == [list(argv)]) for c in self.trace())

    # -- waiting ------------------------------------------------------------------------------

    def wait_for(self, predicate, timeout=30.0, interval=0.05, message=None):
        """Polls `predicate` until it returns a true value, which it returns."""
        deadline = time.monotonic() + timeout
        while True:
            value = predicate()
            if value:
                return value
            if time.monotonic() >= deadline:
                raise E2EFailure(message or f"condition not met within {timeout} s")
            time.sleep(interval)

    def wait_screen(self, predicate, timeout=30.0, message=None):
        """Takes pictures of the window until `predicate(image)` holds; returns that picture."""
        found = []

        def holds():
            image = self.pixels()
            if predicate(image):
                found.append(image)
                return True
            return False

        self.wait_for(holds, timeout=timeout, interval=0.02,
                      message=message or f"the screen did not show it within {timeout} s")
        return found[0]

    def wait_window(self, timeout=30.0):
        """Waits until the program shows its window; returns the window's id."""
        deadline = time.monotonic() + timeout
        while True:
            window = self._find_window()
            # The compatibility library may swap the first window for the game's own as the
            # video mode is set; a window gone before it took the focus is looked for again.
            if window and self._focus(window):
                self.window = window
                return window
            if not self.running():
                raise E2EFailure(f"{self.name} ended (status {self.process.returncode}) before "
                                 f"showing a window; standard error:\n{self.stderr_text()}")
            if time.monotonic() >= deadline:
                raise E2EFailure(f"{self.name} showed no window within {timeout} s")
            time.sleep(0.05)

    def _connection(self):
        if self._x is None:
            self._x = _XClient(self.xserver.display)
        return self._x

    def _focus(self, window):
        return self._connection().focus(window)

    def _find_window(self):
        return self._connection().program_window()

    # -- the pad ------------------------------------------------------------------------------

    def _xdotool(self, *args):
        result = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                                timeout=30)
        if result.returncode != 0:
            raise E2EFailure(f"xdotool {' '.join(args)} failed: {result.stderr.strip()}")

    def _keys(self, *steps):
        """Sends key steps ("down", keysym), ("up", keysym), ("sleep", ms) in one go, to the
        program's window (given the input focus first)."""
        if not self.window:
            self.wait_window()
        keys = []
        for step, value in steps:
            if step == "sleep":
                keys += ["sleep", f"{value / 1000:.3f}"]
            else:
                keys += ["keydown" if step == "down" else "keyup", value]
        try:
            self._xdotool("windowfocus", self.window, *keys)
        except E2EFailure as failure:
            # The compatibility library may replace the window when the program sets a video
            # mode again. xdotool stops at the focus, so no key went out: the new window is
            # looked for and takes them.
            gone = "BadWindow" in str(failure) and not self._connection().window_exists(self.window)
            if not gone or not self.running():
                raise
            self.window = None
            self.wait_window()
            self._xdotool("windowfocus", self.window, *keys)

    def _tap(self, keysyms, hold_ms):
        hold = self.hold_ms if hold_ms is None else hold_ms
        steps = []
        for i, keysym in enumerate(keysyms):
            if i:
                steps.append(("sleep", 20))
            steps.append(("down", keysym))
        steps.append(("sleep", hold))
        for keysym in reversed(keysyms):
            steps.append(("up", keysym))
        steps.append(("sleep", self.gap_ms))
        self._keys(*steps)

    def press(self, button, hold_ms=None):
        """Presses and releases a pad button (by name or number)."""
        self._tap([button_key(button)], hold_ms)

    def hold(self, button):
        self._keys(("down", button_key(button)))

    def release(self, button):
        self._keys(("up", button_key(button)), ("sleep", self.gap_ms))

    def chord(self, buttons, hold_ms=None):
        """Presses buttons together: down in the order given, held, up in reverse order.
        chord(["up", "right"]) holds two arrows, which the stick turns into up-right."""
        self._tap([button_key(b) for b in buttons], hold_ms)

    def key(self, keysym, hold_ms=None):
        """Presses and releases any key by its X keysym name ("f", "r", "Escape")."""
        self._tap([keysym], hold_ms)

    def key_series(self, keysyms, hold_ms=None):
        """Presses and releases keys one after the other in one go, each held `hold_ms`: they
        reach the program in this order with nothing of the harness's between them."""
        hold = self.hold_ms if hold_ms is None else hold_ms
        steps = []
        for keysym in keysyms:
            steps += [("down", keysym), ("sleep", hold), ("up", keysym), ("sleep", self.gap_ms)]
        self._keys(*steps)

    def key_down(self, keysym):
        self._keys(("down", keysym))

    def key_up(self, keysym):
        self._keys(("up", keysym), ("sleep", self.gap_ms))

    # -- the window ---------------------------------------------------------------------------

    def close_window(self):
        """Presses the window's close button: sends the program the window manager's request to
        close (WM_DELETE_WINDOW), as a desktop's window manager does."""
        if not self.window:
            self.wait_window()
        _send_close_request(self.xserver.display, int(self.window))

    # -- the mouse ----------------------------------------------------------------------------

    def mouse_move(self, x, y):
        """Puts the pointer at (x, y) of the game's screen: the middle of that pixel in a scaled
        window."""
        if not self.window:
            self.wait_window()
        wx, wy = x * self.scale + self.scale // 2, y * self.scale + self.scale // 2
        self._xdotool("mousemove", "--window", self.window, str(wx), str(wy), "sleep",
                      f"{self.gap_ms / 1000:.3f}")

    def click(self, button=1, hold_ms=None, then_hold=()):
        """Presses and releases a mouse button where the pointer is (1 left, 2 middle, 3 right).
        `then_hold`: keys (X keysyms) pressed right after the release in the same go and left
        held, so the program gets them next whatever the machine's speed."""
        hold = self.hold_ms if hold_ms is None else hold_ms
        keys = [arg for keysym in then_hold for arg in ("keydown", keysym)]
        self._xdotool("mousedown", str(button), "sleep", f"{hold / 1000:.3f}", "mouseup",
                      str(button), *keys, "sleep", f"{self.gap_ms / 1000:.3f}")

    # -- the screen ---------------------------------------------------------------------------

    def window_pixels(self, timeout=30):
        """A fresh picture of the program's window as it is on the X screen (scaled), taken
        through the harness's own X connection in one request (`timeout` is left for callers
        of the time when a program took it). A window gone with its program fails."""
        if not self.window:
            self.wait_window()
        image = self._connection().picture(int(self.window))
        if image is None and self.running():
            # The compatibility library may replace its first window after it took the focus.
            self.window = None
            self.wait_window()
            image = self._connection().picture(int(self.window))
        if image is None:
            raise E2EFailure(f"screenshot failed: no picture of window {self.window} "
                             f"(running: {self.running()})")
        return image

    def pixels(self, timeout=30):
        """A fresh picture of the game's screen: the window taken back to its unscaled size."""
        return downscale(self.window_pixels(timeout), self.scale)

    def window_size(self):
        """The window's width and height on the X screen."""
        if not self.window:
            self.wait_window()
        result = subprocess.run(["xdotool", "getwindowgeometry", "--shell", self.window],
                                env=self.env, capture_output=True, text=True, timeout=10)
        fields = dict(line.split("=", 1) for line in result.stdout.split() if "=" in line)
        if result.returncode != 0 or "WIDTH" not in fields:
            raise E2EFailure(f"no geometry of window {self.window}: {result.stderr.strip()}")
        return int(fields["WIDTH"]), int(fields["HEIGHT"])

    def screenshot(self, path):
        """Saves a picture of the window as PNG and returns it."""
        image = self.pixels()
        image.save_png(path)
        return image

    def pixel(self, x, y):
        return self.pixels().pixel(x, y)

    def is_mostly_black(self, fraction=0.95, level=16):
        return self.pixels().is_mostly_black(fraction, level)
