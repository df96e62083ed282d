"""The twelve creature kinds, each as a baby and an adult, all facing left.

Both stages stand on the line one world unit below their centre (the hit box's bottom and the
shadow's offset), so a baby's feet touch the bottom of its picture while an adult's picture
keeps an empty strip under the feet.
"""
import math
from dataclasses import dataclass, field, replace

from svgkit import OUTLINE_WIDTH as W, circle, ellipse, line_path, mix, num, path, rect, rounded_polygon

EYE = "#2d2438"
CHEEK = "#ff7fa8"
WHITE = "#ffffff"


@dataclass
class Frame:
    """Where the head, body and feet of one stage sit, in viewBox units (100 per world unit)."""
    size: float
    ground: float
    hx: float
    hy: float
    hr: float
    bx: float
    by: float
    brx: float
    bry: float
    adult: bool
    sitting: bool = False


@dataclass
class Part:
    """Starts one movable piece in a drawing list; what follows, up to the next Part, belongs to it.

    The whole picture ignores these marks, so it still draws exactly as before. `alts` holds the
    other looks of the piece (closed eyes, an open mouth), drawn in the same place.
    """
    name: str
    bone: str
    pivot: tuple = None  # where the bone turns, in viewBox units; the rig's default when None
    alts: dict = field(default_factory=dict)


@dataclass
class Pose:
    """Marks the frame a kind actually drew with, after sitting or standing it, for the rig."""
    frame: object


BABY = Frame(size=200, ground=196, hx=76, hy=98, hr=56, bx=113, by=150, brx=54, bry=38, adult=False)
ADULT = Frame(size=260, ground=229, hx=84, hy=96, hr=50, bx=148, by=156, brx=70, bry=44, adult=True)


def seated(f):
    """Rests the body on the ground and lowers the head with it; a sitting adult is rounder."""
    if f.adult:
        f = replace(f, bx=150, brx=62, bry=54)
    by = f.ground - f.bry - 5
    return replace(f, by=by, hy=f.hy + (by - f.by) * (0.9 if f.adult else 0.6), sitting=True)


def standing(f):
    """Lifts the body so short legs show under it."""
    by = f.ground - f.bry - (24 if not f.adult else 30)
    return replace(f, by=by, hy=f.hy + (by - f.by) * 0.6)


def at_angle(f, degrees, dist):
    a = math.radians(degrees)
    return f.hx + math.cos(a) * dist * f.hr, f.hy + math.sin(a) * dist * f.hr


# --- faces -------------------------------------------------------------------------------

def eyes(f, dx=0.0, dy=0.0, scale=1.0):
    """Two big glossy eyes, nudged towards the left the creature faces."""
    r = f.hr
    rx, ry = 0.21 * r * scale, 0.275 * r * scale
    out, closed = [], []
    for ex in (f.hx - 0.36 * r + dx, f.hx + 0.28 * r + dx):
        ey = f.hy + 0.02 * r + dy
        out.append(ellipse(ex, ey, rx, ry, EYE))
        out.append(circle(ex - 0.3 * rx, ey - 0.38 * ry, 0.46 * rx, WHITE))
        out.append(circle(ex + 0.35 * rx, ey + 0.4 * ry, 0.2 * rx, WHITE))
        # shut eyes are soft downward curves, the look of a content sleeper
        closed.append(line_path(f"M{num(ex - 1.05 * rx)} {num(ey)}q{num(1.05 * rx)} {num(0.9 * ry)} "
                                f"{num(2.1 * rx)} 0", EYE, 0.34 * rx + 3))
    return [Part("eyes", "eyes", (f.hx + dx, f.hy + dy), {"closed": closed})] + out + [Part("face", "head")]


def open_mouth(cx, cy, r, line):
    """A round open mouth with a pink tongue, for eating and calling out."""
    return [ellipse(cx, cy + 0.1 * r, 0.15 * r, 0.14 * r, "#8c3553", line, width=4),
            ellipse(cx, cy + 0.17 * r, 0.09 * r, 0.055 * r, "#ff8fab")]


def mouth(closed, cx, cy, r, line, opened=None):
    return ([Part("mouth", "mouth", (cx, cy), {"open": opened or open_mouth(cx, cy, r, line)})] + closed +
            [Part("face", "head")])


def cheeks(f, dy=0.34, color=CHEEK, opacity=0.55):
    r = f.hr
    return [ellipse(f.hx - 0.64 * r, f.hy + dy * r, 0.16 * r, 0.1 * r, color, opacity=opacity),
            ellipse(f.hx + 0.54 * r, f.hy + dy * r, 0.16 * r, 0.1 * r, color, opacity=opacity)]


def w_mouth(cx, cy, w, color, width=4.5):
    """The small "w" mouth of a cat, bunny or pup."""
    h = w * 0.6
    return line_path(f"M{num(cx - w)} {num(cy)}q{num(w / 2)} {num(h)} {num(w)} 0q{num(w / 2)} {num(h)} {num(w)} 0",
                     color, width)


def smile(cx, cy, w, color, width=4.5):
    return line_path(f"M{num(cx - w)} {num(cy)}q{num(w)} {num(w * 0.9)} {num(2 * w)} 0", color, width)


def shine(f, x=-0.25, y=-0.55):
    """A soft highlight on the crown so the head reads round."""
    r = f.hr
    return ellipse(f.hx + x * r, f.hy + y * r, 0.36 * r, 0.18 * r, WHITE, opacity=0.4)


def head(f, fur, line):
    return [Part("head", "head"), circle(f.hx, f.hy, f.hr, fur, line), shine(f)]


def mammal_face(f, line, nose, muzzle=None, nose_shape="oval", tongue=False):
    r = f.hr
    nx, ny = f.hx - 0.06 * r, f.hy + 0.28 * r
    out = []
    if muzzle:
        out.append(ellipse(nx, f.hy + 0.42 * r, 0.36 * r, 0.24 * r, muzzle))
    out += eyes(f)
    out += cheeks(f)
    if tongue:
        out.append(ellipse(nx + 0.02 * r, ny + 0.2 * r, 0.08 * r, 0.1 * r, "#ff6f91", line, width=3.5))
    if nose_shape == "tri":
        out.append(path(rounded_polygon([(nx - 0.11 * r, ny - 0.06 * r), (nx + 0.11 * r, ny - 0.06 * r),
                                         (nx, ny + 0.07 * r)], 3), nose, line, width=3.5))
    else:
        out.append(ellipse(nx, ny, 0.1 * r, 0.07 * r, nose, line, width=3.5))
    out += mouth([w_mouth(nx, ny + 0.1 * r, 0.12 * r, line)], nx, ny + 0.1 * r, r, line)
    return out


