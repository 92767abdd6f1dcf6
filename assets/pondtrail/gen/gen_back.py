#!/usr/bin/env python3
"""The pond background's source, art/back.scene.

The floor is built from the scene's textures; this script places the things on it (soft mud and
sand patches, sunken leaves, twigs, stones, weed, floating lily pads) so they are easy to move."""
import math

from gen_pads import pad

def soft_patch(cx, cy, rx, ry, colour, steps=4):
    """Concentric translucent ellipses: a patch with a soft edge."""
    out = []
    for k in range(steps):
        f = 1.0 - k / steps
        out.append('ellipse %d %d %d %d %s' % (cx, cy, round(rx * f), round(ry * f), colour))
    return out

def leaf(cx, cy, length, width, angle, body, vein):
    """A sunken leaf: a pointed oval along `angle` (degrees) with a midrib."""
    a = math.radians(angle)
    ux, uy, vx, vy = math.cos(a), math.sin(a), -math.sin(a), math.cos(a)
    pts = []
    for i in range(17):
        t = -1 + 2 * i / 16
        w = width * (1 - t * t) ** 0.8
        pts.append((cx + ux * t * length, cy + uy * t * length))
        pts[-1] = (pts[-1][0] + vx * w, pts[-1][1] + vy * w)
    for i in range(15, 0, -1):
        t = -1 + 2 * i / 16
        w = width * (1 - t * t) ** 0.8
        pts.append((cx + ux * t * length - vx * w, cy + uy * t * length - vy * w))
    out = ['poly %s %s' % (body, ' '.join('%d %d' % (round(x), round(y)) for x, y in pts))]
    out.append('line %d %d %d %d %s' % (round(cx - ux * length * 1.15), round(cy - uy * length * 1.15),
                                        round(cx + ux * length * 0.9), round(cy + uy * length * 0.9), vein))
    return out

def stone(x, y, r):
    return ['ellipse %d %d %d %d #0e1e1a60' % (x + 2, y + 2, r + 1, r),
            'disc %d %d %d #142622' % (x, y + 1, r + 1),
            'shade-disc %d %d %d #a0ae98 #34483e' % (x, y, r)]

def weed(points, dark, light):
    out = []
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        out.append('line %d %d %d %d %s' % (x0, y0, x1, y1, dark))
        out.append('line %d %d %d %d %s' % (x0 + 1, y0, x1 + 1, y1, light))
    return out

PEBBLES = '#5a8470 #34584a #7a9a84 #2a443c'


def floor():
    """The header and the floor: mud and sand textures, soft patches, sun nets, pebbles."""
    L = ['# The pond: a muddy, pebbly floor seen through clear water, with stones, sunken leaves, weed',
         '# and floating lily pads. 320 x 240 exactly: the water ripples map its pixels 1:1 to the screen.',
         '# No pure black anywhere (black is the colour key). Written by gen/gen_back.py.',
         'size 320 240', 'key #000000',
         'seed 11', 'fill #1e3e38',
         'texture sand 0 0 320 240 #1a3832 #3a6656',
         'seed 12', 'texture stone 0 0 320 240 #16302c40 #52806a30',
         '# darker mud hollows and pale sand banks']
    for cx, cy, rx, ry in ((110, 80, 60, 34), (220, 170, 70, 30), (40, 150, 30, 44), (250, 60, 34, 22)):
        L += soft_patch(cx, cy, rx, ry, '#0a1c1820')
    for cx, cy, rx, ry in ((170, 110, 54, 28), (80, 220, 50, 18), (300, 140, 26, 36)):
        L += soft_patch(cx, cy, rx, ry, '#7aa08618')
    L += ['# light nets of sun on the floor', 'seed 13', 'texture water 0 0 320 240 #1e3e3800 #9ee0c440',
          '# pebbles and grit', 'seed 14', 'speckle 0 0 320 240 260 1 #4e7a64 #2a4a40 #6a907a',
          '# larger pebbles keep out of the band x 20-300, y 110-228, where the name-entry text sits']
    for seed, (x, y, w, h, count) in enumerate(((0, 0, 320, 110, 41), (0, 228, 320, 12, 5),
                                                (0, 110, 20, 118, 3), (300, 110, 20, 118, 3)), 15):
        L += ['seed %d' % seed, 'speckle %d %d %d %d %d 2 %s' % (x, y, w, h, count, PEBBLES)]
    return L


def sunken_things():
    """Leaves, twigs and stones lying on the floor."""
    L = ['# sunken leaves and twigs, stones, weed and pads: all clear of that band too']
    L += leaf(176, 90, 9, 4, 30, '#5a4a28', '#3a3018')
    L += leaf(228, 96, 8, 3, -50, '#6a5430', '#40321a')
    L += leaf(96, 40, 7, 3, 100, '#4e4426', '#342c16')
    L += leaf(272, 100, 7, 3, 160, '#5e4c2a', '#3a2e18')
    L += ['line 180 60 204 52 #3a2e1c', 'line 180 61 204 53 #5a4a30', 'line 196 55 200 49 #3a2e1c',
          'line 44 86 58 98 #3a2e1c', 'line 45 86 59 98 #5a4a30',
          '# stones: soft shadow, dark rim, shaded body']
    for x, y, r in ((10, 124, 7), (8, 139, 4), (15, 113, 3), (230, 30, 7), (243, 22, 4), (66, 96, 4),
                    (309, 118, 7), (306, 132, 4), (172, 234, 4), (142, 22, 4), (118, 96, 3), (200, 86, 4),
                    (250, 80, 3), (86, 70, 3), (196, 236, 3), (160, 66, 3)):
        L += stone(x, y, r)
    return L


def banks():
    """Weed along the banks, the floating pads with their flower, and the shaded edges."""
    L = ['# water weed along the banks']
    L += weed([(3, 239), (8, 214), (6, 192), (12, 170), (10, 156)], '#1a4424', '#2e6e36')
    L += weed([(8, 239), (14, 212), (16, 188), (19, 174)], '#1a4424', '#3a7a3c')
    L += weed([(13, 239), (17, 222), (18, 208)], '#1a4424', '#2e6e36')
    L += weed([(316, 239), (310, 212), (314, 190), (306, 164), (308, 150)], '#1a4424', '#2e6e36')
    L += weed([(311, 239), (304, 214), (303, 194), (301, 182)], '#1a4424', '#3a7a3c')
    L += weed([(318, 10), (306, 30), (304, 52)], '#1a4424', '#2e6e36')
    L += weed([(316, 2), (300, 18), (292, 24)], '#1a4424', '#3a7a3c')
    L += ['# floating lily pads']
    for args in ((4, 234, 15, 300), (296, 40, 22, 150), (316, 206, 14, 220), (22, 64, 13, 20),
                 (252, 240, 10, 260), (112, 242, 9, 320)):
        L += pad(*args)
    L += ['# a water-lily flower on the big pad',
          'disc 8 230 4 #e8b4c8', 'disc 7 229 2 #ffe4ee', 'disc 8 230 1 #ffd84a',
          '# shade toward the edges',
          'frame 0 0 320 240 #04100c50', 'frame 1 1 318 238 #04100c40', 'frame 2 2 316 236 #04100c30',
          'frame 3 3 314 234 #04100c20', 'frame 4 4 312 232 #04100c10']
    return L


def text():
    """The whole back.scene source."""
    return '\n'.join(floor() + sunken_things() + banks()) + '\n'
