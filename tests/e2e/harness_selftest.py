"""Tests of the harness itself: pictures, the trace reader, the key map, X servers side by side,
a program that fails at start, and a program that is not built."""

import ctypes
import fcntl
import os
import subprocess
import sys
import tempfile
import threading
import time
import zlib
from pathlib import Path

import harness
import save_kill
from harness import E2EFailure, GameSession, Image, XServer, check, parse_trace, run


def decode_png(blob):
    """Just enough PNG reading for pictures that save_png wrote (RGB, filter 0)."""
    pos = 8
    header, data = None, b""
    while pos < len(blob):
        length = int.from_bytes(blob[pos:pos + 4], "big")
        kind = blob[pos + 4:pos + 8]
        body = blob[pos + 8:pos + 8 + length]
        check(zlib.crc32(kind + body) == int.from_bytes(blob[pos + 8 + length:pos + 12 + length], "big"),
              f"bad CRC in PNG chunk {kind}")
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            data += body
        pos += 12 + length
    width, height = int.from_bytes(header[0:4], "big"), int.from_bytes(header[4:8], "big")
    raw = zlib.decompress(data)
    stride = width * 3 + 1
    rows = [raw[r * stride:(r + 1) * stride] for r in range(height)]
    check(all(row[0] == 0 for row in rows), "unexpected PNG filter")
    return Image(width, height, b"".join(row[1:] for row in rows))


def test_pictures():
    ppm8 = b"P6\n# a comment\n3 2\n255\n" + bytes(range(18))
    image = Image.from_ppm(ppm8)
    check((image.width, image.height) == (3, 2), "PPM size")
    check(image.pixel(0, 0) == (0, 1, 2) and image.pixel(2, 1) == (15, 16, 17), "PPM pixels")
    ppm16 = b"P6 2 1 65535\n" + bytes([0xFF, 0xFF, 0x80, 0x00, 0, 0, 0, 0, 0, 0x10, 0xFF, 0xFF])
    image16 = Image.from_ppm(ppm16)
    check(image16.pixel(0, 0) == (255, 127, 0) and image16.pixel(1, 0) == (0, 0, 255),
          f"16-bit PPM pixels: {image16.pixels()}")
    try:
        image.pixel(3, 0)
        raise E2EFailure("a pixel outside the picture was read")
    except ValueError:
        pass

    black = Image(10, 10, bytes(300))
    check(black.is_mostly_black(), "black is not black")
    speckled = bytearray(300)
    speckled[0:3] = b"\xff\xff\xff"
    check(Image(10, 10, speckled).is_mostly_black(), "one white pixel in a hundred is mostly black")
    half = Image(10, 10, bytes(150) + b"\x80" * 150)
    check(not half.is_mostly_black(), "half grey counts as black")
    check(half.crop(0, 5, 10, 5).pixel(0, 0) == (128, 128, 128), "crop")

    # A window scaled 2 times, taken back: the centre pixel of each 2x2 block.
    wide = Image(6, 4, bytes(range(72)))
    small = harness.downscale(wide, 2)
    check((small.width, small.height) == (3, 2), "downscaled size")
    check(small.pixel(0, 0) == wide.pixel(1, 1) and small.pixel(2, 1) == wide.pixel(5, 3),
          f"downscaled pixels: {small.pixels()}")
    check(harness.downscale(wide, 1) is wide, "scale 1 is the picture itself")
    try:
        harness.downscale(wide, 4)
        raise E2EFailure("a 6x4 window was taken for a window scaled 4 times")
    except E2EFailure as failure:
        check("not a multiple" in str(failure), f"wrong failure: {failure}")

    with tempfile.TemporaryDirectory() as directory:
        path = Path(directory) / "picture.png"
        picture = Image(4, 3, bytes((i * 7) % 256 for i in range(36)))
        picture.save_png(path)
        check(decode_png(path.read_bytes()).data == picture.data, "PNG does not read back")
        size = subprocess.run(["identify", "-format", "%w %h", str(path)],
                              capture_output=True, text=True).stdout
        check(size == "4 3", f"ImageMagick reads the PNG as {size!r}")