# --- shared parts ------------------------------------------------------------------------

def thick_curve(d, fill, line, width):
    """A tail or limb drawn as a fat rounded stroke with an outline around it."""
    return [line_path(d, line, width + 2 * W), line_path(d, fill, width)]


def legs(f, fur, line, foot=None, pose="stand"):
    """Returns (behind the body, in front of the body) parts for the feet.

    "sit": front paws under the chin and a back foot with a hint of the thigh; "stand": four
    short legs tucked under the body, the far pair darker.
    """
    foot = foot or fur
    behind, front = [], []
    if pose == "sit":
        front.append(Part("thigh", "body"))
        front.append(line_path(f"M{num(f.bx - 0.1 * f.brx)} {num(f.ground - 14)}"
                               f"A{num(0.42 * f.brx)} {num(0.6 * f.bry)} 0 0 1 "
                               f"{num(f.bx + 0.72 * f.brx)} {num(f.ground - 14)}", line, 5))
        back_x = f.bx + (0.3 if f.adult else 0.05) * f.brx
        front.append(Part("foot_back", "leg_back", (back_x, f.ground - 11)))
        front.append(ellipse(back_x, f.ground - 11, 0.42 * f.brx, 11, foot, line))
        paws = (f.hx + 0.1 * f.hr, f.hx + 0.62 * f.hr) if f.adult else (f.hx - 0.2 * f.hr, f.hx + 0.34 * f.hr)
        for x, bone in zip(paws, ("leg_front", "leg_far_front")):
            front.append(Part(f"paw_{bone[4:]}", bone, (x, f.ground - 11)))
            front.append(ellipse(x, f.ground - 11, 0.25 * f.hr, 11, foot, line))
        return behind, [Part("body_front", "body")] + front
    far_fur = mix(fur, line, 0.22)
    far_foot = mix(foot, line, 0.22)
    width = 30 if f.adult else 26
    for x, far, bone in ((f.bx - 0.66 * f.brx, True, "leg_far_front"), (f.bx + 0.46 * f.brx, True, "leg_far_back"),
                         (f.bx - 0.66 * f.brx, False, "leg_front"), (f.bx + 0.46 * f.brx, False, "leg_back")):
        x = x + (0.62 * width if far else 0)
        top = f.by
        behind.append(Part(bone, bone, (x, f.by + 0.3 * f.bry)))
        behind.append(rect(x - width / 2, top, width, f.ground - 3.5 - top, width / 2 - 1,
                           far_fur if far else fur, line))
        if foot != fur:
            behind.append(path(f"M{num(x - width / 2)} {num(f.ground - 16)}h{num(width)}v4"
                               f"a{num(width / 2 - 1)} {num(width / 2 - 1)} 0 0 1 {num(-(width / 2 - 1))} "
                               f"{num(width / 2 - 1)}h{num(-2)}"
                               f"a{num(width / 2 - 1)} {num(width / 2 - 1)} 0 0 1 {num(-(width / 2 - 1))} "
                               f"{num(-(width / 2 - 1))}Z",
                               far_foot if far else foot, line, width=W))
    return behind, front


def blob(shapes, fill, line):
    """Several ellipses drawn as one shape: outlines first, then all fills, so no seam shows."""
    out = [ellipse(*s, line, line, width=2 * W) for s in shapes]
    return out + [ellipse(*s, fill) for s in shapes]


def body(f, fur, line, belly=None):
    return [Part("body", "body")] + body_shape(f, fur, line, belly)


def body_shape(f, fur, line, belly=None):
    if f.adult and f.sitting:
        # a sitting adult spreads into a lap that reaches forward under the chin
        out = blob([(f.bx, f.by, f.brx, f.bry), (f.bx - 0.3 * f.brx, f.ground - 26, 0.75 * f.brx, 26)], fur, line)
    else:
        out = [ellipse(f.bx, f.by, f.brx, f.bry, fur, line)]
    if belly:
        out.append(ellipse(f.bx - f.brx * 0.38, f.by + f.bry * 0.22, f.brx * 0.42, f.bry * 0.58, belly))
    return out


def ear_path(bx, by, tip_x, tip_y, half_width):
    """A rounded ear from a base centre to a tip, bulging outwards."""
    dx, dy = tip_x - bx, tip_y - by
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * half_width, dx / length * half_width
    return (f"M{num(bx + nx)} {num(by + ny)}"
            f"Q{num(bx + nx * 1.2 + dx * 0.7)} {num(by + ny * 1.2 + dy * 0.7)} {num(tip_x)} {num(tip_y)}"
            f"Q{num(bx - nx * 1.2 + dx * 0.7)} {num(by - ny * 1.2 + dy * 0.7)} {num(bx - nx)} {num(by - ny)}Z")


def pointed_ears(f, fur, inner, line, spread=(-0.55, 0.42), tips=(-0.8, 0.66), height=1.22, tip_color=None):
    out = []
    r = f.hr
    for bdx, tdx, bone in zip(spread, tips, ("ear_front", "ear_back")):
        bxe, bye = f.hx + bdx * r, f.hy - 0.62 * r
        tip = (f.hx + tdx * r, f.hy - height * r)
        out.append(Part(bone, bone, (bxe, bye)))
        out.append(path(ear_path(bxe, bye, tip[0], tip[1], 0.3 * r), fur, line))
        if tip_color:
            out.append(path(ear_path(bxe + (tip[0] - bxe) * 0.55, bye + (tip[1] - bye) * 0.55, tip[0], tip[1],
                                     0.17 * r), tip_color))
        out.append(path(ear_path(bxe, bye + 0.04 * r, bxe + (tip[0] - bxe) * 0.7, bye + (tip[1] - bye) * 0.7,
                                 0.15 * r), inner))
    return out


