#!/bin/sh
# Rewrites the generated sources from the scripts beside this file (run from anywhere).
# The other sources (sprites, scenes, sounds, music) are written by hand.
set -e
cd "$(dirname "$0")/.."
python3 gen/gen_font.py > pix/font.pix
python3 gen/gen_bursts.py "enemy burst" '#fffff0' '#ffe070' '#f09030' '#d83828' '#801830' '#60182e' '#2a0a14' > pix/burst_enemy.pix
python3 gen/gen_bursts.py "player splash" '#ffffff' '#d8fff8' '#80e8e0' '#40b0c8' '#2a7890' '#286878' '#0c2430' > pix/burst_player.pix
python3 gen/gen_back.py > art/back.scene
