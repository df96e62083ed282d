"""The pet book's own pictures: the check mark of a collected slot, the plus of an empty one, the
merge badge and the rays behind a newly merged adult. Writes only these files into content/art/.

    python3 content/tools/pet_book_art.py"""
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svgkit import circle, document, line_path, outline_of, path  # noqa: E402

DENSITY = 128
W = 6


def check(on):
    colour = "#6fd36a" if on else "#d9d4de"
    body = [circle(60, 60, 50, colour, outline_of(colour), width=W)]
    if on:
        body.append(line_path("M36 62L54 80L86 42", "#ffffff", 14))
    return body


def plus():
    green = "#6fd36a"
    return [circle(60, 60, 50, green, outline_of(green), width=W), line_path("M60 34V86M34 60H86", "#ffffff", 16)]


def merge():
    pink = "#ff8fc0"
    heart = "M60 98C28 74 16 58 16 42C16 28 27 18 40 18C49 18 56 23 60 31C64 23 71 18 80 18C93 18 104 28 104 42" \
            "C104 58 92 74 60 98Z"
    return [path(heart, pink, outline_of(pink), width=W), path("M40 36C36 40 35 46 37 52", "none", "#ffffff", width=6)]


def rays():
    """Twelve soft white wedges around the middle; the game tints them."""
    body = []
    for i in range(12):
        a = math.radians(i * 30)
        b = math.radians(i * 30 + 12)
        p = [(60 + 58 * math.cos(t), 60 + 58 * math.sin(t)) for t in (a, b)]
        body.append(path(f"M60 60L{p[0][0]:.1f} {p[0][1]:.1f}L{p[1][0]:.1f} {p[1][1]:.1f}Z", "#ffffff",
                          opacity="0.55"))
    body.append(circle(60, 60, 22, "#ffffff", opacity="0.6"))
    return body


PICTURES = {
    "ui_check_on": lambda: check(True),
    "ui_check_off": lambda: check(False),
    "ui_plus": plus,
    "ui_merge": merge,
    "ui_rays": rays,
}


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art")
    for name, draw in PICTURES.items():
        # The rays fill half the screen: drawn at a higher density.
        density = DENSITY * 4 if name == "ui_rays" else DENSITY
        with open(os.path.join(out, f"{name}.svg"), "w", encoding="utf-8") as f:
            f.write(document(1.2, 1.2, density, draw()))


if __name__ == "__main__":
    main()
