"""Creatures as skeletons: each kind's drawing cut into parts, and one rig per stage that moves them.

A part is everything between two Part marks of a kind's drawing. Each part is written as its
own SVG, cropped to what it draws, and hung on a bone at the place it had in the whole picture,
so the setup pose looks exactly like the whole picture. The rigs (bones and animations) are the
same for every kind of a stage; only the pivots, the parts and the sizes differ.

World units are 100 viewBox units, y up; a skeleton's origin is its picture's centre.
"""
import math
import struct
import subprocess
import zlib

import creatures
import items
from creatures import Part, Pose
from svgkit import INK, OUTLINE_WIDTH, document, line_path, num

DENSITY = 128  # raster pixels per world unit, as for every sprite
MARGIN = 3  # viewBox units kept around a part so its outline is never clipped

# parent bone of each bone, parents first
BONES = {"root": None, "leg_far_front": "root", "leg_far_back": "root", "leg_front": "root", "leg_back": "root",
         "body": "root", "tail": "body", "wing": "body", "head": "body", "ear_front": "head", "ear_back": "head",
         "eyes": "head", "mouth": "head", "zzz": "head"}
LEGS = ("leg_front", "leg_far_back", "leg_far_front", "leg_back")  # the first two step together

EGG_ANIMATIONS = ["EGG IDLE", "EGG JUMP", "EGG CRACK1", "EGG CRACK1 JUMP", "EGG CRACK2", "EGG CRACK2 JUMP",
                  "EGG CRACK3", "EGG CRACK3 JUMP", "EGG CRACK4", "HATCH SUCCESS", "HATCH HUNGRY", "HATCH SLEEPY",
                  "HATCH EAT", "HATCH IDLE"]


# --- cutting pictures into cropped parts ----------------------------------------------------

def alpha_box(svg_text, zoom):
    """The box, in viewBox units, of the pixels an SVG (one pixel per viewBox unit) paints, or None."""
    png = subprocess.run(["rsvg-convert", "--format=png", "--zoom", str(zoom)], input=svg_text.encode(),
                         capture_output=True, check=True).stdout
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(png):
        length, kind = struct.unpack(">I4s", png[pos:pos + 8])
        data = png[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", data[:10])
            assert depth == 8 and colour == 6, "rsvg-convert writes 8-bit RGBA"
        elif kind == b"IDAT":
            idat += data
        pos += 12 + length
    raw, stride = zlib.decompress(idat), width * 4
    prev, xs, ys = bytearray(stride), [], []
    for y in range(height):
        ftype, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 4] if i >= 4 else 0
            b = prev[i]
            c = prev[i - 4] if i >= 4 else 0
            if ftype == 1:
                line[i] = (line[i] + a) & 255
            elif ftype == 2:
                line[i] = (line[i] + b) & 255
            elif ftype == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        alphas = [x for x in range(width) if line[x * 4 + 3] > 8]
        if alphas:
            xs += [alphas[0], alphas[-1] + 1]
            ys.append(y)
        prev = line
    if not xs:
        return None
    s = 1 / zoom
    return min(xs) * s, min(ys) * s, max(xs) * s, (max(ys) + 1) * s


def cropped(body, frame_w, frame_h, defs=""):
    """(svg text, box) for the elements cropped to what they paint; box is x0, y0, x1, y1 in viewBox units."""
    box = alpha_box(document(frame_w / 100, frame_h / 100, 100, body, defs), 2)
    if box is None:
        return None, None
    x0, y0 = box[0] - MARGIN, box[1] - MARGIN
    # whole raster pixels, so the picture is not stretched when it is rasterized
    pw, ph = math.ceil((box[2] - x0 + MARGIN) * DENSITY / 100), math.ceil((box[3] - y0 + MARGIN) * DENSITY / 100)
    w, h = pw * 100 / DENSITY, ph * 100 / DENSITY
    defs_block = f"<defs>{defs}</defs>" if defs else ""
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{pw}" height="{ph}" '
            f'viewBox="{x0:.3f} {y0:.3f} {w:.3f} {h:.3f}">{defs_block}{"".join(body)}</svg>\n')
    return text, (x0, y0, x0 + w, y0 + h)