def wing(x, y, size, fill, line, tips=None, angle=0.0, feathers=3):
    """A folded wing: a rounded teardrop with scalloped feather ends, pointing back (right)."""
    s = size
    d = f"M{num(x)} {num(y)}C{num(x + 0.3 * s)} {num(y - 0.55 * s)} {num(x + 0.95 * s)} {num(y - 0.5 * s)} " \
        f"{num(x + 1.1 * s)} {num(y - 0.1 * s)}"
    # scallops along the trailing edge, back towards the shoulder
    ex, ey = x + 1.1 * s, y - 0.1 * s
    for _ in range(feathers):
        nx = ex - (1.0 * s / feathers)
        ny = ey + 0.42 * s / feathers
        d += f"Q{num((ex + nx) / 2 + 0.08 * s)} {num((ey + ny) / 2 + 0.22 * s)} {num(nx)} {num(ny)}"
        ex, ey = nx, ny
    d += f"Q{num(x - 0.05 * s)} {num(y + 0.25 * s)} {num(x)} {num(y)}Z"
    out = [path(d, fill, line, transform=f"rotate({num(angle)} {num(x)} {num(y)})")]
    if tips:
        out.append(path(f"M{num(x + 0.35 * s)} {num(y - 0.05 * s)}q{num(0.3 * s)} {num(-0.22 * s)} "
                        f"{num(0.6 * s)} {num(-0.05 * s)}", "none", tips, width=0.09 * s,
                        transform=f"rotate({num(angle)} {num(x)} {num(y)})"))
    return out


# --- mammals -----------------------------------------------------------------------------

def bunny(f):
    f = seated(f)
    fur, belly, inner, line = "#f9c4dc", "#fff4f8", "#f58bb8", "#9c4a74"
    r = f.hr
    out = [Pose(f), Part("tail", "tail", (f.bx + f.brx * 0.8, f.by - f.bry * 0.2)),
           circle(f.bx + f.brx * 0.95, f.by - f.bry * 0.2, 0.3 * r, WHITE, line)]
    back, front = legs(f, fur, line, pose="sit")
    out += back + body(f, fur, line, belly) + front
    ear_len = 0.9 * r if not f.adult else 1.2 * r
    for base_dx, tilt, bone in ((-0.32, -0.28, "ear_front"), (0.22, 0.12, "ear_back")):
        bxe, bye = f.hx + base_dx * r, f.hy - 0.75 * r
        out.append(Part(bone, bone, (bxe, bye + 0.1 * r)))
        tx, ty = bxe + tilt * ear_len, bye - ear_len
        out.append(path(ear_path(bxe, bye, tx, ty, 0.22 * r), fur, line))
        out.append(path(ear_path(bxe, bye - 0.05 * r, bxe + (tx - bxe) * 0.85, bye + (ty - bye) * 0.85, 0.11 * r),
                        inner))
    out += head(f, fur, line)
    out += mammal_face(f, line, inner, muzzle=belly)
    return out


def kitten(f):
    f = standing(f) if f.adult else seated(f)
    fur, stripe, belly, inner, line = "#ffb45e", "#ee8a33", "#fff2df", "#ff9fb4", "#a3561c"
    r = f.hr
    tx, ty = f.bx + f.brx * 0.85, f.by - f.bry * 0.1
    t = r if f.adult else 0.8 * r
    out = [Pose(f), Part("tail", "tail", (tx, ty))] + thick_curve(f"M{num(tx)} {num(ty)}c{num(0.6 * t)} {num(-0.1 * t)} {num(0.62 * t)} {num(-0.9 * t)} "
                      f"{num(0.25 * t)} {num(-1.15 * t)}", fur, line, 0.34 * r)
    back, front = legs(f, fur, line, foot=belly, pose="stand" if f.adult else "sit")
    out += back + body(f, fur, line)
    for k in range(3):
        sx = f.bx + (0.05 + 0.28 * k) * f.brx
        out.append(line_path(f"M{num(sx)} {num(f.by - f.bry * 0.92)}q{num(0.08 * f.brx)} {num(0.3 * f.bry)} 0 "
                             f"{num(0.55 * f.bry)}", stripe, 0.12 * r))
    out.append(ellipse(f.bx - f.brx * 0.4, f.by + f.bry * 0.25, f.brx * 0.4, f.bry * 0.55, belly))
    out += front
    out += pointed_ears(f, fur, inner, line)
    out += head(f, fur, line)
    for k, dx in enumerate((-0.2, 0.0, 0.2)):
        out.append(line_path(f"M{num(f.hx + dx * r)} {num(f.hy - 0.97 * r)}l0 {num((0.3 - 0.08 * abs(k - 1)) * r)}",
                             stripe, 0.1 * r))
    out += mammal_face(f, line, inner, muzzle=belly, nose_shape="tri")
    return out


