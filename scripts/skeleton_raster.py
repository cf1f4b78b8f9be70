"""Draws data/Skeletons/humanoid.json figures into pictures, standard library only
(used by make_avatars.py and make_fighter_sheet.py). It poses the skeleton as
the engine does (setup pose plus an animation's keys at a time; rotations in
degrees counter-clockwise, y up), resolves each slot's attachment and colour
through the skin and the "default" skin, and fills the outlines back to front.

Pictures are drawn at `samples` x `samples` points per pixel and averaged, so
edges come out smooth; the canvas is opaque (it starts from a background)."""

import math
import struct
import zlib
from png_file import save_png


# ---- posing -------------------------------------------------------------------

def _sample(keys, time, count):
    """Values of a timeline at `time`: held before the first and after the last key."""
    nxt = next((i for i, k in enumerate(keys) if time < k["time"]), len(keys))
    if nxt == 0 or nxt == len(keys):
        held = keys[0] if nxt == 0 else keys[-1]
        return [held[n] for n in count]
    a, b = keys[nxt - 1], keys[nxt]
    if a.get("curve") == "stepped":
        return [a[n] for n in count]
    k = (time - a["time"]) / (b["time"] - a["time"])
    return [a[n] + (b[n] - a[n]) * k for n in count]


def pose(skeleton, animation=None, time=0.0):
    """(world affines by bone name, slot colour multipliers by slot name, attachment names by slot)."""
    local = {b["name"]: dict(x=b.get("x", 0.0), y=b.get("y", 0.0), rotation=b.get("rotation", 0.0),
                             sx=b.get("scaleX", 1.0), sy=b.get("scaleY", 1.0)) for b in skeleton["bones"]}
    colours, shown = {}, {s["name"]: s.get("attachment", "") for s in skeleton["slots"]}
    anim = skeleton["animations"].get(animation) if animation else None
    if anim:
        setup = {b["name"]: b for b in skeleton["bones"]}
        for bone, timelines in anim.get("bones", {}).items():
            p, s = local[bone], setup[bone]
            if "rotate" in timelines:
                p["rotation"] = s.get("rotation", 0.0) + _sample(timelines["rotate"], time, ["angle"])[0]
            if "translate" in timelines:
                dx, dy = _sample(timelines["translate"], time, ["x", "y"])
                p["x"], p["y"] = s.get("x", 0.0) + dx, s.get("y", 0.0) + dy
            if "scale" in timelines:
                kx, ky = _sample(timelines["scale"], time, ["x", "y"])
                p["sx"], p["sy"] = s.get("scaleX", 1.0) * kx, s.get("scaleY", 1.0) * ky
        for slot, timelines in anim.get("slots", {}).items():
            if "color" in timelines:
                keys = [dict(time=k["time"], curve=k.get("curve"), **dict(zip("rgba", parse_colour(k["color"]))))
                        for k in timelines["color"]]
                colours[slot] = tuple(_sample(keys, time, ["r", "g", "b", "a"]))
            if "attachment" in timelines:
                before = [k for k in timelines["attachment"] if k["time"] <= time]
                if before:
                    shown[slot] = before[-1]["name"] or ""
    world = {}
    for b in skeleton["bones"]:
        p = local[b["name"]]
        r = math.radians(p["rotation"])
        cs, sn = math.cos(r), math.sin(r)
        m = (cs * p["sx"], sn * p["sx"], -sn * p["sy"], cs * p["sy"], p["x"], p["y"])
        world[b["name"]] = times(world[b["parent"]], m) if b.get("parent") else m
    return world, colours, shown


def times(outer, inner):
    a, b, c, d, x, y = outer
    ia, ib, ic, idd, ix, iy = inner
    return (a * ia + c * ib, b * ia + d * ib, a * ic + c * idd, b * ic + d * idd, a * ix + c * iy + x, b * ix + d * iy + y)


def apply(m, p):
    return (m[0] * p[0] + m[2] * p[1] + m[4], m[1] * p[0] + m[3] * p[1] + m[5])


