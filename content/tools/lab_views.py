#!/usr/bin/env python3
"""Writes content/views/lab.json: the formula book, the discovery board, the laboratory and the
growing screen. Every button is at least 150 canvas pixels (48 dp on the smallest phone)."""
import json
import os

INK = [0.23, 0.17, 0.29, 1]
CREAM = [1, 0.97, 0.91, 1]
MINT = [0.78, 0.93, 0.86, 1]
GREEN = [0.35, 0.78, 0.42, 1]
ORANGE = [1, 0.63, 0.25, 1]
BLUE = [0.36, 0.62, 0.95, 1]
PINK = [0.96, 0.56, 0.7, 1]
GOLD = [1, 0.82, 0.3, 1]


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
            "pivot": list(pivot), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretched(grow=0):
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [grow, grow]}


def node(name, components, children=(), active=True):
    n = {"name": name, "components": components}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def panel_box(color=CREAM, radius=90):
    return {"type": "UIImage", "shape": "RoundedRect", "cornerRadius": radius, "color": color,
            "outlineColor": INK, "outlineWidth": 12}


def text(name, value, pos=(0, 0), size=(600, 120), font=80, color=INK, active=True):
    return node(name, [rect(pos, size), {"type": "UIText", "text": value, "fontSize": font, "color": color}],
                active=active)


def button(name, pos, size, color=GREEN, label=None, icon=None, font=70, children=(), active=True):
    kids = []
    both = icon and label is not None
    if icon:
        kids.append(node("Icon", [rect((-size[0] * 0.26 if both else 0, 0), (size[1] * 0.7, size[1] * 0.7)),
                                  {"type": "UIImage", "image": icon, "raycastTarget": False}]))
    if label is not None:
        kids.append(node("Text", [rect((size[0] * 0.16 if both else 0, 0), (size[0] * (0.6 if both else 1) - 20, size[1])),
                                  {"type": "UIText", "text": label, "fontSize": font, "color": INK}]))
    kids.extend(children)
    return node(name, [rect(pos, size), panel_box(color, min(size) / 2), {"type": "UIButton"}], kids, active)


def arrow(name, pos, active=False):
    return node(name, [rect(pos, (150, 150)), {"type": "UIImage", "image": "ui_arrow", "raycastTarget": False}],
                active=active)


def fit(n, size):
    """Shrinks the node uniformly where its parent has less room than `size` (a short, tablet canvas)."""
    for c in n["components"]:
        if c["type"] == "RectTransform":
            c["fitSize"] = list(size)
    return n


def dim():
    return node("Dim", [stretched(), {"type": "UIImage", "color": [0.16, 0.12, 0.22, 0.45]}])


def card(name, pos, size, with_button=True):
    """A formula card: the animal (or a question mark) over its recipe's feature slots."""
    # The frame and the back stretch with the card, which is wider for a recipe of four features.
    kids = [node("Selected", [stretched(30), panel_box(GOLD, 60) | {"raycastTarget": False}], active=False),
            node("Back", [stretched(), panel_box([1, 1, 1, 1], 50) | {"raycastTarget": False}]),
            node("AnimalIcon", [rect((0, -size[1] * 0.15), (size[1] * 0.5, size[1] * 0.5)),
                                {"type": "UIImage", "color": [1, 1, 1, 0], "raycastTarget": False}]),
            text("QuestionMark", "?", (0, -size[1] * 0.15), (200, 160), 130),
            text("NewSticker", "NEW", (size[0] * 0.3, -size[1] * 0.38), (160, 70), 50, PINK)]
    slot = min(size[0] / 4.6, size[1] * 0.3)
    for i in range(4):
        x = (i - 1.5) * slot * 1.15
        kids.append(node(f"Slot{i}", [rect((x, size[1] * 0.28), (slot, slot)),
                                      {"type": "UIImage", "raycastTarget": False}], active=False))
    for i in range(3):
        x = (i - 1) * slot * 1.15
        kids.append(node(f"Plus{i}", [rect((x, size[1] * 0.28), (slot * 0.5, slot * 0.5)),
                                      {"type": "UIText", "text": "+", "fontSize": 60, "color": INK}], active=False))
    comps = [rect(pos, size)]
    if with_button:
        comps += [{"type": "UIImage", "color": [1, 1, 1, 0]}, {"type": "UIButton"}]
    return node(name, comps, kids)


