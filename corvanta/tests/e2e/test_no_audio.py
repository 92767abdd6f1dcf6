"""No sound device at start: "error initialize audio: " with the cause, the no-sound hint, exit
status 1."""

from harness import run
from no_audio import check_no_audio

run(lambda: check_no_audio("error initialize audio: "))
