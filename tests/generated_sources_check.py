#!/usr/bin/env python3
"""Checks that a game's committed generated sources are what its generators write today.

The build reads only committed sources, so a change to a game's generators or to the helpers
they share (assets/pixelgen) that is not followed by a rerun of gen/make_all.py would leave the
data behind. This runs the game's gen/make_all.py on a copy of its sources and fails, naming
every file, when the copy then differs from the tree.

    python3 tests/generated_sources_check.py ASSETS_DIR GAME
"""
import filecmp
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

# Written by the generators but not committed.
NOT_COMMITTED = ("__pycache__", "preview")


def differences(left, right, prefix=""):
    """The paths (relative, sorted) that differ between two folders or stand in only one."""
    found = []
    cmp = filecmp.dircmp(left, right, ignore=list(NOT_COMMITTED))
    found += [prefix + name for name in cmp.left_only + cmp.right_only + cmp.funny_files]
    _, mismatch, errors = filecmp.cmpfiles(left, right, cmp.common_files, shallow=False)
    found += [prefix + name for name in mismatch + errors]
    for name in cmp.common_dirs:
        found += differences(Path(left) / name, Path(right) / name, prefix + name + "/")
    return sorted(found)


def main(argv):
    if len(argv) != 3:
        print("usage: generated_sources_check.py ASSETS_DIR GAME", file=sys.stderr)
        return 2
    assets, game = Path(argv[1]).resolve(), argv[2]
    ignore = shutil.ignore_patterns(*NOT_COMMITTED)
    with tempfile.TemporaryDirectory() as tmp:
        copy = Path(tmp) / "assets"
        shutil.copytree(assets / game, copy / game, ignore=ignore)
        if (assets / "pixelgen").is_dir():
            shutil.copytree(assets / "pixelgen", copy / "pixelgen", ignore=ignore)
        run = subprocess.run([sys.executable, str(copy / game / "gen" / "make_all.py")], cwd=tmp,
                             capture_output=True, text=True)
        if run.returncode != 0:
            print("%s: gen/make_all.py failed (status %d):\n%s" % (game, run.returncode, run.stderr),
                  file=sys.stderr)
            return 1
        changed = differences(assets / game, copy / game)
    if changed:
        print("%s: gen/make_all.py rewrites these sources differently; rerun it and commit:\n  %s"
              % (game, "\n  ".join(changed)), file=sys.stderr)
        return 1
    print("%s: the generated sources are current" % game)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
