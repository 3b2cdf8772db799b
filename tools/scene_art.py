#!/usr/bin/env python3
"""Draws the battlefield and the board's pictures as PNGs (with their Sprite files) into content/:
the ground behind the fight, the wall's lines and its edge, the cells' frames (one a grade, told
apart by their border and studs as much as by their colour), the hit and death effects, and the
banners. Run it again after changing a drawing; it needs nothing beyond the standard library."""
import math
import random

from drawing import (CONTENT, Canvas, alpha, circle, cut, ellipse, grown, hash01, noise, polygon, radial, rect, ring,
                     shade, star, vertical)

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


# The battlefield, 540 x 960 drawn over the whole 1080 x 1920 screen (50 pixels a world unit, so
# world y = 9.6 - py / 50). Lanes run at world x -3.2, 0 and 3.2; the wall's lines stand at world
# y -1.9, -2.5 and -3.1; the bosses fight from world y 5 up.

BG_W, BG_H = 540, 960
LANES = (110, 270, 430)
SCORCHED = (0.2, 0.13, 0.17, 1)
SCORCHED_PATCH = (0.28, 0.17, 0.19, 1)
MEADOW = (0.17, 0.31, 0.25, 1)
MEADOW_PATCH = (0.25, 0.4, 0.25, 1)
DIRT = (0.4, 0.32, 0.24, 1)
COBBLE = (0.22, 0.22, 0.27, 1)
EMBER = (1.0, 0.45, 0.15, 1)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def ground(x, y):
    grain = noise(x, y, 4, 1) - 0.5
    patch = noise(x, y, 70, 2) - 0.5
    # From scorched ground round the bosses to the meadow the units cross, along a ragged edge.
    edge = 300 + (noise(x, 0, 60, 3) - 0.5) * 80
    t = max(0.0, min(1.0, (y - edge + 60) / 120))
    scorched = shade(mix(SCORCHED, SCORCHED_PATCH, patch + 0.5), grain * 0.08)
    colour = mix(scorched, shade(mix(MEADOW, MEADOW_PATCH, patch + 0.5), grain * 0.06), t)
    if t < 0.6 and noise(x, y, 90, 7) > 0.5:  # glowing cracks in parts of the scorched ground
        ridge = abs(noise(x, y, 36, 4) - 0.5)
        if ridge < 0.018:
            colour = mix(colour, EMBER, (1 - ridge / 0.018) * (0.6 - t) / 0.6 * 0.75)
    # The lanes: worn paths from the wall up to where the fighting is.
    for lane in LANES:
        half = 30 + (noise(lane, y, 30, 5) - 0.5) * 16
        d = abs(x - lane - (noise(y, lane, 50, 6) - 0.5) * 14)
        if d < half + 2 and y > edge - 40:
            fade = max(0.0, min(1.0, (y - edge + 40) / 90))
            path = shade(DIRT, patch * 0.3 + grain * 0.1 - (0.12 if d > half - 5 else 0))
            colour = mix(colour, path, fade * max(0.0, min(1.0, (half + 2 - d) / 4)))
    if y > 560:  # the wall's footing and the courtyard behind it
        row = int(y / 18)
        seam = min((x + (row % 2) * 15) % 30, y % 18) < 1.5
        stone = shade(COBBLE, (hash01(int((x + (row % 2) * 15) / 30), row) - 0.5) * 0.16 + grain * 0.05)
        colour = mix(colour, shade(stone, -0.45) if seam else stone, min(1.0, (y - 560) / 12))
    vignette = ((x - BG_W / 2) / (BG_W / 2)) ** 2 * 0.35
    return shade(colour, -vignette)


def background():
    c = Canvas(BG_W, BG_H)
    c.each(ground)
    rng = random.Random(7)
    for _ in range(70):  # grass tufts and flowers on the meadow, away from the paths
        x, y = rng.uniform(10, BG_W - 10), rng.uniform(330, 550)
        if min(abs(x - lane) for lane in LANES) < 42:
            continue
        if rng.random() < 0.7:
            for dx in (-3, 0, 3):
                c.fill(polygon([(x + dx - 1.5, y), (x + dx * 2.2, y - 9 - rng.random() * 4), (x + dx + 1.5, y)]),
                       shade(MEADOW, 0.25 + rng.random() * 0.15))
        else:
            c.fill(circle(x, y, 2.2), rng.choice([(1, 0.9, 0.5, 1), (0.95, 0.6, 0.7, 1), (0.85, 0.9, 1, 1)]))
    for _ in range(26):  # rocks, on both grounds
        x, y = rng.uniform(10, BG_W - 10), rng.uniform(120, 550)
        if min(abs(x - lane) for lane in LANES) < 44 and y > 300:
            continue
        r = rng.uniform(4, 9)
        c.fill(ellipse(x + 1.5, y + 2, r, r * 0.6), (0, 0, 0, 0.3))
        c.fill(ellipse(x, y, r, r * 0.65), vertical(shade(COBBLE, 0.3), shade(COBBLE, -0.3), y - r, y + r))
    for x in (30, 510):  # pools of embers at the scorched corners
        c.fill(ellipse(x, 150, 60, 26), radial((1, 0.6, 0.2, 0.55), (1, 0.3, 0.1, 0), x, 150, 60))
    # The foundation under the wall, dark where the lines stand, so a fallen line leaves a gap.
    c.fill(rect(-10, 560, BG_W + 10, 650), (0.08, 0.08, 0.11, 0.75))
    return c


