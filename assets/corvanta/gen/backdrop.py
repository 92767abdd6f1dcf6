"""The ocean backdrop bmp/agua2.bmp (art/agua2.pix, 320 x 240): deep water seen from above with
two layers of wobbling caustic light. Every pattern repeats exactly every 320 pixels across and 240
down, so the picture tiles without a seam as the game scrolls it both ways."""
import math
import os
import random

from common import ART, rgb, write_pix

W, H = 320, 240
TAU = 2 * math.pi


def bayer(x, y):
    m = ((0, 8, 2, 10), (12, 4, 14, 6), (3, 11, 1, 9), (15, 7, 13, 5))
    return (m[y % 4][x % 4] + 0.5) / 16.0


class Cells:
    """Jittered points on a torus of W x H, one per cell, for cellular (Voronoi) light lines."""

    def __init__(self, columns, rows, seed):
        rnd = random.Random(seed)
        self.columns, self.rows = columns, rows
        self.cw, self.ch = W / columns, H / rows
        self.points = [[(c * self.cw + rnd.uniform(0.15, 0.85) * self.cw,
                         r * self.ch + rnd.uniform(0.15, 0.85) * self.ch)
                        for c in range(columns)] for r in range(rows)]

    def edge(self, x, y):
        """F2 - F1: small near the border between two cells."""
        c0, r0 = int(x // self.cw), int(y // self.ch)
        d1 = d2 = 1e9
        for dr in (-1, 0, 1):
            for dc in (-1, 0, 1):
                c, r = c0 + dc, r0 + dr
                px, py = self.points[r % self.rows][c % self.columns]
                px += (c - c % self.columns) * self.cw
                py += (r - r % self.rows) * self.ch
                d = math.hypot(x - px, y - py)
                if d < d1:
                    d1, d2 = d, d1
                elif d < d2:
                    d2 = d
        return d2 - d1


def warp(x, y, amount, phase):
    u, v = x / W, y / H
    dx = amount * (math.sin(TAU * (2 * v) + phase) + 0.5 * math.sin(TAU * (3 * u + 2 * v) + 1.7))
    dy = amount * (math.sin(TAU * (3 * u) + phase * 0.7) + 0.5 * math.cos(TAU * (2 * u - 3 * v)))
    return x + dx, y + dy


def depth(x, y):
    """Slow light and dark patches of the deep, periodic in both directions."""
    u, v = x / W, y / H
    return (0.5 * math.sin(TAU * (u + v) + 0.4) + 0.35 * math.sin(TAU * (2 * u - v) + 2.1) +
            0.25 * math.cos(TAU * (u - 2 * v) + 1.1))


PALETTE = [rgb(c) for c in (
    "#041a36", "#062446", "#082e58", "#0a386a", "#0d437a", "#114f8a", "#165c98",
    "#1d6aa6", "#2679b2", "#3389bd", "#459ac7", "#5cabd0", "#78bddb", "#98cfe6",
    "#b8e0f0", "#dcf2fa")]


def build():
    big = Cells(10, 8, 21)
    small = Cells(20, 15, 34)
    grid = []
    for y in range(H):
        row = []
        for x in range(W):
            base = 0.30 + 0.08 * depth(x, y)
            bx, by = warp(x, y, 7.0, 0.3)
            line1 = math.exp(-big.edge(bx, by) / 1.6)
            sx, sy = warp(x, y, 4.0, 2.2)
            line2 = math.exp(-small.edge(sx, sy) / 1.1)
            level = base + 0.30 * line1 + 0.12 * line2 * (0.6 + 0.4 * depth(x + 80, y + 60))
            level = max(0.0, min(1.0, level))
            t = level * (len(PALETTE) - 1)
            k = int(t)
            if k < len(PALETTE) - 1 and (t - k) > bayer(x, y):
                k += 1
            row.append(PALETTE[k])
        grid.append(row)
    return grid


def main():
    write_pix(os.path.join(ART, "agua2.pix"), [build()], "ocean backdrop bmp/agua2.bmp")


if __name__ == "__main__":
    main()
