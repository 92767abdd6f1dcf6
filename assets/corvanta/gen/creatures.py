"""The fish and the predator as parts for shade.render, in four animation phases (the tail swings
through one cycle; the predator's jaw opens and closes)."""
import math

from common import rgb
from shade import Ellipse, Poly


def hexes(*cs):
    return [rgb(c) for c in cs]


EYE = hexes("#1c2430", "#c8d4dc", "#ffffff")
PUPIL = hexes("#0a0c10", "#0a0c10")

FREE = {
    "body": hexes("#2a3440", "#4c5a6a", "#7a8a9a", "#a8b8c6", "#ccd8e2", "#e8f0f6", "#ffffff"),
    "belly": hexes("#7a8490", "#c8d0d8", "#eef2f6", "#ffffff"),
    "fin": hexes("#5a4a10", "#a08418", "#e0c030", "#fff080"),
    "eye": EYE, "pupil": PUPIL,
}
SAVED = {
    "body": hexes("#173a10", "#2c6a18", "#46a024", "#6cc83a", "#a2e860", "#d8fa9c", "#f6ffe0"),
    "belly": hexes("#5c7a28", "#b8d870", "#e8f8b4", "#fcffe8"),
    "fin": hexes("#3a5a10", "#7aa018", "#c4d830", "#f4f480"),
    "eye": EYE, "pupil": PUPIL,
}
PLAYER = {
    "body": hexes("#4a1404", "#8c2e08", "#d05a12", "#f88a26", "#ffb454", "#ffdc94", "#fff4d8"),
    "belly": hexes("#a06020", "#f0b860", "#ffe4b0", "#fff8ec"),
    "fin": hexes("#6a1e06", "#c04810", "#f07c28", "#ffb870"),
    "eye": EYE, "pupil": PUPIL,
}
SHARK = {
    "skin": hexes("#141c28", "#243246", "#384e68", "#56728e", "#7e9ab2", "#aac2d4", "#d2e2ec"),
    "belly": hexes("#6c7884", "#a8b4be", "#d4dce2", "#f2f6f8"),
    "fin": hexes("#121a26", "#22304a", "#364c66", "#52708c", "#7892aa"),
    "gill": hexes("#1c2838", "#2c3c52"),
    "mouth": hexes("#3a0810", "#7a1420", "#b82c34"),
    "tooth": hexes("#c8c8c0", "#ffffff"),
    "eye": hexes("#05070a", "#05070a"),
    "glint": hexes("#ffffff", "#ffffff"),
}


