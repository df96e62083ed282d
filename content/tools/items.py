"""Eggs, the nest, the floor shadow and the four feature badges."""
from svgkit import (circle, ellipse, line_path, mix, num, outline_of, path, rect, rounded_polygon,
                    star_points)

WHITE = "#ffffff"

# --- eggs (1.6 x 2.0 units; the shell's bottom touches the picture's bottom) ---------------

EGG = "M80 8C119 8 150 72 150 124C150 166 120 195 80 195C40 195 10 166 10 124C10 72 41 8 80 8Z"


def sparkle(cx, cy, r, fill):
    """A four-pointed twinkle, for eggs that hold something special."""
    d = (f"M{num(cx)} {num(cy - r)}Q{num(cx + 0.18 * r)} {num(cy - 0.18 * r)} {num(cx + r)} {num(cy)}"
         f"Q{num(cx + 0.18 * r)} {num(cy + 0.18 * r)} {num(cx)} {num(cy + r)}"
         f"Q{num(cx - 0.18 * r)} {num(cy + 0.18 * r)} {num(cx - r)} {num(cy)}"
         f"Q{num(cx - 0.18 * r)} {num(cy - 0.18 * r)} {num(cx)} {num(cy - r)}Z")
    return path(d, fill)


def paw(cx, cy, s, fill):
    out = [ellipse(cx, cy + 5 * s, 11 * s, 9 * s, fill)]
    for dx, dy in ((-11, -7), (0, -12), (11, -7)):
        out.append(ellipse(cx + dx * s, cy + dy * s, 4.6 * s, 5.6 * s, fill))
    return out


def leaf(cx, cy, length, angle, fill, vein):
    t = f"rotate({angle} {num(cx)} {num(cy)})"
    return [ellipse(cx, cy, length / 2, length / 4.2, fill, transform=t),
            line_path(f"M{num(cx - length * 0.38)} {num(cy)}L{num(cx + length * 0.38)} {num(cy)}", vein, 4,
                      transform=t)]


