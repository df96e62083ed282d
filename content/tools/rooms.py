"""Room backgrounds (18 x 20 units) and the decorations placed on them.

A background's viewBox is the room in world units times 100 with y pointing down: world
(x, y) in a room centred on cx sits at ((x - cx + 9) * 100, (10 - y) * 100). The floor band
is y -3 .. -8, the skirting sits where it meets the wall at y = -3.
"""
import math

from svgkit import circle, ellipse, line_path, mix, outline_of, path, rect, rounded_polygon, star_points

WHITE = "#ffffff"
FLOOR_TOP = 1300     # y = -3
FLOOR_BOTTOM = 1800  # y = -8
NEST_FOOT = 1325     # the bottom of a nest standing at y = -2


def sx(x):
    return (x + 9) * 100


def wall_and_floor(wall, skirting, floor):
    return [rect(0, 0, 1800, 2000, 0, wall),
            rect(0, FLOOR_TOP, 1800, 700, 0, floor),
            skirting_board(skirting)]


def skirting_board(colour):
    return rect(-20, FLOOR_TOP - 46, 1840, 62, 22, colour, outline_of(colour, 0.45), width=8)


def nest_spots(nests_x, fill, rim, rx=165, ry=40):
    """A soft round mat under each nest so the nests look set down, not floating."""
    out = []
    for x in nests_x:
        out.append(ellipse(sx(x), NEST_FOOT + 6, rx, ry, rim))
        out.append(ellipse(sx(x), NEST_FOOT + 2, rx - 22, ry - 12, fill))
    return out


def cloud(cx, cy, s, fill, line=None):
    parts = [(0, 0, 1.0), (-0.9, 0.25, 0.7), (0.95, 0.22, 0.75), (0.4, -0.45, 0.7), (-0.4, -0.3, 0.6)]
    out = []
    if line:
        out += [circle(cx + dx * s, cy + dy * s, r * s, line, line, width=16) for dx, dy, r in parts]
    out += [circle(cx + dx * s, cy + dy * s, r * s, fill) for dx, dy, r in parts]
    out.append(rect(cx - 1.35 * s, cy, 2.7 * s, 0.85 * s, 0.42 * s, fill))
    return out


# --- backgrounds ------------------------------------------------------------------------

def room_daycare(nests_x):
    wall, dot = "#d6f1e2", "#e5f8ee"
    out = wall_and_floor(wall, "#ffffff", "#fde7d4")
    for row, y in enumerate(range(80, 1250, 150)):
        for k in range(-1, 14):
            x = k * 150 + (75 if row % 2 else 0)
            out.append(circle(x, y, 26, dot))
    # a painted rainbow and two clouds on the wall, soft enough to stay behind everything
    for k, colour in enumerate(("#ffc2d6", "#ffe0a8", "#fff2b0", "#c8f0d2", "#c7e3ff")):
        r = 300 - k * 42
        out.append(line_path(f"M{sx(3.5) - r} 820A{r} {r} 0 0 1 {sx(3.5) + r} 820", colour, 44))
    out += cloud(sx(3.5) - 280, 800, 70, "#ffffff")
    out += cloud(sx(3.5) + 290, 805, 62, "#ffffff")
    # the lower wall painted a shade deeper, under a rounded rail
    out.append(rect(0, 1070, 1800, 240, 0, "#c4ead6"))
    for k in range(12):
        out.append(rect(k * 150 + 40, 1110, 70, 150, 35, "#b6e3cb"))
    out.append(rect(-20, 1052, 1840, 36, 18, "#ffffff", outline_of("#ffffff", 0.4), width=7))
    # play-mat tiles on the floor
    colours = ["#ffd6c4", "#fff1b8", "#d2ebff", "#ffd9ea", "#d7f5dc"]
    for row in range(4):
        for col in range(10):
            c = colours[(row * 2 + col) % len(colours)]
            out.append(rect(col * 200 - 100 + (100 if row % 2 else 0) + 8, FLOOR_TOP + 20 + row * 122, 184, 108, 22, c))
    out += nest_spots(nests_x, "#fff7e0", "#f3c98f")
    out += wall_and_floor_front("#f2cfb0")
    return out


