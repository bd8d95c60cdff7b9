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


def capacitor_v(s, x, cy, label=None, value=None, half=300, variable=False, trimmer=False, plate=150):
    s.line(x, cy - half, x, cy - 45)
    s.line(x - plate, cy - 45, x + plate, cy - 45, width=30)
    s.line(x - plate, cy + 45, x + plate, cy + 45, width=30)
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
    angles = {2: {1: -135, 2: -45}, 3: {1: -150, 2: -90, 3: -30}, 4: {1: -150, 2: -110, 3: -70, 4: -30},
              5: {1: -170, 2: -130, 3: -90, 4: -50, 5: -10}}[n_pos]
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


def dial(ranges=None):
    """The voltmeter dial; ranges, when given, is a pair of texts naming the
    ranges read on the 0…10 and on the 0…30 scale, written under their names."""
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
    if ranges:
        s.text(300, 2120, ranges[0], size=115)
        s.text(DIAL_W - 300, 2120, ranges[1], size=115, anchor="end")
    return s


# ---------------------------------------------------------------- title pictures
def building(w=2745, h=2445):
    s = Svg(w, h)
    s.rect(200, 700, w - 400, h - 900, fill="#f4f0e6")
    s.poly([(150, 720), (w / 2, 250), (w - 150, 720)], closed=True, fill="#d8d0c0")
    for row in range(3):
        for col in range(6):
            x = 330 + col * (w - 660) / 6
            s.rect(x, 900 + row * 420, 230, 300, fill="#9fc3e6")
    s.rect(w / 2 - 170, h - 560, 340, 360, fill="#b08850")
    for col in range(5):
        x = 420 + col * (w - 840) / 4
        s.line(x, 760, x, h - 200, width=40)
    s.line(0, h - 200, w, h - 200, width=30)
    return s


def emblem(w=1590, h=990):
    s = Svg(w, h)
    s.rect(0, 0, w, h, fill="#e0e0e0", width=0)
    cx, cy = 400, h / 2
    s.line(cx, cy + 330, cx, cy - 250, width=40)
    for r in (120, 220, 320):
        s.path(f"M {cx - r * 0.7:.0f} {cy - 250 - r * 0.7:.0f} A {r} {r} 0 0 0 {cx - r * 0.7:.0f} {cy - 250 + r * 0.7:.0f}",
               width=30)
        s.path(f"M {cx + r * 0.7:.0f} {cy - 250 - r * 0.7:.0f} A {r} {r} 0 0 1 {cx + r * 0.7:.0f} {cy - 250 + r * 0.7:.0f}",
               width=30)
    # The name right of the antenna's waves, clear of them.
    s.text(1170, cy - 40, "Кафедра", size=140, anchor="middle", weight="bold")
    s.text(1170, cy + 170, "РПрУ", size=220, anchor="middle", weight="bold", color="#b00000")
    return s


def bench(w, h, board="Входные цепи"):
    """A simple drawing of the bench: generator, circuit board (captioned
    board), voltmeter."""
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
    s.text(2265 * k, 2000 * k, board, size=190 * k, anchor="middle")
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



# ---------------------------------------------------------------- more symbols
def coil_junctions(y1, y2, bumps=4):
    """The points between the turns of coil_v(y1, y2, bumps): where a tap meets the coil."""
    lead = 120
    h = (y2 - y1 - 2 * lead) / bumps
    return [y1 + lead + i * h for i in range(1, bumps)]


def tapped_coil_v(s, x, y1, y2, taps, bumps=6, right=True):
    """A vertical coil with taps: taps maps a name to the junction index
    (1 .. bumps-1, counted from y1); returns {name: (x, y)} of each tap.
    The taps leave on the side the turns do not bulge to."""
    coil_v(s, x, y1, y2, bumps=bumps, right=right)
    ys = coil_junctions(y1, y2, bumps)
    out = {}
    for name, k in taps.items():
        out[name] = (x, ys[k - 1])
        dot(s, x, ys[k - 1])
    return out


def winding_dot(s, x, y):
    """The mark of a winding's start, beside its end."""
    s.circle(x, y, 28, fill="black", width=1)


def core(s, x, y1, y2):
    """Magnetic coupling of two coils: two parallel lines between them."""
    s.line(x - 25, y1, x - 25, y2, width=14)
    s.line(x + 25, y1, x + 25, y2, width=14)


def transistor_npn(s, x, y, label=None):
    """An n-p-n transistor, its body centred at (x, y); the base enters from
    the left.  Returns the lead ends: base, collector (up), emitter (down)."""
    r = 230
    s.circle(x, y, r, fill="none")
    bx = x - 90
    s.line(bx, y - 130, bx, y + 130, width=34)
    s.line(x - r - 120, y, bx, y)
    cx, cy = x + 100, y - r + 25
    ex, ey = x + 100, y + r - 25
    s.line(bx, y - 60, cx, cy - 20)
    s.line(bx, y + 60, ex, ey + 20)
    # emitter arrow pointing out of the base
    a = math.atan2(ey + 20 - (y + 60), ex - bx)
    tx, ty = ex - 10 * math.cos(a), ey + 20 - 10 * math.sin(a)
    pts = [(tx, ty)]
    for da in (2.7, -2.7):
        pts.append((tx + 100 * math.cos(a + da), ty + 100 * math.sin(a + da)))
    s.poly(pts, width=8, fill="black", closed=True)
    s.line(cx, cy - 20, cx, cy - 120)
    s.line(ex, ey + 20, ex, ey + 120)
    if label:
        s.text(x + r + 40, y + 60, label, size=150)
    return (x - r - 120, y), (cx, cy - 120), (ex, ey + 120)


