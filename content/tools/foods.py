"""The eight foods of the food panel and the few interface pictures the house's overlays use.

Foods are 1.2 x 1.2 world units (120 viewBox units a side): big, round and bright, each with the
deep outline and a white shine so they read as something to grab. Interface pictures are drawn
at the same density and scaled by the views."""
from svgkit import INK, circle, ellipse, line_path, mix, outline_of, path, rect, rounded_polygon, star_points

W = 6  # outline width


def shine(cx, cy, rx, ry):
    return ellipse(cx, cy, rx, ry, "#ffffff", opacity="0.7", transform=f"rotate(-30 {cx} {cy})")


def apple():
    red = "#ff5f6d"
    return [circle(60, 66, 44, red, outline_of(red), width=W), line_path("M60 28L66 10", "#7a5236", 8),
            ellipse(80, 18, 16, 8, "#7ed68a", transform="rotate(-20 80 18)"), shine(40, 48, 10, 14)]


def cookie():
    dough = "#e9b872"
    chips = [(44, 48), (74, 44), (56, 70), (84, 74), (40, 84), (68, 92)]
    return [circle(60, 62, 46, dough, outline_of(dough), width=W)] + [
        ellipse(x, y, 7, 6, "#6b4226") for x, y in chips] + [shine(40, 42, 8, 11)]


def burger():
    bun = "#f6b35a"
    return [path("M18 58Q18 18 60 18Q102 18 102 58Z", bun, outline_of(bun), width=W),
            rect(14, 58, 92, 12, 6, "#7ed68a", outline_of("#7ed68a"), width=5),
            rect(16, 68, 88, 16, 8, "#8a4b2e", outline_of("#8a4b2e"), width=5),
            rect(14, 80, 92, 10, 5, "#ffd84d", outline_of("#ffd84d"), width=4),
            path("M18 88H102Q102 104 60 104Q18 104 18 88Z", bun, outline_of(bun), width=W),
            ellipse(44, 32, 4, 3, "#fff3d6"), ellipse(64, 28, 4, 3, "#fff3d6"), ellipse(80, 38, 4, 3, "#fff3d6")]


def doughnut():
    dough = "#f2b66d"
    icing = "#ff8fc2"
    sprinkles = [(36, 44, 20), (60, 30, -30), (84, 46, 60), (88, 74, 10), (34, 76, -50), (60, 92, 40)]
    out = [circle(60, 62, 46, dough, outline_of(dough), width=W),
           path("M60 22C84 22 100 38 100 60C100 80 88 88 82 80C74 90 66 96 56 88C46 96 30 90 28 78C18 70 22 40 60 22Z",
                icing)]
    out += [rect(x - 6, y - 2, 12, 4, 2, c, transform=f"rotate({a} {x} {y})")
            for (x, y, a), c in zip(sprinkles, ["#5ec8f2", "#ffd84d", "#7ed68a", "#ffffff", "#5ec8f2", "#ffd84d"])]
    out += [circle(60, 62, 14, "#fff6ea", outline_of(dough), width=W)]
    return out


def french_fries():
    box = "#ff5f6d"
    fries = [path(f"M{x} 70L{x + dx} 16L{x + dx + 12} 18L{x + 12} 70Z", "#ffd84d", outline_of("#ffd84d"), width=4)
             for x, dx in ((30, -6), (44, -2), (58, 2), (72, 6))]
    return fries + [path("M22 52L98 52L88 108L32 108Z", box, outline_of(box), width=W),
                    circle(60, 80, 10, "#ffffff")]


def sushi():
    rice = "#fffaf0"
    return [rect(16, 52, 88, 44, 20, rice, outline_of("#d8cbb5"), width=W),
            path("M14 54Q20 30 60 30Q100 30 106 54Q100 66 60 66Q20 66 14 54Z", "#ff8a5c", outline_of("#ff8a5c"),
                 width=W),
            line_path("M36 40Q44 52 40 62", "#ffd0b8", 5), line_path("M60 36Q68 50 64 62", "#ffd0b8", 5),
            line_path("M84 40Q90 52 86 62", "#ffd0b8", 5),
            rect(52, 54, 16, 44, 4, "#3c5a48")]