def egg_pattern(kind):
    """Returns (shell colour, outline colour, shapes drawn inside the shell)."""
    if kind == "bunny":
        dots = [(50, 60, 11), (104, 48, 9), (118, 104, 13), (42, 128, 12), (84, 100, 8), (96, 160, 12), (60, 176, 8),
                (134, 150, 8)]
        return "#f9c4dc", "#9c4a74", [circle(x, y, r, WHITE) for x, y, r in dots]
    if kind == "chick":
        zig = "M0 118" + "".join(f"L{10 + 20 * i} {104 if i % 2 == 0 else 130}" for i in range(9))
        return "#ffe066", "#b0701a", [line_path(zig, "#ff9f1c", 16), circle(56, 62, 8, "#fff3b0"),
                                      circle(106, 70, 6, "#fff3b0"), circle(80, 168, 8, "#fff3b0")]
    if kind == "kitten":
        stripe = "#ee8a33"
        shapes = []
        for y in (50, 96, 142):
            shapes.append(line_path(f"M0 {y}q30 4 50 26", stripe, 14))
            shapes.append(line_path(f"M160 {y}q-30 4 -50 26", stripe, 14))
        shapes.append(line_path("M70 4l0 30M90 4l0 30", stripe, 12))
        return "#ffc27e", "#a3561c", shapes
    if kind == "puppy":
        return "#f5dcc0", "#7d4a2a", paw(56, 78, 1.1, "#b9794a") + paw(104, 142, 1.2, "#b9794a") + \
            [circle(112, 56, 6, "#e2b88f"), circle(48, 150, 7, "#e2b88f")]
    if kind == "fox":
        return "#ff9a52", "#a4461b", [path("M0 138Q40 116 80 140Q120 164 160 132L160 200L0 200Z", "#fff6ea"),
                                      path(rounded_polygon([(56, 30), (72, 58), (40, 58)], 5), "#c4562a"),
                                      path(rounded_polygon([(104, 30), (120, 58), (88, 58)], 5), "#c4562a")]
    if kind == "panda":
        return "#fbfaf6", "#3a3544", [ellipse(44, 70, 22, 18, "#4a4656"), ellipse(120, 60, 16, 14, "#4a4656"),
                                      ellipse(96, 130, 24, 20, "#4a4656"), ellipse(30, 160, 18, 14, "#4a4656"),
                                      ellipse(140, 168, 16, 14, "#4a4656")]
    if kind == "koala":
        return "#c3cbd9", "#566078", leaf(60, 74, 64, -30, "#5fbf78", "#3d8a52") + \
            leaf(106, 126, 70, 25, "#5fbf78", "#3d8a52") + leaf(54, 164, 56, -10, "#82d497", "#3d8a52")
    if kind == "penguin":
        return "#3f5f92", "#253552", [ellipse(80, 140, 50, 56, WHITE), circle(80, 92, 9, "#ffa62b")]
    if kind == "unicorn":
        bands = [line_path("M-10 150Q80 60 170 120", colour, 15, transform=f"translate(0 {k * 16})")
                 for k, colour in enumerate(("#ff8fc8", "#ffe26a", "#7fc8ff"))]
        return "#fbf0ff", "#8a68ae", bands + [path(rounded_polygon(star_points(58, 60, 16, 7.5), 2), "#ffd45c"),
                                              path(rounded_polygon(star_points(112, 80, 10, 4.7), 2), "#ffd45c")]
    if kind == "dragon":
        scales = []
        for row, y in enumerate(range(40, 200, 26)):
            for k in range(-1, 7):
                x = k * 28 + (14 if row % 2 else 0)
                scales.append(line_path(f"M{x - 13} {y}a13 13 0 0 0 26 0", "#4fb36a", 6))
        return "#7ed68a", "#2f7a4d", scales
    if kind == "phoenix":
        flames = []
        for x, h, colour in ((20, 70, "#ff4f6d"), (62, 100, "#ffd166"), (104, 80, "#ff4f6d"), (144, 64, "#ffd166")):
            flames.append(path(f"M{x - 22} 200Q{x - 24} {200 - h * 0.6} {x} {200 - h}Q{x + 24} {200 - h * 0.6} "
                               f"{x + 22} 200Z", colour))
        return "#ff8a45", "#a8361f", flames
    if kind == "griffin":
        chevrons = [line_path(f"M14 {y}L80 {y + 22}L146 {y}", "#c98b4e", 10) for y in (70, 104, 138, 172)]
        return "#f2c46d", "#855326", [path("M0 0H160V52Q80 30 0 52Z", "#fff4dc")] + chevrons
    raise KeyError(kind)


LEGENDARY = {"unicorn", "dragon", "phoenix", "griffin"}


def egg(kind):
    shell, line, shapes = egg_pattern(kind)
    defs = f'<clipPath id="shell"><path d="{EGG}"/></clipPath>'
    body = [path(EGG, shell)]
    body.append(f'<g clip-path="url(#shell)">{"".join(shapes)}</g>')
    body.append(ellipse(52, 56, 20, 30, WHITE, opacity=0.45, transform="rotate(25 52 56)"))
    if kind in LEGENDARY:
        body += [sparkle(118, 40, 14, WHITE), sparkle(36, 112, 9, WHITE)]
    body.append(path(EGG, "none", line))
    return defs, body


# --- nest -------------------------------------------------------------------------------
# The back picture spans 0.05 above the nest's position to 1.25 below it, the front picture
# 0.4 to 1.2 below. The rim is one ellipse at 0.45 below the position; the egg, drawn
# between the two, shows above the near edge of the hollow and hides below it.

STRAW, STRAW_LIGHT, STRAW_DARK, HOLLOW, NEST_LINE = "#eab56a", "#f7d08f", "#d39a4f", "#a8703f", "#7d5029"


def bowl(top):
    bottom = top + 71
    return f"M5 {top}C5 {top + 60} 60 {bottom} 130 {bottom}C200 {bottom} 255 {top + 60} 255 {top}Z"


def weave(top):
    return [line_path(f"M18 {top + 24}Q130 {top + 62} 242 {top + 24}", STRAW_DARK, 7),
            line_path(f"M42 {top + 50}Q130 {top + 78} 218 {top + 50}", STRAW_DARK, 7)]


