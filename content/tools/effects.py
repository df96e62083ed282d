"""The small pictures the game's effects are made of: stars for taps on eggs, sparkles around a
ready egg, coins and lightning bolts bursting from a rewarded animal, leaves from picked fruit,
confetti for a purchase. Each is 0.5 x 0.5 world units (50 viewBox units a side) and bright
enough to read at the small sizes particles are drawn at."""
from svgkit import INK, circle, ellipse, path, rect, rounded_polygon, star_points

SIZE = 0.5


def star():
    return [path(rounded_polygon(star_points(25, 27, 22, 10), 3), "#ffd84d", INK, width=4),
            ellipse(19, 20, 3, 5, "#ffffff", opacity="0.8")]


def sparkle():
    d = "M25 2 C27 18 32 23 48 25 C32 27 27 32 25 48 C23 32 18 27 2 25 C18 23 23 18 25 2 Z"
    return [path(d, "#fff6b3", "#ffb13b", width=3)]


def coin():
    return [circle(25, 25, 21, "#ffc93c", INK, width=4),
            circle(25, 25, 14, "none", "#e0982a", width=4),
            ellipse(19, 18, 4, 6, "#ffffff", opacity="0.7")]


def energy():
    d = "M29 3 L10 29 L23 29 L19 47 L40 19 L27 19 Z"
    return [path(d, "#7be0ff", INK, width=4), path("M26 9 L17 25", "none", "#ffffff", width=3, opacity="0.8")]


def leaf():
    return [path("M6 44 C8 20 24 6 46 4 C44 26 30 42 6 44 Z", "#6fd36a", INK, width=4),
            path("M10 40 C20 30 30 20 40 10", "none", "#3f9a45", width=3)]


def confetti(colour):
    def draw():
        return [rect(12, 16, 26, 18, 6, colour, INK, width=4)]
    return draw


PICTURES = {
    "fx_star": star,
    "fx_sparkle": sparkle,
    "fx_coin": coin,
    "fx_energy": energy,
    "fx_leaf": leaf,
    "fx_confetti_pink": confetti("#ff7eb6"),
    "fx_confetti_blue": confetti("#5ec8f2"),
}
