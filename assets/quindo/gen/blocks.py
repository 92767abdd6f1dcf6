"""The five blocks as pixel art: bevelled, lit from the top left, with faces.

Every block is opaque (the game draws its pictures without a colour key), so the corners are
painted in the outline colour rather than left transparent.
"""

# name: (width, height, ramp from light to dark, outline, face)
BLOCKS = {
    "player": (20, 20, ("#fffbd0", "#ffe680", "#f5c431", "#d08f12", "#8a5208"), "#2e1a04", "happy"),
    "e1": (32, 32, ("#ffc4c4", "#ff7a7a", "#e23446", "#a3152a", "#5e0a18"), "#240610", "angry"),
    "e2": (48, 24, ("#f0d4ff", "#c98cff", "#9847e0", "#66249e", "#3a1260"), "#17061f", "angry"),
    "e3": (24, 36, ("#d0fff8", "#7af2e0", "#1fc0ae", "#0c7f74", "#06443f"), "#021a18", "angry"),
    "e4": (48, 14, ("#ffe6c0", "#ffbf6a", "#ff8a1f", "#b8560a", "#5c2a04"), "#200c02", "slit"),
}

EYE_WHITE = "#f8fbff"
PUPIL = "#10121c"
GLINT = "#ffffff"


def block_pixels(w, h, ramp, outline, face):
    """A grid of colours for one block."""
    light2, light, mid, dark, dark2 = ramp
    px = [[mid for _ in range(w)] for _ in range(h)]
    # body: a vertical blend from light to mid to a darker foot, in three bands
    for y in range(h):
        t = y / max(1, h - 1)
        colour = light if t < 0.30 else (mid if t < 0.78 else dark)
        for x in range(w):
            px[y][x] = colour
    # a glossy sheen across the upper left
    for y in range(2, max(3, h // 3)):
        for x in range(2, w - 2):
            if (x + 2 * y) < w * 0.55 and y < h * 0.35:
                px[y][x] = light2
    # bevel: two light rows and columns at the top left, two dark at the bottom right
    for i in range(2):
        for x in range(w):
            px[i][x] = light2 if i == 0 else light
            px[h - 1 - i][x] = dark2 if i == 0 else dark
        for y in range(h):
            px[y][i] = light2 if i == 0 else light
            px[y][w - 1 - i] = dark2 if i == 0 else dark
    # the outline, corners included
    for x in range(w):
        px[0][x] = outline
        px[h - 1][x] = outline
    for y in range(h):
        px[y][0] = outline
        px[y][w - 1] = outline
    # a single bright pixel in the top-left bevel, like a catch light
    if w > 6 and h > 6:
        px[2][2] = "#ffffff"
        px[2][3] = light2
    add_face(px, w, h, face, outline, dark2)
    return px


def add_face(px, w, h, face, outline, dark2):
    cx = w // 2
    if face == "none":
        return
    if face == "slit":  # a low block: a visor with two glowing eyes
        y = h // 2 - 1
        for x in range(6, w - 6):
            px[y][x] = outline
            px[y + 1][x] = outline
        for ex in (cx - 9, cx + 6):
            px[y][ex] = "#fff2a8"
            px[y][ex + 1] = "#fff2a8"
            px[y + 1][ex] = "#ffd24a"
            px[y + 1][ex + 1] = "#ffd24a"
        return
    eye = 4 if min(w, h) >= 28 else 3
    gap = max(2, w // 8)
    top = h // 2 - eye + (0 if face == "happy" else 1)
    for side in (-1, 1):
        left = cx - gap - eye if side < 0 else cx + gap
        for y in range(top, top + eye):
            for x in range(left, left + eye):
                px[y][x] = EYE_WHITE
        # the pupil looks toward the player's side: down and inward
        pxl = left + (eye - 2 if side < 0 else 0)
        for y in range(top + eye - 2, top + eye):
            for x in range(pxl, pxl + 2):
                px[y][x] = PUPIL
        px[top][left] = GLINT
        if face == "angry":  # a slanted brow over each eye
            for k in range(eye + 1):
                x = left - 1 + k
                y = top - 2 + (k * 2 // (eye + 1) if side < 0 else (eye - k) * 2 // (eye + 1))
                if 0 < x < w - 1 and 0 < y < h - 1:
                    px[y][x] = outline
    mouth_y = top + eye + 2
    if mouth_y < h - 3:
        if face == "happy":
            for x in range(cx - 3, cx + 3):
                px[mouth_y + (1 if cx - 2 <= x < cx + 2 else 0)][x] = outline
        else:
            for x in range(cx - 3, cx + 3):
                px[mouth_y][x] = dark2


def to_pix(name, px):
    colours = []
    for row in px:
        for c in row:
            if c not in colours:
                colours.append(c)
    symbols = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
    legend = {c: symbols[i] for i, c in enumerate(colours)}
    lines = [f"# {name}: {len(px[0])} x {len(px)}, written by gen/blocks.py", "legend"]
    lines += [f"  {legend[c]} {c}" for c in colours]
    lines.append("grid")
    lines += ["".join(legend[c] for c in row) for row in px]
    return "\n".join(lines) + "\n"


def write_all(art_dir):
    for name, (w, h, ramp, outline, face) in BLOCKS.items():
        (art_dir / "parts" / f"{name}.pix").write_text(to_pix(name, block_pixels(w, h, ramp, outline, face)))
    # a small plain cube for the maker's emblem
    cube = block_pixels(12, 12, ("#e8f4ff", "#9fd0ff", "#4f8fe8", "#2a56b0", "#142a66"), "#060c20", "none")
    (art_dir / "parts" / "cube.pix").write_text(to_pix("cube", cube))
    cube2 = block_pixels(12, 12, ("#fff0f8", "#ffb0d8", "#f060a8", "#b02870", "#601040"), "#200612", "none")
    (art_dir / "parts" / "cube_pink.pix").write_text(to_pix("cube_pink", cube2))
