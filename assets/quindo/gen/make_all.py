#!/usr/bin/env python3
"""Rewrites every generated source of quindo's data: the block pixel art and the scenes of the
three full-screen pictures. Run from anywhere; commit what it writes."""
from pathlib import Path

import blocks
import screens

ART = Path(__file__).resolve().parent.parent / "art"

if __name__ == "__main__":
    (ART / "parts").mkdir(parents=True, exist_ok=True)
    blocks.write_all(ART)
    screens.write_all(ART)
    print(f"wrote the sources under {ART}")
