#!/usr/bin/env python3
"""./play checks its options before it installs or builds anything: a wrong option, scale or game
is refused with one line on standard error and exit status 2, and no package tool, no CMake and
no game has run. A right one goes on to the installation and the build. On a screen of a known
size (an X server of 1280x1024 here) a scale whose window does not fit it is refused too, with
the largest that fits; without a display any scale from 1 to 10 goes on.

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


def run_play(repo, tools, log, args, display=None):
    """./play with `args`, on the X display `display` (none: no DISPLAY, no screen size)."""
    log.unlink(missing_ok=True)
    env = dict(os.environ, PATH=f"{tools}:{os.environ.get('PATH', '/usr/bin:/bin')}",
               PLAY_CHECK_LOG=str(log))
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    if display is not None:
        env["DISPLAY"] = display
    result = subprocess.run([str(repo / "play"), *args], cwd=repo, env=env, capture_output=True,
                            text=True, timeout=60, stdin=subprocess.DEVNULL)
    calls = log.read_text().splitlines() if log.exists() else []
    return result, calls


def check_refused(repo, tools, log, args, line, display=None):
    what = "./play " + " ".join(args) + (f" on {SCREEN}" if display else "")
    result, calls = run_play(repo, tools, log, args, display)
    if result.returncode != 2:
        fail(f"{what}: exit status {result.returncode}, not 2")
    if result.stderr != line + "\n":
        fail(f"{what}: standard error {result.stderr!r}, not {line!r}")
    if calls:
        fail(f"{what}: ran {tools_of(calls)} before refusing")
    if (repo / "build").exists():
        fail(f"{what}: made build/ before refusing")
    shutil.rmtree(repo / "build", ignore_errors=True)


def check_accepted(repo, tools, log, args, display=None):
    what = "./play " + " ".join(args) + (f" on {SCREEN}" if display else "")
    result, calls = run_play(repo, tools, log, args, display)
    tools_called = tools_of(calls)
    if "dpkg-query" not in tools_called or "cmake" not in tools_called:
        fail(f"{what}: did not go on to the installation and the build: {tools_called}; "
             f"standard error {result.stderr!r}")
    elif tools_called.index("dpkg-query") > tools_called.index("cmake"):
        fail(f"{what}: built before installing: {tools_called}")
    if "--scale takes" in result.stderr or "the largest scale that fits" in result.stderr:
        fail(f"{what}: refused: {result.stderr!r}")
    shutil.rmtree(repo / "build", ignore_errors=True)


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
          f"anything and went on with {len(ACCEPTED) + len(ACCEPTED_ON_SCREEN)} right ones")
    return 0


if __name__ == "__main__":
    sys.exit(main())