def runs(items_list):
    """Splits a marked drawing into [(Part, elements)], every slot name made unique."""
    out, seen = [], {}
    for e in items_list:
        if isinstance(e, Part):
            out.append((e, []))
        elif isinstance(e, str) and out:
            out[-1][1].append(e)
    named = []
    for part, elements in out:
        if not elements:
            continue
        n = seen.get(part.name, 0)
        seen[part.name] = n + 1
        named.append((part.name if n == 0 else f"{part.name}{n + 1}", part, elements))
    return named


def default_pivots(f, centre):
    return {"root": (centre, centre + 100), "body": (f.bx, f.by + f.bry), "tail": (f.bx + 0.85 * f.brx, f.by),
            "wing": (f.bx, f.by - 0.4 * f.bry), "head": (f.hx, f.hy + 0.85 * f.hr),
            "ear_front": (f.hx - 0.5 * f.hr, f.hy - 0.7 * f.hr), "ear_back": (f.hx + 0.45 * f.hr, f.hy - 0.7 * f.hr),
            "eyes": (f.hx, f.hy), "mouth": (f.hx - 0.06 * f.hr, f.hy + 0.4 * f.hr),
            "zzz": (f.hx + 0.95 * f.hr, f.hy - 1.05 * f.hr),
            **{leg: (f.bx, f.ground - 10) for leg in LEGS}}


def r4(v):
    return round(v, 4) + 0.0


def world(p, cx, cy):
    return (p[0] - cx) / 100, (cy - p[1]) / 100


class Cut:
    """One kind and stage cut into part pictures, with everything a rig needs to know about them."""

    def __init__(self, kind, stage):
        self.kind, self.stage = kind, stage
        drawn = creatures.drawing(kind, stage)
        f = next(e.frame for e in drawn if isinstance(e, Pose))
        self.frame = f
        self.size = f.size
        self.k = f.size / 200  # motions of an adult are a little larger
        pivots, pivoted = default_pivots(f, f.size / 2), set()
        for e in drawn:  # the first part on a bone that names a pivot places the bone
            if isinstance(e, Part) and e.pivot is not None and e.bone not in pivoted:
                pivots[e.bone] = e.pivot
                pivoted.add(e.bone)
        self.pivots = {b: world(p, f.size / 2, f.size / 2) for b, p in pivots.items()}
        self.files, self.slots, self.attachments = {}, [], {}
        for slot, part, elements in runs(drawn):
            looks = {slot: elements, **{alt: el for alt, el in part.alts.items()}}
            self.slots.append((slot, part.bone))
            self.attachments[slot] = {}
            for look, el in looks.items():
                text, box = cropped(el, f.size, f.size)
                stem = f"{stage}_{slot}" if look == slot else f"{stage}_{slot}_{look}"
                self.files[stem] = text
                self.attachments[slot][look] = self.attachment(stem, box, part.bone)
        # which legs turn at a hip above the ground and which are feet that lift
        self.swinging = {leg: pivots[leg][1] < f.ground - 25 for leg in LEGS}
        self.used_bones = {bone for _, bone in self.slots}

    def attachment(self, stem, box, bone):
        c = self.size / 2
        centre = world(((box[0] + box[2]) / 2, (box[1] + box[3]) / 2), c, c)
        pivot = self.pivots[bone]
        return {"image": f"creatures/{self.kind}/{stem}", "offset": [r4(centre[0] - pivot[0]), r4(centre[1] - pivot[1])],
                "size": [r4((box[2] - box[0]) / 100), r4((box[3] - box[1]) / 100)]}

    def bones(self, prefix="", parent_of_root=None, root_position=None, root_scale=None):
        out = []
        for bone, parent in BONES.items():
            p = self.pivots[bone]
            q = self.pivots[parent] if parent else (0, 0)
            entry = {"name": prefix + bone}
            if parent or parent_of_root:
                entry["parent"] = prefix + parent if parent else parent_of_root
            entry["position"] = [r4(p[0] - q[0]), r4(p[1] - q[1])] if parent or not root_position else root_position
            if root_scale and not parent:
                entry["scale"] = root_scale
            out.append(entry)
        return out


