"""The scenes of the three full-screen pictures: the play field, the maker's logo, the splash.

The field's geometry is the game's: the free interior is columns and rows 26-213, the deadly
border lines are 25 and 214, and the HUD numbers are drawn from x 240 (seconds at y 0 in 25 pt,
speed at y 50 in 15 pt).
"""

FONT = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"
RIM = ["#0c4a66", "#1aa0c8", "#7ef0ff", "#2ad0f0"]  # outside in: rows/columns 22-25, 217-214


def field_scene():
    lines = [
        "# The play field, 320 x 240: a glowing square (interior 26..213, border lines 25 and 214)",
        "# set in a slate frame, and the HUD panel on the right (numbers drawn by the game at x 240).",
        "# Written by gen/screens.py.",
        "size 320 240",
        "seed 7",
        "vgradient 0 0 320 240 #1d2346 #0c1026",
        "texture stone 0 0 320 240 #151a36 #252d58",
        "rect 0 0 320 240 #0a0d2060",
        "# the trench around the field",
        "rect 16 16 208 208 #04060e",
        "rect 18 18 204 204 #070a18",
    ]
    for i, colour in enumerate(RIM):
        size = 196 - 2 * i
        lines.append(f"frame {22 + i} {22 + i} {size} {size} {colour}")
    lines += [
        "# the floor of the field: deep blue with a faint glow in the middle and a grid",
        "vgradient 26 26 188 188 #16204c #0c1230",
    ]
    for r in range(96, 20, -12):
        lines.append(f"ellipse 120 120 {r} {r} #3a5ad008")
    for k in range(1, 12):
        p = 26 + 16 * k - 1
        lines.append(f"line {p} 26 {p} 213 #4a64c030")
        lines.append(f"line 26 {p} 213 {p} #4a64c030")
    lines += [
        "# a soft inner shadow under the rim",
        "line 26 26 213 26 #00000060",
        "line 26 26 26 213 #00000060",
        "line 26 27 213 27 #00000030",
        "line 27 26 27 213 #00000030",
        "# bolts at the rim's corners",
    ]
    for cx, cy in ((21, 21), (218, 21), (21, 218), (218, 218)):
        lines.append(f"shade-disc {cx} {cy} 4 #bfe8ff #1a4060")
    for cx, cy in ((8, 8), (8, 231), (226, 231), (120, 231), (8, 120), (226, 8)):
        lines.append(f"shade-disc {cx} {cy} 3 #8a94c0 #20264a")
    lines += [
        "# the HUD panel",
        "rect 232 0 88 240 #070a1a",
        "line 232 0 232 239 #2ad0f0",
        "line 233 0 233 239 #0c4a66",
        "rect 236 36 80 11 #0d1a3a",
        f'text 276 36 9 #7ef0ff "SECONDS" align=center font={FONT}',
        "line 238 49 316 49 #1aa0c8",
        "rect 236 72 80 11 #0d1a3a",
        f'text 276 72 9 #7ef0ff "SPEED" align=center font={FONT}',
        "line 238 85 316 85 #1aa0c8",
        f'text 276 104 11 #ffd24a "DODGE" align=center font={FONT} shadow=#000000',
        f'text 276 118 11 #ffd24a "THE BLOCKS!" align=center font={FONT} shadow=#000000',
        "line 244 138 308 138 #1a2c5a",
        f'text 240 146 8 #9fb0e0 "ARROWS" font={FONT}',
        f'text 314 146 8 #e8f0ff "MOVE" align=right font={FONT}',
        f'text 240 158 8 #9fb0e0 "MOUSE" font={FONT}',
        f'text 314 158 8 #e8f0ff "MOVE" align=right font={FONT}',
        f'text 240 170 8 #9fb0e0 "W / Y" font={FONT}',
        f'text 314 170 8 #e8f0ff "RESTART" align=right font={FONT}',
        f'text 240 182 8 #9fb0e0 "ESC" font={FONT}',
        f'text 314 182 8 #e8f0ff "END" align=right font={FONT}',
        "line 244 198 308 198 #1a2c5a",
        "rect 264 206 26 26 #04060e",
        "sprite 267 209 parts/player.pix",
    ]
    return "\n".join(lines) + "\n"