# ---- attachments and colours ----------------------------------------------------

def parse_colour(text):
    channels = [int(text[i:i + 2], 16) / 255 for i in range(0, len(text), 2)]
    return tuple(channels + [1.0] * (4 - len(channels)))


def outline(shape):
    """A shape's outline in bone space, as the loader builds it."""
    kind = shape.get("type", "polygon")
    if kind == "polygon":
        return [tuple(p) for p in shape["points"]]
    cx, cy, turn = shape.get("x", 0.0), shape.get("y", 0.0), math.radians(shape.get("rotation", 0.0))
    w, h = shape.get("width", 1.0) / 2, shape.get("height", 1.0) / 2
    c, s = math.cos(turn), math.sin(turn)
    if kind == "ellipse":
        n = int(shape.get("segments", 16))
        ring = [(w * math.cos(2 * math.pi * i / n), h * math.sin(2 * math.pi * i / n)) for i in range(n)]
    else:  # rect
        ring = [(-w, -h), (w, -h), (w, h), (-w, h)]
    return [(cx + x * c - y * s, cy + x * s + y * c) for x, y in ring]


def figure(skeleton, skin, animation=None, time=0.0):
    """[(outline in figure space, (r, g, b, a))] back to front for one skin and pose."""
    world, animated, shown = pose(skeleton, animation, time)
    skins = skeleton["skins"]
    fallback, own = skins["default"], skins[skin]
    parts = []
    for slot in skeleton["slots"]:
        name = shown[slot["name"]]
        if not name:
            continue
        shape = own.get("attachments", {}).get(slot["name"], {}).get(name) or \
            fallback.get("attachments", {}).get(slot["name"], {}).get(name)
        if shape is None:
            continue
        colour = [1.0, 1.0, 1.0, 1.0]
        tints = [parse_colour(slot.get("color", "ffffffff")), animated.get(slot["name"], (1, 1, 1, 1)),
                 parse_colour(own.get("colors", {}).get(slot["name"]) or
                              fallback.get("colors", {}).get(slot["name"], "ffffffff")),
                 parse_colour(shape.get("color", "ffffffff"))]
        for tint in tints:
            colour = [a * b for a, b in zip(colour, tint)]
        if colour[3] <= 0:
            continue
        m = world[slot["bone"]]
        parts.append(([apply(m, p) for p in outline(shape)], tuple(colour)))
    return parts


def extent(parts):
    xs = [x for pts, _ in parts for x, _ in pts]
    ys = [y for pts, _ in parts for _, y in pts]
    return min(xs), min(ys), max(xs), max(ys)


# ---- the canvas -------------------------------------------------------------------