def puppy(f):
    f = standing(f) if f.adult else seated(f)
    fur, patch, belly, ear, line = "#e6b07a", "#b9794a", "#fff1dc", "#8f5a3a", "#7d4a2a"
    r = f.hr
    tx, ty = f.bx + f.brx * 0.88, f.by - f.bry * 0.3
    reach = 0.42 * r if f.adult else 0.3 * r
    out = [Pose(f), Part("tail", "tail", (tx, ty))] + thick_curve(f"M{num(tx)} {num(ty)}q{num(0.7 * reach)} {num(-0.1 * r)} {num(reach)} {num(-0.6 * r)}",
                      fur, line, 0.26 * r)
    back, front = legs(f, fur, line, foot=belly, pose="stand" if f.adult else "sit")
    out += back + body(f, fur, line, belly)
    out.append(ellipse(f.bx + 0.45 * f.brx, f.by - 0.35 * f.bry, 0.3 * f.brx, 0.35 * f.bry, patch))
    out += front
    out += head(f, fur, line)
    out.append(ellipse(f.hx + 0.3 * r, f.hy - 0.02 * r, 0.32 * r, 0.36 * r, patch))
    # floppy ears hang over the sides of the head
    for side in (-1, 1):
        ex = f.hx + side * 0.86 * r - 0.05 * r
        bone = "ear_front" if side < 0 else "ear_back"
        out.append(Part(bone, bone, (ex - side * 0.2 * r, f.hy - 0.7 * r)))
        d = (f"M{num(ex - side * 0.25 * r)} {num(f.hy - 0.72 * r)}"
             f"C{num(ex + side * 0.35 * r)} {num(f.hy - 0.8 * r)} {num(ex + side * 0.4 * r)} {num(f.hy + 0.1 * r)} "
             f"{num(ex + side * 0.18 * r)} {num(f.hy + 0.38 * r)}"
             f"C{num(ex)} {num(f.hy + 0.55 * r)} {num(ex - side * 0.28 * r)} {num(f.hy + 0.3 * r)} "
             f"{num(ex - side * 0.22 * r)} {num(f.hy - 0.1 * r)}Z")
        out.append(path(d, ear, line))
    out.append(Part("muzzle", "head"))
    out += mammal_face(f, line, EYE, muzzle=belly, tongue=True)
    # a collar with a round tag
    out.append(Part("collar", "head"))
    cy = f.hy + 0.95 * r
    out.append(path(f"M{num(f.hx - 0.62 * r)} {num(cy - 0.12 * r)}q{num(0.62 * r)} {num(0.3 * r)} {num(1.24 * r)} 0",
                    "none", line, width=0.2 * r + 2 * W))
    out.append(path(f"M{num(f.hx - 0.62 * r)} {num(cy - 0.12 * r)}q{num(0.62 * r)} {num(0.3 * r)} {num(1.24 * r)} 0",
                    "none", "#4aa3e8", width=0.2 * r))
    out.append(circle(f.hx - 0.05 * r, cy + 0.12 * r, 0.13 * r, "#ffd23f", line, width=4.5))
    return out


def fox(f):
    f = standing(f) if f.adult else seated(f)
    fur, white, dark, inner, line = "#ff8a3d", "#fff6ea", "#7a3d2b", "#ffc2a1", "#a4461b"
    r = f.hr
    # a big bushy tail with a white tip, curling up behind the body
    bx0, by0 = f.bx + 0.7 * f.brx, f.by + 0.2 * f.bry
    t = 1.0 if f.adult else 0.72
    tail = (f"M{num(bx0)} {num(by0)}C{num(bx0 + 0.9 * r * t)} {num(by0 + 0.1 * r)} {num(bx0 + 1.1 * r * t)} "
            f"{num(by0 - 0.9 * r * t)} {num(bx0 + 0.55 * r * t)} {num(by0 - 1.35 * r * t)}"
            f"C{num(bx0 + 0.55 * r * t)} {num(by0 - 0.8 * r * t)} {num(bx0 + 0.1 * r)} {num(by0 - 0.55 * r)} "
            f"{num(bx0 - 0.2 * r)} {num(by0 - 0.45 * r)}Z")
    out = [Pose(f), Part("tail", "tail", (bx0, by0 - 0.2 * r)), path(tail, fur, line)]
    tip_x, tip_y = bx0 + 0.55 * r * t, by0 - 1.35 * r * t
    out.append(path(f"M{num(tip_x)} {num(tip_y)}c{num(0.12 * r)} {num(0.2 * r)} {num(0.2 * r)} {num(0.35 * r)} "
                    f"{num(0.22 * r)} {num(0.45 * r)}c{num(-0.18 * r)} {num(0.02 * r)} {num(-0.35 * r)} "
                    f"{num(-0.06 * r)} {num(-0.42 * r)} {num(-0.12 * r)}c{num(0.02 * r)} {num(-0.12 * r)} "
                    f"{num(0.1 * r)} {num(-0.25 * r)} {num(0.2 * r)} {num(-0.33 * r)}Z", white, line))
    back, front = legs(f, fur, line, foot=dark, pose="stand" if f.adult else "sit")
    out += back + body(f, fur, line, white) + front
    out += pointed_ears(f, fur, inner, line, spread=(-0.6, 0.45), tips=(-0.88, 0.74), height=1.35, tip_color=dark)
    out += head(f, fur, line)
    # the white lower face of a fox
    out.append(path(f"M{num(f.hx - 0.98 * r)} {num(f.hy + 0.12 * r)}"
                    f"Q{num(f.hx - 0.45 * r)} {num(f.hy + 0.05 * r)} {num(f.hx - 0.06 * r)} {num(f.hy + 0.22 * r)}"
                    f"Q{num(f.hx + 0.35 * r)} {num(f.hy + 0.05 * r)} {num(f.hx + 0.92 * r)} {num(f.hy + 0.12 * r)}"
                    f"Q{num(f.hx + 0.8 * r)} {num(f.hy + 0.85 * r)} {num(f.hx - 0.06 * r)} {num(f.hy + 0.93 * r)}"
                    f"Q{num(f.hx - 0.9 * r)} {num(f.hy + 0.85 * r)} {num(f.hx - 0.98 * r)} {num(f.hy + 0.12 * r)}Z",
                    white))
    out += mammal_face(f, line, EYE)
    return out


def panda(f):
    f = seated(f)
    fur, black, line = "#fbfaf6", "#4a4656", "#3a3544"
    r = f.hr
    out = [Pose(f), Part("tail", "tail", (f.bx + f.brx * 0.85, f.by - f.bry * 0.1)),
           circle(f.bx + f.brx * 0.92, f.by - f.bry * 0.1, 0.2 * r, fur, line)]
    back, front = legs(f, black, line, pose="sit")
    out += back + body(f, fur, line)
    # a black arm resting on the belly
    ax, ay = f.bx - 0.5 * f.brx, f.by + 0.05 * f.bry
    out.append(Part("arm", "wing", (ax + 0.05 * f.brx, ay - 0.45 * f.bry)))
    out.append(ellipse(ax, ay, 0.2 * f.brx, 0.62 * f.bry, black, line, transform=f"rotate(18 {num(ax)} {num(ay)})"))
    out += front
    for dx, bone in ((-0.72, "ear_front"), (0.66, "ear_back")):
        out.append(Part(bone, bone, (f.hx + dx * r * 0.8, f.hy - 0.6 * r)))
        out.append(circle(f.hx + dx * r, f.hy - 0.72 * r, 0.3 * r, black, line))
    out += head(f, fur, line)
    for ex, tilt in ((f.hx - 0.36 * r, 25), (f.hx + 0.28 * r, -25)):
        out.append(ellipse(ex, f.hy + 0.06 * r, 0.27 * r, 0.34 * r, black,
                           transform=f"rotate({tilt} {num(ex)} {num(f.hy + 0.06 * r)})"))
    out += eyes(f, scale=0.92)
    out += cheeks(f, dy=0.42)
    nx, ny = f.hx - 0.04 * r, f.hy + 0.34 * r
    out.append(ellipse(nx, ny, 0.11 * r, 0.075 * r, black, line, width=3))
    out += mouth([w_mouth(nx, ny + 0.1 * r, 0.11 * r, line)], nx, ny + 0.1 * r, r, line)
    return out


