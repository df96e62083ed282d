"""The house items: seats, appliances, plants and toys, drawn round and bright with thick outlines.

Each entry is (width units, height units, drawing); a drawing returns SVG elements in viewBox units
(100 per world unit, y down). Items whose parts move or change are split into parts here and
assembled into small skeletons by item_rigs.py.
"""
from svgkit import circle, ellipse, line_path, mix, outline_of, path, rect, rounded_polygon, star_points

WHITE = "#ffffff"
W = 8  # outline width of furniture: bolder than the wall's drawings, as large, friendly targets


def box(x, y, w, h, r, fill):
    return rect(x, y, w, h, r, fill, outline_of(fill), width=W)


def shine(x, y, w, h):
    return rect(x, y, w, h, min(w, h) / 2, WHITE, opacity="0.45")


# --- seats --------------------------------------------------------------------------------

def couch(fill):
    def draw():
        dark = mix(fill, "#000000", 0.12)
        return [box(10, 40, 60, 120, 30, dark), box(330, 40, 60, 120, 30, dark),
                box(40, 10, 320, 110, 44, fill), box(20, 100, 360, 80, 36, dark),
                box(60, 80, 140, 60, 28, mix(fill, WHITE, 0.25)), box(200, 80, 140, 60, 28, mix(fill, WHITE, 0.25)),
                rect(50, 178, 30, 18, 8, "#7a5236"), rect(320, 178, 30, 18, 8, "#7a5236"), shine(80, 26, 90, 16)]
    return draw


def high_chair():
    seat, leg = "#ff9fb8", "#ffd166"
    return [line_path("M40 250L70 110M160 250L130 110", outline_of(leg), 30),
            line_path("M40 250L70 110M160 250L130 110", leg, 18),
            box(30, 90, 140, 40, 18, seat), box(44, 10, 112, 96, 30, mix(seat, WHITE, 0.3)),
            box(10, 70, 180, 26, 13, "#8fd3ff"), shine(60, 24, 40, 12)]


def rocking_horse():
    body, mane = "#ffcf5a", "#ff7a8a"
    return [path("M20 200Q130 250 240 200", "none", outline_of("#c98b4a"), width=26),
            line_path("M20 200Q130 250 240 200", "#e8a866", 16),
            line_path("M70 200L90 140M190 200L170 140", outline_of(body), 22),
            line_path("M70 200L90 140M190 200L170 140", body, 12),
            ellipse(130, 120, 80, 40, body, outline_of(body), width=W),
            ellipse(205, 70, 36, 42, body, outline_of(body), width=W),
            path("M178 40Q190 10 215 26L200 60Z", mane, outline_of(mane), width=6),
            path("M60 110Q30 120 40 150", "none", outline_of(mane), width=18),
            circle(215, 64, 7, "#3b2a45"), ellipse(110, 108, 34, 12, "#8fd3ff", outline_of("#8fd3ff"), width=5)]


def armchair():
    fill = "#7fc8ff"
    dark = mix(fill, "#000000", 0.12)
    return [box(30, 10, 200, 150, 50, fill), box(0, 80, 60, 120, 28, dark), box(200, 80, 60, 120, 28, dark),
            box(40, 130, 180, 60, 26, mix(fill, WHITE, 0.25)), rect(40, 196, 26, 16, 8, "#7a5236"),
            rect(194, 196, 26, 16, 8, "#7a5236"), shine(70, 30, 70, 14)]


def dining_chair():
    wood = "#e3a35f"
    return [line_path("M40 240L40 120M160 240L160 120", outline_of(wood), 26),
            line_path("M40 240L40 120M160 240L160 120", wood, 14),
            box(30, 10, 140, 110, 30, "#ffb3c7"), box(16, 110, 168, 36, 16, wood), shine(60, 24, 50, 12)]


