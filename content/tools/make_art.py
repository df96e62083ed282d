"""Writes every picture of the game as SVG into content/art/, and the creatures' skeletons, cut
into parts under content/art/creatures/<kind>/, and the items' skeletons into content/skeletons/.

Run it by hand after changing a drawing and commit what it writes; the build reads only the
committed files.    python3 content/tools/make_art.py [content folder] [kind ...]
"""
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import creatures  # noqa: E402
import effects  # noqa: E402
import foods  # noqa: E402
import furniture  # noqa: E402
import items  # noqa: E402
import needs  # noqa: E402
import rigs  # noqa: E402
import rooms  # noqa: E402
from svgkit import document  # noqa: E402

SPRITE_DENSITY = 128  # raster pixels per world unit for anything that moves or can be touched
BACKGROUND_DENSITY = 48  # backgrounds are large and soft; this keeps them under a megapixel
CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")


def nest_offsets():
    """Nest x positions relative to each room's centre, so the floor mats sit under the nests."""
    with open(os.path.join(CONTENT, "rooms.json"), encoding="utf-8") as f:
        layout = json.load(f)
    return {room["name"]: [n["position"][0] - room["roomCenter"][0] for n in room["nests"]]
            for room in layout["rooms"]}


def pictures():
    for kind in creatures.KINDS:
        for stage in ("baby", "adult"):
            body, size = creatures.render(kind, stage)
            yield f"{stage}_{kind}", document(size, size, SPRITE_DENSITY, body)
        defs, body = items.egg(kind)
        yield f"egg_{kind}", document(1.6, 2.0, SPRITE_DENSITY, body, defs)
    yield "nest_back", document(2.6, 1.3, SPRITE_DENSITY, items.nest_back())
    defs, body = items.nest_front()
    yield "nest_front", document(2.6, 0.8, SPRITE_DENSITY, body, defs)
    defs, body = items.shadow()
    yield "shadow", document(2.0, 0.6, SPRITE_DENSITY, body, defs)
    for name in needs.NEEDS:
        yield f"need_{name}", document(1.2, 1.4, SPRITE_DENSITY, needs.picture(name))
    for name in items.FEATURES:
        yield f"feature_{name}", document(1.0, 1.0, SPRITE_DENSITY, items.feature_badge(name))
    for name, (w, h, draw) in rooms.DECORATIONS.items():
        drawn = draw()
        defs, body = drawn if isinstance(drawn, tuple) else ("", drawn)
        yield name, document(w, h, SPRITE_DENSITY, body, defs)
    for name, draw in {**foods.FOODS, **foods.ICONS}.items():
        yield name, document(1.2, 1.2, SPRITE_DENSITY, draw())
    for name, draw in effects.PICTURES.items():
        yield name, document(effects.SIZE, effects.SIZE, SPRITE_DENSITY, draw())
    for name, (w, h, draw) in furniture.PICTURES.items():
        yield name, document(w, h, SPRITE_DENSITY, draw())
    nests = nest_offsets()
    for name, draw in rooms.BACKGROUNDS.items():
        drawn = draw(nests[name])
        defs, body = drawn if isinstance(drawn, tuple) else ("", drawn)
        yield f"room_{name}", document(18, 20, BACKGROUND_DENSITY, body, defs)


def skeletons(kinds):
    """(art files by path under art/, skeleton documents by name) for the given kinds."""
    art, docs = {"creatures/zzz": rigs.zzz_picture()}, {}
    for kind in kinds:
        cuts = {stage: rigs.Cut(kind, stage) for stage in ("baby", "adult")}
        for stage, cut in cuts.items():
            art.update({f"creatures/{kind}/{stem}": text for stem, text in cut.files.items()})
            docs[f"{kind}_{stage}"] = rigs.creature_skeleton(cut)
        doc, files = rigs.egg_skeleton(kind, cuts["baby"])
        art.update({f"creatures/{kind}/{stem}": text for stem, text in files.items()})
        docs[f"{kind}_egg"] = doc
    return art, docs


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else CONTENT
    kinds = sys.argv[2:] or list(creatures.KINDS)
    for name, text in pictures():
        write(os.path.join(out, "art", f"{name}.svg"), text)
    art, docs = skeletons(kinds)
    for name, text in art.items():
        write(os.path.join(out, "art", f"{name}.svg"), text)
    docs.update({name: rig() for name, rig in furniture.SKELETONS.items()})
    for name, doc in docs.items():
        # Compact: a relaunch reads every kind's three rigs, and the indentation was more than half of the bytes.
        text = json.dumps(doc, separators=(",", ":")) + "\n"
        write(os.path.join(out, "skeletons", f"{name}.skeleton.json"), text)


if __name__ == "__main__":
    main()