def tab(name, pos, color, stars):
    """A rarity's tab: one, two or three stars, so that it reads without words."""
    kids = [node(f"Star{i}", [rect(((i - (stars - 1) / 2) * 78, 0), (84, 84)),
                              {"type": "UIImage", "image": "fx_star", "raycastTarget": False}]) for i in range(stars)]
    return button(name, pos, (280, 150), color, children=kids)


def icon(name, image, pos, size):
    return node(name, [rect(pos, (size, size)), {"type": "UIImage", "image": image, "raycastTarget": False}])


def formula_book():
    content = [
        text("Title", "Formulas", (0, -680), (800, 140), 110),
        tab("CommonButton", (-300, -530), MINT, 1),
        tab("RareButton", (0, -530), [0.85, 0.8, 1, 1], 2),
        tab("LegendaryButton", (300, -530), [1, 0.85, 0.7, 1], 3),
        card("SelectedFormula", (0, -160), (520, 500), with_button=False),
        node("Cards", [rect((0, 280), (900, 300))]),
        text("NoNewFormulasText", "All grown!", (0, -160), (800, 140), 90, active=False),
        button("GrowNowButton", (-200, 560), (360, 190), GREEN, "Grow!", font=90,
               children=[arrow("TutorialArrow", (0, -190))]),
        button("DiscoverCommonButton", (230, 560), (320, 190), BLUE, "5", "fx_energy",
               children=[arrow("TutorialArrowNew", (0, -190))]),
        button("DiscoverRareButton", (230, 560), (320, 190), BLUE, "1000", "fx_coin", font=60),
        button("DiscoverLegendaryButton", (230, 560), (320, 190), BLUE, None, "ui_video"),
        button("CloseButton", (420, -700), (170, 170), PINK, None, "ui_close"),
    ]
    message = node("MessageBox", [stretched()], [
        dim(),
        node("Box", [rect((0, 0), (900, 600)), panel_box()], [
            text("Text", "", (0, -60), (820, 300), 64),
            button("OkButton", (0, 190), (300, 170), GREEN, "OK")])], active=False)
    return node("PanelFormula", [stretched()], [
        dim(), fit(node("Content", [rect((0, 0), (1000, 1560)), panel_box()], content), (1080, 1620)), message],
                active=False)


def discovery_board():
    hand = node("TutorialHand", [rect((0, 0), (170, 170), anchor=(0, 0)),
                                 {"type": "UIImage", "image": "ui_hand", "raycastTarget": False}], active=False)
    grid = node("Grid", [rect((0, 10), (910, 1040))], [hand])
    completed = node("CompletedPage", [rect((0, 0), (900, 900)), panel_box(GOLD)], [
        text("Title", "New formula!", (0, -320), (820, 140), 100),
        card("Formula", (0, -60), (420, 380), with_button=False),
        button("GrowNowButton", (-220, 280), (360, 190), GREEN, "Grow!", font=90, active=False),
        button("TripleCoinsButton", (220, 280), (360, 190), ORANGE, "x3", "ui_video", active=False),
        button("DaycareButton", (0, 280), (300, 170), MINT, "Home")], active=False)
    return node("PanelNewFormula", [stretched()], [
        dim(),
        node("Content", [rect((0, 0), (1020, 1400)), panel_box(MINT)], [
            text("Title", "Match 3!", (0, -610), (800, 130), 100),
            # The box the pieces fly out of, under the grid so that they rise over it.
            node("Box", [rect((0, 620), (260, 150)), {"type": "UIImage", "image": "lab_box", "raycastTarget": False}]),
            grid,
            node("InBoxSpawnPos", [rect((0, 600), (10, 10))]),
            button("CloseButton", (430, -620), (170, 170), PINK, None, "ui_close")]),
        message_box(),
        completed], active=False)


