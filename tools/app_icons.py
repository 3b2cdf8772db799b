#!/usr/bin/env python3
"""Draws the page's icons (the home screen's, and a small one for the browser tab, which is fetched
beside the game's first download) as PNGs into app/web: a sword held upright behind the last stone
line, its edge glowing, over the battlefield's dusk. The picture fills the square, its subject clear
of the edges, so that a phone may round the corners. Run it again after changing the drawing; it
needs nothing beyond the standard library."""
import pathlib

from drawing import Canvas, circle, grown, polygon, radial, rect, shade, vertical, png

OUT = pathlib.Path(__file__).resolve().parent.parent / "app" / "web"
INK = (0.09, 0.08, 0.12, 1)
DUSK_TOP, DUSK_BOTTOM = (0.3, 0.16, 0.34, 1), (0.1, 0.07, 0.14, 1)
STONE = (0.42, 0.42, 0.5, 1)
EMBER = (1.0, 0.45, 0.15, 1)
STEEL = (0.86, 0.9, 0.97, 1)
GOLD = (1.0, 0.8, 0.3, 1)


def icon(size):
    u = size / 100  # the drawing is laid out on 100 units a side
    c = Canvas(size, size)
    c.each(vertical(DUSK_TOP, DUSK_BOTTOM, 0, size))
    c.fill(circle(50 * u, 44 * u, 34 * u), radial((1, 0.6, 0.3, 0.35), (1, 0.5, 0.2, 0), 50 * u, 44 * u, 34 * u))

    # The sword, point down into the line.
    blade = polygon([(45 * u, 30 * u), (50 * u, 24 * u), (55 * u, 30 * u), (55 * u, 70 * u), (45 * u, 70 * u)])
    guard = rect(34 * u, 28 * u, 66 * u, 34 * u, 3 * u)
    grip = rect(46.5 * u, 16 * u, 53.5 * u, 28 * u, 2 * u)
    pommel = circle(50 * u, 15 * u, 5 * u)
    for shape in (blade, grip, guard, pommel):
        c.fill(grown(shape, 2 * u), INK)
    c.fill(blade, vertical(STEEL, shade(STEEL, -0.35), 24 * u, 70 * u))
    c.fill(rect(49.2 * u, 35 * u, 50.8 * u, 66 * u), (1, 1, 1, 0.6))  # the fuller's shine
    c.fill(grip, shade(EMBER, -0.45))
    c.fill(guard, vertical(shade(GOLD, 0.3), shade(GOLD, -0.3), 28 * u, 34 * u))
    c.fill(pommel, vertical(shade(GOLD, 0.3), shade(GOLD, -0.3), 10 * u, 20 * u))

    # The line: three courses of stone with a glowing top edge, in front of the blade.
    for row, (top, indent) in enumerate(((62, 0), (71, 6), (80, 0))):
        for column in range(-1, 5):
            x0 = (column * 24 + 8 + indent) * u
            block = rect(max(x0, 10 * u), top * u, min(x0 + 22 * u, 90 * u), (top + 8) * u, 2 * u)
            if block[1][2] - block[1][0] < 4 * u:
                continue
            c.fill(grown(block, 1.2 * u), INK)
            c.fill(block, vertical(shade(STONE, 0.15 - row * 0.1), shade(STONE, -0.3 - row * 0.1), top * u, (top + 8) * u))
    c.fill(rect(10 * u, 60 * u, 90 * u, 62.5 * u, 1.2 * u), EMBER)
    c.fill(rect(10 * u, 55 * u, 90 * u, 61 * u), vertical((1, 0.5, 0.2, 0), (1, 0.55, 0.2, 0.55), 55 * u, 61 * u))
    return c


def save(canvas, path):
    data = bytearray()
    for p in canvas.px:
        data += bytes(max(0, min(255, round(v * 255))) for v in p)
    png(path, canvas.width, canvas.height, data)


def main():
    for size in (32, 192, 512):
        save(icon(size), OUT / f"icon-{size}.png")


if __name__ == "__main__":
    main()