def test_trace():
    text = (
        '101 execve("/build/bin/game", ["/build/bin/game"], 0x7ffd /* 20 vars */) = 0\n'
        '101 chdir("/usr/gp2x") = -1 ENOENT (No such file or directory)\n'
        '101 --- SIGCHLD {si_signo=SIGCHLD} ---\n'
        '101 execve("/usr/gp2x/gp2xmenu", ["/usr/gp2x/gp2xmenu"], 0x55 /* 20 vars */) = -1 ENOENT (No such file or directory)\n'
        '102 execve("/bin/sh", ["sh", "-c", "echo \\"hi\\""], 0x1 /* 3 vars */) = 0\n'
        '101 +++ exited with 3 +++\n'
    )
    calls = parse_trace(text)
    check([c.name for c in calls] == ["execve", "chdir", "execve", "execve"], f"calls: {calls}")
    check(calls[1].args == ["/usr/gp2x"] and calls[1].result == -1 and calls[1].errno == "ENOENT",
          f"chdir: {calls[1]}")
    check(calls[2].args == ["/usr/gp2x/gp2xmenu", ["/usr/gp2x/gp2xmenu"]], f"execve: {calls[2]}")
    check(calls[3].args[1] == ["sh", "-c", 'echo "hi"'] and calls[3].pid == 102,
          f"quoted argument: {calls[3]}")
    check(calls[0].result == 0 and calls[0].errno is None, f"execve of the program: {calls[0]}")


def test_keymap_table():
    names = harness.PAD_BUTTON_NAMES
    check(len(names) == 19 and len(set(names)) == 19, "19 distinct button names")
    keys = [k for k, _, _ in harness.PAD_KEYMAP]
    check(len(keys) == len(set(keys)), "a key appears twice in the harness's map")
    expected = {"up": "Up", "left": "Left", "down": "Down", "right": "Right",
                "up_left": "KP_Home", "up_right": "KP_Prior", "down_left": "KP_End",
                "down_right": "KP_Next", "start": "Return", "select": "space", "l": "q",
                "r": "w", "a": "a", "b": "b", "x": "x", "y": "y", "volume_up": "F7",
                "volume_down": "F6", "stick": "KP_Begin"}
    for name, key in expected.items():
        check(harness.button_key(name) == key, f"button {name} is pressed with "
              f"{harness.button_key(name)}, not {key}")
    check(harness.button_key(8) == "Return", "buttons by number")
    for wrong in ("start ", 19, -1, "L"):
        try:
            harness.button_key(wrong)
            raise E2EFailure(f"button {wrong!r} accepted")
        except ValueError:
            pass