def tutorial_page(name, words):
    return node(name, [stretched()], [
        dim(),
        node("Box", [rect((0, 0), (900, 640)), panel_box()], [
            text("Text", words, (0, -80), (820, 320), 70),
            button("CloseButton", (0, 200), (300, 170), GREEN, "OK")])], active=False)


def message_box():
    return node("MessageBox", [stretched()], [
        dim(),
        node("Box", [rect((0, 0), (900, 600)), panel_box()], [
            text("Text", "", (0, -60), (820, 300), 64),
            button("OkButton", (0, 190), (300, 170), GREEN, "OK")])], active=False)


def laboratory():
    kids = [node("Back", [stretched(), {"type": "UIImage", "color": [0.86, 0.93, 0.99, 1]}]),
            # The shelf the feature bottles stand on, and the table under the mixing bottle.
            node("Shelf", [rect((0, -335), (1060, 36)), panel_box([0.8, 0.56, 0.36, 1], 18)]),
            node("Table", [rect((0, 475), (760, 44)), panel_box([0.8, 0.56, 0.36, 1], 22)]),
            card("SelectedFormula", (0, -760), (520, 300), with_button=False),
            node("MixBottle", [rect((0, 160), (420, 640)),
                               {"type": "UIImage", "shape": "RoundedRect", "cornerRadius": 120,
                                "color": [0.97, 0.99, 1, 1], "outlineColor": INK, "outlineWidth": 14}], [
                node("Fills", [rect((0, 300), (360, 10), pivot=(0.5, 1))]),
                node("FluidTop", [rect((0, 0), (360, 36)),
                                  {"type": "UIImage", "shape": "Ellipse", "raycastTarget": False}], active=False)])]
    bottles, pours = [], []
    for i in range(4):
        x = (i - 1.5) * 250
        # A feature bottle: a round flask with a neck; it tips over the mixing bottle to pour.
        bottles.append(node(f"Bottle{i}", [rect((x, -460), (170, 230)),
                                           {"type": "UIImage", "shape": "RoundedRect", "cornerRadius": 70,
                                            "color": [1, 1, 1, 0.9], "outlineColor": INK, "outlineWidth": 10,
                                            "raycastTarget": False}], [
            node("Neck", [rect((0, -120), (80, 60)),
                          {"type": "UIImage", "shape": "RoundedRect", "cornerRadius": 20, "color": [1, 1, 1, 0.9],
                           "outlineColor": INK, "outlineWidth": 8, "raycastTarget": False}]),
            node("Fill", [rect((0, 30), (140, 150)),
                          {"type": "UIImage", "shape": "RoundedRect", "cornerRadius": 55,
                           "raycastTarget": False}]),
            node("Shine", [rect((-45, -30), (26, 70)),
                           {"type": "UIImage", "shape": "RoundedRect", "cornerRadius": 13,
                            "color": [1, 1, 1, 0.75], "raycastTarget": False}]),
            # The label: the feature's own picture, as on its button below.
            node("Label", [rect((0, 40), (100, 100)), {"type": "UIImage", "shape": "Ellipse",
                                                       "color": [1, 1, 1, 0.9], "raycastTarget": False}], [
                node("Icon", [rect((0, 0), (84, 84)), {"type": "UIImage", "raycastTarget": False}])])]))
        # Its pour: a stream that falls straight down from the bottle's mouth onto the liquid, and
        # the splash where it lands. Both fall free of the tipping bottle.
        pours.append(node(f"Stream{i}", [rect((0, 0), (46, 10), pivot=(0.5, 0)),
                                         {"type": "UIImage", "shape": "RoundedRect", "cornerRadius": 23,
                                          "raycastTarget": False}], active=False))
        pours.append(node(f"Splash{i}", [rect((0, 0), (150, 44)),
                                         {"type": "UIImage", "shape": "Ellipse", "raycastTarget": False}], [
            node(f"Drop{k}", [rect((0, 0), (26, 26)), {"type": "UIImage", "shape": "Ellipse",
                                                       "raycastTarget": False}]) for k in range(3)],
                          active=False))
        kids.append(node(f"FeatureButton{i}", [rect((x, 600), (220, 220)), panel_box(CREAM, 110)], [
            node("Icon", [rect((0, 0), (160, 160)), {"type": "UIImage", "raycastTarget": False}]),
            arrow("Arrow", (0, -200))]))
    # Over the mixing bottle: the pours, then the bottles (the tipping one is put in front of the others).
    kids.insert(5, node("Pours", [stretched()], pours))
    kids.insert(6, node("Bottles", [stretched()], bottles))
    kids += [
        button("DaycareButton", (-360, 800), (280, 170), MINT, "Home"),
        button("FormulaButton", (0, 800), (280, 170), [0.85, 0.8, 1, 1], "Book"),
        button("GrowCellsButton", (360, 800), (280, 170), ORANGE, "Skip", "ui_video", font=60),
        arrow("RecipeArrow", (0, -520)),
        node("FailView", [rect((0, 160), (700, 300)), panel_box(PINK)], [
            text("Text", "Oops! Try again", (0, 0), (660, 200), 80)], active=False),
        node("SuccessView", [stretched()], [
            dim(),
            node("Box", [rect((0, 0), (900, 700)), panel_box(GOLD)], [
                text("Text", "It worked!", (0, -230), (820, 140), 110),
                # The new cell itself is a button too: either goes on to growing it.
                node("GrowEggCellButton", [rect((0, -40), (250, 250)), {"type": "UIImage", "image": "lab_cell_3"},
                                           {"type": "UIButton"}]),
                button("GrowEggButton", (0, 200), (480, 190), GREEN, "Grow!", font=100)])], active=False),
        tutorial_page("PetRecipeTutorial", "Pour the colours\nin the recipe's order!"),
        tutorial_page("DiscoverMorePetsTutorial", "Find new recipes\nin the book!")]
    # The recipe card to the buttons below take 1800 canvas pixels: on a shorter canvas (a tablet's)
    # the whole laboratory shrinks to fit, its back and dims still covering the screen.
    return fit(node("PanelLaboratory", [stretched()], kids, active=False), (1080, 1860))


