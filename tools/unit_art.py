#!/usr/bin/env python3
"""Draws the player's units as PNGs into content/units/art: for each kind (Sword, Bow, Spear) and
grade (1 to 4) a body facing left and its weapon, plus the arrows the archers shoot and each unit's
face for the board. A grade reads by its outline before its colour: a plume at grade 2, a crown and
pauldrons at 3, a halo at 4, and the weapon grows with it. Run it again after changing a drawing."""
import math

from drawing import (CONTENT, Canvas, alpha, arc, capsule, circle, cut, ellipse, grown, polygon, radial, rect, ring,
                     shade, star, union, vertical)

OUT = CONTENT / "units" / "art"
PIXELS_PER_UNIT = 160  # a body is 0.8 world units across at scale 1
WEAPON_PIXELS_PER_UNIT = 210

INK = (0.09, 0.08, 0.12, 1)
SKIN = (0.98, 0.8, 0.64, 1)
EYE = (0.1, 0.08, 0.1, 1)
SHADOW = (0, 0, 0, 0.32)
# Metal by grade: leather-bronze, steel, gold, starlight.
METAL = {1: (0.74, 0.52, 0.32, 1), 2: (0.8, 0.85, 0.92, 1), 3: (1.0, 0.8, 0.28, 1), 4: (1.0, 0.96, 0.78, 1)}
THEME = {"Sword": (0.24, 0.46, 0.92, 1), "Bow": (0.28, 0.66, 0.34, 1), "Spear": (0.92, 0.46, 0.2, 1)}
PLUME = (0.92, 0.22, 0.24, 1)
CAPE = (0.55, 0.12, 0.2, 1)
HALO = (0.55, 0.9, 1.0, 1)
GEM = (0.95, 0.25, 0.55, 1)
WOOD = (0.58, 0.38, 0.2, 1)

SIZE = 128  # body pictures are SIZE x SIZE, drawn 0.8 world units across


def outlined(canvas, shape, paint, width=3.0):
    canvas.fill(grown(shape, width), INK)
    canvas.fill(shape, paint)


def lit(colour, cx, cy, r):
    """A round part lit from the top left."""
    return radial(shade(colour, 0.35), shade(colour, -0.25), cx - r * 0.45, cy - r * 0.5, r * 1.7)


def halo(c):
    c.fill(circle(64, 64, 60), radial(alpha(HALO, 0.6), alpha(HALO, 0.0), 64, 64, 60))
    c.fill(ring(64, 64, 50, 2.5), alpha(HALO, 0.8))


def cape(c, grade):
    if grade >= 3:
        outlined(c, polygon([(70, 62), (104, 70), (110, 112), (76, 112)]), vertical(CAPE, shade(CAPE, -0.35), 62, 112))


def legs(c, colour):
    for x in (52, 72):
        outlined(c, rect(x - 7, 100, x + 7, 116, 4), shade(colour, -0.45), 2.5)


def torso(c, theme, grade):
    body = ellipse(64, 88, 27, 22)
    outlined(c, body, lit(theme, 64, 88, 27))
    # The belt and its buckle carry the grade's metal.
    c.fill(rect(38, 92, 90, 98), shade(theme, -0.4))
    c.fill(rect(58, 90, 70, 100, 2), METAL[grade])
    if grade >= 3:
        for x in (42, 86):
            outlined(c, circle(x, 74, 11), lit(METAL[grade], x, 74, 11), 2.5)


def crown(c, grade, top):
    if grade == 2:
        outlined(c, polygon([(66, top + 4), (80, top - 14), (100, top - 10), (84, top + 2), (72, top + 8)]),
                 vertical(PLUME, shade(PLUME, -0.3), top - 14, top + 8), 2.5)
    if grade >= 3:
        points = [(40, top + 8), (40, top - 6), (50, top + 2), (58, top - 14), (66, top + 1), (76, top - 14),
                  (82, top + 2), (90, top - 6), (90, top + 8)]
        outlined(c, polygon(points), vertical(shade(METAL[3], 0.3), shade(METAL[3], -0.2), top - 14, top + 8), 2.5)
    if grade >= 4:
        outlined(c, star(65, top - 1, 7, 3), GEM, 2)


