#!/usr/bin/env python3
"""./play checks its options before it installs or builds anything: a wrong option, scale or game
is refused with one line on standard error and exit status 2, and no package tool, no CMake and
no game has run. A right one goes on to the installation and the build. On a screen of a known
size (an X server of 1280x1024 here) a scale whose window does not fit it is refused too, with
the largest that fits; on two monitors the primary one's size counts. Without a display a game is
refused in one line (status 1) unless SDL's video driver is chosen by hand; then any scale from 1
to 10 goes on.

./play runs on a copy of itself and its scripts, with a PATH whose apt-get, sudo, dpkg-query,
cmake and ninja only write down that they were called. Run from anywhere:
python3 tests/play_options_check.py
"""
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tests" / "e2e"))
from harness import XServer  # noqa: E402  (the e2e harness's X server, on a free display)

RECORDED_TOOLS = ["apt-get", "sudo", "dpkg-query", "cmake", "ninja"]

# (arguments, the line ./play must refuse them with)
REFUSED = [
    (["--scale", "0", "gribbleton"], "--scale takes a whole number from 1 to 10, not '0'"),
    (["--scale", "11", "gribbleton"], "--scale takes a whole number from 1 to 10, not '11'"),
    (["--scale", "two", "quindo"], "--scale takes a whole number from 1 to 10, not 'two'"),
    (["--scale=-3", "quindo"], "--scale takes a whole number from 1 to 10, not '-3'"),
    (["--scale=", "quindo"], "--scale takes a whole number from 1 to 10, not ''"),
    (["gribbleton", "--scale", "1.5"], "--scale takes a whole number from 1 to 10, not '1.5'"),
    (["--scale"], "--scale needs a number (./play --help)"),
    (["--fast", "gribbleton"], "unknown option: --fast (./play --help)"),
    (["gribbleton", "quindo"], "one game at a time (./play --help)"),
    (["tetris"], "unknown game: tetris (./play --help lists the games)"),
]
ACCEPTED = [["--scale", "3", "gribbleton"], ["--scale=10", "zorikblast"], ["--scale", "1", "corvanta"]]

# On a screen of this size: the largest scale whose 320N x 240N window fits is 4 (1280x960).
SCREEN = "1280x1024x24"
REFUSED_ON_SCREEN = [
    (["--scale", "5", "gribbleton"], "--scale 5 makes a 1600x1200 window, larger than the "
                                     "1280x1024 screen: the largest scale that fits is 4"),
    (["--scale=10", "zorikblast"], "--scale 10 makes a 3200x2400 window, larger than the "
                                   "1280x1024 screen: the largest scale that fits is 4"),
    # The range is checked first, whatever the screen.
    (["--scale", "11", "quindo"], "--scale takes a whole number from 1 to 10, not '11'"),
]
ACCEPTED_ON_SCREEN = [["--scale", "4", "gribbleton"], ["--scale", "1", "corvanta"]]

failures = []


def fail(message):
    failures.append(message)
    print(f"FAIL: {message}", file=sys.stderr)


def make_copy(base):
    """./play, its scripts and the games' main files in `base`, and a folder of recording tools."""
    repo = base / "repo"
    repo.mkdir()
    shutil.copy2(ROOT / "play", repo / "play")
    shutil.copytree(ROOT / "scripts", repo / "scripts")
    for game in ["gribbleton", "corvanta", "pondtrail", "quindo", "zorikblast"]:
        (repo / game).mkdir()
        (repo / game / "main.cpp").write_text("")
    tools = base / "tools"
    tools.mkdir()
    for tool in RECORDED_TOOLS:
        script = tools / tool
        script.write_text(f'#!/bin/sh\necho "{tool} $*" >>"$PLAY_CHECK_LOG"\nexit 0\n')
        script.chmod(0o755)
    return repo, tools


def tools_of(calls):
    """The recorded tools' names, in the order they were called."""
    return [call.split()[0] for call in calls if call.split() and call.split()[0] in RECORDED_TOOLS]


# Without a display a game goes on only with SDL's video driver chosen by hand.
NO_DISPLAY_DRIVER = {"SDL_VIDEODRIVER": "dummy"}


def run_play(repo, tools, log, args, display=None, env_extra=None):
    """./play with `args`, on the X display `display` (none: no DISPLAY, no screen size), with
    `env_extra` (default: SDL's video driver chosen where there is no display)."""
    log.unlink(missing_ok=True)
    env = dict(os.environ, PATH=f"{tools}:{os.environ.get('PATH', '/usr/bin:/bin')}",
               PLAY_CHECK_LOG=str(log))
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"):
        env.pop(name, None)
    if display is not None:
        env["DISPLAY"] = display
    env.update(env_extra if env_extra is not None else
               (NO_DISPLAY_DRIVER if display is None else {}))
    result = subprocess.run([str(repo / "play"), *args], cwd=repo, env=env, capture_output=True,
                            text=True, timeout=60, stdin=subprocess.DEVNULL)
    calls = log.read_text().splitlines() if log.exists() else []
    return result, calls


