"""Every key of the harness's map reaches the demo as the pad button of the stand-in's map,
Escape as L and R together, the stick makes diagonals of two arrows, and keys outside the map
stay keys."""

from demo_log import EventLog
from harness import PAD_BUTTON_NAMES, PAD_CHORD_KEYS, PAD_KEYMAP, GameSession, check, run


def test():
    check(sorted({button for _, button, _ in PAD_KEYMAP}) == list(range(len(PAD_BUTTON_NAMES))),
          "the harness's key map does not reach every pad button")
    with GameSession() as game:
        game.wait_window()
        log = EventLog(game)
        for keysym, button, _ in PAD_KEYMAP:
            if button == 8:
                continue  # START ends the demo; it comes last
            game.key(keysym)
            log.expect([f"down {button}", f"up {button}"], f"key {keysym}")

        # Escape presses L and R together and releases them together.
        for keysym, (first, second) in PAD_CHORD_KEYS:
            game.key(keysym)
            log.expect([f"down {first}", f"down {second}", f"up {first}", f"up {second}"],
                       f"key {keysym}")

        # Keys that games read themselves pass through.
        game.key("f")
        log.expect(["key f", "keyup f"], "key f")
        game.key("r")
        log.expect(["key r", "keyup r"], "key r")

        # Button events take the place of their keys in the queue, between the other keys.
        game.hold("up")
        game.key("f")
        game.release("up")
        log.expect(["down 0", "key f", "keyup f", "up 0"], "f while up is held")

        game.chord(["up", "right"])
        log.expect(["down 0", "up 0", "down 7", "up 7", "down 0", "up 0"], "chord up+right")

        game.hold("up")
        game.hold("right")
        game.release("up")
        log.expect(["down 0", "up 0", "down 7", "up 7", "down 6"], "up, right, release up")
        game.release("right")
        log.expect(["up 6"], "release right")

        game.hold("left")
        game.hold("right")
        log.expect(["down 2", "up 2", "down 6"], "left then right: the later arrow wins")
        game.release("right")
        log.expect(["up 6", "down 2"], "right released: left again")
        game.release("left")
        log.expect(["up 2"], "left released")

        game.chord(["down", "left"])
        log.expect(["down 4", "up 4", "down 3", "up 3", "down 4", "up 4"], "chord down+left")

        # The same key twice in a row is two presses, not a key repeat.
        game.press("a")
        game.press("a")
        log.expect(["down 12", "up 12", "down 12", "up 12"], "A pressed twice")

        game.press("start")
        log.expect(["down 8"], "START")
        status, _ = game.wait_exit()
        check(status == 3, f"exit status {status}, expected 3")


run(test)