def bar():
    top, front = "#c68b59", "#ff8fb1"
    return [box(10, 70, 280, 150, 26, front), box(0, 50, 300, 34, 17, top),
            circle(70, 150, 22, "#ffd166", outline_of("#ffd166"), width=6),
            circle(150, 150, 22, "#7fd8a8", outline_of("#7fd8a8"), width=6),
            circle(230, 150, 22, "#8fd3ff", outline_of("#8fd3ff"), width=6),
            path("M200 50L210 8L240 8L250 50Z", "#bde7ff", outline_of("#bde7ff"), width=6),
            path("M60 50Q70 20 90 20Q110 20 120 50Z", "#ffe08a", outline_of("#ffe08a"), width=6)]


def dj_booth():
    desk = "#6c5ce7"
    return [box(10, 60, 280, 150, 30, desk), box(0, 40, 300, 36, 18, mix(desk, WHITE, 0.25)),
            circle(80, 40, 34, "#2d2540", outline_of("#2d2540", 0.2), width=6), circle(80, 40, 10, "#ff7ab6"),
            circle(220, 40, 34, "#2d2540", outline_of("#2d2540", 0.2), width=6), circle(220, 40, 10, "#5ce1ff"),
            path(rounded_polygon(star_points(150, 135, 40, 18), 4), "#ffe066", outline_of("#ffe066"), width=6)]


def bathtub():
    tub = "#ffffff"
    return [rect(30, 200, 30, 30, 12, "#ffcf5a", outline_of("#ffcf5a"), width=6),
            rect(240, 200, 30, 30, 12, "#ffcf5a", outline_of("#ffcf5a"), width=6),
            line_path("M260 90L260 20Q260 0 240 0L210 0", outline_of("#b8c4d6"), 22),
            line_path("M260 90L260 20Q260 0 240 0L210 0", "#dfe7f2", 12),
            ellipse(205, 10, 22, 12, "#b8c4d6", outline_of("#b8c4d6"), width=5),
            path("M10 90L290 90L270 190Q260 215 230 215L70 215Q40 215 30 190Z", tub, "#7d9bc1", width=W),
            path("M30 100L270 100L262 130L38 130Z", "#8fd3ff"),
            circle(80, 92, 20, WHITE, "#c6d8ee", width=5), circle(115, 84, 26, WHITE, "#c6d8ee", width=5),
            circle(200, 90, 22, WHITE, "#c6d8ee", width=5)]


def toilet_stall():
    wall = "#a8e6cf"
    return [box(0, 0, 200, 340, 24, wall), box(20, 30, 160, 300, 18, mix(wall, "#ffffff", 0.5)),
            ellipse(100, 250, 50, 22, WHITE, "#7d9bc1", width=7), box(60, 170, 80, 70, 16, WHITE),
            path("M55 255Q60 320 100 320Q140 320 145 255Z", WHITE, "#7d9bc1", width=7)]


def door(opened):
    fill = "#ff9fb8"
    if opened:
        return [path("M0 30L50 50L50 310L0 330Z", fill, outline_of(fill), width=W)]
    return [box(20, 30, 160, 300, 18, fill), circle(150, 180, 12, "#ffd166", outline_of("#ffd166"), width=5),
            path(rounded_polygon(star_points(100, 110, 34, 16), 4), "#fff3b0", outline_of("#fff3b0"), width=5)]


# --- appliances ---------------------------------------------------------------------------

def fridge_body():
    return [box(0, 0, 180, 360, 36, "#eaf4ff"), box(14, 16, 152, 330, 26, "#ffffff"),
            rect(30, 40, 120, 14, 7, "#dfeaf7"), rect(30, 150, 120, 14, 7, "#dfeaf7"),
            circle(60, 110, 20, "#ff7a8a", outline_of("#ff7a8a"), width=5),
            circle(120, 230, 18, "#ffd166", outline_of("#ffd166"), width=5),
            rect(40, 270, 100, 40, 18, "#7fd8a8", outline_of("#7fd8a8"), width=5)]