def check_refused(repo, tools, log, args, line, display=None, env_extra=None, status=2,
                  screen=SCREEN):
    what = "./play " + " ".join(args) + (f" on {screen}" if display else "")
    result, calls = run_play(repo, tools, log, args, display, env_extra)
    if result.returncode != status:
        fail(f"{what}: exit status {result.returncode}, not {status}")
    if result.stderr != line + "\n":
        fail(f"{what}: standard error {result.stderr!r}, not {line!r}")
    if calls:
        fail(f"{what}: ran {tools_of(calls)} before refusing")
    if (repo / "build").exists():
        fail(f"{what}: made build/ before refusing")
    shutil.rmtree(repo / "build", ignore_errors=True)


def check_accepted(repo, tools, log, args, display=None, env_extra=None):
    what = "./play " + " ".join(args) + (f" on {SCREEN}" if display else "") + (
        f" with {env_extra}" if env_extra else "")
    result, calls = run_play(repo, tools, log, args, display, env_extra)
    tools_called = tools_of(calls)
    if "dpkg-query" not in tools_called or "cmake" not in tools_called:
        fail(f"{what}: did not go on to the installation and the build: {tools_called}; "
             f"standard error {result.stderr!r}")
    elif tools_called.index("dpkg-query") > tools_called.index("cmake"):
        fail(f"{what}: built before installing: {tools_called}")
    if "--scale takes" in result.stderr or "the largest scale that fits" in result.stderr:
        fail(f"{what}: refused: {result.stderr!r}")
    shutil.rmtree(repo / "build", ignore_errors=True)


NO_DISPLAY_LINE = ("no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                   "to run anyway, choose SDL's video driver, e.g. SDL_VIDEODRIVER=fbcon ./play "
                   "--scale 1 quindo for the console's framebuffer")


def check_display_rule(repo, tools, log):
    """Without DISPLAY or WAYLAND_DISPLAY a game is refused in one line naming the cause and the
    way to run anyway, before anything is installed or built; a Wayland display, or SDL's video
    driver chosen by hand, goes on. The usage needs no display."""
    for args in (["quindo"], ["--scale", "2", "quindo"]):
        check_refused(repo, tools, log, args, NO_DISPLAY_LINE, env_extra={}, status=1)
    result, calls = run_play(repo, tools, log, ["--help"], env_extra={})
    if result.returncode != 0 or "usage: ./play" not in result.stdout or calls:
        fail(f"./play --help without a display: status {result.returncode}, ran {tools_of(calls)}")
    check_accepted(repo, tools, log, ["quindo"], env_extra={"WAYLAND_DISPLAY": "wayland-0"})
    check_accepted(repo, tools, log, ["--scale", "1", "quindo"],
                   env_extra={"SDL_VIDEODRIVER": "fbcon"})


# Two monitors side by side as xrandr reports them, the primary one second: the whole X screen is
# 3840x1440, where a window of scale 5 fits; the primary monitor is 1280x1024, where 4 is the most.
TWO_MONITORS = """Screen 0: minimum 320 x 200, current 3840 x 1440, maximum 16384 x 16384
HDMI-1 connected 2560x1440+1280+0 (normal left inverted right x axis y axis) 597mm x 336mm
   2560x1440     59.95*+
DP-1 connected primary 1280x1024+0+0 (normal left inverted right x axis y axis) 376mm x 301mm
   1280x1024     60.02*+
"""


def check_primary_monitor(repo, tools, log, base):
    """On two monitors the scale is checked against the primary one, which xrandr tells, and
    scripts/install-deps has installed xrandr: without it the whole X screen, both monitors
    together, was read."""
    if shutil.which("xrandr") is None:
        fail("xrandr is not installed (scripts/install-deps installs x11-xserver-utils)")
    monitors = base / "monitors"
    monitors.mkdir()
    shutil.copytree(tools, monitors, dirs_exist_ok=True)
    xrandr = monitors / "xrandr"
    xrandr.write_text(f"#!/bin/sh\ncat <<'EOF'\n{TWO_MONITORS}EOF\n")
    xrandr.chmod(0o755)
    check_refused(repo, monitors, log, ["--scale", "5", "gribbleton"],
                  "--scale 5 makes a 1600x1200 window, larger than the 1280x1024 screen: the "
                  "largest scale that fits is 4", display=":1", screen="two monitors")
    check_accepted(repo, monitors, log, ["--scale", "4", "gribbleton"], display=":1")


def main():
    with tempfile.TemporaryDirectory(prefix="play-options-") as temp:
        base = Path(temp)
        repo, tools = make_copy(base)
        log = base / "calls.txt"
        # Without a display: the screen's size is not known, so only the range limits a scale.
        for args, line in REFUSED:
            check_refused(repo, tools, log, args, line)
        for args in ACCEPTED:
            check_accepted(repo, tools, log, args)
        check_display_rule(repo, tools, log)
        check_primary_monitor(repo, tools, log, base)

        (base / "xserver").mkdir()
        server = XServer(base / "xserver", screen=SCREEN)
        try:
            for args, line in REFUSED_ON_SCREEN:
                check_refused(repo, tools, log, args, line, server.display)
            for args in ACCEPTED_ON_SCREEN:
                check_accepted(repo, tools, log, args, server.display)
        finally:
            server.stop()
    if failures:
        return 1
    print(f"./play refused {len(REFUSED) + len(REFUSED_ON_SCREEN)} wrong calls before installing "
          f"anything and went on with {len(ACCEPTED) + len(ACCEPTED_ON_SCREEN)} right ones; it "
          f"refused a game without a display and read the primary monitor of two")
    return 0


if __name__ == "__main__":
    sys.exit(main())