def wall_line():
    """One of the wall's lines: a course of stone blocks, pale so each line's tint shows."""
    w, h = 1040, 52
    c = Canvas(w, h)
    c.fill(rect(0, 0, w, h, 10), INK)
    rng = random.Random(3)
    for row, (y0, y1) in enumerate(((4, 26), (27, 48))):
        x = -30 if row else 0
        while x < w:
            width = rng.uniform(70, 110)
            block = rect(max(4, x + 2), y0, min(w - 4, x + width - 2), y1, 4)
            tone = 0.68 + rng.uniform(-0.08, 0.06)
            c.fill(block, vertical((tone + 0.1, tone + 0.1, tone + 0.12, 1), (tone - 0.2, tone - 0.2, tone - 0.16, 1),
                                   y0, y1))
            c.fill(rect(max(6, x + 6), y0 + 2, min(w - 6, x + width - 6), y0 + 5, 2), (1, 1, 1, 0.35))
            x += width
    return c


def wall_edge():
    """The glowing top of the wall that stands on its top line."""
    w, h = 1080, 48
    c = Canvas(w, h)
    c.fill(rect(0, 8, w, 40, 16), vertical((1, 0.8, 0.3, 0), (1, 0.8, 0.3, 0.45), 8, 24), soft=8)
    c.fill(rect(0, 24, w, 40, 8), vertical((1, 0.8, 0.3, 0.45), (1, 0.8, 0.3, 0), 24, 40), soft=8)
    c.fill(rect(6, 20, w - 6, 28, 4), (1, 0.86, 0.4, 1))
    c.fill(rect(10, 22, w - 10, 25, 2), (1, 1, 0.85, 1))
    for x in range(60, w, 120):
        diamond = polygon([(x, 14), (x + 8, 24), (x, 34), (x - 8, 24)])
        c.fill(grown(diamond, 1.5), (0.5, 0.3, 0.05, 1))
        c.fill(diamond, (1, 0.95, 0.7, 1))
    return c


# Effects, white where a tint should colour them.

def flash():
    c = Canvas(96, 96)
    c.fill(circle(48, 48, 44), radial((1, 1, 1, 0.7), (1, 1, 1, 0), 48, 48, 44))
    c.fill(star(48, 48, 46, 9, 4), (1, 1, 1, 0.95), soft=2)
    c.fill(star(48, 48, 30, 7, 4, math.pi / 4), (1, 1, 1, 0.8), soft=2)
    c.fill(circle(48, 48, 10), (1, 1, 1, 1))
    return c


def puff():
    c = Canvas(128, 128)
    rng = random.Random(5)
    for _ in range(9):
        a, d = rng.uniform(0, 2 * math.pi), rng.uniform(10, 34)
        x, y, r = 64 + d * math.cos(a), 64 + d * math.sin(a), rng.uniform(18, 28)
        c.fill(circle(x, y, r), radial((1, 1, 1, 0.85), (0.8, 0.8, 0.85, 0.5), x - r / 3, y - r / 3, r * 1.3), soft=3)
    return c


def shockwave():
    c = Canvas(128, 128)
    c.fill(ring(64, 64, 52, 14), radial((1, 1, 1, 0), (1, 1, 1, 0.9), 64, 64, 60), soft=6)
    c.fill(ring(64, 64, 56, 4), (1, 1, 1, 1), soft=2)
    return c


def ribbon():
    """The phase banner: a ribbon with folded ends, dark red under a gold rim."""
    w, h = 720, 110
    c = Canvas(w, h)
    red, dark = (0.72, 0.12, 0.16, 1), (0.4, 0.05, 0.09, 1)
    for side in (-1, 1):  # the folded tails behind
        x = w / 2 + side * 300
        tail = polygon([(x - side * 10, 28), (x + side * 58, 28), (x + side * 42, 57), (x + side * 58, 86),
                        (x - side * 10, 86)])
        c.fill(grown(tail, 3), INK)
        c.fill(tail, dark)
    body = rect(70, 12, w - 70, 96, 10)
    c.fill(grown(body, 4), INK)
    c.fill(body, vertical(shade(red, 0.2), shade(red, -0.25), 12, 96))
    c.fill(cut(rect(76, 18, w - 76, 90, 8), rect(83, 25, w - 83, 83, 6)), (1, 0.82, 0.35, 1))
    for x in (102, w - 102):
        c.fill(star(x, 54, 12, 5), (1, 0.9, 0.5, 1))
    return c


def toast_panel():
    w, h = 900, 180
    c = Canvas(w, h)
    body = rect(20, 20, w - 20, h - 20, 40)
    c.fill(grown(body, 14), (0, 0, 0, 0.25), soft=14)
    c.fill(body, vertical((0.12, 0.1, 0.2, 0.9), (0.05, 0.04, 0.1, 0.9), 20, h - 20))
    c.fill(cut(body, rect(26, 26, w - 26, h - 26, 34)), (1, 0.82, 0.35, 1))
    return c


def main():
    out = CONTENT / "ui" / "cells"
    out.mkdir(parents=True, exist_ok=True)
    for grade in FRAMES:
        cell_frame(grade).save(out / f"Frame{grade}.png")
    pip().save(out / "Pip.png")
    ribbon().save(CONTENT / "ui" / "sprites" / "Ribbon.png")
    toast_panel().save(CONTENT / "ui" / "sprites" / "ToastPanel.png")
    field = CONTENT / "field" / "art"
    field.mkdir(parents=True, exist_ok=True)
    background().save(field / "Battlefield.png", 50)
    wall_line().save(field / "Line.png", 100)
    wall_edge().save(field / "Edge.png", 100)
    fx = CONTENT / "fx" / "art"
    fx.mkdir(parents=True, exist_ok=True)
    flash().save(fx / "Flash.png", 100)
    puff().save(fx / "Puff.png", 100)
    shockwave().save(fx / "Shockwave.png", 100)


if __name__ == "__main__":
    main()