def logo_scene():
    lines = [
        "# The maker's logo, 320 x 240: a V of bevelled cubes over the name. Written by gen/screens.py.",
        "size 320 240",
        "vgradient 0 0 320 240 #05060f #1a1038",
    ]
    for k in range(8):
        lines.append(f"ellipse 160 96 {120 - 12 * k} {66 - 6 * k} #4f8fe807")
    arms = [(-66, 34), (-44, 56), (-22, 78), (0, 100)]
    for i, (dx, y) in enumerate(arms):
        xs = [160 + dx - 12] if dx == 0 else [160 + dx - 12, 160 - dx - 12]
        for x in xs:
            pix = "parts/cube_pink.pix" if (i == 0 and x > 160) else "parts/cube.pix"
            lines.append(f"rect {x + 3} {y + 3} 24 24 #00000060")
            lines.append(f"sprite {x} {y} {pix} scale=2")
    lines += [
        f'text 160 142 32 #e8f4ff "VAPTERIN" align=center outline=#142a66 shadow=#000000 font={FONT}',
        "line 70 186 250 186 #4f8fe860",
        f'text 160 192 10 #9fd0ff "I N T E R A C T I V E" align=center font={FONT}',
    ]
    return "\n".join(lines) + "\n"


def splash_scene():
    lines = [
        "# The title splash, 320 x 240: a neon grid at dusk, the name, and the five blocks in flight.",
        "# It stays up while the game loads. Written by gen/screens.py.",
        "size 320 240",
        "vgradient 0 0 320 150 #07051a #2a1450",
        "vgradient 0 150 320 90 #12082a #05030f",
        "texture stars 0 0 320 140 #07051a #8a80c0",
        "rect 0 0 320 150 #07051a90",
        "# the setting sun, striped",
        "disc 160 150 52 #ff6a3a",
        "disc 160 150 46 #ffb040",
        "disc 160 150 36 #ffd870",
    ]
    for k, y in enumerate((120, 128, 135, 141, 146)):
        lines.append(f"rect 100 {y} 120 {2 + k // 2} #1a0c36")
    lines += ["rect 0 150 320 90 #12082a", "# the floor grid running to the horizon"]
    for k in range(-9, 10):
        lines.append(f"line {160 + k * 6} 151 {160 + k * 60} 239 #d040c070")
    y = 151.0
    step = 3.0
    while y < 240:
        lines.append(f"line 0 {int(y)} 319 {int(y)} #d040c060")
        step *= 1.35
        y += step
    lines.append("line 0 150 319 150 #ff80e0")
    # blocks in flight, each with two fading after-images behind it
    flights = [
        ("parts/e1.pix", 14, 96, 64, 64, (-1, -1), "#e23446"),
        ("parts/e2.pix", 212, 100, 96, 48, (1, -1), "#9847e0"),
        ("parts/e3.pix", 72, 164, 48, 72, (-1, 1), "#1fc0ae"),
        ("parts/e4.pix", 214, 196, 96, 28, (1, 1), "#ff8a1f"),
    ]
    for pix, x, yy, w, h, (dx, dy), colour in flights:
        for t, alpha in ((2, "22"), (1, "44")):
            lines.append(f"rect {x - dx * 9 * t} {yy - dy * 7 * t} {w} {h} {colour}{alpha}")
        lines.append(f"rect {x + 4} {yy + 4} {w} {h} #00000050")
        lines.append(f"sprite {x} {yy} {pix} scale=2")
    lines += [
        "rect 157 181 40 40 #00000070",
        "sprite 154 178 parts/player.pix scale=2",
        f'text 162 22 54 #ff4fd8 "QUINDO" align=center font={FONT}',
        f'text 160 20 54 #ffe680 "QUINDO" align=center outline=#2e1a04 font={FONT}',
        f'text 160 82 11 #e8f0ff "KEEP AWAY FROM THE BLOCKS" align=center shadow=#000000 font={FONT}',
        f'text 160 224 8 #b0a0e0 "LOADING..." align=center font={FONT}',
    ]
    return "\n".join(lines) + "\n"


def write_all(art_dir):
    (art_dir / "bg.scene").write_text(field_scene())
    (art_dir / "vapterinlogo.scene").write_text(logo_scene())
    (art_dir / "splashscreen.scene").write_text(splash_scene())
