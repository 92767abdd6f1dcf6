"""The sanitizer build's game under a real X server (Xvfb): it starts, shows its first screen and
leaves through its own way out (the window's close button, which every game takes as its quit),
and AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer report nothing on standard
error. The unit tests run on SDL's dummy drivers, where what only a real X server makes (a window,
its graphics context) is never made, nor left behind.

    python3 first_screen.py GAME

E2E_BINARY is the sanitizer build's program, E2E_RUNDIR the game's data (the normal build's)."""

import re
import sys

from harness import GameSession, check, run

# The exit status of each game's way out, where the console's menu program is missing.
WAY_OUT_STATUS = {"gribbleton": 0, "corvanta": 0, "pondtrail": 1, "quindo": 1, "zorikblast": 1}

# A report of any of the three sanitizers.
REPORT = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error: |"
                    r"SUMMARY: (AddressSanitizer|LeakSanitizer|UndefinedBehaviorSanitizer)")

# Leaving after the first screen takes a game some seconds (quindo first loads behind its logo and
# splash, three seconds each); the leak check at the end adds its own under the sanitizers.
EXIT_TIMEOUT = 60


def test(game_name):
    expected = WAY_OUT_STATUS[game_name]
    with GameSession() as game:
        game.wait_window(timeout=30)
        game.wait_screen(lambda image: not image.is_mostly_black(1.0, 1), timeout=30,
                         message="no first screen")
        game.close_window()
        status, stderr = game.wait_exit(timeout=EXIT_TIMEOUT)
        reports = [line for line in stderr.splitlines() if REPORT.search(line)]
        check(not reports, f"the sanitizers reported:\n{stderr}")
        check(status == expected, f"exit status {status}, expected {expected}; standard "
                                  f"error:\n{stderr}")


if __name__ == "__main__":
    name = sys.argv[1]
    run(lambda: test(name))