def koala(f):
    f = seated(f)
    fur, light, inner, nose, line = "#aab4c6", "#e9edf4", "#f7dbe6", "#4a4458", "#566078"
    r = f.hr
    back, front = legs(f, fur, line, pose="sit")
    out = [Pose(f)] + back + body(f, fur, line, light) + front
    for dx, bone in ((-0.85, "ear_front"), (0.78, "ear_back")):
        cx, cy = f.hx + dx * r, f.hy - 0.55 * r
        out.append(Part(bone, bone, (f.hx + dx * r * 0.7, cy + 0.1 * r)))
        out.append(circle(cx, cy, 0.42 * r, fur, line))
        out.append(circle(cx + 0.04 * r * (1 if dx > 0 else -1), cy + 0.04 * r, 0.24 * r, inner))
    out += head(f, fur, line)
    out += eyes(f, dx=-0.02 * r, dy=-0.04 * r, scale=0.9)
    out += cheeks(f, dy=0.3)
    nx, ny = f.hx - 0.05 * r, f.hy + 0.3 * r
    out.append(ellipse(nx, ny, 0.17 * r, 0.23 * r, nose, line, width=3.5))
    out.append(ellipse(nx - 0.06 * r, ny - 0.1 * r, 0.05 * r, 0.06 * r, WHITE, opacity=0.7))
    out += mouth([smile(nx - 0.09 * r, ny + 0.32 * r, 0.09 * r, line)], nx, ny + 0.3 * r, r, line)
    return out


# --- legends -----------------------------------------------------------------------------

RAINBOW = ["#ff8fc8", "#ffb35c", "#ffe26a", "#7fe0b5", "#7fc8ff", "#b99bff"]


def unicorn(f):
    f = standing(f)
    fur, hoof, line, horn = "#fff8fd", "#c9b5f0", "#8a68ae", "#ffd45c"
    r = f.hr
    # the rainbow tail: three locks fanning back from the rump
    tx, ty = f.bx + 0.88 * f.brx, f.by - 0.35 * f.bry
    out = [Pose(f), Part("tail", "tail", (tx, ty))]
    for k, colour in enumerate(RAINBOW[::2]):
        reach = 0.4 * r if f.adult else 0.28 * r
        d = (f"M{num(tx)} {num(ty)}q{num(1.25 * reach)} {num(-0.2 * r + k * 0.25 * r)} "
             f"{num(reach)} {num(0.55 * r + k * 0.25 * r)}")
        out += thick_curve(d, colour, line, 0.22 * r)
    back, front = legs(f, fur, line, foot=hoof)
    out += back + body(f, fur, line) + front
    # a muzzle pushed out to the left, then the head on top
    out.append(Part("snout", "head"))
    out.append(ellipse(f.hx - 0.45 * r, f.hy + 0.5 * r, 0.5 * r, 0.38 * r, fur, line))
    for dx, bone in ((-0.5, "ear_front"), (0.45, "ear_back")):
        bxe, bye = f.hx + dx * r, f.hy - 0.7 * r
        out.append(Part(bone, bone, (bxe, bye + 0.1 * r)))
        out.append(path(ear_path(bxe, bye, bxe + 0.1 * r * (1 if dx > 0 else -1), bye - 0.5 * r, 0.16 * r),
                        fur, line))
    out.append(Part("head", "head"))
    out.append(circle(f.hx, f.hy, f.hr, fur, line))
    out.append(ellipse(f.hx - 0.45 * r, f.hy + 0.5 * r, 0.42 * r, 0.3 * r, fur))
    out.append(shine(f, x=0.0))
    # mane locks swept back over the crown and down the back of the head
    for k, a in enumerate((-75, -40, -5, 30)):
        x, y = at_angle(f, a, 0.9)
        out.append(ellipse(x, y, 0.36 * r, 0.22 * r, RAINBOW[k], line, transform=f"rotate({a + 75} {num(x)} {num(y)})"))
    # the horn, with soft bands, and a forelock falling over the brow
    hx0, hy0 = f.hx - 0.3 * r, f.hy - 0.8 * r
    out.append(path(rounded_polygon([(hx0 - 0.19 * r, hy0 + 0.06 * r), (hx0 + 0.19 * r, hy0 + 0.06 * r),
                                     (hx0 - 0.16 * r, hy0 - 0.68 * r)], 5), horn, line))
    for k in (0.3, 0.56):
        y = hy0 + 0.06 * r - k * 0.74 * r
        half = 0.19 * r * (1 - k)
        cx = hx0 - 0.16 * r * k
        out.append(line_path(f"M{num(cx - half)} {num(y + 0.05 * r)}L{num(cx + half)} {num(y - 0.05 * r)}",
                             "#e39b12", 4.5))
    out.append(path(ear_path(f.hx - 0.05 * r, f.hy - 0.78 * r, f.hx - 0.62 * r, f.hy - 0.38 * r, 0.2 * r),
                    RAINBOW[5], line))
    out += eyes(f, dx=0.05 * r, dy=-0.05 * r, scale=0.92)
    out.append(ellipse(f.hx - 0.72 * r, f.hy + 0.45 * r, 0.05 * r, 0.04 * r, line))
    out.append(ellipse(f.hx - 0.3 * r, f.hy + 0.45 * r, 0.05 * r, 0.04 * r, line))
    out += mouth([smile(f.hx - 0.6 * r, f.hy + 0.62 * r, 0.12 * r, line)], f.hx - 0.6 * r, f.hy + 0.6 * r, r, line)
    out += cheeks(f, dy=0.3)
    return out