# --- animation building ---------------------------------------------------------------------

class Anim:
    def __init__(self, duration):
        self.duration = duration
        self.bones, self.slots = {}, {}

    def _bone(self, bone, prop, keys, member, value):
        self.bones.setdefault(bone, {})[prop] = [{"time": r4(t), member: value(v)} for t, v in keys]
        return self

    def rot(self, bone, keys):
        return self._bone(bone, "rotate", keys, "angle", r4)

    def move(self, bone, keys):
        return self._bone(bone, "translate", keys, "offset", lambda v: [r4(v[0]), r4(v[1])])

    def scale(self, bone, keys):
        return self._bone(bone, "scale", keys, "scale", lambda v: [r4(v[0]), r4(v[1])])

    def show(self, slot, keys):
        self.slots.setdefault(slot, {})["attachment"] = [{"time": r4(t), "name": n} for t, n in keys]
        return self

    def shows(self, slot):
        return "attachment" in self.slots.get(slot, {})

    def tint(self, slot, keys):
        self.slots.setdefault(slot, {})["color"] = [{"time": r4(t), "color": list(c)} for t, c in keys]
        return self

    def json(self):
        out = {"duration": self.duration}
        if self.bones:
            out["bones"] = self.bones
        if self.slots:
            out["slots"] = self.slots
        return out


def wave(duration, cycles, amp, phase=0.0, base=0.0, steps=8):
    """Keys of base + amp * sin over the whole duration, ending where it starts so loops are seamless."""
    n = steps * cycles
    return [(duration * i / n, base + amp * math.sin(2 * math.pi * (i / steps + phase))) for i in range(n + 1)]


def pairs(keys, fn):
    return [(t, fn(v)) for t, v in keys]


def steps(a, cut, duration, cycles, swing, lift):
    """Legs that step in turn: hips swing, feet lift."""
    for i, leg in enumerate(LEGS):
        phase = 0.0 if i < 2 else 0.5
        if cut.swinging[leg]:
            a.rot(leg, wave(duration, cycles, swing, phase))
        else:
            a.move(leg, pairs(wave(duration, cycles, 1, phase), lambda v: (0, lift * cut.k * max(0.0, v))))
            a.rot(leg, wave(duration, cycles, swing * 0.3, phase))


def faces(a, cut, eyes=None, mouth=None, zzz=False):
    """Sets the looks of the swappable slots at the start, so nothing lingers from another animation."""
    for slot, bone in cut.slots:
        if bone == "eyes" and not a.shows(slot):
            a.show(slot, eyes or [(0, slot)])
        if bone == "mouth" and "open" in cut.attachments[slot] and not a.shows(slot):
            a.show(slot, mouth or [(0, slot)])
    if not a.shows("zzz"):
        a.show("zzz", [(0, "zzz" if zzz else "")])
    return a


def blink(d, at):
    return [(0, "eyes"), (at, "closed"), (at + 0.12, "eyes")]


def mouth_keys(cut, times):
    """Open and closed mouth keys, alternating, starting open."""
    return [(t, "open" if i % 2 == 0 else "mouth") for i, t in enumerate(times)]


def idle(cut, d=1.5):
    a = Anim(d)
    a.scale("body", [(0, (1, 1)), (d / 2, (1.03, 1.05)), (d, (1, 1))])
    a.rot("head", [(0, 0), (d / 2, 3), (d, 0)])
    a.rot("tail", wave(d, 1, 10))
    a.rot("wing", wave(d, 1, 4))
    a.rot("ear_front", [(0, 0), (0.9 * d / 1.5, 0), (1.0 * d / 1.5, 10), (1.1 * d / 1.5, 0)])
    return faces(a, cut, eyes=blink(d, d - 0.25))