def battery_h(s, cx, y, label=None, value=None):
    """A battery lying horizontally: the long plate (plus) to the right."""
    s.line(cx - 300, y, cx - 45, y)
    s.line(cx - 45, y - 80, cx - 45, y + 80, width=40)
    s.line(cx + 45, y - 170, cx + 45, y + 170, width=22)
    s.line(cx + 45, y, cx + 300, y)
    s.text(cx + 110, y - 70, "+", size=110)
    tag(s, cx, y - 230, label, value)


def supply(s, x, y, label="+Eп", up=False):
    """A supply terminal: a short lead from (x, y) to an open circle and its name."""
    d = -1 if up else 1
    s.line(x, y, x, y + d * 110)
    s.circle(x, y + d * 150, 40, fill="white")
    s.text(x + 70, y + d * 150 + 45, label, size=130)


def arm(s, px, py, cx, cy, width=34):
    """The moving contact of a switch: an arrow from the common contact at
    (px, py) to the contact at (cx, cy), stopping at its rim."""
    a = math.atan2(cy - py, cx - px)
    ex, ey = cx - 50 * math.cos(a), cy - 50 * math.sin(a)
    s.line(px, py, ex - 60 * math.cos(a), ey - 60 * math.sin(a), width=width)
    pts = [(ex, ey)]
    for da in (2.7, -2.7):
        pts.append((ex + 130 * math.cos(a + da), ey + 130 * math.sin(a + da)))
    s.poly(pts, width=8, fill="black", closed=True)
    dot(s, px, py)


def switch_fragment(w, h, pivot, contact_at):
    """A schematic fragment (w x h, no background): a switch's arm from its
    common contact pivot to the contact contact_at."""
    s = Svg(w, h, background=False)
    arm(s, *pivot, *contact_at)
    return s


def switch_arms(w, h, sections, fragments):
    """The fragment pictures, name -> Svg: fragments maps a name to (section,
    position), sections a section to (common contact, {position: contact})."""
    return {name: switch_fragment(w, h, sections[sec][0], sections[sec][1][pos])
            for name, (sec, pos) in fragments.items()}


def switch_pictures(table, lever_size, knob_sizes):
    """The switch pictures, name -> Svg: table maps a name to ("lever" or
    "knob", positions, position shown); knob_sizes: positions -> (w, h)."""
    return {name: lever(pos, *lever_size) if kind == "lever" else switch_handle(count, pos, *knob_sizes[count])
            for name, (kind, count, pos) in table.items()}


def wire_to_contact(s, contact_at, x, y):
    """A wire from (x, y) to the rim of the contact at contact_at, level with it or in line."""
    cx, cy = contact_at
    if y == cy:
        s.line(x, y, cx + (45 if x > cx else -45), cy)
    else:
        s.line(x, y, cx, cy + (45 if y > cy else -45))


def names(s, x, y, lines, anchor="start", size=140):
    """Element names and values, one line under the other."""
    for i, t in enumerate(lines):
        s.text(x, y + i * 160, t, size=size, anchor=anchor)


def save_bench(folder, schematic, pictures, board="Входные цепи", ranges=None, schematic_name="Picture1"):
    """Saves a bench's pictures into folder: the schematic (schematic_name,
    Picture1 on most benches), its fragments and switch pictures (name ->
    Svg, in order), the voltmeter dial (ranges: its two scale captions) and
    the title form's building, emblem and bench pictures, the bench's also
    for the about box, with its board's name."""
    schematic.save(os.path.join(folder, schematic_name + ".svg"))
    for name, svg in pictures.items():
        svg.save(os.path.join(folder, f"{name}.svg"))
    dial(ranges).save(os.path.join(folder, "VOLTMETER.svg"))
    building().save(os.path.join(folder, "FrmBegin_Picture2.svg"))
    emblem().save(os.path.join(folder, "FrmBegin_Picture3.svg"))
    bench(4530, 3600, board).save(os.path.join(folder, "FrmBegin_Picture4.svg"))
    bench(1455, 1155, board).save(os.path.join(folder, "FrmAbout_Picture4.svg"))


def lever(pos, w=465, h=1305):
    """A toggle lever between a numbered 1 above and 2 below, up in position
    1 and down in position 2, in a w x h picture."""
    s = Svg(w, h)
    s.rect(0, 0, w, h, fill="#f0f0f0", width=0)
    cx, cy = w / 2, h / 2
    s.text(cx, 190, "1", size=200, anchor="middle", weight="bold")
    s.text(cx, h - 70, "2", size=200, anchor="middle", weight="bold")
    s.rect(cx - 150, cy - 260, 300, 520, fill="#c8c8c8", width=20)
    s.circle(cx, cy, 120, fill="#707070", width=20)
    d = -1 if pos == 1 else 1
    tip = cy + d * 330
    s.poly([(cx - 45, cy), (cx + 45, cy), (cx + 28, tip), (cx - 28, tip)], width=12, fill="#303030", closed=True)
    s.circle(cx, tip, 70, fill="#202020", width=12)
    return s
