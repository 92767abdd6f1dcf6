"""The frog drawings (32 x 24, facing right, feet on the bottom row)."""
from shade import Part, limb, render
from common import P

W, H = 32, 24

SKIN = [P("frog%d" % i) for i in (2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13)]
FAR = [P("frog%d" % i) for i in (2, 3, 4, 5, 6, 7, 8)]
BELLY = [P("cream%d" % i) for i in (6, 8, 9, 10, 11, 12, 13)]
EYE = [P("grey%d" % i) for i in (9, 11, 13, 14)] + [P("white")]
IRIS = [P("cream%d" % i) for i in (5, 7, 8, 9)]
DARK = [P("frog1"), P("frog2")]
PUPIL = [P("black"), P("grey0")]
MOUTH = [P("rose2"), P("rose3")]
GHOST = [P("ice%d" % i) for i in (5, 7, 9, 11, 13, 14, 15)]
GHOST_BELLY = [P("grey%d" % i) for i in (11, 12, 13, 14)]
OUTLINE = P("frog0")

MATS = {"skin": SKIN, "skin_belly": BELLY, "far": FAR, "eye": EYE, "iris": IRIS, "pupil": PUPIL,
        "dark": DARK, "mouth": MOUTH, "ghost": GHOST, "ghost_belly": GHOST_BELLY,
        "halo": [P("cream10"), P("cream12"), P("cream14")]}

SPOTS = [(-0.45, -0.55), (0.05, -0.7), (-0.75, -0.1), (0.35, -0.45)]


def spot_fn(x, y, nx, ny):
    for sx, sy in SPOTS:
        if (nx - sx) ** 2 + ((ny - sy) * 1.3) ** 2 < 0.035:
            return True
    return False


def eye_parts(ex, ey, r=2.9, look=(1.0, 0.0), closed=False, depth=6, ghost=False):
    parts = [Part(ex, ey, r + 0.9, r + 0.6, "ghost" if ghost else "skin", depth - 0.5)]
    if closed:
        parts.append(Part(ex + 0.3, ey + 0.4, r * 0.85, 0.7, "dark", depth + 0.5, flat=0.0))
        return parts
    parts.append(Part(ex + 0.2, ey - 0.1, r * 0.9, r * 0.9, "eye", depth))
    parts.append(Part(ex + 0.2 + look[0] * 1.0, ey + look[1] * 1.0, r * 0.55, r * 0.62, "iris", depth + 0.2, flat=0.6))
    parts.append(Part(ex + 0.2 + look[0] * 1.3, ey + look[1] * 1.1, r * 0.24, r * 0.5, "pupil", depth + 0.4, flat=0.0))
    return parts


# The sitting frog: body centre (bx, by) and tilt ba, head centre (hx, hy), the near hind leg (hip,
# knee, ankle, toe) and arm (shoulder, hand), where the eye looks, whether it is closed, and whether
# the throat is puffed. Every other pose changes some of these.
SIT = dict(bx=13.5, by=16.0, ba=-18, hx=21.5, hy=13.5, look=(1.0, 0.0), closed=False, throat=False,
           hip=(9.5, 18.5), knee=(14.5, 20.0), ankle=(8.5, 22.0), toe=(16.5, 22.3),
           shoulder=(22.5, 17.5), hand=(25.5, 22.0))

POSES = {
    "sit": {},
    "puff": dict(throat=True),
    "blink": dict(closed=True),
    "crouch": dict(by=17.5, hy=15.0, ba=-10, knee=(15.0, 21.0), ankle=(8.0, 22.3), toe=(16.5, 22.4),
                   hip=(9.5, 19.5), shoulder=(22.5, 18.5), hand=(26.0, 22.2)),
    "push": dict(ba=-28, by=14.5, hy=11.0, hx=22.0, hip=(9.0, 17.0), knee=(5.5, 20.5), ankle=(3.5, 21.5),
                 toe=(1.5, 22.3), shoulder=(22.5, 15.5), hand=(27.5, 19.0)),
    "leap": dict(ba=-22, by=12.5, hy=10.0, hx=22.5, hip=(8.5, 15.0), knee=(4.0, 17.5), ankle=(2.5, 20.0),
                 toe=(1.0, 21.5), shoulder=(23.0, 14.5), hand=(28.5, 15.5)),
    "land": dict(ba=-8, by=15.5, hy=13.0, hip=(9.5, 17.5), knee=(8.0, 21.0), ankle=(11.0, 22.3),
                 toe=(15.5, 22.3), shoulder=(23.0, 17.0), hand=(27.0, 22.2)),
    "spread": dict(ba=-12, by=13.0, hy=10.5, hip=(9.5, 15.5), knee=(12.5, 19.5), ankle=(7.0, 20.5),
                   toe=(12.0, 22.0), shoulder=(22.5, 15.0), hand=(26.5, 19.5)),
    "drop": dict(ba=-5, by=12.5, hy=10.5, hip=(10.0, 15.5), knee=(11.0, 19.5), ankle=(10.5, 21.5),
                 toe=(13.0, 22.3), shoulder=(22.0, 14.0), hand=(27.0, 8.5), look=(0.3, 1.0)),
    "hurt": dict(ba=-4, by=17.0, hy=15.5, hx=21.0, closed=True, knee=(15.0, 21.2), ankle=(7.5, 22.3),
                 toe=(17.0, 22.4), hip=(9.5, 19.5), shoulder=(22.0, 18.5), hand=(24.5, 22.3)),
    "hurt2": dict(ba=-24, by=15.0, hy=12.0, hx=21.5, closed=True, hip=(9.5, 18.0), knee=(13.5, 20.5),
                  ankle=(7.5, 22.0), toe=(15.5, 22.4), shoulder=(22.0, 16.5), hand=(26.5, 13.0)),
    "ghost": dict(ba=-14, by=13.5, hy=11.0, hip=(9.5, 16.0), knee=(12.0, 19.5), ankle=(7.0, 20.0),
                  toe=(11.0, 21.0), shoulder=(22.5, 15.0), hand=(26.0, 17.5), closed=True),
    "ghost2": dict(ba=-20, by=12.5, hy=10.0, hip=(9.5, 15.0), knee=(11.5, 18.0), ankle=(6.0, 18.5),
                   toe=(10.0, 19.5), shoulder=(22.5, 14.0), hand=(27.0, 14.5), closed=True),
}