def walk(cut, d=0.8, cycles=1, swing=22, lift=0.1, bob=0.05, lean=0.0):
    a = Anim(d)
    steps(a, cut, d, cycles, swing, lift)
    a.move("body", pairs(wave(d, 2 * cycles, 1, 0.0), lambda v: (0, bob * cut.k * abs(v))))
    a.rot("body", wave(d, cycles, 2, base=lean))
    a.rot("head", wave(d, cycles, 3, 0.25, base=-lean / 2))
    a.rot("tail", wave(d, cycles, 12, base=lean * 2))
    a.rot("ear_front", wave(d, 2 * cycles, 5, base=-lean * 2))
    a.rot("ear_back", wave(d, 2 * cycles, 5, 0.25, base=-lean * 2))
    a.rot("wing", wave(d, 2 * cycles, 6))
    return faces(a, cut)


def hungry(cut, d=1.0):
    a = Anim(d)
    a.rot("head", wave(d, 1, 9))
    a.rot("body", wave(d, 1, 3, 0.5))
    a.rot("ear_front", [(0, 16), (d, 16)])  # ears droop outwards while pleading
    a.rot("ear_back", [(0, -16), (d, -16)])
    a.scale("eyes", [(0, (1.08, 1.1)), (d / 2, (1.14, 1.16)), (d, (1.08, 1.1))])
    a.move("root", [(0, (0, 0)), (0.15 * d, (0, 0.05 * cut.k)), (0.3 * d, (0, 0)), (d, (0, 0))])
    return faces(a, cut, mouth=mouth_keys(cut, [0.2 * d, 0.45 * d, 0.6 * d, 0.85 * d]) + [])


def sleepy(cut, d=1.5):
    a = Anim(d)
    a.rot("head", [(0, 8), (d / 2, 12), (d, 8)])
    a.scale("body", [(0, (1, 1)), (d / 2, (1.04, 1.07)), (d, (1, 1))])
    a.rot("ear_front", [(0, 14), (d, 14)])
    a.rot("ear_back", [(0, -14), (d, -14)])
    a.rot("tail", [(0, -12), (d / 2, -8), (d, -12)])
    a.move("zzz", [(0, (0, 0)), (d, (0.15 * cut.k, 0.4 * cut.k))])
    a.scale("zzz", [(0, (0.5, 0.5)), (d, (1.2, 1.2))])
    a.tint("zzz", [(0, (1, 1, 1, 0)), (0.3 * d, (1, 1, 1, 1)), (0.75 * d, (1, 1, 1, 1)), (d, (1, 1, 1, 0))])
    return faces(a, cut, eyes=[(0, "closed")], zzz=True)


def jump(cut, d=1.0, height=0.55, mouth=True):
    a = Anim(d)
    s = d / 1.0
    a.scale("root", [(0, (1, 1)), (0.15 * s, (1.14, 0.86)), (0.3 * s, (0.9, 1.12)), (0.5 * s, (1, 1)),
                     (0.72 * s, (0.96, 1.05)), (0.82 * s, (1.16, 0.85)), (d, (1, 1))])
    h = height * cut.k
    a.move("root", [(0, (0, 0)), (0.22 * s, (0, 0)), (0.38 * s, (0, 0.8 * h)), (0.5 * s, (0, h)),
                    (0.62 * s, (0, 0.8 * h)), (0.78 * s, (0, 0)), (d, (0, 0))])
    a.rot("ear_front", [(0, 0), (0.3 * s, -14), (0.6 * s, 8), (0.85 * s, 14), (d, 0)])
    a.rot("ear_back", [(0, 0), (0.3 * s, -14), (0.6 * s, 8), (0.85 * s, 14), (d, 0)])
    a.rot("tail", [(0, 0), (0.35 * s, 22), (0.8 * s, -8), (d, 0)])
    a.rot("wing", [(0, 0), (0.3 * s, 28), (0.45 * s, 4), (0.6 * s, 28), (0.8 * s, 0), (d, 0)])
    for i, leg in enumerate(LEGS):
        tuck = 18 if i % 2 == 0 else -18
        if cut.swinging[leg]:
            a.rot(leg, [(0, 0), (0.3 * s, 0), (0.5 * s, tuck), (0.75 * s, 0), (d, 0)])
        else:
            a.move(leg, [(0, (0, 0)), (0.3 * s, (0, 0)), (0.5 * s, (0, 0.06 * cut.k)), (0.75 * s, (0, 0)), (d, (0, 0))])
    return faces(a, cut, mouth=[(0, "mouth"), (0.3 * s, "open"), (0.8 * s, "mouth")] if mouth else None)