def growing_screen():
    wheel = [node(f"Segment{i}", [rect(((i - 1.5) * 190, 0), (180, 120)),
                                  panel_box([GOLD, ORANGE, PINK, BLUE][i], 40)], [
        text("Text", f"x{i + 2}", (0, 0), (170, 110), 70)]) for i in range(4)]
    wheel.append(node("Hand", [rect((0, -110), (90, 120)),
                               {"type": "UIImage", "image": "ui_arrow", "raycastTarget": False}]))
    wheel.append(text("WheelText", "400", (30, 130), (300, 110), 80))
    wheel.append(icon("WheelCoin", "fx_coin", (-130, 130), 90))
    presentation = node("Presentation", [stretched()], [
        dim(),
        fit(node("Box", [rect((0, 0), (960, 1500)), panel_box()], [
            text("Title", "", (0, -620), (900, 140), 90),
            node("GrowAnimation", [rect((0, -240), (480, 480)),
                                   {"type": "UIImage", "shape": "Ellipse", "color": [1, 0.9, 0.55, 1],
                                    "raycastTarget": False}], active=False),
            node("EggContainer", [rect((0, -240), (360, 450)), {"type": "UIImage", "raycastTarget": False}]),
            node("Content", [rect((0, 220), (900, 400))], [
                node("Wheel", [rect((0, 0), (800, 300))], wheel),
                button("RateButton", (380, -470), (150, 150), PINK, None, "fx_star")], active=False),
            text("BaseRewardText", "200", (30, 60), (300, 110), 80),
            icon("BaseRewardCoin", "fx_coin", (-110, 60), 90),
            button("CollectButton", (-220, 580), (360, 190), GREEN, "Collect", "fx_coin", font=50),
            button("MultiplyButton", (220, 580), (360, 190), ORANGE, "x2", "ui_video")]), (1080, 1560)),
        node("Confetti", [rect((0, -400), (900, 300))], active=False)], active=False)
    kids = [
        # The top bar shows what to do without words: two of a kind make the next one. It keeps to
        # the bar's lower part: the banner runs along the top edge.
        node("TopBar", [rect((0, 0), (1080, 240), anchor=(0.5, 0), pivot=(0.5, 0)),
                        {"type": "UIImage", "color": [0.99, 0.9, 0.8, 1]}], [
            icon("HintCellA", "lab_cell_0", (-300, 55), 110),
            text("HintPlus", "+", (-150, 55), (100, 110), 100),
            icon("HintCellB", "lab_cell_0", (0, 55), 110),
            text("HintMakes", "=", (150, 55), (100, 110), 100),
            icon("HintCellNext", "lab_cell_1", (300, 50), 130)]),
        node("BottomBar", [rect((0, 0), (1080, 380), anchor=(0.5, 1), pivot=(0.5, 1)),
                           {"type": "UIImage", "color": [0.99, 0.9, 0.8, 1]}], [
            button("BottleButton", (-150, -70), (260, 260), [0.9, 0.95, 1, 1], None, None, children=[
                node("Fill", [rect((0, 0), (220, 220)),
                              {"type": "UIImage", "shape": "Ellipse", "color": [1, 0.85, 0.35, 1],
                               "fillMethod": "Radial360", "fillAmount": 0, "raycastTarget": False}]),
                text("Count", "0", (0, 0), (200, 140), 100)]),
            button("SpawnAllButton", (230, -70), (260, 200), ORANGE, "All", "ui_video", font=60),
            arrow("TutorialArrow", (-150, -300))]),
        node("Tutorial", [rect((0, 0), (860, 500)), panel_box()], [
            text("Text", "Drag two same cells\ntogether!", (0, -60), (800, 260), 70),
            button("CloseButton", (0, 160), (260, 160), GREEN, "OK")], active=False),
        presentation]
    return node("PanelGrow", [stretched()], kids, active=False)