def eyes(c, x, y, colour=EYE, r=3.2):
    for dx in (0, 15):
        c.fill(circle(x + dx, y, r), colour)


def knight(c, grade):
    theme = THEME["Sword"]
    cape(c, grade)
    legs(c, theme)
    torso(c, theme, grade)
    helmet = circle(62, 50, 30)
    outlined(c, helmet, lit(METAL[max(grade, 2)] if grade > 1 else METAL[1], 62, 50, 30))
    c.fill(rect(38, 45, 76, 58, 5), INK)
    eyes(c, 47, 51, (1.0, 0.9, 0.5, 1) if grade >= 3 else (0.75, 0.9, 1.0, 1), 3.4)
    c.fill(capsule(62, 22, 62, 40, 2.5), shade(METAL[max(grade, 2)], -0.3))
    crown(c, grade, 22)
    # The shield in front, its rim the grade's metal.
    shield = ellipse(34, 88, 17, 21)
    outlined(c, shield, lit(METAL[grade], 34, 88, 17))
    c.fill(ellipse(34, 88, 12, 16), lit(theme, 34, 88, 12))
    c.fill(star(34, 88, 7, 3) if grade >= 3 else circle(34, 88, 4), METAL[grade])


def archer(c, grade):
    theme = THEME["Bow"]
    cape(c, grade)
    # The quiver on the back, with fletchings showing.
    for i, x in enumerate((88, 95, 102)):
        c.fill(capsule(x - 8, 66, x, 40 - i * 2, 2), WOOD)
        outlined(c, polygon([(x - 4, 34 - i * 2), (x + 5, 30 - i * 2), (x + 3, 44 - i * 2)]), (0.95, 0.95, 0.9, 1), 1.5)
    outlined(c, rect(80, 58, 98, 92, 5), shade(WOOD, -0.2), 2.5)
    legs(c, theme)
    torso(c, theme, grade)
    hood = union(circle(62, 52, 29), polygon([(70, 26), (96, 30), (86, 52)]))
    outlined(c, hood, lit(theme, 62, 52, 29))
    c.fill(ellipse(52, 56, 18, 16), SKIN)
    eyes(c, 44, 55)
    c.fill(capsule(46, 65, 54, 65, 1.3), shade(SKIN, -0.4))
    crown(c, grade, 24)


def lancer(c, grade):
    theme = THEME["Spear"]
    cape(c, grade)
    legs(c, theme)
    torso(c, theme, grade)
    helmet = union(circle(62, 50, 29), rect(34, 48, 90, 62, 4))
    outlined(c, helmet, lit(shade(theme, -0.25), 62, 50, 29))
    c.fill(rect(36, 48, 88, 56, 3), METAL[grade])
    c.fill(rect(40, 58, 70, 70, 6), SKIN)
    eyes(c, 44, 62, EYE, 2.8)
    # Horns at every grade, longer as it rises: the heavy kind reads by its silhouette.
    reach = 8 + grade * 4
    for side in (-1, 1):
        base = 62 + side * 22
        outlined(c, polygon([(base - 6, 36), (base + 6, 36), (base + side * (8 + reach), 36 - reach)]),
                 (0.96, 0.92, 0.82, 1), 2.5)
    crown(c, grade, 20)


BODIES = {"Sword": knight, "Bow": archer, "Spear": lancer}


def body(kind, grade):
    c = Canvas(SIZE, SIZE)
    if grade >= 4:
        halo(c)
    c.fill(ellipse(64, 116, 34, 7), SHADOW)
    BODIES[kind](c, grade)
    return c


# Weapons: the grip at the picture's centre, the business end to the left (the unit faces left).