def grab_hold(cut, d=1.2):
    a = Anim(d)
    for i, leg in enumerate(LEGS):
        phase = 0.0 if i < 2 else 0.5
        if cut.swinging[leg]:
            a.rot(leg, wave(d, 1, 14, phase))
        else:
            a.move(leg, [(0, (0, -0.1 * cut.k)), (d, (0, -0.1 * cut.k))])  # feet dangle below the body
            a.rot(leg, wave(d, 1, 12, phase))
    a.rot("body", wave(d, 1, 4))
    a.rot("head", wave(d, 1, 3, 0.5))
    a.rot("tail", wave(d, 1, 10, base=-18))
    a.rot("ear_front", wave(d, 1, 8, 0.25))
    a.rot("ear_back", wave(d, 1, 8, 0.5))
    a.rot("wing", wave(d, 2, 14, base=10))
    return faces(a, cut, eyes=blink(d, 0.6 * d), mouth=[(0, "open")])


def grab_drop(cut, d=0.8):
    a = Anim(d)
    a.move("root", [(0, (0, 0.15 * cut.k)), (0.15, (0, 0)), (d, (0, 0))])
    a.scale("root", [(0, (0.94, 1.06)), (0.15, (1.18, 0.82)), (0.3, (0.94, 1.07)), (0.45, (1.04, 0.97)),
                     (0.6, (1, 1)), (d, (1, 1))])
    a.rot("ear_front", [(0, -10), (0.15, 18), (0.35, -6), (0.55, 0), (d, 0)])
    a.rot("ear_back", [(0, -10), (0.15, 18), (0.35, -6), (0.55, 0), (d, 0)])
    a.rot("tail", [(0, -15), (0.2, 12), (0.45, -4), (d, 0)])
    return faces(a, cut, eyes=[(0, "eyes"), (0.13, "closed"), (0.32, "eyes")])


def eat(cut, d=1.2, chews=3):
    a = Anim(d)
    bite = d / (2 * chews)
    times = [i * bite for i in range(2 * chews)]
    a.rot("head", [(t, 7 if i % 2 == 0 else 0) for i, t in enumerate(times)] + [(d, 0)])
    a.scale("mouth", [(t, (1.1, 1.15) if i % 2 == 0 else (1, 0.9)) for i, t in enumerate(times)] + [(d, (1, 1))])
    a.scale("body", [(0, (1, 1)), (d / 2, (1.03, 1.04)), (d, (1, 1))])
    a.rot("tail", wave(d, chews, 15))
    a.rot("ear_front", wave(d, chews, 6))
    a.rot("ear_back", wave(d, chews, 6, 0.25))
    return faces(a, cut, eyes=[(0, "eyes"), (0.38 * d, "closed"), (0.8 * d, "eyes")],
                 mouth=mouth_keys(cut, times))


def level_up(cut, d=1.2):
    a = jump(cut, d=d, height=0.7)
    a.rot("root", [(0, 0), (0.3 * d, 0), (0.42 * d, 8), (0.58 * d, -8), (0.72 * d, 0), (d, 0)])
    a.scale("head", [(0, (1, 1)), (0.4 * d, (1, 1)), (0.5 * d, (1.12, 1.12)), (0.7 * d, (1, 1)), (d, (1, 1))])
    a.slots.pop("eyes", None)
    return faces(a, cut, eyes=[(0, "eyes"), (0.4 * d, "closed"), (0.75 * d, "eyes")])


