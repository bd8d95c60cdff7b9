#!/usr/bin/env python3
"""The suite's SVG drawing kit: an SVG writer, the circuit symbols, the
rotary switch handle, the voltmeter dial and the drawing of a bench.

Imported by the picture scripts of the benches; it writes nothing itself.
Coordinates are twips, as on the forms the pictures lie on.
"""
import math
import os

STROKE = 22
FONT = "DejaVu Sans"

class Svg:
    def __init__(self, w, h, background=True):
        self.w, self.h = w, h
        self.items = []
        if background:
            self.items.append(f'<rect x="0" y="0" width="{w}" height="{h}" fill="white"/>')

    def line(self, x1, y1, x2, y2, width=STROKE, color="black"):
        self.items.append(f'<line x1="{x1:.0f}" y1="{y1:.0f}" x2="{x2:.0f}" y2="{y2:.0f}" '
                          f'stroke="{color}" stroke-width="{width}" stroke-linecap="round"/>')

    def poly(self, pts, width=STROKE, fill="none", color="black", closed=False):
        d = " ".join(f"{x:.0f},{y:.0f}" for x, y in pts)
        tag = "polygon" if closed else "polyline"
        self.items.append(f'<{tag} points="{d}" fill="{fill}" stroke="{color}" stroke-width="{width}" '
                          f'stroke-linejoin="round"/>')

    def rect(self, x, y, w, h, width=STROKE, fill="white", color="black"):
        self.items.append(f'<rect x="{x:.0f}" y="{y:.0f}" width="{w:.0f}" height="{h:.0f}" '
                          f'fill="{fill}" stroke="{color}" stroke-width="{width}"/>')

    def circle(self, x, y, r, fill="white", width=STROKE, color="black"):
        self.items.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="{fill}" '
                          f'stroke="{color}" stroke-width="{width}"/>')

    def path(self, d, width=STROKE, fill="none", color="black"):
        self.items.append(f'<path d="{d}" fill="{fill}" stroke="{color}" stroke-width="{width}"/>')

    def text(self, x, y, s, size=170, anchor="start", weight="normal", color="black", family=FONT):
        s = s.replace("&", "&amp;").replace("<", "&lt;")
        self.items.append(f'<text x="{x:.0f}" y="{y:.0f}" font-family="{family}" font-size="{size}" '
                          f'font-weight="{weight}" text-anchor="{anchor}" fill="{color}">{s}</text>')

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0" encoding="UTF-8"?>\n')
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" '
                    f'width="{self.w / 15:.0f}" height="{self.h / 15:.0f}" viewBox="0 0 {self.w} {self.h}">\n')
            for it in self.items:
                f.write("  " + it + "\n")
            f.write("</svg>\n")


# ---------------------------------------------------------------- symbols
def resistor_h(s, cx, y, label=None, value=None, half=300):
    s.line(cx - half, y, cx - 200, y)
    s.rect(cx - 200, y - 80, 400, 160)
    s.line(cx + 200, y, cx + half, y)
    tag(s, cx, y - 130, label, value)


def resistor_v(s, x, cy, label=None, value=None, half=300):
    s.line(x, cy - half, x, cy - 200)
    s.rect(x - 80, cy - 200, 160, 400)
    s.line(x, cy + 200, x, cy + half)
    tag_side(s, x + 120, cy, label, value)


def capacitor_h(s, cx, y, label=None, value=None, half=300, variable=False, plate=150):
    s.line(cx - half, y, cx - 45, y)
    s.line(cx - 45, y - plate, cx - 45, y + plate, width=30)
    s.line(cx + 45, y - plate, cx + 45, y + plate, width=30)
    s.line(cx + 45, y, cx + half, y)
    if variable:
        arrow(s, cx - 170, y + 170, cx + 170, y - 170)
    tag(s, cx, y - 200, label, value)


def capacitor_v(s, x, cy, label=None, value=None, half=300, variable=False, trimmer=False):
    s.line(x, cy - half, x, cy - 45)
    s.line(x - 150, cy - 45, x + 150, cy - 45, width=30)
    s.line(x - 150, cy + 45, x + 150, cy + 45, width=30)
    s.line(x, cy + 45, x, cy + half)
    if variable:
        arrow(s, x - 170, cy + 170, x + 170, cy - 170)
    if trimmer:
        s.line(x - 170, cy + 170, x + 170, cy - 170)
        s.line(x + 110, cy - 230, x + 230, cy - 110)
    tag_side(s, x + 190, cy, label, value)