def pieces():
    cell = node("NewFormulaCell", [rect((0, 0), (120, 120)),
                                   {"type": "UIImage", "shape": "RoundedRect", "cornerRadius": 30,
                                    "color": [1, 1, 1, 0.45], "raycastTarget": False}])
    piece = node("NewFormulaPiece", [rect((0, 0), (120, 120)),
                                     {"type": "UIImage", "color": [1, 1, 1, 0]}], [
        node("Icon", [rect((0, 0), (136, 136)), {"type": "UIImage", "raycastTarget": False}])])
    book_button = node("ButtonFormulaBook", [rect((130, -130), (190, 190), anchor=(0, 1)),
                                             panel_box([0.85, 0.8, 1, 1], 95), {"type": "UIButton"}], [
        node("Icon", [rect((0, 0), (130, 130)), {"type": "UIImage", "image": "lab_book", "raycastTarget": False}])])
    layer = node("LaboratoryBottleFill", [rect((0, 0), (360, 1), pivot=(0.5, 1)),
                                          {"type": "UIImage", "raycastTarget": False}])
    formula_card = card("PanelFormulaElement", (0, 0), (280, 290))
    return [cell, piece, layer, formula_card, book_button]


def main():
    canvas = node("LabCanvas", [{"type": "Canvas", "sortingOrder": 100}, {"type": "CanvasScaler"},
                                {"type": "RectTransform"}],
                  [formula_book(), discovery_board(), laboratory(), growing_screen()])
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "views", "lab.json")
    with open(out, "w") as f:
        json.dump({"views": [canvas] + pieces()}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