def wall_and_floor_front(edge):
    """The front lip of the floor, drawn last so tiles tuck under it."""
    return [rect(-20, FLOOR_BOTTOM - 14, 1840, 40, 20, mix(edge, "#000000", 0.1)),
            rect(0, FLOOR_BOTTOM + 10, 1800, 190, 0, edge)]


def room_home(nests_x):
    wall, stripe = "#fbe3d0", "#f6d5bd"
    out = wall_and_floor(wall, "#fff6ec", "#e7bd8c")
    for x in range(40, 1800, 160):
        out.append(rect(x, 0, 60, 1100, 30, stripe))
    # wainscot panels below a rail
    out.append(rect(0, 1080, 1800, 220, 0, "#f3cdb6"))
    for k in range(9):
        out.append(rect(k * 200 + 30, 1120, 140, 130, 26, "#eec0a6"))
    out.append(rect(-20, 1060, 1840, 40, 20, "#fff6ec", outline_of("#fff6ec", 0.4), width=7))
    # floor planks: long boards with staggered joints
    seam = "#d3a572"
    for row in range(5):
        y = FLOOR_TOP + 10 + row * 100
        out.append(rect(0, y + 86, 1800, 10, 5, seam))
        for k in range(4):
            x = k * 520 + (row % 2) * 260 + 120
            out.append(rect(x, y + 10, 10, 76, 5, seam))
    # a long rug along the back of the floor for the nests to stand on
    out.append(rect(90, FLOOR_TOP + 6, 1620, 96, 48, "#d98c95"))
    out.append(rect(116, FLOOR_TOP + 20, 1568, 68, 34, "#eeb1b6"))
    for k in range(14):
        out.append(circle(190 + k * 110, FLOOR_TOP + 54, 12, "#fbe0d6"))
    out += nest_spots(nests_x, "#f5c3c6", "#d98c95", rx=150, ry=30)
    out += wall_and_floor_front("#c99a68")
    return out


def room_disco(nests_x):
    defs = ('<linearGradient id="night" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#a496dc"/><stop offset="1" stop-color="#cbc2f2"/></linearGradient>'
            '<linearGradient id="beam" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#ffffff" stop-opacity="0.35"/>'
            '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/></linearGradient>')
    out = wall_and_floor("#b8acea", "#ff9fd6", "#6f62b0")
    out.append(rect(0, 0, 1800, FLOOR_TOP, 0, "url(#night)"))
    # soft spot-light beams fanning down from the ball
    for angle in (-36, 0, 36):
        out.append(path("M880 330L920 330L1120 1300L680 1300Z", "url(#beam)",
                        transform=f"rotate({angle} 900 330)"))
    # a sky of twinkles and round glows
    for k in range(26):
        x = (k * 397) % 1800
        y = 120 + (k * 263) % 980
        if k % 3 == 0:
            out.append(circle(x, y, 34, WHITE, opacity=0.12))
        else:
            out.append(path(rounded_polygon(star_points(x, y, 16, 7), 2), "#fff6c2", opacity=0.8))
    out.append(skirting_board("#ff9fd6"))
    for k in range(18):
        out.append(circle(50 + k * 100, FLOOR_TOP - 15, 10, "#fff4fb"))
    # the dance floor: glowing tiles in four colours
    # tiles are toned towards the floor so the creatures stay the brightest thing on it
    colours = [mix(c, "#8b7fd0", 0.35) for c in ("#f7a8d3", "#9fd0f7", "#c8b2f7", "#a8e8cf", "#fff0a0")]
    for row in range(5):
        for col in range(18):
            c = colours[(col + row * 3) % len(colours)]
            x, y = col * 100 + 6, FLOOR_TOP + 22 + row * 96
            out.append(rect(x, y, 88, 84, 16, c))
            out.append(rect(x + 12, y + 10, 34, 18, 9, WHITE, opacity=0.45))
    out += nest_spots(nests_x, "#fff8fd", "#ff9fd6", rx=150, ry=34)
    out += wall_and_floor_front("#5a4e98")
    return defs, out


