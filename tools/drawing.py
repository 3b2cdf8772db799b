"""A small painter for the game's pictures, with nothing beyond Python's standard library: shapes
are signed distances (negative inside, in pixels), so every edge is smooth with one sample a pixel,
and each layer is painted only inside its bounding box, which keeps the large pictures quick."""
import math
import pathlib
import struct
import zlib

CONTENT = pathlib.Path(__file__).resolve().parent.parent / "content"


def png(path, width, height, rgba):
    """Writes 8-bit RGBA rows (a flat list of width * height * 4 bytes, top row first)."""
    rows = b"".join(b"\0" + bytes(rgba[y * width * 4:(y + 1) * width * 4]) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    pathlib.Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                                   chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


# Shapes: each is (distance(x, y), (x0, y0, x1, y1)) in pixels, y down from the top left.

def circle(cx, cy, r):
    return (lambda x, y: math.hypot(x - cx, y - cy) - r), (cx - r, cy - r, cx + r, cy + r)


def ellipse(cx, cy, rx, ry):
    # Not an exact distance, but close enough near the edge for a smooth outline.
    def d(x, y):
        nx, ny = (x - cx) / rx, (y - cy) / ry
        k = math.hypot(nx, ny)
        return (k - 1) * min(rx, ry) if k > 1e-9 else -min(rx, ry)
    return d, (cx - rx, cy - ry, cx + rx, cy + ry)


def rect(x0, y0, x1, y1, radius=0.0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius
    return d, (x0, y0, x1, y1)


def capsule(ax, ay, bx, by, r):
    """A thick line from a to b with round ends."""
    vx, vy = bx - ax, by - ay
    length2 = vx * vx + vy * vy or 1e-9

    def d(x, y):
        t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / length2))
        return math.hypot(x - ax - vx * t, y - ay - vy * t) - r
    return d, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r)