def tomato():
    red = "#ff4f4f"
    star = rounded_polygon(star_points(60, 28, 20, 8), 3)
    return [ellipse(60, 68, 48, 42, red, outline_of(red), width=W), path(star, "#5fc46a", outline_of("#5fc46a"), width=4),
            shine(38, 52, 9, 13)]


def strawberry():
    red = "#ff4f7b"
    out = [path("M60 110Q10 72 16 40Q34 16 60 22Q86 16 104 40Q110 72 60 110Z", red, outline_of(red), width=W)]
    out += [ellipse(x, y, 3.5, 5, "#fff3b0") for x, y in ((40, 46), (60, 58), (80, 46), (48, 76), (72, 76), (60, 94))]
    out.append(path("M34 26L60 8L86 26L60 36Z", "#7ed68a", outline_of("#7ed68a"), width=5))
    return out


FOODS = {
    "food_apple": apple,
    "food_cookie": cookie,
    "food_burger": burger,
    "food_doughnut": doughnut,
    "food_french_fries": french_fries,
    "food_sushi": sushi,
    "food_tomato": tomato,
    "food_strawberry": strawberry,
}


# --- interface pictures (1.2 x 1.2 units) -----------------------------------------------------

def video():
    """The speed-up button: a rounded screen with a play triangle."""
    blue = "#4db8ff"
    return [rect(10, 22, 100, 76, 20, blue, outline_of(blue), width=W),
            path("M50 40L80 60L50 80Z", "#ffffff", INK, width=5)]


def basket():
    """The food panel's button: a basket with fruit peeking out."""
    wicker = "#e0a458"
    return [circle(40, 44, 16, "#ff5f6d", outline_of("#ff5f6d"), width=5),
            circle(70, 38, 15, "#ffd84d", outline_of("#ffd84d"), width=5),
            circle(84, 52, 13, "#7ed68a", outline_of("#7ed68a"), width=5),
            path("M14 54H106L94 106H26Z", wicker, outline_of(wicker), width=W),
            line_path("M22 72H98M28 90H92", mix(wicker, INK, 0.35), 5)]


def hand():
    """The tap hint: a pointing hand."""
    skin = "#ffd9b8"
    return [path("M48 20C48 12 62 12 62 20V58L72 56C80 54 86 60 86 66L84 98C82 108 74 112 64 112H52C44 112 38 106 36 "
                 "100L24 74C20 66 30 60 36 66L48 78Z", skin, outline_of(skin), width=W)]


def arrow():
    """The tutorial arrow, pointing down."""
    pink = "#ff6f91"
    return [path("M44 10H76V60H98L60 108L22 60H44Z", pink, outline_of(pink), width=W)]


def arrow_right():
    """The same arrow pointing right, for pictures that read left to right."""
    pink = "#ff6f91"
    return [path("M44 10H76V60H98L60 108L22 60H44Z", pink, outline_of(pink), width=W, transform="rotate(-90 60 60)")]


def hatch():
    """The hatch-early button's picture: a cracked egg with an up arrow."""
    shell = "#fff3c4"
    return [path("M60 10C86 10 104 52 104 78C104 100 86 114 60 114C34 114 16 100 16 78C16 52 34 10 60 10Z", shell,
                 outline_of("#e6c76a"), width=W),
            path("M16 70L34 60L48 74L62 58L76 72L90 60L104 70", "none", outline_of("#e6c76a"), width=5),
            path("M60 30L82 56H70V92H50V56H38Z", "#7ed68a", outline_of("#7ed68a"), width=5)]


