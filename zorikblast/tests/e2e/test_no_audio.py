"""No sound device at start: "zorikblast: cannot open the audio device: " with the cause, the
no-sound hint, exit status 1, and no loading percentages (nothing was loaded)."""

from harness import run
from no_audio import check_no_audio


def test():
    check_no_audio("zorikblast: cannot open the audio device: ", stdout="")


run(test)
