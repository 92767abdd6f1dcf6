"""What the game does when it cannot start: SDL, the mixer or a picture it needs missing gives
one line on standard error (the mixer's followed by the no-sound hint) and the usual end through
the console's menu (status 1 here, where that program is missing). A missing picture that is only drawn is not drawn, after one line that
names it."""

import os
import shutil
import tempfile
from pathlib import Path

from harness import GameSession, check, copy_built_data, run

from no_audio import HINT
from pondtrail_flow import Pondtrail


def ends_with_one_line(game, expected_start, then=()):
    status, stderr = game.wait_exit(timeout=20)
    check(status == 1, f"exit status {status}, expected 1; standard error:\n{stderr}")
    lines = stderr.splitlines()
    check(len(lines) == 1 + len(then) and lines[0].startswith(expected_start) and
          lines[1:] == list(then),
          f"standard error {stderr!r}, expected one line starting {expected_start!r}" +
          (f" and then {list(then)}" if then else ""))
    check(game.tried_execve("/usr/gp2x/gp2xmenu", ["/usr/gp2x/gp2xmenu"]),
          f"no exec of the console's menu: {game.trace()}")


def rundir_without(names):
    """A copy of the game's working directory without some data files."""
    folder = Path(tempfile.mkdtemp(prefix="pondtrail-e2e-data-"))
    copy = copy_built_data(os.environ["E2E_RUNDIR"], folder / "run")
    for name in names:
        (copy / "data" / name).unlink()
    return folder, copy


def test():
    # No X display: SDL's video cannot start.
    with GameSession(exec_trace=True, env={"DISPLAY": ":65000"}) as game:
        ends_with_one_line(game, "pondtrail: cannot start SDL: ")

    # The sound device cannot be opened: SDL's disk driver with an unwritable file.
    with GameSession(exec_trace=True, audio="disk",
                     env={"SDL_DISKAUDIOFILE": "/nonexistent-dir/audio.raw"}) as game:
        ends_with_one_line(game, "pondtrail: cannot open the audio device: ", then=[HINT])

    # A picture whose size the game reads.
    folder, copy = rundir_without(["player.png"])
    try:
        with GameSession(rundir=copy, exec_trace=True) as game:
            ends_with_one_line(game, "pondtrail: cannot load data/player.png: ")
            check(not game.file("scores.dat").exists(), "scores.dat written")
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    # Pictures, samples and music that are only drawn or played: the game runs without them,
    # after one line for each.
    optional = ["splash.png", "button_down.png", "enemy_death_0.png", "player_death_4.png",
                "plop1.wav", "music.ogg"]
    folder, copy = rundir_without(optional)
    try:
        with GameSession(rundir=copy, exec_trace=True) as game:
            pond = Pondtrail(game, data_rundir=os.environ["E2E_RUNDIR"])
            game.wait_window()
            game.wait_for(lambda: pond.data.font1.shows_text(game.pixels(), 160, 225, "center",
                                                             "PRESS START"),
                          message="no PRESS START without the splash picture")
            game.press("start")
            # Without the pressed-button picture the selected label still shows in font2.
            game.wait_screen(lambda image: pond.title_shown(image) and
                             pond.data.font2.shows_text(image, 160, 120, "center", "PLAY"),
                             message="no main menu without the optional files")
            check(game.running(), "the game ended")
            lines = game.stderr_text().splitlines()
            check(len(lines) == len(optional) and
                  all(line.startswith(f"pondtrail: cannot load data/{name}: ") and
                      line.endswith("; going on without it")
                      for line, name in zip(lines, optional)),
                  f"standard error: {game.stderr_text()!r}")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


run(test)