def arrow(s, x1, y1, x2, y2):
    s.line(x1, y1, x2, y2)
    a = math.atan2(y2 - y1, x2 - x1)
    for da in (2.6, -2.6):
        s.line(x2, y2, x2 + 90 * math.cos(a + da), y2 + 90 * math.sin(a + da))


def coil_v(s, x, y1, y2, label=None, value=None, bumps=4, right=True, tap=None):
    """Vertical coil from y1 to y2: half-circles bulging right (or left)."""
    lead = 120
    s.line(x, y1, x, y1 + lead)
    s.line(x, y2 - lead, x, y2)
    h = (y2 - y1 - 2 * lead) / bumps
    r = h / 2
    sweep = 1 if right else 0
    d = f"M {x} {y1 + lead:.0f} "
    for i in range(bumps):
        d += f"A {r:.0f} {r:.0f} 0 0 {sweep} {x} {y1 + lead + (i + 1) * h:.0f} "
    s.path(d)
    tx = x + (r + 60 if right else -r - 60)
    if label:
        s.text(x - 120 if right else x + 120, (y1 + y2) / 2, label, anchor="end" if right else "start")


def coil_h(s, x1, x2, y, label=None, bumps=4):
    lead = 100
    s.line(x1, y, x1 + lead, y)
    s.line(x2 - lead, y, x2, y)
    w = (x2 - x1 - 2 * lead) / bumps
    r = w / 2
    d = f"M {x1 + lead:.0f} {y} "
    for i in range(bumps):
        d += f"A {r:.0f} {r:.0f} 0 0 1 {x1 + lead + (i + 1) * w:.0f} {y} "
    s.path(d)
    if label:
        s.text((x1 + x2) / 2, y - r - 60, label, anchor="middle")


def ground(s, x, y):
    s.line(x, y, x, y + 120)
    s.line(x - 150, y + 120, x + 150, y + 120, width=30)
    s.line(x - 95, y + 170, x + 95, y + 170, width=26)
    s.line(x - 40, y + 220, x + 40, y + 220, width=22)


def dot(s, x, y):
    s.circle(x, y, 35, fill="black", width=1)


def contact(s, x, y):
    s.circle(x, y, 45, fill="white")


def terminal(s, x, y):
    s.circle(x, y, 60, fill="white")


def tag(s, cx, y, label, value):
    if label:
        txt = label if value is None else f"{label} {value}"
        s.text(cx, y, txt, anchor="middle")


def tag_side(s, x, cy, label, value):
    if label:
        s.text(x, cy - 20, label)
        if value is not None:
            s.text(x, cy + 170, value)


# ---------------------------------------------------------------- switch handles
def switch_handle(n_pos, pos, w=1185, h=1665):
    """A rotary switch knob of n_pos positions, turned to pos, in a w x h picture."""
    SWITCH_W, SWITCH_H = w, h
    s = Svg(SWITCH_W, SWITCH_H)
    s.rect(0, 0, SWITCH_W, SWITCH_H, fill="#f0f0f0", width=0)
    cx, cy = SWITCH_W / 2, 900
    angles = {2: {1: -135, 2: -45}, 3: {1: -150, 2: -90, 3: -30}}[n_pos]
    for p, a in angles.items():
        r = math.radians(a)
        tx, ty = cx + 470 * math.cos(r), cy + 470 * math.sin(r)
        s.line(cx + 330 * math.cos(r), cy + 330 * math.sin(r), cx + 390 * math.cos(r), cy + 390 * math.sin(r), width=30)
        s.text(tx, ty + 60, str(p), size=200, anchor="middle", weight="bold")
    s.circle(cx, cy, 300, fill="#3a3a3a", width=30)
    r = math.radians(angles[pos])
    ex, ey = cx + 280 * math.cos(r), cy + 280 * math.sin(r)
    bx, by = cx - 150 * math.cos(r), cy - 150 * math.sin(r)
    s.line(bx, by, ex, ey, width=120, color="white")
    s.circle(ex, ey, 45, fill="red", width=10)
    return s


# ---------------------------------------------------------------- dial
DIAL_W, DIAL_H = 3495, 2175
PIVOT = (1728, 2405)