def polygon(points):
    def d(x, y):
        best, inside = 1e18, False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            vx, vy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / ((vx * vx + vy * vy) or 1e-9)))
            best = min(best, math.hypot(x - ax - vx * t, y - ay - vy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * vx / (vy or 1e-9):
                inside = not inside
        return -best if inside else best
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return d, (min(xs), min(ys), max(xs), max(ys))


def ring(cx, cy, r, width):
    return (lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2), (cx - r - width, cy - r - width,
                                                                            cx + r + width, cy + r + width)


def star_corners(cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    """A star's corners, outer and inner in turn, the first at angle `turn` (straight up by default)."""
    corners = []
    for i in range(points * 2):
        a = turn + i * math.pi / points
        rad = outer if i % 2 == 0 else inner
        corners.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return corners


def star(cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    return polygon(star_corners(cx, cy, outer, inner, points, turn))


def arc(cx, cy, r, width, start, end):
    """A ring's part from angle start to end (radians, clockwise on screen since y is down)."""
    mid, half = (start + end) / 2, (end - start) / 2

    def d(x, y):
        a = math.atan2(y - cy, x - cx) - mid
        a = (a + math.pi) % (2 * math.pi) - math.pi
        if abs(a) <= half:
            return abs(math.hypot(x - cx, y - cy) - r) - width / 2
        ex, ey = cx + r * math.cos(mid + math.copysign(half, a)), cy + r * math.sin(mid + math.copysign(half, a))
        return math.hypot(x - ex, y - ey) - width / 2
    return d, (cx - r - width, cy - r - width, cx + r + width, cy + r + width)


def union(*shapes):
    return (lambda x, y: min(s[0](x, y) for s in shapes)), (min(s[1][0] for s in shapes), min(s[1][1] for s in shapes),
                                                            max(s[1][2] for s in shapes), max(s[1][3] for s in shapes))


def cut(shape, hole):
    return (lambda x, y: max(shape[0](x, y), -hole[0](x, y))), shape[1]


def clip(shape, within):
    return (lambda x, y: max(shape[0](x, y), within[0](x, y))), shape[1]


def grown(shape, by):
    """The shape with its edge moved out by `by` pixels (an outline drawn under it)."""
    b = shape[1]
    return (lambda x, y: shape[0](x, y) - by), (b[0] - by, b[1] - by, b[2] + by, b[3] + by)


def moved(shape, dx, dy):
    b = shape[1]
    return (lambda x, y: shape[0](x - dx, y - dy)), (b[0] + dx, b[1] + dy, b[2] + dx, b[3] + dy)


# Paints: a colour (r, g, b, a in 0..1), or a function of (x, y) giving one.

def vertical(top, bottom, y0, y1):
    def paint(x, y):
        t = max(0.0, min(1.0, (y - y0) / ((y1 - y0) or 1)))
        return tuple(a + (b - a) * t for a, b in zip(top, bottom))
    return paint


def radial(inner, outer, cx, cy, r):
    def paint(x, y):
        t = max(0.0, min(1.0, math.hypot(x - cx, y - cy) / r))
        return tuple(a + (b - a) * t for a, b in zip(inner, outer))
    return paint


def hash01(ix, iy, seed=0):
    h = (ix * 374761393 + iy * 668265263 + seed * 982451653) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def noise(x, y, scale, seed=0):
    """Smooth value noise in 0..1 with features about `scale` pixels across."""
    fx, fy = x / scale, y / scale
    ix, iy = math.floor(fx), math.floor(fy)
    tx, ty = fx - ix, fy - iy
    tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
    a, b = hash01(ix, iy, seed), hash01(ix + 1, iy, seed)
    c, d = hash01(ix, iy + 1, seed), hash01(ix + 1, iy + 1, seed)
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty


def shade(colour, by):
    """The colour lighter (by > 0) or darker (by < 0), alpha kept."""
    r, g, b, a = colour
    if by >= 0:
        return (r + (1 - r) * by, g + (1 - g) * by, b + (1 - b) * by, a)
    return (r * (1 + by), g * (1 + by), b * (1 + by), a)


def alpha(colour, a):
    return (colour[0], colour[1], colour[2], colour[3] * a)


class Canvas:
    """RGBA pixels in 0..1, painted over in order (source-over)."""

    def __init__(self, width, height, background=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.px = [list(background) for _ in range(width * height)]

    def fill(self, shape, paint, soft=1.0):
        """Paints the shape; `soft` is the width of its edge's fade in pixels."""
        distance, (x0, y0, x1, y1) = shape
        flat = not callable(paint)
        ix0, iy0 = max(0, int(x0 - soft - 1)), max(0, int(y0 - soft - 1))
        ix1, iy1 = min(self.width, int(x1 + soft + 2)), min(self.height, int(y1 + soft + 2))
        for py in range(iy0, iy1):
            row = py * self.width
            for px in range(ix0, ix1):
                x, y = px + 0.5, py + 0.5
                d = distance(x, y)
                if d >= soft / 2:
                    continue
                cover = 1.0 if d <= -soft / 2 else 0.5 - d / soft
                colour = paint if flat else paint(x, y)
                self._blend(row + px, colour, cover)

    def each(self, paint):
        """Paints every pixel with paint(x, y) (a colour with its alpha)."""
        for py in range(self.height):
            for px in range(self.width):
                self._blend(py * self.width + px, paint(px + 0.5, py + 0.5), 1.0)

    def stamp(self, picture, x, y, scale=1.0, degrees=0.0):
        """Paints another canvas with its centre at (x, y), scaled and turned clockwise on screen."""
        a = math.radians(degrees)
        cos, sin = math.cos(a), math.sin(a)
        reach = math.hypot(picture.width, picture.height) * scale / 2
        for py in range(max(0, int(y - reach)), min(self.height, int(y + reach) + 1)):
            for px in range(max(0, int(x - reach)), min(self.width, int(x + reach) + 1)):
                dx, dy = (px + 0.5 - x) / scale, (py + 0.5 - y) / scale
                colour = picture.sample(picture.width / 2 + dx * cos + dy * sin, picture.height / 2 - dx * sin + dy * cos)
                if colour:
                    self._blend(py * self.width + px, colour, 1.0)

    def sample(self, x, y):
        """The colour at (x, y), blended between the four nearest pixels; None outside."""
        x, y = x - 0.5, y - 0.5
        ix, iy = math.floor(x), math.floor(y)
        if ix < -1 or iy < -1 or ix >= self.width or iy >= self.height:
            return None
        fx, fy = x - ix, y - iy
        total, weight = [0.0, 0.0, 0.0, 0.0], 0.0
        for ox, oy, w in ((0, 0, (1 - fx) * (1 - fy)), (1, 0, fx * (1 - fy)), (0, 1, (1 - fx) * fy), (1, 1, fx * fy)):
            qx, qy = ix + ox, iy + oy
            if 0 <= qx < self.width and 0 <= qy < self.height:
                p = self.px[qy * self.width + qx]
                for k in range(3):
                    total[k] += p[k] * p[3] * w
                total[3] += p[3] * w
            weight += w
        if total[3] <= 0.002:
            return None
        return (total[0] / total[3], total[1] / total[3], total[2] / total[3], total[3])

    def _blend(self, i, colour, cover):
        a = colour[3] * cover
        if a <= 0:
            return
        p = self.px[i]
        out = a + p[3] * (1 - a)
        if out <= 0:
            return
        for k in range(3):
            p[k] = (colour[k] * a + p[k] * p[3] * (1 - a)) / out
        p[3] = out

    def save(self, path, pixels_per_unit=None):
        """Writes the PNG and, beside it, the Sprite asset that names it (its id is the path less
        the extension below the content folder)."""
        data = bytearray()
        for p in self.px:
            data += bytes(max(0, min(255, round(v * 255))) for v in p)
        path = pathlib.Path(path)
        png(path, self.width, self.height, data)
        relative = path.relative_to(CONTENT).as_posix()
        fields = f', "pixelsPerUnit": {pixels_per_unit}' if pixels_per_unit else ""
        path.with_suffix(".json").write_text(f'{{"kind": "Sprite", "file": "{relative}"{fields}}}\n')