# --- decorations (128 px per unit) --------------------------------------------------------

def window_round():
    frame, line = "#ffffff", "#7a9ab0"
    out = [circle(160, 160, 150, frame, line, width=10),
           circle(160, 160, 118, "#aee0ff", line, width=8)]
    out += cloud(120, 150, 34, "#ffffff")
    out += cloud(205, 215, 26, "#ffffff")
    out.append(circle(225, 95, 28, "#ffe66b"))
    out.append(rect(150, 42, 20, 236, 10, frame, line, width=6))
    out.append(rect(42, 150, 236, 20, 10, frame, line, width=6))
    out.append(circle(160, 160, 118, "none", line, width=8))
    return out


def bunting():
    colours = ["#ff8fab", "#ffc857", "#6cc3ff", "#8fe3a8", "#c7a6ff"]
    line = "#7a5a8a"
    out = [line_path("M10 24Q700 84 1390 24", line, 8)]
    n = 13
    for k in range(n):
        t = (k + 0.5) / n
        x = 10 + t * 1380
        y = 24 + 120 * t * (1 - t) - 6
        pts = [(x - 40, y), (x + 40, y), (x, y + 96)]
        out.append(path(rounded_polygon(pts, 14), colours[k % len(colours)], line, width=7))
    return out


def balloons():
    # 2 x 6 units: three balloons on ribbons tied to a small weight on the floor
    line = "#6a4a7a"
    heads = [(70, 120, "#ff8fab"), (130, 90, "#6cc3ff"), (100, 185, "#ffd45c")]
    out = []
    for x, y, _ in heads:
        out.append(line_path(f"M{x} {y + 60}Q{x + (100 - x) * 0.4 + 14} {(y + 540) / 2} 100 560", line, 8))
    for x, y, colour in heads:
        out.append(ellipse(x, y, 50, 60, colour, line))
        out.append(path(rounded_polygon([(x - 10, y + 70), (x + 10, y + 70), (x, y + 56)], 3), colour, line,
                        width=5))
        out.append(ellipse(x - 18, y - 22, 12, 20, WHITE, opacity=0.55, transform=f"rotate(25 {x - 18} {y - 22})"))
    out.append(rect(78, 552, 44, 40, 12, "#c7a6ff", line, width=6))
    return out


def toy_blocks():
    line = "#6a4a7a"
    out = []
    for x, y, s, colour, mark in ((8, 70, 66, "#6cc3ff", "heart"), (82, 70, 66, "#ffc857", "star"),
                                  (45, 8, 62, "#ff8fab", "dot")):
        out.append(rect(x, y, s, s, 14, colour, line, width=6))
        cx, cy = x + s / 2, y + s / 2
        if mark == "heart":
            out.append(path(f"M{cx} {cy + 16}C{cx - 22} {cy + 2} {cx - 16} {cy - 18} {cx} {cy - 6}"
                            f"C{cx + 16} {cy - 18} {cx + 22} {cy + 2} {cx} {cy + 16}Z", WHITE))
        elif mark == "star":
            out.append(path(rounded_polygon(star_points(cx, cy + 1, 20, 9), 2), WHITE))
        else:
            out.append(circle(cx, cy, 14, WHITE))
    return out


def window_curtains():
    line, frame = "#8a6a5a", "#fff6ec"
    out = [rect(50, 40, 260, 330, 130, frame, line, width=10),
           rect(76, 66, 208, 280, 104, "#b8e2ff"),
           ellipse(180, 300, 120, 50, "#a8dcb0"),
           circle(230, 130, 30, "#ffe66b")]
    out += cloud(140, 160, 26, "#ffffff")
    out.append(rect(172, 66, 16, 280, 8, frame))
    out.append(rect(76, 200, 208, 16, 8, frame))
    out.append(rect(76, 66, 208, 280, 104, "none", line, width=7))
    # curtains gathered to each side, and a rail
    for side in (-1, 1):
        x0 = 180 + side * 148
        d = (f"M{x0} 40Q{x0 - side * 90} 40 {x0 - side * 84} 120Q{x0 - side * 40} 230 {x0 - side * 70} 420"
             f"L{x0 + side * 10} 420Q{x0 + side * 20} 200 {x0} 40Z")
        out.append(path(d, "#f49fb0", line, width=8))
        out.append(ellipse(x0 - side * 36, 236, 30, 14, "#ffd45c", line, width=6))
    out.append(rect(8, 20, 344, 28, 14, "#c9875a", line, width=7))
    return out


