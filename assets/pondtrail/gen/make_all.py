#!/usr/bin/env python3
"""Rewrites every generated source of assets/pondtrail (run from anywhere; commit the output).

    art/parts/font.pix          the bitmap font strip of font1 and font2   (gen_font.py)
    art/parts/burst_enemy.pix   the enemy's death burst, five frames       (gen_bursts.py)
    art/parts/burst_player.pix  the player's death splash, five frames     (gen_bursts.py)
    art/back.scene              the pond background                        (gen_back.py)

Every other source (sprites, scenes, sounds, music) is written by hand; gen_pads.py prints the
lines of lily pads to paste into a hand-written scene."""
import os
import sys

sys.dont_write_bytecode = True
GEN = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(GEN)
sys.path.insert(0, GEN)
import gen_back  # noqa: E402
import gen_bursts  # noqa: E402
import gen_font  # noqa: E402

# Burst colours, hottest to darkest, then the outline (legend letters w, a, b, c, d, e, k).
ENEMY_BURST = ('#fffff0', '#ffe070', '#f09030', '#d83828', '#801830', '#60182e', '#2a0a14')
PLAYER_SPLASH = ('#ffffff', '#d8fff8', '#80e8e0', '#40b0c8', '#2a7890', '#286878', '#0c2430')


def write(relative, text):
    with open(os.path.join(ROOT, relative), 'w', encoding='utf-8', newline='\n') as out:
        out.write(text)


def main():
    write('art/parts/font.pix', gen_font.text())
    write('art/parts/burst_enemy.pix', gen_bursts.text('enemy burst', ENEMY_BURST))
    write('art/parts/burst_player.pix', gen_bursts.text('player splash', PLAYER_SPLASH))
    write('art/back.scene', gen_back.text())


if __name__ == '__main__':
    main()