def _turn(points, pivot, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    px, py = pivot
    return [(px + (x - px) * c - (y - py) * s, py + (x - px) * s + (y - py) * c) for x, y in points]


def swing(phase, amplitude):
    """The tail's angle in phase 0..3 of the swim cycle."""
    return amplitude * math.sin(phase * math.pi / 2)


def small_fish(phase, player=False):
    """A fish about 13 px long, nose at +x, for cells of 14 x 14."""
    tail_angle = swing(phase, 28)
    pivot = (-3.4, 0.0)
    depth = 3.3 if player else 3.0
    parts = [
        Ellipse(0.8, 0.0, 5.0, depth, "body", 1.0),
        Ellipse(1.4, 1.5, 3.6, 1.3, "belly", 1.5, lift=-0.1),
        Poly(_turn([(-3.0, 0.0), (-6.8, -3.4), (-5.6, 0.0), (-6.8, 3.4)], pivot, tail_angle),
             "fin", 0.5),
        Poly([(-2.2, -2.2), (1.6, -2.6), (-3.4, -4.4)], "fin", 0.8),
        Poly([(0.0, 2.0), (2.2, 2.4), (-1.0, 4.2)], "fin", 1.8),
        Ellipse(3.6, -0.8, 1.25, 1.25, "eye", 3.0, flat=1.0),
        Ellipse(3.9, -0.8, 0.7, 0.75, "pupil", 4.0, flat=0.0),
    ]
    if player:
        parts.append(Ellipse(-0.4, 0.0, 0.7, depth + 0.2, "fin", 2.0, lift=0.15))
    return parts


def shark(phase):
    """The predator, about 38 px long, nose at +x, for a 40 x 20 cell (its top fin up)."""
    tail_angle = swing(phase, 16)
    pivot = (-12.0, 0.0)
    jaw = (0.0, 0.6, 1.6, 0.6)[phase]
    parts = [
        Ellipse(0.0, 0.5, 15.0, 5.0, "skin", 1.0),
        Ellipse(11.0, 0.8, 7.5, 3.4, "skin", 1.1),
        Ellipse(2.0, 2.9, 12.5, 2.0, "belly", 1.6),
        Ellipse(12.5, 2.6, 5.5, 1.3, "belly", 1.7),
        Poly([(-4.0, -4.0), (2.5, -4.4), (-5.0, -9.6)], "fin", 0.8),
        Poly([(3.5, 3.2), (8.5, 3.6), (1.5, 8.6)], "fin", 2.0),
        Poly(_turn([(-11.0, -2.0), (-11.0, 2.6), (-15.5, 1.0), (-15.5, -0.4)], pivot, tail_angle),
             "skin", 0.9),
        Poly(_turn([(-14.5, 0.2), (-19.6, -8.0), (-17.4, 0.4)], pivot, tail_angle), "fin", 0.6),
        Poly(_turn([(-14.5, 0.4), (-18.8, 5.6), (-16.8, 0.6)], pivot, tail_angle), "fin", 0.6),
        Ellipse(14.0, -1.3, 1.1, 1.0, "eye", 3.0, flat=0.0),
        Ellipse(13.7, -1.6, 0.45, 0.45, "glint", 3.5, flat=1.0),
    ]
    for gx in (6.6, 7.8, 9.0):
        parts.append(Ellipse(gx, 0.4, 0.28, 1.8, "gill", 2.2, flat=0.6))
    if jaw > 0:
        parts.append(Poly([(18.8, 1.4), (11.5, 2.4), (18.2, 2.0 + 2.2 * jaw)], "mouth", 2.5))
        for tx in (13.5, 15.2, 16.9):
            parts.append(Poly([(tx - 0.6, 2.3), (tx + 0.6, 2.2), (tx, 3.2)], "tooth", 2.7,
                              flat=1.0))
    else:
        parts.append(Poly([(18.8, 1.5), (11.8, 2.2), (18.6, 2.1)], "mouth", 2.5))
    return parts


ORCA = {
    "black": hexes("#04060a", "#0c1018", "#182030", "#2a3446", "#404c62", "#5e6c84"),
    "white": hexes("#7c8a9c", "#bccad8", "#e4eef6", "#ffffff"),
    "eye": hexes("#000000", "#000000"),
}


def orca(phase=1):
    """A whale in black and white, about 40 px long, nose at +x, for the closing picture."""
    tail_angle = swing(phase, 12)
    pivot = (-13.0, 0.0)
    return [
        Ellipse(0.0, 0.0, 15.0, 6.0, "black", 1.0),
        Ellipse(10.5, 0.8, 8.0, 5.0, "black", 1.1),
        Ellipse(6.0, 4.2, 10.0, 1.8, "white", 1.6),
        Ellipse(12.5, 3.2, 5.5, 1.6, "white", 1.7),
        Ellipse(9.5, -2.6, 2.6, 1.1, "white", 1.8, angle=-10),
        Ellipse(14.0, -0.6, 0.7, 0.6, "eye", 2.0, flat=0.0),
        Poly([(-3.0, -5.0), (3.0, -5.6), (-4.0, -16.0)], "black", 0.8),
        Poly([(4.0, 4.5), (9.0, 5.0), (3.0, 11.0)], "black", 2.0),
        Poly(_turn([(-12.0, -2.6), (-12.0, 3.0), (-17.0, 1.0), (-17.0, -0.6)], pivot, tail_angle),
             "black", 0.9),
        Poly(_turn([(-16.0, 0.2), (-21.5, -5.5), (-20.0, 0.2), (-21.5, 6.0)], pivot, tail_angle),
             "black", 0.7),
    ]
