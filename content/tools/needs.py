"""The need bubbles shown over an animal until the overlay screens exist: a round white bubble
with a tail, holding one picture per need, so that a child who cannot read still sees what the
animal wants. Each need also has its own colour ring, for a second cue besides the picture."""
from svgkit import circle, ellipse, path, rect

INK = "#3b2c4a"


def bubble(ring):
    """The bubble itself, 1.2 x 1.4 world units: the circle's centre at (60, 60), the tail below."""
    return [
        path("M44 98 L60 132 L76 98 Z", "#ffffff", INK),
        circle(60, 60, 52, "#ffffff", INK),
        circle(60, 60, 42, "none", ring, width=6),
    ]


def hungry():
    return [
        path("M60 40 C40 22 18 40 24 66 C30 92 50 100 60 92 C70 100 90 92 96 66 C102 40 80 22 60 40 Z",
             "#ff5b5b", INK),
        path("M58 40 C58 30 60 24 64 18", "none", INK),
        path("M64 30 C74 18 88 22 90 28 C80 36 70 36 64 30 Z", "#59c36a", INK, width=5),
        ellipse(44, 56, 7, 11, "#ffffff", opacity="0.7"),
    ]


def bored():
    return [
        circle(60, 60, 34, "#ffd84d", INK),
        path("M60 26 C44 40 44 80 60 94 C50 80 50 40 60 26 Z", "#ff6f91", INK, width=4),
        path("M60 26 C76 40 76 80 60 94 C70 80 70 40 60 26 Z", "#4db8ff", INK, width=4),
        circle(60, 60, 34, "none", INK),
    ]


def sleepy():
    return [
        path("M70 24 C44 28 34 56 44 78 C54 98 82 100 94 84 C72 88 54 72 56 52 C58 38 64 30 70 24 Z",
             "#ffe066", INK),
        path("M72 38 L90 38 L72 58 L90 58", "none", INK, width=6),
    ]


def bathtub():
    return [
        path("M60 22 C50 40 36 56 36 72 C36 88 48 98 60 98 C72 98 84 88 84 72 C84 56 70 40 60 22 Z",
             "#5ec8f2", INK),
        ellipse(50, 74, 6, 10, "#ffffff", opacity="0.75"),
    ]


def toilet():
    return [
        rect(34, 36, 52, 52, 10, "#ffffff", INK),
        ellipse(60, 36, 26, 10, "#f2f2f2", INK),
        ellipse(60, 36, 8, 4, "#c9b8a8", INK, width=4),
        path("M40 88 L40 104 L58 100 L58 88 Z", "#ffffff", INK, width=5),
    ]


NEEDS = {
    "hungry": ("#ff8a5b", hungry),
    "bored": ("#b58cff", bored),
    "sleepy": ("#5b7bff", sleepy),
    "bathtub": ("#3fb6e0", bathtub),
    "toilet": ("#a8845c", toilet),
}


def picture(name):
    ring, draw = NEEDS[name]
    return bubble(ring) + draw()