def dial():
    s = Svg(DIAL_W, DIAL_H)
    s.rect(15, 15, DIAL_W - 30, DIAL_H - 30, fill="#fffbe8", width=30)
    px, py = PIVOT

    def pt(r, d):  # d: deflection in degrees, 0 at the left end, 90 at full scale
        th = math.pi * d / 180 + math.pi / 4
        return px - r * math.cos(th), py - r * math.sin(th)

    def arc(r):
        x1, y1 = pt(r, 0)
        x2, y2 = pt(r, 90)
        s.path(f"M {x1:.0f} {y1:.0f} A {r} {r} 0 0 1 {x2:.0f} {y2:.0f}")

    r10, r30, rdb = 1950, 1650, 1350
    arc(r10)
    for i in range(0, 51):  # 0..10 in steps of 0.2
        d = 90 * i / 50
        long = i % 5 == 0
        a, b = pt(r10, d), pt(r10 + (110 if long else 60), d)
        s.line(*a, *b, width=20)
        if i % 5 == 0:
            x, y = pt(r10 + 200, d)
            s.text(x, y + 50, str(i // 5), size=150, anchor="middle")
    arc(r30)
    for i in range(0, 31):  # 0..30 on the 3.16 ranges: 31.6 at full scale
        d = 90 * i / 31.6
        long = i % 5 == 0
        a, b = pt(r30, d), pt(r30 - (110 if long else 60), d)
        s.line(*a, *b, width=20)
        if long:
            x, y = pt(r30 - 220, d)
            s.text(x, y + 50, str(i), size=130, anchor="middle")
    arc(rdb)
    # Decibels relative to the range, 0 dB at full scale: every mark within
    # the arc, where the needle can point.
    for db in range(-20, 1, 2):
        v = 10 ** (db / 20)
        d = 90 * v
        a, b = pt(rdb, d), pt(rdb - (90 if db % 10 == 0 else 50), d)
        s.line(*a, *b, width=18, color="#a00000")
        if db in (-20, -10, -6, -4, -2, 0):
            x, y = pt(rdb - 220, d)
            s.text(x, y + 45, str(db), size=120, anchor="middle", color="#a00000")
    s.text(px, 1700, "V", size=260, anchor="middle", weight="bold")
    s.text(px, 1950, "дБ", size=140, anchor="middle", color="#a00000")
    s.text(300, 1990, "0…10", size=130)
    s.text(DIAL_W - 300, 1990, "0…30", size=130, anchor="end")
    return s


def bench(w, h):
    """A simple drawing of the bench: generator, circuit board, voltmeter."""
    s = Svg(w, h)
    k = w / 4530
    s.rect(60 * k, 60 * k, w - 120 * k, h - 120 * k, fill="#d8e9ec")
    s.rect(250 * k, 400 * k, 1300 * k, 1000 * k, fill="#c8c8c8")
    s.text(900 * k, 330 * k, "Генератор ВЧ", size=190 * k, anchor="middle")
    s.rect(400 * k, 600 * k, 600 * k, 250 * k, fill="black")
    s.text(700 * k, 790 * k, "100", size=190 * k, anchor="middle", color="#00ff00")
    for i in range(3):
        s.circle((500 + i * 350) * k, 1150 * k, 90 * k, fill="#505050")
    s.rect(2950 * k, 400 * k, 1350 * k, 1000 * k, fill="#c8c8c8")
    s.text(3625 * k, 330 * k, "Вольтметр", size=190 * k, anchor="middle")
    s.path(f"M {3100 * k:.0f} {1150 * k:.0f} A {520 * k:.0f} {520 * k:.0f} 0 0 1 {4150 * k:.0f} {1150 * k:.0f}")
    s.line(3625 * k, 1250 * k, 3400 * k, 720 * k, color="red")
    s.rect(300 * k, 1750 * k, 3930 * k, 1600 * k, fill="white")
    # The board's caption inside it, clear of the cables to the instruments.
    s.text(2265 * k, 2000 * k, "Входные цепи", size=190 * k, anchor="middle")
    y = 2500 * k
    s.line(450 * k, y, 1100 * k, y)
    capacitor_h_scaled(s, 1300 * k, y, k)
    s.line(1500 * k, y, 2200 * k, y)
    for i in range(4):
        s.path(f"M {(2200 + i * 150) * k:.0f} {y:.0f} A {75 * k:.0f} {75 * k:.0f} 0 0 1 {(2350 + i * 150) * k:.0f} {y:.0f}")
    s.line(2800 * k, y, 3900 * k, y)
    for i in range(4):
        s.rect((700 + i * 900) * k, 2950 * k, 380 * k, 260 * k, fill="#404040")
    s.line(1550 * k, 1400 * k, 1550 * k, 1750 * k, width=30)
    s.line(2950 * k, 1400 * k, 2950 * k, 1750 * k, width=30)
    return s


def capacitor_h_scaled(s, cx, y, k):
    s.line(cx - 200 * k, y, cx - 40 * k, y)
    s.line(cx - 40 * k, y - 140 * k, cx - 40 * k, y + 140 * k, width=30)
    s.line(cx + 40 * k, y - 140 * k, cx + 40 * k, y + 140 * k, width=30)
    s.line(cx + 40 * k, y, cx + 200 * k, y)

