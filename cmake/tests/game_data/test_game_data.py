"""The data rules of cmake/GameData.cmake on a fixture game, in a build of their own: a deleted
data file is built again with the same bytes, a changed source rebuilds only the files made from
it (through a palette, pixel art and a scene drawn by another), and the score file beside the
data is never touched.

Usage: test_game_data.py ASSETC CMAKE GENERATOR"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
RULES = HERE.parents[1] / "GameData.cmake"
OUTPUTS = ("pic/one.bmp", "pic/two.bmp", "snd/beep.wav", "text/note.txt")


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


class Build:
    def __init__(self, root, assetc, cmake, generator):
        self.source = root / "fixture"
        self.out = root / "run"
        self.dir = root / "build"
        self.cmake = cmake
        shutil.copytree(HERE / "fixture", self.source)
        self.run([cmake, "-S", str(HERE), "-B", str(self.dir), "-G", generator,
                  f"-DRULES={RULES}", f"-DSOURCE={self.source}", f"-DOUT={self.out}",
                  f"-DASSETC={assetc}"])

    @staticmethod
    def run(command):
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode != 0:
            fail(f"{' '.join(map(str, command))} failed:\n{result.stdout}\n{result.stderr}")
        return result.stdout

    def build(self):
        return self.run([self.cmake, "--build", str(self.dir)])

    def state(self):
        """Each output's bytes and modification time."""
        result = {}
        for name in OUTPUTS:
            path = self.out / name
            if not path.is_file():
                fail(f"{name} was not built")
            result[name] = (path.read_bytes(), path.stat().st_mtime_ns)
        return result

    def touch(self, relative):
        """Gives a source the modification time of now, later than every output's. The file
        system's clock is coarse, so it first waits until now is clearly past the newest output:
        a source touched within the same tick as an output was written would look no newer."""
        newest = max((self.out / name).stat().st_mtime_ns for name in OUTPUTS)
        while time.time_ns() <= newest + 20_000_000:
            time.sleep(0.01)
        os.utime(self.source / relative)


def remade(before, after):
    return sorted(name for name in OUTPUTS if after[name][1] != before[name][1])


def test(assetc, cmake, generator):
    with tempfile.TemporaryDirectory(prefix="game-data-") as folder:
        build = Build(Path(folder), assetc, cmake, generator)
        score = build.out / "scores.dat"
        score.parent.mkdir(parents=True)
        score.write_bytes(b"the player's table\0")
        build.build()
        first = build.state()

        (build.out / "pic/one.bmp").unlink()
        build.build()
        again = build.state()
        if again["pic/one.bmp"][0] != first["pic/one.bmp"][0]:
            fail("pic/one.bmp came back with other bytes")
        if remade(first, again) != ["pic/one.bmp"]:
            fail(f"deleting pic/one.bmp remade {remade(first, again)}")

        for source, expected in (("art/parts/dot.pix", ["pic/one.bmp"]),
                                 ("art/inner.scene", ["pic/one.bmp"]),
                                 ("art/colours.pal", ["pic/one.bmp", "pic/two.bmp"]),
                                 ("sfx/beep.sfx", ["snd/beep.wav"]),
                                 ("notes/note.txt", ["text/note.txt"])):
            before = build.state()
            build.touch(source)
            build.build()
            after = build.state()
            if remade(before, after) != expected:
                fail(f"a changed {source} remade {remade(before, after)}, not {expected}")
            if any(after[name][0] != first[name][0] for name in OUTPUTS):
                fail(f"a touched {source} changed the bytes of a data file")

        before = build.state()
        build.build()
        if remade(before, build.state()):
            fail(f"a build with nothing changed remade {remade(before, build.state())}")
        if score.read_bytes() != b"the player's table\0":
            fail("the score file beside the data was changed")
    print("PASS")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        fail(__doc__.strip().splitlines()[-1])
    test(*sys.argv[1:])
