"""No sound device at start: "pondtrail: cannot open the audio device: " with the real cause (never
the joystick's older error), the no-sound hint, exit status 1."""

from harness import run
from no_audio import check_no_audio


def test():
    check_no_audio("pondtrail: cannot open the audio device: ")


run(test)