def fridge_door(opened):
    fill = "#8fd3ff"
    if opened:
        return [path("M180 10L240 40L240 330L180 350Z", fill, outline_of(fill), width=W)]
    return [box(0, 0, 180, 360, 36, fill), rect(140, 120, 16, 120, 8, "#ffffff", outline_of("#ffffff"), width=5),
            shine(24, 24, 60, 16), circle(60, 280, 16, "#ffe066", outline_of("#ffe066"), width=5)]


def oven(state):
    body = "#ffb74d"
    glass = {"Off": "#4a3f5c", "On": "#ff7043", "Open": "#4a3f5c", "Close": "#ff7043"}[state]
    out = [box(0, 20, 180, 160, 26, body), box(0, 0, 180, 40, 18, mix(body, WHITE, 0.3)),
           circle(40, 20, 10, "#ffffff", outline_of(body), width=5), circle(140, 20, 10, "#ffffff", outline_of(body),
                                                                         width=5)]
    if state == "Open":
        out.append(box(10, 150, 160, 40, 14, mix(body, "#000000", 0.12)))
        out.append(rect(30, 80, 120, 60, 14, "#2d2540"))
        out.append(ellipse(90, 120, 40, 16, "#ffe08a", outline_of("#ffe08a"), width=5))
    else:
        out.append(rect(30, 60, 120, 90, 20, glass, outline_of(body), width=W))
        if glass != "#4a3f5c":
            out.append(ellipse(90, 110, 40, 20, "#ffd54f", opacity="0.8"))
        out.append(rect(50, 44, 80, 10, 5, "#ffffff"))
    return out


def tv_body():
    return [line_path("M70 20L100 60L130 20", "#7a6c8f", 10), circle(70, 18, 9, "#ff7ab6"),
            circle(130, 18, 9, "#5ce1ff"), box(0, 56, 260, 180, 40, "#b388ff"),
            rect(22, 76, 180, 140, 28, "#3a3150"), circle(230, 110, 12, "#ffe066", outline_of("#ffe066"), width=5),
            circle(230, 150, 12, "#7fd8a8", outline_of("#7fd8a8"), width=5),
            rect(60, 234, 20, 20, 6, "#7a6c8f"), rect(180, 234, 20, 20, 6, "#7a6c8f")]


def tv_screen():
    return [rect(0, 0, 180, 140, 28, "#9be7ff"), circle(60, 70, 26, "#ffe066"),
            path("M100 120Q130 60 170 120Z", "#7fd8a8"), shine(16, 14, 60, 14)]


def disco_ball():
    out = [line_path("M100 0L100 40", "#cfc3e6", 8), circle(100, 120, 80, "#dfe6f5", "#7d6ca8", width=W)]
    for row, y in enumerate(range(60, 190, 26)):
        for k in range(-3, 4):
            x = 100 + k * 26 + (13 if row % 2 else 0)
            if (x - 100) ** 2 + (y - 120) ** 2 < 70 ** 2:
                colour = ("#ffffff", "#c7d2ff", "#ffd1f0", "#b7f0ff")[(row + k) % 4]
                out.append(rect(x - 10, y - 10, 20, 20, 4, colour))
    return out


def cactus():
    green, pot = "#6ed48a", "#ff9a6b"
    return [box(30, 150, 100, 80, 20, pot), box(20, 140, 120, 26, 13, mix(pot, WHITE, 0.2)),
            box(55, 20, 50, 140, 25, green), box(10, 60, 40, 70, 20, green), box(110, 40, 40, 70, 20, green),
            circle(70, 70, 6, "#3b2a45"), circle(92, 70, 6, "#3b2a45"),
            path("M70 90Q81 100 92 90", "none", "#3b2a45", width=5), circle(80, 16, 12, "#ff7ab6")]


