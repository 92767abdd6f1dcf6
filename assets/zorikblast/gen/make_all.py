"""Regenerate every generated source of assets/zorikblast (run from anywhere; the output is
committed): the .pix pixel art and the .scene files of the seven pictures. Previews of each
picture go to gen/preview/ (not committed)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import explosions  # noqa: E402
import fonts  # noqa: E402
import screens  # noqa: E402
import sprites  # noqa: E402

sprites.main()
fonts.main()
explosions.main()
screens.main()
