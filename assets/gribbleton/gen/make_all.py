"""Regenerate every generated source of assets/gribbleton (run from anywhere; output is committed)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common  # noqa: E402
import tank  # noqa: E402
import tiles  # noqa: E402
import level  # noqa: E402

common.write_pal(os.path.join(common.ART, "master.pal"))
tank.main()
tiles.main()
level.main()
for extra in ("ui",):
    try:
        mod = __import__(extra)
    except ImportError:
        continue
    mod.main()