def tree():
    trunk, leaves = "#b9794a", "#7ed68a"
    return [path("M130 400L140 220L160 220L170 400Z", trunk, outline_of(trunk), width=W),
            circle(150, 130, 110, leaves, outline_of(leaves), width=W), circle(80, 170, 60, leaves),
            circle(220, 170, 60, leaves), circle(150, 130, 100, leaves), shine(110, 50, 60, 18)]


def strawberry_pot():
    return [box(30, 60, 140, 80, 24, "#7fc8ff"), box(20, 50, 160, 24, 12, mix("#7fc8ff", WHITE, 0.3)),
            circle(60, 40, 30, "#7ed68a", outline_of("#7ed68a"), width=6),
            circle(140, 40, 30, "#7ed68a", outline_of("#7ed68a"), width=6),
            circle(100, 28, 34, "#8fe0a0", outline_of("#8fe0a0"), width=6)]


def apple():
    red = "#ff5f6d"
    return [circle(50, 56, 40, red, outline_of(red), width=W), line_path("M50 22L56 6", "#7a5236", 7),
            ellipse(66, 14, 14, 7, "#7ed68a"), shine(28, 34, 16, 20)]


def strawberry():
    red = "#ff4f7b"
    out = [path("M50 92Q10 60 14 34Q30 14 50 18Q70 14 86 34Q90 60 50 92Z", red, outline_of(red), width=W)]
    out += [ellipse(x, y, 3, 4, "#fff3b0") for x, y in ((34, 40), (50, 50), (66, 40), (42, 64), (58, 64))]
    out.append(path("M30 22L50 8L70 22L50 30Z", "#7ed68a", outline_of("#7ed68a"), width=5))
    return out


def ball():
    out = [circle(60, 60, 54, "#ff7a8a", outline_of("#ff7a8a"), width=W)]
    out.append(path("M60 6A54 54 0 0 1 114 60L60 60Z", "#ffd166"))
    out.append(path("M60 114A54 54 0 0 1 6 60L60 60Z", "#8fd3ff"))
    out.append(circle(60, 60, 54, "none", outline_of("#ff7a8a"), width=W))
    out.append(shine(28, 22, 24, 16))
    return out


def lamp(lit):
    shade = "#ffe066" if lit else "#ffcf9e"
    out = []
    if lit:
        out.append(ellipse(80, 70, 78, 66, "#fff3b0", opacity="0.6"))
    out += [line_path("M80 110L80 290", "#7a6c8f", 12), box(30, 280, 100, 30, 15, "#b388ff"),
            path("M30 110L50 20L110 20L130 110Z", shade, outline_of(shade), width=W)]
    return out


def neon(lit):
    colour = "#ff5fd2" if lit else "#b9a6c9"
    out = [box(0, 0, 260, 140, 30, "#3a3150")]
    if lit:
        out.append(path("M130 120Q40 60 70 30Q100 10 130 45Q160 10 190 30Q220 60 130 120Z", "#ff5fd2",
                        opacity="0.35"))
    out.append(line_path("M130 110Q50 60 75 35Q100 18 130 50Q160 18 185 35Q210 60 130 110Z", colour, 14))
    return out


def led_frame(k):
    colours = ("#ff5fd2", "#5ce1ff", "#ffe066")
    out = [box(0, 0, 220, 120, 22, "#2d2540")]
    for i in range(5):
        for j in range(3):
            on = (i + j + k) % 3 == 0
            out.append(circle(30 + i * 40, 30 + j * 30, 11, colours[(i + k) % 3] if on else "#4a3f5c"))
    return out


def floor_tile(k):
    """The dancing floor: its lit frames and its dark picture."""
    palette = ("#ff7ab6", "#5ce1ff", "#ffe066", "#7fd8a8", "#b388ff")
    out = [rect(0, 0, 700, 240, 60, "#2d2540", "#17121f", width=W)]
    for row in range(3):
        for col in range(7):
            colour = "#463a5e" if k < 0 else palette[(row + col * 2 + k) % len(palette)]
            out.append(rect(26 + col * 94, 22 + row * 70, 84, 60, 16, colour))
    return out