def dragon(f):
    f = standing(f) if f.adult else seated(f)
    fur, belly, spike, wing_c, horn, line = "#7ad48c", "#ffe89a", "#49b3a3", "#b6f0c0", "#fff1c9", "#2f7a4d"
    r = f.hr
    # a tapering tail with a heart-shaped tip
    tx, ty = f.bx + 0.8 * f.brx, f.by + 0.25 * f.bry
    reach = 0.7 * r if f.adult else 0.38 * r
    d = f"M{num(tx)} {num(ty)}q{num(0.8 * reach)} {num(0.05 * r)} {num(reach)} {num(-0.55 * r)}"
    out = [Pose(f), Part("tail", "tail", (tx - 0.1 * r, ty))] + thick_curve(d, fur, line, 0.3 * r)
    hx_, hy_ = tx + reach, ty - 0.55 * r
    heart = (f"M{num(hx_)} {num(hy_ + 0.12 * r)}c{num(-0.28 * r)} {num(-0.1 * r)} {num(-0.25 * r)} "
             f"{num(-0.42 * r)} 0 {num(-0.36 * r)}c{num(0.25 * r)} {num(-0.06 * r)} {num(0.28 * r)} "
             f"{num(0.26 * r)} 0 {num(0.36 * r)}Z")
    out.append(path(heart, spike, line))
    out.append(Part("wing", "wing", (f.bx + (0.2 if not f.adult else -0.1) * f.brx, f.by - 0.6 * f.bry)))
    out += wing(f.bx + (0.2 if not f.adult else -0.1) * f.brx, f.by - 0.6 * f.bry,
                1.0 * r if not f.adult else 1.35 * r, wing_c, line,
                angle=-50, feathers=3)
    # soft spikes along the back
    out.append(Part("spikes", "body"))
    for k in range(3):
        sx = f.bx - 0.15 * f.brx + k * 0.33 * f.brx
        sy = f.by - f.bry * (0.98 - 0.12 * k * k)
        out.append(path(rounded_polygon([(sx - 0.14 * r, sy + 0.12 * r), (sx + 0.14 * r, sy + 0.12 * r),
                                         (sx + 0.04 * r, sy - 0.2 * r)], 4), spike, line))
    back, front = legs(f, fur, line, foot=mix(fur, line, 0.1), pose="stand" if f.adult else "sit")
    out += back + body(f, fur, line)
    out.append(ellipse(f.bx - 0.4 * f.brx, f.by + 0.2 * f.bry, 0.42 * f.brx, 0.58 * f.bry, belly))
    for k in range(3):
        y = f.by - 0.15 * f.bry + k * 0.28 * f.bry
        out.append(line_path(f"M{num(f.bx - 0.72 * f.brx)} {num(y)}q{num(0.3 * f.brx)} {num(0.12 * f.bry)} "
                             f"{num(0.62 * f.brx)} 0", mix(belly, line, 0.3), 3.5))
    out += front
    for dx, bone in ((-0.42, "ear_front"), (0.36, "ear_back")):
        bxe, bye = f.hx + dx * r, f.hy - 0.78 * r
        out.append(Part(bone, bone, (bxe, bye + 0.1 * r)))
        out.append(path(ear_path(bxe, bye, bxe + 0.28 * r, bye - 0.34 * r, 0.1 * r), horn, line))
    out += head(f, fur, line)
    # the snout pushed out to the left
    out.append(ellipse(f.hx - 0.45 * r, f.hy + 0.48 * r, 0.5 * r, 0.34 * r, fur, line))
    out.append(ellipse(f.hx - 0.42 * r, f.hy + 0.46 * r, 0.42 * r, 0.26 * r, fur))
    out += eyes(f, dx=0.05 * r, dy=-0.08 * r, scale=0.95)
    for dx in (-0.7, -0.4):
        out.append(ellipse(f.hx + dx * r, f.hy + 0.38 * r, 0.05 * r, 0.04 * r, line))
    out += mouth([smile(f.hx - 0.6 * r, f.hy + 0.58 * r, 0.16 * r, line)], f.hx - 0.6 * r, f.hy + 0.58 * r, r, line)
    out += cheeks(f, dy=0.34)
    return out


def griffin(f):
    f = standing(f) if f.adult else seated(f)
    feather, lion, beak, wing_c, tuft, line = "#fff4dc", "#eebb6e", "#ffb02e", "#c98b4e", "#a0643a", "#855326"
    r = f.hr
    tx, ty = f.bx + 0.85 * f.brx, f.by
    reach = 0.52 * r if f.adult else 0.36 * r
    d = f"M{num(tx)} {num(ty)}q{num(reach * 1.05)} {num(-0.05 * r)} {num(reach)} {num(-0.65 * r)}"
    out = [Pose(f), Part("tail", "tail", (tx, ty))] + thick_curve(d, lion, line, 0.16 * r)
    out.append(path(ear_path(tx + reach, ty - 0.5 * r, tx + reach + 0.06 * r, ty - 1.0 * r, 0.16 * r), tuft, line))
    back, front = legs(f, lion, line, foot=mix(lion, "#ffffff", 0.3), pose="stand" if f.adult else "sit")
    out += back + body(f, lion, line, mix(lion, "#ffffff", 0.45))
    out += front
    out.append(Part("wing", "wing", (f.bx + (0.05 if not f.adult else -0.2) * f.brx, f.by - 0.45 * f.bry)))
    out += wing(f.bx + (0.05 if not f.adult else -0.2) * f.brx, f.by - 0.45 * f.bry,
                0.95 * r if not f.adult else 1.3 * r, wing_c, line, tips=feather, angle=-35, feathers=4)
    # feather tufts like little ears, then the white feathered head
    for dx, tdx, bone in ((-0.45, -0.65, "ear_front"), (0.35, 0.6, "ear_back")):
        bxe, bye = f.hx + dx * r, f.hy - 0.75 * r
        out.append(Part(bone, bone, (bxe, bye + 0.1 * r)))
        out.append(path(ear_path(bxe, bye, f.hx + tdx * r, f.hy - 1.28 * r, 0.17 * r), wing_c, line))
    out += head(f, feather, line)
    # a small beak whose tip curls down, eagle-like but soft
    bk = (f.hx + 0.08 * r, f.hy + 0.35 * r)
    out.append(Part("mouth", "mouth", bk, {"open": [
        ellipse(f.hx - 0.12 * r, f.hy + 0.42 * r, 0.2 * r, 0.14 * r, "#8c3553", line, width=4),
        path(f"M{num(f.hx + 0.1 * r)} {num(f.hy + 0.22 * r)}"
             f"Q{num(f.hx - 0.32 * r)} {num(f.hy + 0.1 * r)} {num(f.hx - 0.4 * r)} {num(f.hy + 0.52 * r)}"
             f"Q{num(f.hx - 0.2 * r)} {num(f.hy + 0.4 * r)} {num(f.hx + 0.06 * r)} {num(f.hy + 0.48 * r)}Z",
             beak, line, width=6, transform=f"rotate(12 {num(bk[0])} {num(bk[1])})")]}))
    out.append(path(f"M{num(f.hx + 0.1 * r)} {num(f.hy + 0.22 * r)}"
                    f"Q{num(f.hx - 0.32 * r)} {num(f.hy + 0.1 * r)} {num(f.hx - 0.4 * r)} {num(f.hy + 0.52 * r)}"
                    f"Q{num(f.hx - 0.2 * r)} {num(f.hy + 0.4 * r)} {num(f.hx + 0.06 * r)} {num(f.hy + 0.48 * r)}Z",
                    beak, line, width=6))
    out += eyes(f, dx=0.06 * r, dy=-0.1 * r, scale=0.95)
    out += cheeks(f, dy=0.3)
    return out


