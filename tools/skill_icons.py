#!/usr/bin/env python3
"""Draws the skill bar's pictures (one icon per SkillIconType, four knockback arrows) as PNGs into
content/ui/skills. The icons differ by shape first, colour second, so they read on any screen.
Run it again after changing a drawing; it needs nothing beyond the standard library."""
import pathlib

from drawing import png, star_corners

SIZE = 96       # pixels of an icon
SAMPLES = 4     # per axis, for smooth edges
OUT = pathlib.Path(__file__).resolve().parent.parent / "content" / "ui" / "skills"


def draw(path, size, layers):
    """layers: (colour, inside(x, y)) painted in order; x and y run 0..1 from the top left."""
    pixels = [0] * (size * size * 4)
    for py in range(size):
        for px in range(size):
            r = g = b = a = 0.0
            for colour, inside in layers:
                hits = sum(inside((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size)
                           for sy in range(SAMPLES) for sx in range(SAMPLES))
                cover = hits / (SAMPLES * SAMPLES) * colour[3]
                r, g, b = (r * (1 - cover) + colour[0] * cover, g * (1 - cover) + colour[1] * cover,
                           b * (1 - cover) + colour[2] * cover)
                a = a + cover * (1 - a)
            i = (py * size + px) * 4
            pixels[i:i + 4] = [round(v * 255) for v in (r, g, b, a)]
    png(path, size, size, pixels)


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def ring(cx, cy, outer, inner):
    return lambda x, y: inner * inner <= (x - cx) ** 2 + (y - cy) ** 2 <= outer * outer


def disc(cx, cy, radius):
    return ring(cx, cy, radius, 0)


def polygon(points):
    def inside(x, y):
        crossings = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                crossings = not crossings
        return crossings
    return inside


def frame():
    """The arena outline every area icon is drawn in: the band shows which part gets hit."""
    outer, inner = box(0.12, 0.12, 0.88, 0.88), box(0.18, 0.18, 0.82, 0.82)
    return lambda x, y: outer(x, y) and not inner(x, y)


def star(cx, cy, outer, inner):
    return polygon(star_corners(cx, cy, outer, inner))


GREY = (0.72, 0.75, 0.82, 1)
ORANGE = (1.0, 0.62, 0.2, 1)
CYAN = (0.35, 0.85, 1.0, 1)
RED = (1.0, 0.33, 0.3, 1)
PURPLE = (0.8, 0.5, 1.0, 1)
ARROW = (1.0, 0.93, 0.35, 1)
DIM = (1, 1, 1, 0.55)

ICONS = {
    "None": [(GREY, ring(0.5, 0.5, 0.2, 0.12))],
    "Target": [(RED, ring(0.5, 0.5, 0.36, 0.27)), (RED, box(0.46, 0.06, 0.54, 0.94)),
               (RED, box(0.06, 0.46, 0.94, 0.54)), (RED, disc(0.5, 0.5, 0.1))],
    "hBottom": [(DIM, frame()), (ORANGE, box(0.12, 0.62, 0.88, 0.88))],
    "hTop": [(DIM, frame()), (ORANGE, box(0.12, 0.12, 0.88, 0.38))],
    "hMiddle": [(DIM, frame()), (ORANGE, box(0.12, 0.37, 0.88, 0.63))],
    "vLeft": [(DIM, frame()), (CYAN, box(0.12, 0.12, 0.38, 0.88))],
    "vRight": [(DIM, frame()), (CYAN, box(0.62, 0.12, 0.88, 0.88))],
    "vMiddle": [(DIM, frame()), (CYAN, box(0.37, 0.12, 0.63, 0.88))],
    "Special": [(PURPLE, star(0.5, 0.53, 0.44, 0.19))],
}

ARROWS = {
    "Up": [(0.5, 0.1), (0.9, 0.55), (0.66, 0.55), (0.66, 0.9), (0.34, 0.9), (0.34, 0.55), (0.1, 0.55)],
}


def turned(points, quarter_turns):
    for _ in range(quarter_turns):
        points = [(1 - y, x) for x, y in points]
    return points


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, layers in ICONS.items():
        draw(OUT / f"{name}.png", SIZE, layers)
    up = ARROWS["Up"]
    for name, turns in {"ArrowUp": 0, "ArrowRight": 1, "ArrowDown": 2, "ArrowLeft": 3}.items():
        draw(OUT / f"{name}.png", 48, [(ARROW, polygon(turned(up, turns)))])


if __name__ == "__main__":
    main()