def bubble():
    return [circle(20, 20, 16, "#e8f6ff", "#8fc1e8", width=4), circle(14, 14, 4, WHITE)]


PICTURES = {
    "item_bubble": (0.4, 0.4, bubble),
    "item_couch_daycare": (4, 2, couch("#ffb3c7")),
    "item_couch_home": (4, 2, couch("#a78bfa")),
    "item_couch_disco": (4, 2, couch("#ff7ab6")),
    "item_high_chair": (2, 2.6, high_chair),
    "item_rocking_horse": (2.6, 2.4, rocking_horse),
    "item_armchair": (2.6, 2.2, armchair),
    "item_dining_chair": (2, 2.5, dining_chair),
    "item_bar": (3, 2.2, bar),
    "item_dj_booth": (3, 2.2, dj_booth),
    "item_bathtub": (3, 2.4, bathtub),
    "item_toilet_stall": (2, 3.4, toilet_stall),
    "item_toilet_door_closed": (2, 3.4, lambda: door(False)),
    "item_toilet_door_open": (2, 3.4, lambda: door(True)),
    "item_fridge_body": (2.5, 3.6, fridge_body),
    "item_fridge_door_closed": (2.5, 3.6, lambda: fridge_door(False)),
    "item_fridge_door_open": (2.5, 3.6, lambda: fridge_door(True)),
    "item_oven_off": (1.8, 2, lambda: oven("Off")),
    "item_oven_on": (1.8, 2, lambda: oven("On")),
    "item_oven_open": (1.8, 2, lambda: oven("Open")),
    "item_tv_body": (2.6, 2.6, tv_body),
    "item_tv_screen": (1.8, 1.4, tv_screen),
    "item_disco_ball": (2, 2, disco_ball),
    "item_cactus": (1.6, 2.4, cactus),
    "item_tree": (3, 4, tree),
    "item_strawberry_pot": (2, 1.4, strawberry_pot),
    "item_apple": (1, 1, apple),
    "item_strawberry": (1, 1, strawberry),
    "item_ball": (1.2, 1.2, ball),
    "item_lamp_off": (1.6, 3.2, lambda: lamp(False)),
    "item_lamp_on": (1.6, 3.2, lambda: lamp(True)),
    "item_neon_off": (2.6, 1.4, lambda: neon(False)),
    "item_neon_on": (2.6, 1.4, lambda: neon(True)),
    "item_led_1": (2.2, 1.2, lambda: led_frame(0)),
    "item_led_2": (2.2, 1.2, lambda: led_frame(1)),
    "item_led_3": (2.2, 1.2, lambda: led_frame(2)),
    "item_floor_off": (7, 2.4, lambda: floor_tile(-1)),
    "item_floor_1": (7, 2.4, lambda: floor_tile(0)),
    "item_floor_2": (7, 2.4, lambda: floor_tile(1)),
    "item_floor_3": (7, 2.4, lambda: floor_tile(2)),
}


# --- skeletons: the items whose parts move or change ----------------------------------------

def _size(name):
    return PICTURES[name][0], PICTURES[name][1]


def _attachment(name):
    """A picture standing on its bone: the bone is at the middle of its bottom edge."""
    w, h = _size(name)
    return {"image": name, "offset": [0, round(h / 2, 4)], "size": [w, h]}


def _rig(slots, animations):
    """slots: [(slot, attachment names, shown in setup)]; every slot hangs on a bone of its name."""
    bones = [{"name": "root"}] + [{"name": s, "parent": "root"} for s, _, _ in slots]
    return {"bones": bones,
            "slots": [{"name": s, "bone": s, "attachment": shown} for s, _, shown in slots],
            "skins": {"default": {s: {a: _attachment(a) for a in names} for s, names, _ in slots}},
            "animations": animations}


