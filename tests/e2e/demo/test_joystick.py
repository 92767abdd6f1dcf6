"""With a joystick attached the keyboard still stands in for the pad, and both drive pad 0.

The joystick is a named pipe given to SDL's Linux driver in SDL_JOYSTICK_DEVICE, fed the kernel's
joystick records; SDL cannot ask a pipe for its button count and gives it two buttons (pad
buttons 0, up, and 1, up-left). SDL 2 takes no pipe for a joystick, so this runs on the classic
library only."""

import os
import shutil
import struct
import tempfile
from pathlib import Path

from demo_log import EventLog
from harness import GameSession, check, run

WHITE = (255, 255, 255)
BLUE = (0, 0, 255)


def held_square(button):
    return (4 + 16 * button + 4, 184)


class PipeJoystick:
    def __init__(self, path):
        os.mkfifo(path)
        # Read and write: the demo's open for reading never waits for a writer.
        self.fd = os.open(path, os.O_RDWR | os.O_NONBLOCK)

    def button(self, number, pressed):
        os.write(self.fd, struct.pack("<IhBB", 0, 1 if pressed else 0, 1, number))

    def close(self):
        os.close(self.fd)


def test():
    folder = Path(tempfile.mkdtemp(prefix="e2e-joystick-"))
    joystick = PipeJoystick(folder / "js0")
    try:
        with GameSession(library="classic", env={"SDL_JOYSTICK_DEVICE": str(folder / "js0")}) as game:
            game.wait_window()
            log = EventLog(game)
            game.press("a")
            log.expect(["down 12", "up 12"], "A on the keyboard beside a joystick")
            joystick.button(1, True)
            joystick.button(1, False)
            log.expect(["down 1", "up 1"], "the joystick's button 1")

            # Up held by the joystick and by the arrow key: held until both let go.
            joystick.button(0, True)
            log.expect(["down 0"], "the joystick's up")
            game.hold("up")
            log.expect(["down 0"], "the keyboard's up")
            joystick.button(0, False)
            log.expect(["up 0"], "the joystick's up released")
            game.wait_for(lambda: game.pixel(*held_square(0)) == WHITE,
                          message="up not held while the arrow key holds it")
            game.release("up")
            log.expect(["up 0"], "the keyboard's up released")
            game.wait_for(lambda: game.pixel(*held_square(0)) == BLUE,
                          message="up still held after both let go")

            game.press("start")
            status, _ = game.wait_exit()
            check(status == 3, f"exit status {status}, expected 3")
    finally:
        joystick.close()
        shutil.rmtree(folder, ignore_errors=True)


run(test)