def sword(grade):
    w, h = 224, 64
    c = Canvas(w, h)
    cx, cy = w / 2, h / 2
    length = 40 + grade * 10
    half = 3 + grade * 0.6
    blade = polygon([(cx, cy - half), (cx - length, cy - half), (cx - length - 8 - grade * 2, cy),
                     (cx - length, cy + half), (cx, cy + half)])
    metal = METAL[max(grade, 2)]
    if grade >= 4:
        c.fill(grown(blade, 6), alpha(HALO, 0.45), soft=6)
    outlined(c, blade, vertical(shade(metal, 0.5), shade(metal, -0.2), cy - half, cy + half), 2.5)
    c.fill(capsule(cx - 2, cy, cx - length, cy, 0.7), shade(metal, -0.35))
    outlined(c, rect(cx - 4, cy - 8 - grade * 1.5, cx + 3, cy + 8 + grade * 1.5, 3), METAL[grade], 2.5)
    outlined(c, rect(cx + 3, cy - 3.5, cx + 17, cy + 3.5, 3), shade(WOOD, -0.2), 2)
    outlined(c, circle(cx + 19, cy, 4.5), METAL[grade], 2)
    return c


def bow(grade):
    w, h = 96, 128
    c = Canvas(w, h)
    cx, cy = w / 2, h / 2
    span = 38 + grade * 5
    wood = METAL[grade] if grade >= 3 else WOOD
    tips = (cx + 14, cy - span), (cx + 14, cy + span)
    c.fill(capsule(tips[0][0], tips[0][1], tips[1][0], tips[1][1], 1.2), (0.95, 0.95, 0.9, 1))
    limb = arc(cx + 34, cy, 44 + grade * 3, 6 + grade, math.pi * 0.62, math.pi * 1.38)
    if grade >= 4:
        c.fill(grown(limb, 6), alpha(HALO, 0.5), soft=5)
    outlined(c, limb, vertical(shade(wood, 0.3), shade(wood, -0.3), cy - span, cy + span), 2.5)
    outlined(c, rect(cx - 14, cy - 8, cx - 4, cy + 8, 3), shade(WOOD, -0.35), 2)
    if grade >= 2:
        for y in (cy - span + 4, cy + span - 4):
            c.fill(circle(cx + 12, y, 3 + grade * 0.5), METAL[grade])
    return c


def spear(grade):
    w, h = 192, 72
    c = Canvas(w, h)
    cy = h / 2
    tip = 96 - 62 - grade * 6
    c.fill(grown(capsule(tip + 10, cy, 132, cy, 3.2), 2.5), INK)
    c.fill(capsule(tip + 10, cy, 132, cy, 3.2), vertical(shade(WOOD, 0.25), shade(WOOD, -0.3), cy - 4, cy + 4))
    metal = METAL[max(grade, 2)]
    head = polygon([(tip + 24, cy - 7), (tip - 6, cy), (tip + 24, cy + 7)])
    parts = [head]
    if grade >= 2:  # an axe blade
        parts.append(polygon([(tip + 26, cy), (tip + 30, cy - 12 - grade * 4), (tip + 46, cy - 8 - grade * 3),
                              (tip + 40, cy)]))
    if grade >= 3:  # and a hook on the other side
        parts.append(polygon([(tip + 30, cy), (tip + 26, cy + 14), (tip + 38, cy + 8), (tip + 40, cy)]))
    shape = union(*parts)
    if grade >= 4:
        c.fill(grown(shape, 7), alpha(HALO, 0.5), soft=6)
    outlined(c, shape, vertical(shade(metal, 0.45), shade(metal, -0.25), cy - 20, cy + 14), 2.5)
    outlined(c, rect(tip + 22, cy - 6, tip + 30, cy + 6, 2), METAL[grade], 2)
    return c


WEAPONS = {"Sword": sword, "Bow": bow, "Spear": spear}