def exclamation():
    red = "#ff5f6d"
    return [circle(60, 60, 50, red, outline_of(red), width=W), rect(52, 26, 16, 44, 8, "#ffffff"),
            circle(60, 88, 9, "#ffffff")]


def gear():
    grey = "#8d9bd8"
    teeth = "".join(f'<rect x="52" y="6" width="16" height="24" rx="5" fill="{grey}" stroke="{outline_of(grey)}" '
                    f'stroke-width="5" transform="rotate({a} 60 60)"/>' for a in range(0, 360, 45))
    return [teeth, circle(60, 60, 38, grey, outline_of(grey), width=W), circle(60, 60, 14, "#ffffff", outline_of(grey),
                                                                            width=5)]


def music():
    pink = "#ff6f91"
    return [path("M46 24L96 14V80", "none", outline_of(pink), width=10),
            line_path("M46 24V90", outline_of(pink), 10),
            ellipse(36, 92, 16, 12, pink, outline_of(pink), width=W),
            ellipse(86, 82, 16, 12, pink, outline_of(pink), width=W)]


def speaker():
    blue = "#4db8ff"
    return [path("M18 46H40L66 24V96L40 74H18Z", blue, outline_of(blue), width=W),
            line_path("M80 44Q92 60 80 76", outline_of(blue), 8), line_path("M92 32Q112 60 92 88", outline_of(blue), 8)]


def phone(waves):
    green = "#7ed68a"
    out = [rect(38, 16, 44, 88, 12, green, outline_of(green), width=W), rect(46, 28, 28, 56, 4, "#ffffff")]
    if waves:
        out += [line_path("M24 40Q14 60 24 80", outline_of(green), 7), line_path("M96 40Q106 60 96 80", outline_of(green), 7)]
    else:
        out += [line_path("M20 20L100 100", "#ff5f6d", 10)]
    return out


def switch(on):
    colour = "#7ed68a" if on else "#c9c4cf"
    return [circle(60, 60, 52, colour, outline_of(colour), width=W)]


def mail():
    yellow = "#ffd84d"
    return [rect(14, 30, 92, 62, 12, yellow, outline_of(yellow), width=W),
            path("M18 36L60 66L102 36", "none", outline_of(yellow), width=6)]


def shield():
    blue = "#8d9bd8"
    return [path("M60 10L102 26V58C102 86 84 104 60 112C36 104 18 86 18 58V26Z", blue, outline_of(blue), width=W),
            path("M40 60L54 74L82 44", "none", "#ffffff", width=10)]


def gift():
    red, yellow = "#ff6f91", "#ffd84d"
    return [rect(18, 50, 84, 58, 10, red, outline_of(red), width=W),
            rect(12, 34, 96, 22, 8, red, outline_of(red), width=W),
            rect(52, 34, 16, 74, 3, yellow),
            path("M60 34C44 10 22 18 34 32Z", yellow, outline_of(yellow), width=W),
            path("M60 34C76 10 98 18 86 32Z", yellow, outline_of(yellow), width=W),
            shine(32, 66, 6, 10)]


def close():
    red = "#ff5f6d"
    return [circle(60, 60, 50, red, outline_of(red), width=W), line_path("M40 40L80 80M80 40L40 80", "#ffffff", 12)]


ICONS = {
    "ui_gear": gear,
    "ui_music": music,
    "ui_speaker": speaker,
    "ui_vibration_on": lambda: phone(True),
    "ui_vibration_off": lambda: phone(False),
    "ui_switch_on": lambda: switch(True),
    "ui_switch_off": lambda: switch(False),
    "ui_mail": mail,
    "ui_shield": shield,
    "ui_close": close,
    "ui_video": video,
    "ui_basket": basket,
    "ui_hand": hand,
    "ui_arrow": arrow,
    "ui_arrow_right": arrow_right,
    "ui_hatch": hatch,
    "ui_exclamation": exclamation,
    "ui_gift": gift,
}
