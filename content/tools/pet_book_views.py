"""The view templates of the pet book (content/views/pet_book.json): the book with its rarity tabs,
the row of one kind, and the three dialogs (a second animal, the merge, the celebration).

Run it after a change; the JSON it writes is committed. Sizes are canvas pixels of the 1080 x 1920
reference, y down; every button is at least 130 pixels, well above 48 dp."""
import json
import os

INK = [0.23, 0.17, 0.29, 1]
CREAM = [1, 0.97, 0.91, 1]
WHITE = [1, 1, 1, 1]
GREEN = [0.45, 0.8, 0.42, 1]
ORANGE = [1, 0.62, 0.3, 1]
GREY = [0.78, 0.75, 0.8, 1]
# A silhouette: the kind's picture in a soft shadow colour.
SHADOW = [0.35, 0.3, 0.42, 0.3]
TABS = [("CommonTab", "Daycare", [0.75, 0.95, 0.85, 1]), ("RareTab", "Home", [1, 0.9, 0.75, 1]),
        ("LegendaryTab", "Disco", [0.85, 0.8, 1, 1])]


def rt(pos=(0, 0), size=(100, 100), amin=(0.5, 0.5), amax=None, pivot=None):
    d = {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        d["pivot"] = list(pivot)
    return d


def stretch():
    return rt((0, 0), (0, 0), (0, 0), (1, 1))


def img(image=None, color=None, shape=None, radius=None, outline=None, ow=0, ray=True):
    d = {"type": "UIImage"}
    if image:
        d["image"] = image
    if color:
        d["color"] = color
    if shape:
        d["shape"] = shape
    if radius:
        d["cornerRadius"] = radius
    if outline:
        d["outlineColor"] = outline
        d["outlineWidth"] = ow
    if not ray:
        d["raycastTarget"] = False
    return d


def txt(t, size=60, color=None):
    d = {"type": "UIText", "text": t, "fontSize": size}
    if color:
        d["color"] = color
    return d


def node(name, comps, children=None):
    n = {"name": name, "components": comps}
    if children:
        n["children"] = children
    return n


def button(name, pos, size, image=None, color=None, label=None, label_size=60, children=None):
    comps = [rt(pos, size)]
    comps.append(img(image) if image else img(color=color, radius=min(size) / 2, outline=INK, ow=10))
    comps.append({"type": "UIButton"})
    ch = list(children or [])
    if label:
        ch.append(node("Label", [stretch(), txt(label, label_size, WHITE)]))
    return node(name, comps, ch)


def fit(n, size):
    """Shrinks the node uniformly where its parent has less room than `size` (a short, tablet canvas)."""
    for c in n["components"]:
        if c["type"] == "RectTransform":
            c["fitSize"] = list(size)
    return n


def dim(alpha=0.45):
    return node("Dim", [stretch(), img(color=[0.16, 0.12, 0.22, alpha])])


def card(size, children, color=CREAM):
    return node("Content", [rt((0, 0), size), img(color=color, radius=90, outline=INK, ow=12)], children)


def close(pos):
    return button("CloseButton", pos, (170, 170), image="ui_close")


def arrow(name, pos):
    return node(name, [rt(pos, (130, 130)), img("ui_arrow", ray=False)])


def checks(size):
    at = (size / 2 - 20, size / 2 - 20)
    return [node("CheckDisabled", [rt(at, (80, 80)), img("ui_check_off", ray=False)]),
            node("CheckEnabled", [rt(at, (80, 80)), img("ui_check_on", ray=False)])]


def slot(name, x, size, pressable=False, extra=None):
    comps = [rt((x, 20), (size, size)), img("egg_bunny", SHADOW)]
    if pressable:
        comps.append({"type": "UIButton"})
    return node(name, comps, (checks(size) if name != "Final" else []) + list(extra or []))


def element():
    """One kind: its name, the first and second animal, their merged adult and the merge button."""
    return node("PanelPetBookElement", [rt((0, 0), (940, 330)), img(color=WHITE, radius=60, outline=INK, ow=8)], [
        node("Name", [rt((-250, -130), (400, 70)), txt("Bunny", 54, INK)]),
        slot("Pet1", -340, 210),
        node("Plus", [rt((-225, 20), (60, 60)), txt("+", 70, INK)]),
        slot("Pet2", -110, 210, pressable=True, extra=[
            button("GrowButton", (0, 0), (150, 150), image="ui_plus"),
            node("Count", [rt((0, 125), (160, 60)), img(color=ORANGE, radius=30, ray=False)],
                 [node("Text", [stretch(), txt("1/2", 44, WHITE)])])]),
        node("Equals", [rt((5, 20), (60, 60)), txt("=", 70, INK)]),
        slot("Final", 150, 230),
        button("MergeButton", (365, 20), (170, 170), color=[1, 1, 1, 0], children=[
            node("Disabled", [stretch(), img(color=GREY, radius=85, outline=INK, ow=8, ray=False)],
                 [node("Icon", [rt((0, 0), (110, 110)), img("ui_merge", [1, 1, 1, 0.5], ray=False)])]),
            node("Enabled", [stretch(), img(color=GREEN, radius=85, outline=INK, ow=8, ray=False)],
                 [node("Icon", [rt((0, 0), (110, 110)), img("ui_merge", ray=False)])])]),
        arrow("GrowArrow", (-110, -150)),
        arrow("MergeArrow", (365, -150))])


def book():
    # The tabs' heights are set by the game, measured up from the middle of the card.
    tabs = [button(name, (-340 + 270 * i, -812), (260, 150), color=color,
                   children=[node("Label", [stretch(), txt(label, 56, INK)])]) for i, (name, label, color) in enumerate(TABS)]
    rows = node("Rows", [rt((0, 80), (940, 1360)),
                         {"type": "VerticalLayoutGroup", "spacing": 16, "childAlignment": "UpperCenter"}])
    # A little low, so the raised tab stays clear of the counters.
    # On a short canvas the whole card, raised tab included, shrinks to fit.
    return node("PanelPetBook", [stretch()], [dim(), fit(node("Content", [rt((0, 60), (1000, 1600)),
                                                                          img(color=[0.99, 0.93, 0.75, 1], radius=90, outline=INK, ow=12)], [
        node("Title", [rt((0, -700), (700, 110)), txt("Pet book", 80, INK)]), rows] + tabs + [close((420, -720))]), (1080, 1760))])


def second_animal():
    return node("PanelPetBookSecondAnimal", [stretch()], [dim(), card((860, 980), [
        node("Title", [rt((0, -380), (760, 110)), txt("Get one more!", 72, INK)]),
        node("AnimalIcon", [rt((0, -130), (330, 330))]),
        node("Count", [rt((0, 90), (560, 90)), txt("You have: 1/2", 60, INK)]),
        button("GrowAnotherButton", (-190, 300), (340, 170), color=GREEN, label="Grow", label_size=64),
        button("Get1NowButton", (190, 300), (340, 170), color=ORANGE, children=[
            node("Icon", [rt((-90, 0), (110, 110)), img("ui_video", ray=False)]),
            node("Label", [rt((50, 0), (170, 110)), txt("Now", 64, WHITE)])]),
        close((380, -440))])])


def merge():
    price = lambda x, icon, amount: node(icon, [rt((x, 150), (240, 110))], [
        node("Icon", [rt((-60, 0), (100, 100)), img(icon, ray=False)]),
        node("Amount", [rt((50, 0), (140, 100)), txt(amount, 60, INK)])])
    return node("PanelPetBookMerge", [stretch()], [dim(), card((860, 980), [
        node("Title", [rt((0, -380), (760, 110)), txt("Merge them?", 72, INK)]),
        node("AnimalIcon", [rt((0, -120), (170, 170))]),
        price(-130, "fx_coin", "500"), price(130, "fx_energy", "5"),
        button("CancelButton", (-190, 320), (340, 170), color=GREY, label="No", label_size=64),
        button("MergeButton", (190, 320), (340, 170), color=GREEN, label="Merge", label_size=64),
        close((380, -440))])])


def collect():
    confetti = {"type": "ParticleEffect", "space": "Screen", "image": "fx_confetti_pink", "burst": 24, "rate": 14,
                "looping": True, "playOnAwake": False, "lifetime": [1.2, 1.8], "speed": [120, 220], "direction": 90,
                "spread": 140, "gravity": [0, -160], "size": [24, 18], "alpha": [1, 0], "sortingOrder": 5}
    blue = dict(confetti, image="fx_confetti_blue", seed=7)
    return node("PanelPetBookCollect", [stretch()], [
        dim(0.7),
        node("Rays2", [rt((0, -40), (1300, 1300)), img("ui_rays", [1, 0.95, 0.7, 0.8], ray=False)]),
        node("Rays", [rt((0, -40), (1100, 1100)), img("ui_rays", [1, 1, 1, 0.9], ray=False)]),
        node("Content", [rt((0, 0), (900, 1300))], [
            node("Title", [rt((0, -520), (860, 130)), txt("A grown-up!", 90, WHITE)]),
            node("AnimalIcon", [rt((0, -40), (200, 200))]),
            button("ClaimButton", (0, 480), (460, 180), color=GREEN, label="Yay!", label_size=72),
            close((400, -600))]),
        node("Confetti", [confetti, blue])])


views = [book(), element(), second_animal(), merge(), collect()]
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "views", "pet_book.json")
with open(out, "w") as f:
    f.write("{\"views\": [\n" + ",\n".join(json.dumps(v) for v in views) + "\n]}\n")