# --- birds -------------------------------------------------------------------------------

def bird_body(f, fur, line):
    """Babies are one round ball; adults get a body with the head on top."""
    if not f.adult:
        return [Part("body", "body"), ellipse(100, 120, 74, 70, fur, line)]
    return [Part("body", "body"), ellipse(f.bx, f.by - 10, f.brx * 0.95, f.bry + 14, fur, line)]


def bird_frame(f):
    if not f.adult:
        return replace(f, hx=84, hy=104, hr=58)
    return replace(f, hx=88, hy=92, hr=48, by=156)


def bird_feet(f, color, line):
    out = []
    bones = ("leg_front", "leg_back")
    if not f.adult:
        for x, bone in zip((80, 118), bones):
            out.append(Part(bone, bone, (x, f.ground - 8)))
            out.append(ellipse(x, f.ground - 8, 17, 8, color, line))
        return out
    for x, bone in zip((f.bx - 0.35 * f.brx, f.bx + 0.1 * f.brx), bones):
        out.append(Part(bone, bone, (x, f.by + 20)))
        out += thick_curve(f"M{num(x)} {num(f.by + 20)}L{num(x)} {num(f.ground - 10)}", color, line, 10)
        out.append(ellipse(x - 8, f.ground - 8, 19, 8, color, line))
    return out


def beak(f, color, line, dx=-0.08, dy=0.42, size=0.9):
    r = f.hr * size
    x, y = f.hx + dx * f.hr, f.hy + dy * f.hr
    closed = path(rounded_polygon([(x + 0.14 * r, y - 0.12 * r), (x + 0.14 * r, y + 0.12 * r),
                                   (x - 0.26 * r, y)], 4), color, line, width=5)
    # open: the two halves part around a dark mouth, hinged at the face
    upper = path(rounded_polygon([(x + 0.14 * r, y - 0.12 * r), (x + 0.14 * r, y + 0.02 * r), (x - 0.26 * r, y)], 4),
                 color, line, width=5, transform=f"rotate(16 {num(x + 0.14 * r)} {num(y)})")
    lower = path(rounded_polygon([(x + 0.14 * r, y - 0.02 * r), (x + 0.14 * r, y + 0.12 * r), (x - 0.2 * r, y)], 4),
                 color, line, width=5, transform=f"rotate(-20 {num(x + 0.14 * r)} {num(y)})")
    inside = ellipse(x - 0.02 * r, y + 0.02 * r, 0.14 * r, 0.12 * r, "#8c3553", line, width=4)
    return mouth([closed], x + 0.1 * r, y, r, line, opened=[inside, lower, upper])


def chick(f):
    f = bird_frame(f)
    fur, wing_c, orange, line = "#ffd93d", "#ffc21a", "#ff8c1a", "#b0701a"
    r = f.hr
    out = [Pose(f)] + bird_feet(f, orange, line)
    if f.adult:
        # a hen: tail feathers up behind, a red comb on top
        out.append(Part("tail", "tail", (f.bx + 0.7 * f.brx, f.by - 0.2 * f.bry)))
        for k in range(3):
            out.append(path(ear_path(f.bx + 0.7 * f.brx, f.by - 0.2 * f.bry, f.bx + (1.05 + 0.04 * k) * f.brx,
                                     f.by - (1.6 - 0.35 * k) * f.bry, 0.22 * r), fur, line))
    out += bird_body(f, fur, line)
    if f.adult:
        out += head(f, fur, line)
        for dx in (-0.3, 0.0, 0.3):
            out.append(circle(f.hx + dx * r, f.hy - 0.95 * r, 0.18 * r, "#ff5d5d", line))
        out.append(circle(f.hx, f.hy, f.hr - W / 2, fur))
        out.append(shine(f))
    else:
        out.append(ellipse(70, 70, 26, 14, WHITE, opacity=0.4))
        out.append(Part("head", "head"))
        for a in (-115, -90, -65):
            x, y = f.hx + 0.15 * r + math.cos(math.radians(a)) * 0.1 * r, f.hy - 1.0 * r
            out.append(path(ear_path(x, y + 0.1 * r, x + math.cos(math.radians(a)) * 0.4 * r,
                                     y + math.sin(math.radians(a)) * 0.35 * r, 0.09 * r), fur, line))
    wx, wy = (f.bx + 0.15 * f.brx, f.by - 0.2 * f.bry) if f.adult else (140, 146)
    out.append(Part("wing", "wing", (wx - 0.25 * r, wy - 0.1 * r)))
    out.append(ellipse(wx, wy, 0.42 * r, 0.3 * r, wing_c, line, transform=f"rotate(-25 {num(wx)} {num(wy)})"))
    out += eyes(f)
    out += cheeks(f, dy=0.36)
    out += beak(f, orange, line)
    if f.adult:
        out.append(Part("wattle", "mouth"))
        out.append(ellipse(f.hx - 0.1 * r, f.hy + 0.5 * r, 0.07 * r, 0.12 * r, "#ff5d5d", line, width=4))
    return out