def process_gone(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return True
    # A zombie is gone for our purposes only once reaped; the harness reaps what it starts.
    return False


def test_parallel_servers():
    servers, errors = [], []
    done = threading.Event()

    def serve(directory):
        try:
            server = XServer(directory)
        except Exception as error:
            errors.append(error)
            return
        servers.append(server)
        done.wait()
        server.stop()

    with tempfile.TemporaryDirectory() as directory:
        threads = []
        for i in range(6):
            os.mkdir(directory + f"/{i}")
            threads.append(threading.Thread(target=serve, args=(directory + f"/{i}",)))
        for thread in threads:
            thread.start()
        try:
            deadline = time.monotonic() + 60
            while len(servers) + len(errors) < 6 and time.monotonic() < deadline:
                time.sleep(0.05)
            check(len(servers) == 6, f"X servers did not start: {errors}")
            displays = [s.display for s in servers]
            check(len(set(displays)) == 6, f"servers share displays: {displays}")
            for server in servers:
                result = subprocess.run(["xdpyinfo", "-display", server.display],
                                        capture_output=True, text=True, timeout=10)
                check(result.returncode == 0 and "640x480 pixels" in result.stdout,
                      f"server {server.display} does not answer with a 640x480 screen: "
                      f"{result.returncode} {result.stderr.strip()}")
        finally:
            # Other tests' harnesses may start a server on a freed display number at once; the
            # start lock keeps them out until the freed sockets have been looked at.
            with open(XServer.START_LOCK, "a") as lock:
                fcntl.flock(lock, fcntl.LOCK_EX)
                done.set()
                for thread in threads:
                    thread.join()
                gone = all(process_gone(s.process.pid) for s in servers)
                left = [s.display for s in servers
                        if os.path.exists("/tmp/.X11-unix/X" + s.display[1:])]
        check(gone, "an X server outlived stop()")
        check(not left, f"a stopped X server left its socket: {left}")


def test_failing_program():
    with tempfile.TemporaryDirectory() as empty:
        session = GameSession(rundir=empty)
        try:
            with session as game:
                game.wait_window(timeout=10)
            raise E2EFailure("a program that ends at start showed a window")
        except E2EFailure as failure:
            check("cannot read background.txt" in str(failure) and "status 1" in str(failure),
                  f"the failure does not say why: {failure}")
        check(process_gone(session.process.pid), "the program outlived its session")
        check(process_gone(session.xserver.process.pid), "the X server outlived its session")
        # A failed session keeps its files for a look; this one is ours to remove.
        check(session.session_dir.is_dir(), "the failed session's files were not kept")
        subprocess.run(["rm", "-rf", str(session.session_dir)], check=True)

    try:
        GameSession(rundir=empty).wait_for(lambda: False, timeout=0.2, message="never")
        raise E2EFailure("wait_for did not time out")
    except E2EFailure as failure:
        check(str(failure) == "never", f"wait_for failure message: {failure}")


def _failure_of(action):
    """The message of the E2EFailure that `action` raises; fails when it raises none."""
    try:
        action()
    except E2EFailure as failure:
        return str(failure)
    raise E2EFailure(f"{action} did not fail")


def _run_script(code, **environment):
    """Runs a Python script that imports the harness, in a process of its own (run() ends it);
    returns its exit status, standard output and standard error."""
    env = dict(os.environ, **environment)
    env["PYTHONPATH"] = os.pathsep.join([str(Path(harness.__file__).parent)] +
                                        [p for p in [os.environ.get("PYTHONPATH")] if p])
    result = subprocess.run([sys.executable, "-c", code], env=env, capture_output=True,
                            text=True, timeout=60, stdin=subprocess.DEVNULL)
    return result.returncode, result.stdout, result.stderr


def test_missing_program():
    """A program that is not built (the demo, a save program, a game after ./play built another)
    fails every way a test runs it with one line: which program, and the build line that makes
    it; before any session or save starts, so no other failure hides the cause."""
    with tempfile.TemporaryDirectory() as directory:
        build = Path(directory) / "build"
        (build / "bin").mkdir(parents=True)
        (build / "CMakeCache.txt").write_text("")
        probe = build / "bin" / "corvanta_save_probe"
        game = build / "bin" / "gribbleton"
        not_executable = build / "bin" / "e2e_demo"
        not_executable.write_text("")
        elsewhere = Path(directory) / "elsewhere" / "tool"
        expected = {
            probe: f"no program at {probe}: build it with "
                   f"`cmake --build {build} --target corvanta_save_probe`",
            # A game is built with its data, as ./play builds it.
            game: f"no program at {game}: build it with "
                  f"`cmake --build {build} --target play_gribbleton`",
            not_executable: f"no program at {not_executable}: build it with "
                            f"`cmake --build {build} --target e2e_demo`",
            elsewhere: f"no program at {elsewhere} (is it built?)",
        }
        for program, line in expected.items():
            message = _failure_of(lambda: harness.check_program(program))
            check(message == line, f"check_program({program}): {message!r}, not {line!r}")
        harness.check_program(os.environ["E2E_BINARY"])  # the demo is there: no failure

        # A session, a killed save and a save sent signals name it, and not a later failure.
        line = expected[probe]

        def start_a_session():
            with GameSession(binary=probe, rundir=directory):
                pass

        message = _failure_of(start_a_session)
        check(message == line, f"a session of a missing program: {message!r}")
        for check_save in (save_kill.check_kill_at_every_step,
                           save_kill.check_signal_at_every_step):
            message = _failure_of(lambda: check_save([probe], "topten", b"old"))
            check(message == line, f"{check_save.__name__} of a missing program: {message!r}")

        # The test's program (E2E_BINARY) is looked at before the test starts, and a fault table
        # looks at the program it is given.
        cases = (
            ("import harness; harness.run(lambda: print('the test ran'))", probe, probe),
            ("import fault_table; fault_table.run_fault_table(fault_table.FaultTable("
             f"game='gribbleton', rows={{}}, end_status=0), binary={str(game)!r}, "
             f"rundir={directory!r})", os.environ["E2E_BINARY"], game),
        )
        for code, test_program, missing in cases:
            status, stdout, stderr = _run_script(code, E2E_BINARY=str(test_program))
            check(status == 1 and stderr == f"FAIL: {expected[missing]}\n" and
                  "the test ran" not in stdout,
                  f"{code}: with {missing} missing: status {status}, standard output "
                  f"{stdout!r}, standard error {stderr!r}")


def test_session_cleans_up():
    with GameSession() as game:
        game.wait_window()
        pids = (game.pid, game.xserver.process.pid)
        directory = game.session_dir
        check(game.file("background.txt").read_text().split() == ["0", "0", "255"],
              "the working directory was not copied")
    check(all(process_gone(pid) for pid in pids), "a process outlived its session")
    check(not directory.exists(), "a passed session left its files")


def test_session_files():
    source = Path(os.environ["E2E_RUNDIR"]) / "background.txt"
    before = source.read_bytes()
    files = {"background.txt": b"255 0 0\n", "saves/table.bin": b"\x01\x02"}
    with GameSession(files=files) as game:
        game.wait_window()
        red = game.wait_screen(lambda image: image.pixel(5, 5) == (255, 0, 0), timeout=10,
                               message="the background put in by files is not shown")
        check(red.pixel(5, 5) == (255, 0, 0), "the background put in by files is not shown")
        check(game.file("saves/table.bin").read_bytes() == b"\x01\x02",
              "a file in a new folder was not put in")
    check(source.read_bytes() == before, "files changed the working directory it was copied from")

    with GameSession(files={"background.txt": None, "not-there.txt": None}) as game:
        status, stderr = game.wait_exit(timeout=10)
        check(status == 1 and "cannot read background.txt" in stderr,
              f"a file taken out by files is still read: status {status}, {stderr!r}")
        check(not game.file("background.txt").exists(), "background.txt was not taken out")
    check(source.read_bytes() == before, "files removed from the working directory it was copied "
                                         "from")


def test_keys_follow_a_replaced_window():
    """A window that is gone while its program runs (the compatibility library replaces it when
    the program sets a video mode again) does not take the keys: the program's window is looked
    for again, and the keys reach it, once each."""
    with GameSession() as game:
        game.wait_window()
        game.window = "4194303"  # no window of this server's: as one destroyed after the focus
        game.press("select")
        game.press("start")
        status, stderr = game.wait_exit(timeout=10)
        check(status == 3, f"exit status {status}, expected 3; standard error:\n{stderr}")
        lines = game.file("events.log").read_text().splitlines()
        check(lines == ["down 9", "up 9", "down 8"], f"events.log: {lines}")


class _KeyboardState(ctypes.Structure):
    _fields_ = [("key_click_percent", ctypes.c_int), ("bell_percent", ctypes.c_int),
                ("bell_pitch", ctypes.c_uint), ("bell_duration", ctypes.c_uint),
                ("led_mask", ctypes.c_ulong), ("global_auto_repeat", ctypes.c_int),
                ("auto_repeats", ctypes.c_char * 32)]


def keys_repeat(display_name):
    """True when the X server on `display_name` repeats a held key (XGetKeyboardControl)."""
    xlib = ctypes.CDLL("libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XGetKeyboardControl.argtypes = [ctypes.c_void_p, ctypes.POINTER(_KeyboardState)]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(display_name.encode())
    check(display, f"cannot open X display {display_name}")
    try:
        state = _KeyboardState()
        xlib.XGetKeyboardControl(display, ctypes.byref(state))
        return state.global_auto_repeat != 0  # AutoRepeatModeOff is 0
    finally:
        xlib.XCloseDisplay(display)


def test_no_key_repeat():
    """A held key is a held pad button: one press and one release, whatever the game's speed."""
    with tempfile.TemporaryDirectory() as directory:
        server = XServer(directory)
        try:
            check(not keys_repeat(server.display), "the X server repeats held keys")
        finally:
            server.stop()
    with GameSession() as game:
        game.wait_window()
        game.key("f", hold_ms=1500)  # past X's usual repeat delay of 660 ms
        game.press("start")
        status, _ = game.wait_exit()
        lines = game.file("events.log").read_text().splitlines()
        check(status == 3 and lines == ["key f", "keyup f", "down 8"],
              f"f held 1.5 s, then START: status {status}, events {lines}")


def test_display_range():
    check(harness.display_range("") == (100, 999), "the displays without E2E_DISPLAYS")
    check(harness.display_range(" 200 - 210 ") == (200, 210), "E2E_DISPLAYS=200-210")
    for text in ("200", "210-200", "0-5", "a-b", "100-70000"):
        try:
            harness.display_range(text)
            raise E2EFailure(f"E2E_DISPLAYS={text!r} was taken")
        except E2EFailure as failure:
            check("E2E_DISPLAYS" in str(failure), f"the failure does not name it: {failure}")

    # A range of its own, far above the default one, so no other harness competes for it.
    with tempfile.TemporaryDirectory() as directory, \
            _environment(E2E_DISPLAYS="5100-5119"):
        os.mkdir(directory + "/first")
        first = XServer(directory + "/first")
        try:
            number = int(first.display[1:])
            check(5100 <= number <= 5119, f"a server outside E2E_DISPLAYS: {first.display}")
            with _environment(E2E_DISPLAYS=f"{number}-{number}"):
                try:
                    XServer(directory)
                    raise E2EFailure(f"a second server started on the taken {first.display}")
                except E2EFailure as failure:
                    check(f"no free display from :{number} to :{number}" in str(failure),
                          f"the failure does not say the range is taken: {failure}")
        finally:
            first.stop()


class _environment:
    """Sets environment variables for a `with` block and puts the old values back."""

    def __init__(self, **values):
        self.values = values
        self.old = {}

    def __enter__(self):
        for name, value in self.values.items():
            self.old[name] = os.environ.get(name)
            os.environ[name] = value

    def __exit__(self, *_):
        for name, value in self.old.items():
            if value is None:
                os.environ.pop(name, None)
            else:
                os.environ[name] = value
        return False


# The score table each game keeps beside its data, and the temporary file of a killed save.
PLAYER_FILES = {"corvanta": ["topten", "topten.new"], "gribbleton": ["topten", "topten.new"],
                "pondtrail": ["scores.dat", "scores.dat.new"],
                "quindo": ["quindo/scores.dat", "quindo/scores.dat.new"],
                "zorikblast": ["scores.dat"]}


def test_player_files_left_out():
    """A session on a game's run/GAME/ gets its built data and no file that ./play left there,
    whether the folder comes as E2E_RUNDIR or as `rundir`; a table the test plants with `files`
    is there. A folder that a test made itself (not named after a game) is copied whole, and
    copy_built_data makes such a folder without the player's files."""
    with tempfile.TemporaryDirectory() as directory:
        for game_name, player_files in PLAYER_FILES.items():
            rundir = Path(directory) / game_name
            built = harness._recipe_outputs(rundir)
            check(built, f"no recipe outputs for {game_name}")
            for name in built[:3] + player_files:
                (rundir / name).parent.mkdir(parents=True, exist_ok=True)
                (rundir / name).write_bytes(b"a player's " + name.encode())
            check(harness.built_data_files(rundir) == sorted(built[:3]),
                  f"{game_name}: the files a session copies: {harness.built_data_files(rundir)}")
            copy = harness.copy_built_data(rundir, Path(directory) / "copies" / game_name / "run")
            (copy / "planted.bin").write_bytes(b"planted")
            check(harness.built_data_files(copy) == sorted(built[:3] + ["planted.bin"]),
                  f"{game_name}: copy_built_data made {harness.built_data_files(copy)}")

        # Sessions on quindo's folder, whose table lies in a subfolder.
        rundir = Path(directory) / "quindo"
        table, temporary = PLAYER_FILES["quindo"]
        planted = {table: b"the test's own table"}
        for source in ("E2E_RUNDIR", "rundir"):
            given = {"E2E_RUNDIR": str(rundir)} if source == "E2E_RUNDIR" else {}
            with _environment(**given), GameSession(rundir=rundir if not given else None,
                                                    files=planted) as game:
                check(game.file(table).read_bytes() == b"the test's own table",
                      f"quindo by {source}: the planted table is not there")
                check(not game.file(temporary).exists(),
                      f"quindo by {source}: the temporary file of a player's save is there")
                check(game.file(harness._recipe_outputs(rundir)[0]).is_file(),
                      f"quindo by {source}: the built data is not there")
        with _environment(E2E_RUNDIR=str(rundir)), GameSession() as game:
            check(not game.file(table).exists(), "quindo: the player's table is there")
        with GameSession(rundir=Path(directory) / "copies" / "quindo" / "run") as game:
            check(game.file("planted.bin").read_bytes() == b"planted",
                  "a file planted in a test's own folder was left out")


def test():
    test_pictures()
    test_trace()
    test_keymap_table()
    test_parallel_servers()
    test_failing_program()
    test_missing_program()
    test_session_cleans_up()
    test_session_files()
    test_keys_follow_a_replaced_window()
    test_player_files_left_out()
    test_no_key_repeat()
    test_display_range()


run(test)
