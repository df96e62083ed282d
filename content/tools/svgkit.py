"""Small helpers for writing the game's SVG art by code.

Every picture uses 100 viewBox units per world unit, so layouts can be read straight off
the room and creature sizes; the pixel size comes from the raster density of its kind.
"""
import math

OUTLINE_WIDTH = 7  # 0.07 world units: about three screen pixels on a phone held upright


def num(v):
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def attrs(kw):
    parts = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = num(value)
        parts.append(f'{name}="{value}"')
    return " ".join(parts)


def el(tag, **kw):
    return f"<{tag} {attrs(kw)}/>"


def mix(a, b, t):
    """Blend two #rrggbb colours; t = 0 gives a, 1 gives b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


INK = "#3b2a45"  # the deep plum every outline leans towards, so all pictures share one family


def outline_of(fill, depth=0.55):
    return mix(fill, INK, depth)


def stroked(color=None, width=OUTLINE_WIDTH):
    return {"stroke": color, "stroke_width": width, "stroke_linejoin": "round", "stroke_linecap": "round"}


def ellipse(cx, cy, rx, ry, fill, line=None, width=OUTLINE_WIDTH, **kw):
    extra = stroked(line, width) if line else {}
    return el("ellipse", cx=float(cx), cy=float(cy), rx=float(rx), ry=float(ry), fill=fill, **extra, **kw)


def circle(cx, cy, r, fill, line=None, width=OUTLINE_WIDTH, **kw):
    extra = stroked(line, width) if line else {}
    return el("circle", cx=float(cx), cy=float(cy), r=float(r), fill=fill, **extra, **kw)


def rect(x, y, w, h, r, fill, line=None, width=OUTLINE_WIDTH, **kw):
    extra = stroked(line, width) if line else {}
    return el("rect", x=float(x), y=float(y), width=float(w), height=float(h), rx=float(r), fill=fill, **extra, **kw)


def path(d, fill, line=None, width=OUTLINE_WIDTH, **kw):
    extra = stroked(line, width) if line else {}
    return el("path", d=d, fill=fill, **extra, **kw)


def line_path(d, color, width, **kw):
    return el("path", d=d, fill="none", **stroked(color, width), **kw)



def star_points(cx, cy, outer, inner, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def rounded_polygon(pts, radius):
    """A closed path through pts with every corner rounded by a quadratic curve."""
    def toward(a, b, dist):
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1
        d = min(dist, length / 2)
        return (a[0] + dx / length * d, a[1] + dy / length * d)

    n = len(pts)
    out = []
    for i in range(n):
        p0, p1, p2 = pts[i - 1], pts[i], pts[(i + 1) % n]
        out.append((toward(p1, p0, radius), p1, toward(p1, p2, radius)))
    d = f"M{num(out[0][0][0])} {num(out[0][0][1])}"
    for i, (a, p, b) in enumerate(out):
        if i > 0:
            d += f"L{num(a[0])} {num(a[1])}"
        d += f"Q{num(p[0])} {num(p[1])} {num(b[0])} {num(b[1])}"
    return d + "Z"


def document(width_units, height_units, px_per_unit, body, defs=""):
    w = round(width_units * px_per_unit)
    h = round(height_units * px_per_unit)
    vb = f"0 0 {num(width_units * 100)} {num(height_units * 100)}"
    defs_block = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{vb}">'
            f"{defs_block}{''.join(body)}</svg>\n")
