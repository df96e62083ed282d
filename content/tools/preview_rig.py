"""Draws a skeleton document posed at moments of one animation, side by side, as one SVG, so a
rig can be looked at without the game.

    python3 content/tools/preview_rig.py content/skeletons/fox_adult.skeleton.json "Walk" out.svg [frames]
"""
import json
import math
import os
import re
import sys

ART = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art")
CELL = 300  # pixels per frame
PPU = 100  # pixels per world unit


def sample(keys, t, member, default):
    if not keys:
        return default
    prev = keys[0]
    for k in keys:
        if k["time"] > t:
            if prev is k or prev.get("curve") == "Stepped" or isinstance(default, str):
                return prev[member]
            u = (t - prev["time"]) / (k["time"] - prev["time"])
            a, b = prev[member], k[member]
            if isinstance(a, list):
                return [x + (y - x) * u for x, y in zip(a, b)]
            return a + (b - a) * u
        prev = k
    return prev[member]


def mul(m, n):
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)


def pose(doc, anim, t):
    worlds, scales = {}, {}
    timelines = (anim or {}).get("bones", {})
    for bone in doc["bones"]:
        tl = timelines.get(bone["name"], {})
        pos = bone.get("position", [0, 0])
        rot = bone.get("rotation", 0) + sample(tl.get("rotate"), t, "angle", 0)
        off = sample(tl.get("translate"), t, "offset", [0, 0])
        sc = sample(tl.get("scale"), t, "scale", [1, 1])
        s0 = bone.get("scale", [1, 1])
        sx, sy = s0[0] * sc[0], s0[1] * sc[1]
        r = math.radians(rot)
        local = (math.cos(r) * sx, math.sin(r) * sx, -math.sin(r) * sy, math.cos(r) * sy, pos[0] + off[0],
                 pos[1] + off[1])
        parent = bone.get("parent")
        worlds[bone["name"]] = mul(worlds[parent], local) if parent else local
    return worlds


def inline(image):
    text = open(os.path.join(ART, image + ".svg"), encoding="utf-8").read()
    vb = re.search(r'viewBox="([^"]+)"', text).group(1)
    inner = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
    return vb, inner


def frame(doc, anim, t, ox):
    worlds = pose(doc, anim, t)
    skin = doc["skins"]["default"]
    slots = (anim or {}).get("slots", {})
    out = []
    for slot in doc["slots"]:
        name = sample(slots.get(slot["name"], {}).get("attachment"), t, "name", slot.get("attachment", ""))
        colour = sample(slots.get(slot["name"], {}).get("color"), t, "color", [1, 1, 1, 1])
        if not name or name not in skin.get(slot["name"], {}):
            continue
        a = skin[slot["name"]][name]
        m = worlds[slot["bone"]]
        # y up in the world, y down on the page
        page = mul((PPU, 0, 0, -PPU, ox + CELL / 2, CELL / 2), m)
        w, h = a["size"]
        cx, cy = a.get("offset", [0, 0])
        place = mul(page, (1, 0, 0, -1, cx, cy))
        vb, inner = inline(a["image"])
        alpha = colour[3] if len(colour) > 3 else 1
        out.append(f'<g transform="matrix({",".join(f"{v:.4f}" for v in place)})" opacity="{alpha:.2f}">'
                   f'<svg x="{-w / 2}" y="{-h / 2}" width="{w}" height="{h}" viewBox="{vb}" '
                   f'preserveAspectRatio="none" overflow="visible">{inner}</svg></g>')
    return "".join(out)


def main():
    doc = json.load(open(sys.argv[1], encoding="utf-8"))
    name, target = sys.argv[2], sys.argv[3]
    frames = int(sys.argv[4]) if len(sys.argv) > 4 else 6
    anim = doc["animations"].get(name)
    d = anim["duration"] if anim else 0
    body = [f'<rect width="{CELL * frames}" height="{CELL}" fill="#eef6ea"/>']
    for i in range(frames):
        body.append(f'<line x1="{i * CELL}" x2="{(i + 1) * CELL}" y1="{CELL / 2 + PPU}" y2="{CELL / 2 + PPU}" '
                    f'stroke="#9bb" stroke-width="2"/>')
        body.append(frame(doc, anim, d * i / frames, i * CELL))
    with open(target, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{CELL * frames}" height="{CELL}">'
                f'{"".join(body)}</svg>\n')


if __name__ == "__main__":
    main()