def wall_clock():
    line = "#6a4a5a"
    out = [circle(80, 80, 72, "#7fc8a9", line, width=8),
           circle(80, 80, 54, "#fffaf0")]
    for k in range(4):
        a = math.radians(k * 90)
        out.append(circle(80 + math.cos(a) * 40, 80 + math.sin(a) * 40, 7, "#f49fb0"))
    out.append(line_path("M80 80L80 48", line, 9))
    out.append(line_path("M80 80L104 92", line, 9))
    out.append(circle(80, 80, 9, line))
    return out


def picture_frame():
    line = "#7a5a4a"
    defs = '<clipPath id="view"><rect x="34" y="34" width="172" height="132" rx="16"/></clipPath>'
    scene = [rect(34, 34, 172, 132, 0, "#c7e8ff"),
             ellipse(80, 172, 120, 62, "#8fd69a"),
             ellipse(190, 178, 100, 48, "#a9e2b0"),
             circle(160, 72, 22, "#ffffff"),
             circle(72, 70, 18, "#ff9fb4")]
    return defs, [rect(8, 8, 224, 184, 30, "#ffd45c", line, width=9),
                  f'<g clip-path="url(#view)">{"".join(scene)}</g>',
                  rect(34, 34, 172, 132, 16, "none", line, width=6)]


def wall_shelf():
    line = "#6a4a3a"
    out = []
    books = [(30, 60, "#6cc3ff"), (66, 48, "#ff8fab"), (104, 66, "#ffc857"), (138, 56, "#8fe3a8")]
    for x, h, colour in books:
        out.append(rect(x, 120 - h, 30, h, 9, colour, line, width=6))
        out.append(rect(x + 8, 120 - h + 12, 14, 8, 4, WHITE, opacity=0.6))
    out.append(path("M222 120L222 90Q222 56 250 56Q278 56 278 90L278 120Z", "#c7a6ff", line, width=6))
    out.append(circle(238, 36, 18, "#ff8fab", line, width=6))
    out.append(circle(262, 30, 16, "#ffd45c", line, width=6))
    out.append(rect(6, 118, 308, 26, 13, "#c9875a", line, width=7))
    for x in (40, 280):
        out.append(rect(x - 10, 140, 20, 14, 6, "#a86d45", line, width=5))
    return out


def floor_lamp():
    line = "#6a4a3a"
    return [rect(68, 120, 24, 480, 12, "#c9875a", line, width=7),
            ellipse(80, 612, 62, 20, "#a86d45", line, width=7),
            circle(80, 145, 40, "#fff3b0", opacity=0.6),
            path("M30 140L50 30Q80 14 110 30L130 140Q80 160 30 140Z", "#ffd08a", line, width=8),
            line_path("M44 100Q80 114 116 100", "#f4a96a", 10)]


def potted_plant():
    line = "#3e6a4a"
    leaf = "#6cc48a"
    out = []
    for cx, cy, rx, ry, a in ((90, 90, 32, 60, -8), (56, 128, 28, 48, -38), (126, 126, 28, 50, 36),
                              (50, 72, 22, 38, -50), (132, 68, 22, 38, 48)):
        out.append(ellipse(cx, cy, rx, ry, leaf, line, width=7, transform=f"rotate({a} {cx} {cy})"))
        out.append(line_path(f"M{cx} {cy + ry * 0.6}L{cx} {cy - ry * 0.5}", "#4e9d63", 6,
                             transform=f"rotate({a} {cx} {cy})"))
    out.append(path("M34 170L146 170L130 262Q90 274 50 262Z", "#ff9a70", "#8a4a3a", width=8))
    out.append(rect(26, 160, 128, 30, 14, "#ffb38f", "#8a4a3a", width=8))
    return out


