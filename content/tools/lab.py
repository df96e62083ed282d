#!/usr/bin/env python3
"""Pictures of the laboratory's screens: the discovery board's eight pieces, the growing screen's
four cell stages and the house screen's formula-book button. Each kind of piece has its own
shape as well as its own colour, so no piece is told apart by colour alone.

    python3 content/tools/lab.py      (writes content/art/lab_*.svg)
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import INK, circle, document, ellipse, line_path, outline_of, path, rect, rounded_polygon, star_points  # noqa: E402

DENSITY = 128
W = 6


def shine(cx, cy, rx, ry):
    return ellipse(cx, cy, rx, ry, "#ffffff", opacity="0.7", transform=f"rotate(-30 {cx} {cy})")


def candy():
    pink = "#ff7eb6"
    return [path("M14 44L34 60L14 76Z", pink, outline_of(pink), width=W),
            path("M106 44L86 60L106 76Z", pink, outline_of(pink), width=W),
            circle(60, 60, 30, pink, outline_of(pink), width=W),
            line_path("M44 46Q60 60 50 84", "#ffffff", 6), shine(50, 48, 6, 9)]


def diamond():
    blue = "#6fd3ff"
    return [path("M30 36H90L108 56L60 104L12 56Z", blue, outline_of(blue), width=W),
            path("M12 56H108M44 36L60 104L76 36", "none", outline_of(blue), width=4), shine(36, 46, 6, 9)]


def star():
    gold = "#ffd84d"
    return [path(rounded_polygon(star_points(60, 62, 50, 22), 6), gold, outline_of(gold), width=W),
            shine(48, 44, 6, 9)]


def music():
    purple = "#a98bff"
    return [rect(66, 18, 10, 64, 5, purple, outline_of(purple), width=W),
            path("M70 18Q96 22 100 44Q86 34 72 36Z", purple, outline_of(purple), width=W),
            ellipse(52, 86, 24, 18, purple, outline_of(purple), width=W, transform="rotate(-20 52 86)"),
            shine(44, 80, 5, 7)]


def love():
    red = "#ff5f6d"
    return [path("M60 102C20 74 12 52 22 36C32 20 52 22 60 40C68 22 88 20 98 36C108 52 100 74 60 102Z",
                 red, outline_of(red), width=W), shine(38, 44, 7, 10)]


def intelligence():
    blue = "#4a90e2"
    return [circle(60, 56, 36, blue, outline_of(blue), width=W),
            rect(46, 90, 28, 18, 6, "#c9d6e8", outline_of("#c9d6e8"), width=W),
            circle(60, 40, 6, "#ffffff"), rect(55, 52, 10, 26, 5, "#ffffff"), shine(44, 42, 6, 9)]


def agile():
    yellow = "#ffb03b"
    return [path("M70 10L26 66H56L46 110L96 48H64Z", yellow, outline_of(yellow), width=W)]


def recipe():
    paper = "#fff3d6"
    return [rect(22, 14, 76, 92, 14, paper, outline_of("#e2c58f"), width=W),
            line_path("M36 38H84M36 56H84M36 74H70", "#c79a5a", 7),
            circle(84, 88, 14, "#ff7eb6", outline_of("#ff7eb6"), width=4)]


PIECES = {"candy": candy, "diamond": diamond, "star": star, "music": music, "love": love,
          "intelligence": intelligence, "agile": agile, "recipe": recipe}


def cell(stage):
    """Yolks grow from a pale speck to a little creature with eyes."""
    fills = ["#fff4b8", "#ffe08a", "#ffc7a1", "#ffadc8"]
    fill = fills[stage]
    out = [circle(60, 60, 52, fill, outline_of(fill), width=W), shine(40, 38, 10, 14)]
    if stage == 0:
        out.append(circle(66, 66, 14, "#ffd35c"))
    if stage >= 1:
        out += [circle(48, 62, 8, INK), circle(74, 62, 8, INK), circle(50, 59, 3, "#ffffff"),
                circle(76, 59, 3, "#ffffff")]
    if stage >= 2:
        out.append(line_path("M50 80Q61 90 72 80", INK, 5))
    if stage >= 3:
        out += [ellipse(38, 78, 8, 5, "#ff7e9e", opacity="0.7"), ellipse(84, 78, 8, 5, "#ff7e9e", opacity="0.7")]
    return out


def book():
    cover = "#8f6bff"
    return [rect(18, 16, 84, 92, 14, cover, outline_of(cover), width=W),
            rect(28, 26, 64, 72, 10, "#b9a4ff"),
            path("M60 44C44 30 34 48 60 72C86 48 76 30 60 44Z", "#ff7eb6", outline_of("#ff7eb6"), width=4)]


def box():
    """The discovery board's box, open at the top, that the pieces fly out of."""
    wood = "#ffb86b"
    return [path("M14 40L40 22H120L146 40Z", "#c9772e", outline_of(wood), width=W),
            rect(14, 40, 132, 56, 14, wood, outline_of(wood), width=W),
            line_path("M30 58H130", "#e8944a", 6),
            path(rounded_polygon(star_points(80, 70, 16, 7), 3), "#fff3a0", outline_of("#ffd84d"), width=4)]


def pictures():
    for name, draw in PIECES.items():
        yield f"lab_piece_{name}", document(1.2, 1.2, DENSITY, draw())
    for stage in range(4):
        yield f"lab_cell_{stage}", document(1.2, 1.2, DENSITY, cell(stage))
    yield "lab_book", document(1.2, 1.2, DENSITY, book())
    yield "lab_box", document(1.6, 1.0, DENSITY, box())


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art")
    for name, svg in pictures():
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg)


if __name__ == "__main__":
    main()
