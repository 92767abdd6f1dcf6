"""The start of a game on a machine whose sound device does not open: the game's own audio
message naming the real cause (never an older error of SDL's, such as the joystick's), then the
one-line hint for playing without sound, and exit status 1. Two ways to have no device: an audio
driver that does not exist, and the disk driver told to write where it cannot."""

from harness import GameSession, check

HINT = "run with SDL_AUDIODRIVER=dummy to play without sound"
MISSING_FILE = "/nonexistent-folder/audio.raw"
DRIVER = "nosuchdriver"


def _cause_is_named(cause, driver):
    if driver == "disk":
        return MISSING_FILE in cause
    # The classic library's words for a driver it does not know, or SDL 2's naming it.
    return cause == "No available audio device" or DRIVER in cause


def check_no_audio(message, status=1, stdout=None):
    """Runs the session's program with no sound device, both ways; `message` is the start of the
    game's audio line, up to the cause; `stdout`, when given, all that standard output holds."""
    for driver, extra in ((DRIVER, {}), ("disk", {"SDL_DISKAUDIOFILE": MISSING_FILE})):
        env = dict(extra, SDL_AUDIODRIVER=driver)
        with GameSession(env=env) as game:
            code, stderr = game.wait_exit(timeout=15)
            check(code == status, f"{driver}: exit status {code}, expected {status}; "
                                  f"standard error:\n{stderr}")
            lines = stderr.rstrip("\n").split("\n")
            check(len(lines) >= 2 and lines[-1] == HINT,
                  f"{driver}: the last line is not the hint: {stderr!r}")
            line = lines[-2]
            check(line.startswith(message), f"{driver}: no audio message {message!r}: {stderr!r}")
            cause = line[len(message):]
            check(_cause_is_named(cause, driver), f"{driver}: the cause is not named: {line!r}")
            check("joystick" not in cause.lower(), f"{driver}: the joystick's error: {line!r}")
            if stdout is not None:
                check(game.stdout_text() == stdout,
                      f"{driver}: standard output: {game.stdout_text()!r}")
