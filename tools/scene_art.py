#!/usr/bin/env python3
"""Draws the battlefield and the board's pictures as PNGs (with their Sprite files) into content/:
the ground behind the fight, the wall's lines and its edge, the cells' frames (one a grade, told
apart by their border and studs as much as by their colour), the hit and death effects, and the
banners. Run it again after changing a drawing; it needs nothing beyond the standard library."""
import math
import random

from drawing import (CONTENT, Canvas, alpha, capsule, circle, cut, ellipse, grown, noise, polygon, radial, rect,
                     ring, shade, star, union, vertical)

INK = (0.09, 0.08, 0.12, 1)


# The cells' frames: the cell's whole body, its face drawn over it.

FRAMES = {
    1: dict(top=(0.3, 0.36, 0.48, 1), bottom=(0.18, 0.21, 0.3, 1), rim=(0.72, 0.5, 0.3, 1), width=5),
    2: dict(top=(0.2, 0.5, 0.6, 1), bottom=(0.1, 0.28, 0.38, 1), rim=(0.84, 0.88, 0.95, 1), width=6),
    3: dict(top=(0.55, 0.34, 0.78, 1), bottom=(0.3, 0.16, 0.48, 1), rim=(1.0, 0.8, 0.3, 1), width=7),
    4: dict(top=(0.95, 0.5, 0.3, 1), bottom=(0.62, 0.16, 0.22, 1), rim=(1.0, 0.95, 0.75, 1), width=7),
}


def cell_frame(grade):
    s = 100
    f = FRAMES[grade]
    c = Canvas(s, s)
    outer = rect(1, 1, s - 1, s - 1, 16)
    c.fill(outer, INK)
    c.fill(rect(3, 3, s - 3, s - 3, 14), vertical(f["top"], f["bottom"], 0, s))
    if grade == 4:  # rays from behind the face
        for i in range(12):
            a = i * math.pi / 6
            c.fill(polygon([(50, 46), (50 + 70 * math.cos(a - 0.12), 46 + 70 * math.sin(a - 0.12)),
                            (50 + 70 * math.cos(a + 0.12), 46 + 70 * math.sin(a + 0.12))]), (1, 0.9, 0.6, 0.16))
        c.fill(circle(50, 46, 40), radial((1, 0.95, 0.7, 0.45), (1, 0.9, 0.6, 0), 50, 46, 40))
    w = f["width"]
    border = cut(rect(3, 3, s - 3, s - 3, 14), rect(3 + w, 3 + w, s - 3 - w, s - 3 - w, 14 - w * 0.6))
    c.fill(border, vertical(shade(f["rim"], 0.3), shade(f["rim"], -0.25), 0, s))
    if grade >= 2:  # an inner line: a double border
        c.fill(cut(rect(w + 5, w + 5, s - w - 5, s - w - 5, 9), rect(w + 7, w + 7, s - w - 7, s - w - 7, 8)),
               alpha(f["rim"], 0.8))
    if grade >= 3:  # studs on the corners
        for x in (10, s - 10):
            for y in (10, s - 10):
                shape = star(x, y, 8, 3.5, 4) if grade == 4 else circle(x, y, 5.5)
                c.fill(grown(shape, 1.5), INK)
                c.fill(shape, shade(f["rim"], 0.2))
    return c


def pip():
    c = Canvas(32, 32)
    shape = star(16, 17, 15, 6.5)
    c.fill(grown(shape, 2), INK)
    c.fill(shape, vertical((1, 0.95, 0.55, 1), (1, 0.7, 0.15, 1), 2, 30))
    return c


def main():
    out = CONTENT / "ui" / "cells"
    out.mkdir(parents=True, exist_ok=True)
    for grade in FRAMES:
        cell_frame(grade).save(out / f"Frame{grade}.png")
    pip().save(out / "Pip.png")


if __name__ == "__main__":
    main()