def arrow(grade):
    """Flies along +x; higher grades glow and trail."""
    w, h = 96, 32
    c = Canvas(w, h)
    cy = h / 2
    if grade >= 3:
        trail = HALO if grade >= 4 else (1.0, 0.85, 0.45, 1)
        c.fill(polygon([(8, cy), (60, cy - 4 - grade), (80, cy), (60, cy + 4 + grade)]), alpha(trail, 0.5), soft=4)
    c.fill(grown(capsule(14, cy, 76, cy, 1.6), 1.5), INK)
    c.fill(capsule(14, cy, 76, cy, 1.6), WOOD if grade < 3 else METAL[grade])
    for dy in (-1, 1):
        outlined(c, polygon([(12, cy), (26, cy), (18, cy + dy * 8), (6, cy + dy * 8)]), (0.95, 0.95, 0.92, 1), 1.5)
    outlined(c, polygon([(72, cy - 5), (90, cy), (72, cy + 5)]), METAL[max(grade, 2)], 1.5)
    return c


# What a weapon shows while it strikes, over every grade's weapon: the same grip at the centre.

def sword_swing():
    c = Canvas(224, 224)
    for i, width in enumerate((16, 10, 4)):
        c.fill(arc(112, 112, 80 - i * 4, width, math.pi * 0.65, math.pi * 1.35), (1, 1, 1, 0.3 + i * 0.25), soft=3)
    return c


def bow_drawn():
    """The string pulled back and an arrow on it."""
    c = Canvas(96, 128)
    cx, cy = 48, 64
    for tip in (cy - 48, cy + 48):
        c.fill(capsule(cx + 14, tip, cx + 30, cy, 1.2), (0.95, 0.95, 0.9, 1))
    c.fill(capsule(cx - 30, cy, cx + 30, cy, 1.6), WOOD)
    outlined(c, polygon([(cx - 28, cy - 5), (cx - 42, cy), (cx - 28, cy + 5)]), METAL[2], 1.5)
    return c


def bow_flash():
    c = Canvas(96, 128)
    c.fill(star(48 - 34, 64, 14, 4, 4), (1, 1, 0.85, 0.95), soft=2)
    c.fill(circle(48 - 34, 64, 6), (1, 1, 1, 1))
    return c


def spear_thrust():
    c = Canvas(192, 72)
    for dy, length in ((-14, 60), (0, 90), (14, 60)):
        c.fill(capsule(150 - length, 36 + dy, 150, 36 + dy, 1.5), (1, 1, 1, 0.5), soft=2)
    c.fill(ring(22, 36, 16, 5), (1, 0.95, 0.7, 0.9), soft=2)
    return c


STRIKES = {"SwordSwing": sword_swing, "BowDrawn": bow_drawn, "BowFlash": bow_flash, "SpearThrust": spear_thrust}


def face(kind, grade):
    """The body with its weapon raised in front, as the board shows it."""
    c = body(kind, grade)
    x, y, scale, degrees = {"Sword": (40, 80, 0.62, 50), "Bow": (30, 80, 0.72, 10), "Spear": (44, 76, 0.58, 60)}[kind]
    c.stamp(WEAPONS[kind](grade), x, y, scale, degrees)
    return c


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for kind in BODIES:
        for grade in range(1, 5):
            body(kind, grade).save(OUT / f"{kind}{grade}.png", PIXELS_PER_UNIT)
            WEAPONS[kind](grade).save(OUT / f"{kind}Weapon{grade}.png", WEAPON_PIXELS_PER_UNIT)
            face(kind, grade).save(OUT / f"{kind}Face{grade}.png")
    for name, draw in STRIKES.items():
        draw().save(OUT / f"{name}.png", WEAPON_PIXELS_PER_UNIT)
    for grade in range(1, 5):
        arrow(grade).save(OUT / f"Arrow{grade}.png", PIXELS_PER_UNIT)


if __name__ == "__main__":
    main()