class Canvas:
    """An opaque RGB picture drawn at `samples` x `samples` points per pixel."""

    def __init__(self, width, height, background=(0, 0, 0), samples=3):
        self.width, self.height, self.s = width, height, samples
        self.w, self.h = width * samples, height * samples
        self.planes = [bytearray([int(background[i])]) * (self.w * self.h) for i in range(3)]

    def fill_rows(self, top, bottom, colour_of_row):
        """Paints whole pixel rows [top, bottom) with colour_of_row(y) (a vertical gradient)."""
        for y in range(max(0, top * self.s), min(self.h, bottom * self.s)):
            c = colour_of_row(y / self.s)
            for i in range(3):
                self.planes[i][y * self.w:(y + 1) * self.w] = bytes([int(c[i])]) * self.w

    def polygon(self, points, colour, clip=None):
        """Fills an outline given in pixels (x right, y down), even-odd; colour is (r, g, b[, a]) 0-255
        with alpha 0-1. `clip` = (x0, y0, x1, y1) in pixels keeps the fill inside that box."""
        s = self.s
        pts = [(x * s, y * s) for x, y in points]
        cx0, cy0, cx1, cy1 = (0, 0, self.w, self.h) if clip is None else [int(v * s) for v in clip]
        ys = [p[1] for p in pts]
        y0, y1 = max(cy0, int(math.floor(min(ys)))), min(cy1, int(math.ceil(max(ys))))
        alpha = colour[3] if len(colour) > 3 else 1.0
        rgb = [max(0, min(255, int(round(v)))) for v in colour[:3]]
        edges = list(zip(pts, pts[1:] + pts[:1]))
        for y in range(y0, y1):
            yc = y + 0.5
            xs = sorted(ax + (yc - ay) * (bx - ax) / (by - ay) for (ax, ay), (bx, by) in edges
                        if (ay <= yc < by) or (by <= yc < ay))
            row = y * self.w
            for xa, xb in zip(xs[0::2], xs[1::2]):
                i0, i1 = max(cx0, int(math.ceil(xa - 0.5))), min(cx1, int(math.ceil(xb - 0.5)))
                if i1 <= i0:
                    continue
                for c in range(3):
                    plane = self.planes[c]
                    if alpha >= 0.999:
                        plane[row + i0:row + i1] = bytes([rgb[c]]) * (i1 - i0)
                    else:
                        plane[row + i0:row + i1] = bytes(int(v + (rgb[c] - v) * alpha) for v in plane[row + i0:row + i1])

    def rect(self, x, y, w, h, colour):
        self.polygon([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], colour)

    def draw_figure(self, parts, origin, scale, clip=None, facing=1):
        """Figure space (y up) to pixels: `origin` is where figure (0, 0) lands, `scale` pixels per unit."""
        ox, oy = origin
        for pts, colour in parts:
            self.polygon([(ox + facing * x * scale, oy - y * scale) for x, y in pts],
                         (colour[0] * 255, colour[1] * 255, colour[2] * 255, colour[3]), clip)

    def blit(self, x0, y0, width, height, pixel_rows):
        """Copies an RGB picture (rows of bytes) with its top-left at pixel (x0, y0)."""
        s = self.s
        for y in range(height):
            row = pixel_rows[y]
            for sy in range(s):
                base = ((y0 + y) * s + sy) * self.w + x0 * s
                for c in range(3):
                    line = bytes(b for x in range(width) for b in [row[x * 3 + c]] * s)
                    self.planes[c][base:base + width * s] = line

    def rows(self):
        """The picture averaged down to one sample a pixel: a list of RGB byte rows."""
        s, w, n = self.s, self.w, self.s * self.s
        out = []
        for y in range(self.height):
            sums = [[0] * self.width for _ in range(3)]
            for sy in range(s):
                base = (y * s + sy) * w
                for c in range(3):
                    plane, acc = self.planes[c], sums[c]
                    line = plane[base:base + w]
                    for sx in range(s):
                        part = line[sx::s]
                        for x in range(self.width):
                            acc[x] += part[x]
            row = bytearray(self.width * 3)
            for c in range(3):
                row[c::3] = bytes((v + n // 2) // n for v in sums[c])
            out.append(bytes(row))
        return out


# ---- PNG --------------------------------------------------------------------------

def write_png(path, rows, width, height):
    """An 8-bit RGB PNG, unfiltered rows: the same picture always gives the same file."""
    raw = b"".join(b"\x00" + row for row in rows)

    save_png(path, width, height, raw, alpha=False)


def read_png(path):
    """(width, height, RGB rows) of an 8-bit RGB or RGBA PNG, not interlaced (alpha is dropped)."""
    data = open(path, "rb").read()
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour_type = struct.unpack(">IIBB", body[:10])
            if depth != 8 or colour_type not in (2, 6):
                raise ValueError(f"{path}: only 8-bit RGB or RGBA")
            bpp = 3 if colour_type == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * bpp, [], bytearray(width * bpp)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up, corner = prev[i], prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        prev = line
        rows.append(bytes(line) if bpp == 3 else bytes(b for x in range(width) for b in line[x * 4:x * 4 + 3]))
    return width, height, rows