def _keys(kind, values, duration):
    field = {"rotate": "angle", "scale": "scale", "translate": "offset"}[kind]
    return [{"time": round(duration * t, 4), field: v} for t, v in values]


def _swap(slot, name):
    return {slot: {"attachment": [{"time": 0, "name": name}]}}


BOUNCE = [(0, [1, 1]), (0.25, [1.06, 0.92]), (0.6, [0.97, 1.04]), (1, [1, 1])]


def couch_rig(picture):
    return _rig([("couch", [picture], picture)],
                {"animation": {"duration": 0.6, "bones": {"couch": {"scale": _keys("scale", BOUNCE, 0.6)}}}})


def door_rig(body, closed, opened):
    def swing(name):
        return {"duration": 0.4, "slots": _swap("door", name),
                "bones": {"door": {"scale": _keys("scale", [(0, [0.9, 1]), (0.6, [1.04, 1]), (1, [1, 1])], 0.4)}}}
    return _rig([("body", [body], body), ("door", [closed, opened], closed)],
                {"Open": swing(opened), "Close": swing(closed)})


def oven_rig():
    pictures = {"Off": "item_oven_off", "On": "item_oven_on", "Open": "item_oven_open", "Close": "item_oven_on"}
    return _rig([("oven", sorted(set(pictures.values())), "item_oven_off")],
                {state: {"duration": 0.4, "slots": _swap("oven", picture),
                         "bones": {"oven": {"scale": _keys("scale", BOUNCE, 0.4)}}}
                 for state, picture in pictures.items()})


def tv_rig():
    hum = [(0, [1, 1]), (0.5, [1.015, 1.025]), (1, [1, 1])]
    return _rig([("tv", ["item_tv_body"], "item_tv_body")],
                {"animation": {"duration": 1.6, "bones": {"tv": {"scale": _keys("scale", hum, 1.6)}}}})


def disco_ball_rig():
    spin = [(0, [0, 0]), (0.25, [8, 0]), (0.5, [0, 0]), (0.75, [-8, 0]), (1, [0, 0])]
    twinkle = [(0, [1, 1]), (0.5, [1.05, 1.05]), (1, [1, 1])]
    rig = _rig([("ball", ["item_disco_ball"], "item_disco_ball")],
               {"animation": {"duration": 1.2, "bones": {"ball": {"rotate": [{"time": t * 1.2, "angle": v[0]}
                                                                            for t, v in spin],
                                                                 "scale": _keys("scale", twinkle, 1.2)}}}})
    # hung from its string: the picture hangs below the bone
    w, h = _size("item_disco_ball")
    rig["skins"]["default"]["ball"]["item_disco_ball"]["offset"] = [0, -h / 2]
    return rig


def cactus_rig():
    sway = [(0, 0), (0.2, 12), (0.4, -12), (0.6, 9), (0.8, -6), (1, 0)]
    hop = [(0, [1, 1]), (0.2, [0.94, 1.08]), (0.4, [1.06, 0.94]), (0.6, [0.96, 1.05]), (1, [1, 1])]
    return _rig([("cactus", ["item_cactus"], "item_cactus")],
                {"animation": {"duration": 1.0, "bones": {"cactus": {
                    "rotate": [{"time": t, "angle": a} for t, a in sway], "scale": _keys("scale", hop, 1.0)}}}})


SKELETONS = {
    "item_couch_daycare": lambda: couch_rig("item_couch_daycare"),
    "item_couch_home": lambda: couch_rig("item_couch_home"),
    "item_couch_disco": lambda: couch_rig("item_couch_disco"),
    "item_toilet": lambda: door_rig("item_toilet_stall", "item_toilet_door_closed", "item_toilet_door_open"),
    "item_fridge": lambda: door_rig("item_fridge_body", "item_fridge_door_closed", "item_fridge_door_open"),
    "item_oven": oven_rig,
    "item_tv": tv_rig,
    "item_disco_ball": disco_ball_rig,
    "item_cactus": cactus_rig,
}
