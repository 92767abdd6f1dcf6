"""Regenerates every generated source of assets/corvanta (run from anywhere; the output is
committed and the build reads only it): the sprite sheet and elf/sprite.elf, the font picture,
the ocean backdrop, the full-screen pictures and their parts, and the world files."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import backdrop  # noqa: E402
import font  # noqa: E402
import screens  # noqa: E402
import sheet  # noqa: E402
import world  # noqa: E402

sheet.main()
font.main()
backdrop.main()
screens.main()
world.main()