def disco_ball():
    line = "#4a3f7a"
    out = [line_path("M120 0L120 250", line, 10)]
    cx, cy, r = 120, 330, 96
    out.append(circle(cx, cy, r, "#d8d4f2", line, width=10))
    colours = ["#ffffff", "#bfb8ea", "#f7c8e6", "#c4e6ff"]
    defs = f'<clipPath id="ball"><circle cx="{cx}" cy="{cy}" r="{r - 5}"/></clipPath>'
    tiles = []
    for row in range(-5, 6):
        for col in range(-6, 7):
            c = colours[(row * 3 + col) % len(colours)]
            tiles.append(rect(cx + col * 30 - 13 + (15 if row % 2 else 0), cy + row * 30 - 13, 26, 26, 6, c))
    out.append(f'<g clip-path="url(#ball)">{"".join(tiles)}</g>')
    out.append(circle(cx, cy, r, "none", line, width=10))
    out.append(rect(104, 228, 32, 20, 6, "#bfb8ea", line, width=7))
    for x, y, s in ((48, 260, 26), (200, 400, 20), (196, 270, 14)):
        out.append(path(f"M{x} {y - s}Q{x + s * 0.2} {y - s * 0.2} {x + s} {y}Q{x + s * 0.2} {y + s * 0.2} {x} "
                        f"{y + s}Q{x - s * 0.2} {y + s * 0.2} {x - s} {y}Q{x - s * 0.2} {y - s * 0.2} {x} {y - s}Z",
                        "#fff6c2"))
    return defs, out


def speaker():
    line = "#2e2850"
    body = "#6f62b0"
    out = [rect(14, 14, 152, 272, 34, body, line, width=9)]
    for cy, r in ((88, 42), (206, 58)):
        out.append(circle(90, cy, r, "#4a3f7a", line, width=7))
        out.append(circle(90, cy, r * 0.55, "#ff9fd6", line, width=6))
        out.append(circle(90, cy, r * 0.2, "#fff4fb"))
    out.append(circle(34, 36, 8, "#a8e8cf"))
    return out


def string_lights():
    line = "#4a3f7a"
    out = [line_path("M0 30Q450 140 900 30", line, 7)]
    colours = ["#ff8fab", "#ffd45c", "#6cc3ff", "#8fe3a8", "#c7a6ff"]
    n = 9
    for k in range(n):
        t = (k + 0.5) / n
        x = t * 900
        y = 30 + 220 * t * (1 - t)
        c = colours[k % len(colours)]
        out.append(circle(x, y + 40, 34, c, opacity=0.3))
        out.append(rect(x - 10, y - 4, 20, 18, 5, "#8a80c0", line, width=5))
        out.append(ellipse(x, y + 36, 18, 26, c, line, width=6))
        out.append(ellipse(x - 6, y + 28, 5, 9, WHITE, opacity=0.7))
    return out


DECORATIONS = {
    # name: (width units, height units, drawing)
    "window_round": (3.2, 3.2, window_round),
    "bunting": (14, 1.6, bunting),
    "balloons": (2, 6, balloons),
    "toy_blocks": (1.6, 1.4, toy_blocks),
    "window_curtains": (3.6, 4.4, window_curtains),
    "wall_clock": (1.6, 1.6, wall_clock),
    "picture_frame": (2.4, 2.0, picture_frame),
    "wall_shelf": (3.2, 1.6, wall_shelf),
    "floor_lamp": (1.6, 6.4, floor_lamp),
    "potted_plant": (1.8, 2.8, potted_plant),
    "disco_ball": (2.4, 4.4, disco_ball),
    "speaker": (1.8, 3.0, speaker),
    "string_lights": (9, 1.6, string_lights),
}

BACKGROUNDS = {"daycare": room_daycare, "home": room_home, "disco": room_disco}
