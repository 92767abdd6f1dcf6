#!/usr/bin/env python3
"""The burst frames of the death animations as .pix sources: 5 frames of 11 x 11 each."""
import math

N = 11
C = 5  # centre pixel

def canvas():
    return [['.'] * N for _ in range(N)]

def disc(g, cx, cy, r, ch):
    for y in range(N):
        for x in range(N):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r + 0.25:
                g[y][x] = ch

def ringshape(g, cx, cy, r0, r1, ch):
    for y in range(N):
        for x in range(N):
            d = math.hypot(x - cx, y - cy)
            if r0 <= d <= r1:
                g[y][x] = ch

def put(g, x, y, ch):
    if 0 <= x < N and 0 <= y < N:
        g[y][x] = ch

def spikes(g, count, r0, r1, ch, phase=0.0):
    for i in range(count):
        a = phase + i * 2 * math.pi / count
        steps = 20
        for s in range(steps + 1):
            r = r0 + (r1 - r0) * s / steps
            put(g, round(C + math.cos(a) * r), round(C + math.sin(a) * r), ch)

def drops(g, count, r, size, ch, phase=0.0):
    for i in range(count):
        a = phase + i * 2 * math.pi / count
        x, y = C + math.cos(a) * r, C + math.sin(a) * r
        disc(g, x, y, size, ch)

def outline(g, ch, rmin=0.0):
    """Adds a 1-pixel outline (4-neighbour) around what is drawn, at rmin or more from the centre."""
    src = [row[:] for row in g]
    for y in range(N):
        for x in range(N):
            if src[y][x] != '.' or math.hypot(x - C, y - C) < rmin:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                xx, yy = x + dx, y + dy
                if 0 <= xx < N and 0 <= yy < N and src[yy][xx] not in '.' + ch:
                    g[y][x] = ch
                    break

def frames():
    """The game draws each frame ten times, at the centre and on a widening ring, so one frame is
    a single droplet that shrinks and cools from stage to stage; the ring makes the burst."""
    f = []
    # 0: white-hot flash with rays (the ring is still tight, the copies melt into one flash)
    g = canvas(); spikes(g, 8, 2, 5, 'b'); disc(g, C, C, 2.3, 'a'); disc(g, C, C, 1.2, 'w'); f.append(g)
    # 1: a glowing drop
    g = canvas(); disc(g, C, C, 3.2, 'b'); disc(g, C - 0.5, C - 0.5, 1.8, 'a'); put(g, C - 1, C - 1, 'w')
    outline(g, 'k'); f.append(g)
    # 2: a smaller drop, cooling
    g = canvas(); disc(g, C, C, 2.2, 'c'); put(g, C - 1, C - 1, 'b'); put(g, C, C - 1, 'b'); outline(g, 'k'); f.append(g)
    # 3: a dark drop
    g = canvas(); disc(g, C, C, 1.3, 'd'); put(g, C - 1, C - 1, 'c'); outline(g, 'k'); f.append(g)
    # 4: the last speck
    g = canvas(); disc(g, C, C, 0.8, 'e'); f.append(g)
    return f

def text(title, pal):
    """A whole burst .pix source: `title` for its comment, `pal` the seven colours of the legend
    letters w, a, b, c, d, e, k (hottest to darkest, k the outline)."""
    names = 'wabcdek'
    lines = ['# ' + title + ': five burst frames, 11 x 11, one per stage of the death animation',
             'legend',
             '  . none']
    for n, col in zip(names, pal):
        lines.append('  %s %s' % (n, col))
    for i, g in enumerate(frames()):
        lines.append('grid' if i == 0 else 'frame')
        for row in g:
            lines.append('  ' + ''.join(row))
    return '\n'.join(lines) + '\n'