def far_limbs(p, far):
    """The far-side arm, hand and thigh, behind the body."""
    shoulder, hand, hip, knee = p["shoulder"], p["hand"], p["hip"], p["knee"]
    return [limb(shoulder[0] + 2.0, shoulder[1], hand[0] + 2.0, hand[1] - 0.3, 1.3, far, -2),
            Part(hand[0] + 2.6, hand[1] + 0.1, 2.0, 1.0, far, -2),
            limb(hip[0] + 1.5, hip[1] - 1, knee[0] + 1.5, knee[1] - 0.8, 2.2, far, -3)]


def body_parts(p, skin, ghost):
    """Body, head, the puffed throat when there is one, and the mouth line."""
    hx, hy = p["hx"], p["hy"]
    parts = [Part(p["bx"], p["by"], 9.5, 6.2, skin, 0, p["ba"], belly=0.42, spots=not ghost),
             Part(hx, hy, 6.6, 4.8, skin, 1, -8, belly=0.45)]
    if p["throat"]:
        parts.append(Part(hx + 0.5, hy + 4.0, 3.6, 2.6, skin + "_belly" if not ghost else "ghost_belly", 1.5,
                          flat=0.85))
    parts.append(limb(hx + 1.0, hy + 1.7, hx + 6.2, hy + 0.9, 0.45, "dark", 2.5))
    return parts


def near_limbs(p, skin):
    """The near hind leg (thigh, shin, foot), arm and hand, in front of the body."""
    hip, knee, ankle, toe = p["hip"], p["knee"], p["ankle"], p["toe"]
    shoulder, hand = p["shoulder"], p["hand"]
    return [limb(hip[0], hip[1], knee[0], knee[1], 3.3, skin, 3),
            limb(knee[0], knee[1], ankle[0], ankle[1], 1.7, skin, 3.5),
            limb(ankle[0], ankle[1], toe[0], toe[1], 1.15, skin, 4),
            limb(shoulder[0], shoulder[1], hand[0], hand[1] - 0.4, 1.35, skin, 4.5),
            Part(hand[0] + 0.8, hand[1] + 0.1, 2.1, 1.0, skin, 4.6)]


def add_halo(img):
    """A halo above the head of a ghost."""
    for x in range(16, 27):
        for y in range(0, 4):
            d = ((x - 21) / 5.0) ** 2 + ((y - 1.5) / 1.4) ** 2
            if 0.55 < d < 1.25:
                img[y][x] = P("cream12") if x < 22 else P("cream10")


def frog(pose="sit", ghost=False):
    """Build one frog drawing from a named pose."""
    if pose not in POSES:
        raise ValueError(pose)
    p = dict(SIT, **POSES[pose])
    skin = "ghost" if ghost else "skin"
    parts = far_limbs(p, "ghost" if ghost else "far")
    parts += body_parts(p, skin, ghost)
    parts += near_limbs(p, skin)
    # eye on top of the head
    parts += eye_parts(p["hx"] - 0.5, p["hy"] - 4.3, look=p["look"], closed=p["closed"], ghost=ghost)
    mats = dict(MATS)
    if ghost:
        mats["skin_belly"] = GHOST_BELLY
    img = render(parts, W, H, mats, P("ice1") if ghost else OUTLINE, spot_fn=spot_fn)
    if ghost:
        add_halo(img)
    return img


def frog_front(blink=False):
    """Frog seen from the front (the turning state)."""
    parts = []
    cx = 16
    parts.append(Part(cx, 16.0, 9.0, 6.0, "skin", 0, 0, belly=0.25, spots=True))
    parts.append(Part(cx, 13.0, 8.0, 4.8, "skin", 1, 0, belly=0.5))
    for s in (-1, 1):
        # legs splayed sideways, hands in front
        parts.append(limb(cx + s * 6.5, 18.5, cx + s * 11.0, 21.5, 2.0, "skin", 2))
        parts.append(limb(cx + s * 11.0, 21.5, cx + s * 13.5, 22.3, 1.1, "skin", 2.5))
        parts.append(limb(cx + s * 3.5, 18.0, cx + s * 4.5, 21.5, 1.3, "skin", 3))
        parts.append(Part(cx + s * 4.8, 22.2, 2.0, 0.9, "skin", 3.2))
        parts += eye_parts(cx + s * 4.3, 8.3, r=2.7, look=(0.0, 0.35), closed=blink, depth=6)
    parts.append(limb(cx - 4.5, 15.0, cx + 4.5, 15.0, 0.45, "dark", 2.5))
    return render(parts, W, H, MATS, OUTLINE, spot_fn=spot_fn)