def baby_animations(cut):
    return {"HATCH SUCCESS": jump(cut, d=1.0, height=0.4), "HATCH IDLE": idle(cut), "HATCH  WALKING": walk(cut),
            "HATCH HUNGRY": hungry(cut), "HATCH SLEEPY": sleepy(cut), "HATCH EAT": eat(cut, d=1.0),
            "HATCH LEVEL UP": level_up(cut)}


def adult_animations(cut):
    return {"Idle": idle(cut), "Walk": walk(cut),
            "Run": walk(cut, d=0.6, cycles=2, swing=34, lift=0.16, bob=0.09, lean=6), "Hungry": hungry(cut),
            "Sleepy": sleepy(cut), "Jump": jump(cut), "Grab Hold": grab_hold(cut), "Grab Drop": grab_drop(cut),
            "Eating Delicious": eat(cut)}


ZZZ = {"image": "creatures/zzz", "offset": [0, 0.18], "size": [0.5, 0.5]}


def creature_skeleton(cut):
    slots = [{"name": s, "bone": b, "attachment": s} for s, b in cut.slots]
    slots.append({"name": "zzz", "bone": "zzz", "attachment": ""})
    skin = dict(cut.attachments)
    skin["zzz"] = {"zzz": ZZZ}
    animations = (baby_animations if cut.stage == "baby" else adult_animations)(cut)
    return {"bones": cut.bones(), "slots": slots, "skins": {"default": skin},
            "animations": {n: a.json() for n, a in animations.items()}}


# --- eggs -----------------------------------------------------------------------------------

EGG_W, EGG_H = 160, 200
# the line the shell breaks along; the cracks grow along it from the left
JAG = [(0, 100), (20, 88), (40, 108), (60, 90), (80, 110), (100, 90), (120, 108), (140, 88), (160, 100)]
CRACK_REACH = (3, 5, 7, 9)  # points of JAG each crack level has reached


def jag_d(points):
    return "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points)


def egg_cuts(kind):
    """{look: (svg, box)} for the egg's parts: the shell's halves, whole and broken open, and the cracks."""
    defs, body = items.egg(kind)
    _, line, _ = items.egg_pattern(kind)
    below = jag_d(JAG) + f"L{EGG_W + 10} {EGG_H + 10}L-10 {EGG_H + 10}Z"
    above = jag_d(JAG) + f"L{EGG_W + 10} -10L-10 -10Z"
    halves = {"bottom": below, "top": above}
    edge = f'<g clip-path="url(#shell)">{line_path(jag_d(JAG), line, OUTLINE_WIDTH)}</g>'
    out = {}
    for name, region in halves.items():
        clip = f'<clipPath id="half"><path d="{region}"/></clipPath>'
        whole = [f'<g clip-path="url(#half)">{"".join(body)}</g>']
        out[name] = cropped(whole, EGG_W, EGG_H, defs + clip)
        out[f"{name}_open"] = cropped(whole + [f'<g clip-path="url(#half)">{edge}</g>'], EGG_W, EGG_H, defs + clip)
    for level, reach in enumerate(CRACK_REACH, start=1):
        lines = [line_path(jag_d(JAG[:reach]), line, 5.5)]
        if level >= 3:
            lines.append(line_path("M40 108l-6 16l8 10", line, 4.5))
        if level >= 4:
            lines.append(line_path("M100 90l6 -16l-6 -10", line, 4.5))
        out[f"crack{level}"] = cropped([f'<g clip-path="url(#shell)">{"".join(lines)}</g>'], EGG_W, EGG_H, defs)
    return out


