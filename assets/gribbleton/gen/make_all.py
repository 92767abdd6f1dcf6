"""Rewrites every generated source of assets/gribbleton: the master palette, the sprite sheet and
sprite types (tank), the level tiles, the level objects and level file (level), the panel, font,
top-ten frames and scene parts (ui), and the music. Run from anywhere; the output is committed and
must not change unless a generator does."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common  # noqa: E402
import level  # noqa: E402
import music  # noqa: E402
import tank  # noqa: E402
import tiles  # noqa: E402
import ui  # noqa: E402


def main():
    common.write_pal(os.path.join(common.ART, "master.pal"))
    tank.main()
    tiles.main()
    level.main()
    ui.main()
    music.main()


if __name__ == "__main__":
    main()