def near_rim(top):
    return f"M5 {top}A125 38 0 0 0 255 {top}L230 {top}A100 22 0 0 1 30 {top}Z"


def near_rim_edges(top):
    """Only the curved edges: the straight ends meet the back's rim and must not show a seam."""
    return [line_path(f"M5 {top}A125 38 0 0 0 255 {top}", NEST_LINE, 7),
            line_path(f"M230 {top}A100 22 0 0 1 30 {top}", NEST_LINE, 5)]


def nest_back():
    top = 50
    return [path(bowl(top), STRAW, NEST_LINE),
            ellipse(130, top, 125, 38, STRAW_LIGHT, NEST_LINE),
            ellipse(130, top, 100, 22, HOLLOW, NEST_LINE, width=5),
            ellipse(130, top + 6, 86, 14, mix(HOLLOW, "#000000", 0.18))]


def nest_front():
    top = 5
    bottom = top + 71
    front = (f"M5 {top}C5 {top + 60} 60 {bottom} 130 {bottom}C200 {bottom} 255 {top + 60} 255 {top}"
             f"L230 {top}A100 22 0 0 1 30 {top}Z")
    defs = f'<clipPath id="front"><path d="{front}"/></clipPath>'
    body = [path(front, STRAW),
            f'<g clip-path="url(#front)">{"".join(weave(top))}</g>',
            line_path(f"M5 {top}C5 {top + 60} 60 {bottom} 130 {bottom}C200 {bottom} 255 {top + 60} 255 {top}",
                      NEST_LINE, 7),
            path(near_rim(top), STRAW_LIGHT),
            *near_rim_edges(top),
            # bumps of straw along the rim keep it soft rather than a hard ring
            ellipse(70, top + 26, 22, 6, WHITE, opacity=0.35),
            ellipse(180, top + 27, 26, 6, WHITE, opacity=0.35)]
    return defs, body


# --- shadow -----------------------------------------------------------------------------

def shadow():
    defs = ('<radialGradient id="soft"><stop offset="0" stop-color="#2b1d33" stop-opacity="0.42"/>'
            '<stop offset="0.6" stop-color="#2b1d33" stop-opacity="0.3"/>'
            '<stop offset="1" stop-color="#2b1d33" stop-opacity="0"/></radialGradient>')
    return defs, [ellipse(100, 30, 99, 29, "url(#soft)")]


# --- feature badges ---------------------------------------------------------------------

FEATURES = {
    # colour-blind-safe hues, one shape each: nobody has to tell them apart by colour alone
    "agile": "#f0e442",
    "love": "#d55e00",
    "charisma": "#cc79a7",
    "intelligence": "#0072b2",
}


def feature_symbol(name, line):
    if name == "agile":
        pts = [(60, 12), (26, 56), (47, 56), (38, 90), (76, 42), (54, 42), (66, 12)]
        return [path(rounded_polygon(pts, 3), WHITE, line, width=6)]
    if name == "love":
        d = "M50 84C20 64 14 48 18 36C22 22 42 18 50 34C58 18 78 22 82 36C86 48 80 64 50 84Z"
        return [path(d, WHITE, line, width=6)]
    if name == "charisma":
        return [path(rounded_polygon(star_points(50, 53, 36, 16), 4), WHITE, line, width=6)]
    if name == "intelligence":
        return [path("M50 12C31 12 22 27 23 40C24 52 34 58 36 68H64C66 58 76 52 77 40C78 27 69 12 50 12Z",
                     WHITE, line, width=6),
                rect(35, 66, 30, 20, 6, WHITE, line, width=6),
                line_path("M37 76H63", line, 5),
                path("M44 86H56Q56 93 50 93Q44 93 44 86Z", line),
                ellipse(39, 34, 5, 9, mix(WHITE, line, 0.15), transform="rotate(30 39 34)")]
    raise KeyError(name)


def feature_badge(name):
    colour = FEATURES[name]
    line = outline_of(colour, 0.6)
    body = [circle(50, 50, 45, colour, line),
            path("M14 44A36 36 0 0 1 86 44A40 30 0 0 0 14 44Z", WHITE, opacity=0.3)]
    body += feature_symbol(name, line)
    return body