def egg_skeleton(kind, baby):
    cuts = egg_cuts(kind)
    cx, cy = EGG_W / 2, EGG_H / 2
    pivots = {"root": (0, -1.0), "shell": world((cx, 195), cx, cy), "top": world((cx, 100), cx, cy),
              "crack": world((cx, 100), cx, cy)}

    def att(look, bone):
        _, box = cuts[look]
        centre = world(((box[0] + box[2]) / 2, (box[1] + box[3]) / 2), cx, cy)
        return {"image": f"creatures/{kind}/egg_{look}",
                "offset": [r4(centre[0] - pivots[bone][0]), r4(centre[1] - pivots[bone][1])],
                "size": [r4((box[2] - box[0]) / 100), r4((box[3] - box[1]) / 100)]}

    # the baby sits inside, small enough that the lower shell hides its body when it peeks out
    bones = [{"name": "root", "position": [0, -1.0]},
             {"name": "shell", "parent": "root", "position": [0, r4(pivots["shell"][1] + 1.0)]},
             {"name": "top", "parent": "shell", "position": [0, r4(pivots["top"][1] - pivots["shell"][1])]},
             {"name": "crack", "parent": "shell", "position": [0, r4(pivots["crack"][1] - pivots["shell"][1])]}]
    bones += baby.bones("baby_", "root", [0, 0.6], [0.72, 0.72])
    peeking = [s for s, b in baby.slots if not b.startswith("leg_") and b != "tail"]
    slots = [{"name": "baby_" + s, "bone": "baby_" + b, "attachment": ""} for s, b in baby.slots]
    slots.append({"name": "baby_zzz", "bone": "baby_zzz", "attachment": ""})
    slots += [{"name": "shell_bottom", "bone": "shell", "attachment": "bottom"},
              {"name": "shell_top", "bone": "top", "attachment": "top"},
              {"name": "crack", "bone": "crack", "attachment": ""}]
    skin = {"baby_" + s: looks for s, looks in baby.attachments.items()}
    skin["baby_zzz"] = {"zzz": ZZZ}
    skin["shell_bottom"] = {"bottom": att("bottom", "shell"), "open": att("bottom_open", "shell")}
    skin["shell_top"] = {"top": att("top", "top"), "open": att("top_open", "top")}
    skin["crack"] = {f"crack{n}": att(f"crack{n}", "crack") for n in range(1, 5)}

    def shut(a, crack=""):
        """The whole egg: the baby hidden, the top on, the given crack showing."""
        for s, _ in baby.slots:
            a.show("baby_" + s, [(0, "")])
        a.show("baby_zzz", [(0, "")])
        a.show("shell_bottom", [(0, "bottom")]).show("shell_top", [(0, "top")]).show("crack", [(0, crack)])
        a.move("top", [(0, (0, 0))]).rot("top", [(0, 0)]).tint("shell_top", [(0, (1, 1, 1, 1))])
        return a

    def wobble(d, amp, shakes):
        a = Anim(d)
        keys = [(0, 0)]
        for i in range(shakes):
            t0 = d * (0.2 + 0.6 * i / max(shakes, 1))
            keys += [(t0, 0), (t0 + 0.06, amp), (t0 + 0.12, -amp), (t0 + 0.18, 0)]
        keys.append((d, 0))
        a.rot("shell", sorted(keys))
        a.scale("shell", [(0, (1, 1)), (d / 2, (1.02, 0.98)), (d, (1, 1))])
        return a

    def hop(d=0.8, height=0.35):
        a = Anim(d)
        a.scale("root", [(0, (1, 1)), (0.12, (1.12, 0.88)), (0.25, (0.92, 1.1)), (0.4, (1, 1)), (0.6, (1, 1)),
                         (0.68, (1.14, 0.87)), (d, (1, 1))])
        a.move("root", [(0, (0, 0)), (0.18, (0, 0)), (0.4, (0, height)), (0.62, (0, 0)), (d, (0, 0))])
        a.rot("shell", [(0, 0), (0.3, 6), (0.5, -6), (0.65, 0), (d, 0)])
        return a

    anims = {"EGG IDLE": shut(wobble(1.5, 3, 1)), "EGG JUMP": shut(hop())}
    for n in range(1, 4):
        anims[f"EGG CRACK{n}"] = shut(wobble(1.2, 3 + 2 * n, n), f"crack{n}")
        anims[f"EGG CRACK{n} JUMP"] = shut(hop(), f"crack{n}")
    anims["EGG CRACK4"] = shut(wobble(1.0, 10, 4), "crack4")

    def hatched(a, start=0.0):
        """The baby out of the broken shell, its head above the lower half, the top gone."""
        for s, _ in baby.slots:
            name = "baby_" + s
            if s in peeking and not a.shows(name):
                a.show(name, [(0, ""), (start, s)] if start else [(0, s)])
            elif not a.shows(name):
                a.show(name, [(0, "")])
        if not a.shows("baby_zzz"):
            a.show("baby_zzz", [(0, "")])
        a.show("shell_bottom", [(0, "bottom"), (start, "open")] if start else [(0, "open")])
        a.show("crack", [(0, "crack4"), (start, "")] if start else [(0, "")])
        if not a.shows("shell_top"):
            a.show("shell_top", [(0, "")])
        return a

    def retarget(anim):
        a = Anim(anim.duration)
        a.bones = {"baby_" + b: t for b, t in anim.bones.items() if b != "root"}
        a.slots = {"baby_" + s: t for s, t in anim.slots.items()}
        return a

    success = Anim(1.0)
    success.show("shell_top", [(0, "top"), (0.1, "open")])
    success.move("top", [(0, (0, 0)), (0.1, (0, 0)), (0.45, (0.45, 0.8)), (0.7, (0.7, 0.9)), (1.0, (0.7, 0.9))])
    success.rot("top", [(0, 0), (0.1, 0), (0.7, -50), (1.0, -50)])
    success.tint("shell_top", [(0, (1, 1, 1, 1)), (0.4, (1, 1, 1, 1)), (0.7, (1, 1, 1, 0)), (1.0, (1, 1, 1, 0))])
    success.move("baby_root", [(0, (0, -0.3)), (0.1, (0, -0.3)), (0.4, (0, 0.1)), (0.55, (0, 0)), (1.0, (0, 0))])
    success.scale("baby_root", [(0, (1, 1)), (0.4, (0.92, 1.1)), (0.55, (1.08, 0.94)), (0.7, (1, 1)), (1.0, (1, 1))])
    success.rot("shell", [(0, 0), (0.1, 0), (0.5, 0), (0.6, 5), (0.7, -4), (0.8, 0), (1.0, 0)])
    success.slots.update(retarget(jump(baby, d=1.0, height=0)).slots)
    success.bones.update({b: t for b, t in retarget(jump(baby, d=1.0, height=0)).bones.items()
                          if b in ("baby_ear_front", "baby_ear_back", "baby_wing")})
    anims["HATCH SUCCESS"] = hatched(success, 0.1)
    anims["HATCH HUNGRY"] = hatched(retarget(hungry(baby)))
    anims["HATCH SLEEPY"] = hatched(retarget(sleepy(baby)))
    anims["HATCH EAT"] = hatched(retarget(eat(baby, d=1.0)))
    anims["HATCH IDLE"] = hatched(retarget(idle(baby)))
    files = {f"egg_{look}": text for look, (text, _) in cuts.items()}
    doc = {"bones": bones, "slots": slots, "skins": {"default": skin},
           "animations": {n: anims[n].json() for n in EGG_ANIMATIONS}}
    return doc, files


def zzz_picture():
    """A soft, round-cornered "z" for sleeping creatures, drawn white over a plum outline."""
    d = "M14 14H36L14 36H36"
    return document(0.5, 0.5, DENSITY, [line_path(d, INK, 13), line_path(d, "#ffffff", 6),
                                        line_path("M34 6h8l-8 8h8", INK, 7), line_path("M34 6h8l-8 8h8", "#ffffff", 3)])