def penguin(f):
    f = bird_frame(f)
    if f.adult:
        f = replace(f, hx=108, hy=84, bx=125)
    navy, white, orange, line = "#3f5f92", "#ffffff", "#ffa62b", "#253552"
    r = f.hr
    out = [Pose(f)] + bird_feet(f, orange, line) + [Part("body", "body")]
    if not f.adult:
        out.append(ellipse(100, 118, 72, 74, navy, line))
        out.append(ellipse(92, 140, 46, 48, white))
    else:
        out.append(path(f"M{num(f.hx)} {num(f.hy - f.hr)}C{num(f.hx + 95)} {num(f.hy - f.hr)} {num(f.hx + 100)} "
                        f"{num(f.ground - 20)} {num(f.hx + 10)} {num(f.ground - 14)}C{num(f.hx - 60)} "
                        f"{num(f.ground - 10)} {num(f.hx - 62)} {num(f.hy + 10)} {num(f.hx)} {num(f.hy - f.hr)}Z",
                        navy, line))
        out.append(ellipse(f.hx + 2, f.ground - 62, 50, 48, white))
    # the heart-shaped white face
    out.append(Part("head", "head"))
    r2 = r * 0.78
    out.append(path(f"M{num(f.hx - 0.05 * r)} {num(f.hy - 0.45 * r2)}"
                    f"C{num(f.hx - 0.5 * r)} {num(f.hy - 0.85 * r2)} {num(f.hx - 1.05 * r)} {num(f.hy - 0.3 * r2)} "
                    f"{num(f.hx - 0.85 * r)} {num(f.hy + 0.3 * r2)}"
                    f"C{num(f.hx - 0.7 * r)} {num(f.hy + 0.8 * r2)} {num(f.hx + 0.6 * r)} {num(f.hy + 0.8 * r2)} "
                    f"{num(f.hx + 0.75 * r)} {num(f.hy + 0.3 * r2)}"
                    f"C{num(f.hx + 0.9 * r)} {num(f.hy - 0.3 * r2)} {num(f.hx + 0.4 * r)} {num(f.hy - 0.85 * r2)} "
                    f"{num(f.hx - 0.05 * r)} {num(f.hy - 0.45 * r2)}Z", white))
    out.append(shine(f, y=-0.72))
    # flipper at the side
    fx, fy = (150, 130) if not f.adult else (f.hx + 70, f.ground - 80)
    out.append(Part("wing", "wing", (fx + 0.1 * r, fy - 0.35 * r)))
    out.append(ellipse(fx, fy, 0.18 * r, 0.45 * r, navy, line, transform=f"rotate(-30 {num(fx)} {num(fy)})"))
    out += eyes(f, scale=0.95)
    out += cheeks(f, dy=0.36)
    out += beak(f, orange, line)
    return out


def phoenix(f):
    f = bird_frame(f)
    fur, belly, gold, flame, line = "#ff7a45", "#ffd166", "#ffc233", "#ff4f6d", "#a8361f"
    r = f.hr
    out = [Pose(f)] + bird_feet(f, gold, line)
    # tail plumes sweeping back and up, like soft flames
    base_x, base_y = (152, 140) if not f.adult else (f.bx + 0.62 * f.brx, f.by - 0.1 * f.bry)
    length = 0.66 * r if not f.adult else 1.15 * r
    out.append(Part("tail", "tail", (base_x - 10, base_y)))
    for colour, a in ((flame, -10), (gold, -40), (fur, -70)):
        tip = (base_x + math.cos(math.radians(a)) * length, base_y + math.sin(math.radians(a)) * length)
        out.append(path(ear_path(base_x - 10, base_y, tip[0], tip[1], 0.24 * r), colour, line))
    out.append(Part("body", "body"))
    if not f.adult:
        out.append(ellipse(100, 120, 74, 70, fur, line))
        out.append(ellipse(96, 148, 46, 34, belly))
    else:
        out.append(ellipse(f.bx, f.by - 10, f.brx * 0.95, f.bry + 14, fur, line))
        out.append(ellipse(f.bx - 0.3 * f.brx, f.by + 4, f.brx * 0.5, f.bry * 0.85, belly))
    # a crest of three flames on the crown
    out.append(Part("crest", "head"))
    for dx, h, colour in ((-0.3, 0.55, gold), (0.05, 0.75, flame), (0.35, 0.5, gold)):
        x, y = f.hx + dx * r, f.hy - 0.82 * r
        out.append(path(ear_path(x, y + 0.1 * r, x + 0.15 * r, y - h * r, 0.15 * r), colour, line))
    if f.adult:
        out += head(f, fur, line)
    else:
        out.append(ellipse(70, 70, 26, 14, WHITE, opacity=0.4))
    wx, wy = (122, 150) if not f.adult else (f.bx - 0.1 * f.brx, f.by - 0.35 * f.bry)
    out.append(Part("wing", "wing", (wx, wy)))
    out += wing(wx, wy, 0.72 * r if not f.adult else 1.2 * r, gold, line, tips=flame, angle=-10)
    out += eyes(f)
    out += cheeks(f, dy=0.36, color="#ffd0a8", opacity=0.7)
    out += beak(f, gold, line)
    return out


KINDS = {
    "bunny": bunny, "chick": chick, "kitten": kitten, "puppy": puppy,
    "fox": fox, "panda": panda, "koala": koala, "penguin": penguin,
    "unicorn": unicorn, "dragon": dragon, "phoenix": phoenix, "griffin": griffin,
}


def drawing(kind, stage):
    """The kind's drawing list for one stage, with its Part and Pose marks."""
    return KINDS[kind](BABY if stage == "baby" else ADULT)


def render(kind, stage):
    f = BABY if stage == "baby" else ADULT
    return [e for e in drawing(kind, stage) if isinstance(e, str)], f.size / 100
