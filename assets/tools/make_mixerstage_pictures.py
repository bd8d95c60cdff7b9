#!/usr/bin/env python3
"""Draws the frequency-converter trainer's pictures as SVG: the schematic
PictureAM in its own twips (10770 x 5925) with the component values, its
contact pictures SA1_1_1 ... SA4_1_2, the switch panel pictures SA1_1 ...
SA4_2, the voltmeter dial and the title-form and about-box pictures.

Every coordinate of the schematic and of its contact pictures is in twips of
PictureAM, so a contact picture laid over the schematic lines up by
construction: each draws only the moving contact of one switch section, from
a common contact the schematic draws to a contact it draws.
Run from the repository root:  python3 assets/tools/make_mixerstage_pictures.py [folder]
(folder: where the pictures go, assets/mixerstage/pictures by default).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bench_svg import (Svg, capacitor_h, capacitor_v, coil_v, contact, dot, ground, names,  # noqa: E402
                       resistor_v, save_bench, switch_arms, switch_pictures, terminal, transistor_npn)

PIC = os.path.join(os.path.dirname(__file__), "..", "mixerstage", "pictures")
BOARD = "Преобразователь частоты"


# Switch sections on the schematic: common contact and the contacts of the
# positions (twips of PictureAM).
SW = {
    "SA1.1": ((700, 5250), {1: (1050, 4980), 2: (1100, 5250), 3: (1050, 5520)}),
    "SA1.2": ((1900, 5250), {1: (2250, 4980), 2: (2300, 5250), 3: (2250, 5520)}),
    "SA1.3": ((3100, 5250), {1: (3450, 4980), 2: (3500, 5250), 3: (3450, 5520)}),
    "SA1.4": ((4300, 5250), {1: (4650, 4980), 2: (4700, 5250), 3: (4650, 5520)}),
    "SA2.1": ((2000, 1500), {2: (2400, 1200), 1: (2450, 1500), 3: (2400, 1800)}),
    "SA2.2": ((7700, 4900), {1: (8000, 4650), 2: (8050, 4900), 3: (8000, 5150)}),
    "SA3": ((700, 700), {1: (1100, 700), 2: (1050, 470)}),
    "SA4": ((10150, 3300), {1: (9800, 3050), 2: (9800, 3550)}),
}

# Contact pictures: picture box -> (section, position); the last digit of a
# name is the position.
FRAGMENTS = {f"SA1_{k}_{p}": (f"SA1.{k}", p) for k in (1, 2, 3, 4) for p in (1, 2, 3)}
FRAGMENTS.update({f"SA2_{k}_{p}": (f"SA2.{k}", p) for k in (1, 2) for p in (1, 2, 3)})
FRAGMENTS.update({"SA3_1_1": ("SA3", 1), "SA3_1_2": ("SA3", 2), "SA4_1_1": ("SA4", 1), "SA4_1_2": ("SA4", 2)})

# Panel pictures on the form and their sizes.
KNOB3_W, KNOB3_H = 1485, 1620
LEVER_W, LEVER_H = 510, 1395
SWITCH_PICTURES = {f"SA{n}_{p}": ("knob", 3, p) for n in (1, 2) for p in (1, 2, 3)}
SWITCH_PICTURES.update({f"SA{n}_{p}": ("lever", 2, p) for n in (3, 4) for p in (1, 2)})


def body(s, name, numbers=True, dx=110, dy=0):
    """The common contact and the contacts of a section, with position numbers."""
    (px, py), contacts = SW[name]
    dot(s, px, py)
    for pos, (cx, cy) in contacts.items():
        contact(s, cx, cy)
        if numbers:
            s.text(cx + dx, cy + dy + 40, str(pos), size=110)


def stub(s, name, pos, text, length=250):
    """A short lead from a contact to the right, ending at a named point."""
    cx, cy = SW[name][1][pos]
    s.line(cx + 45, cy, cx + length, cy)
    s.text(cx + length + 40, cy + 45, text, size=115)


def schematic():
    """The converter: input circuit with SA2.1, mixer VT1 with R5, three
    coupled IF circuits, VT2, the own oscillator circuit with SA2.2, the
    supply switch SA3, the meter point SA4 and the mode switch SA1."""
    s = Svg(10770, 5925)
    top, bottom = 700, 4300
    # Supply: Eк through SA3 onto the rail.
    terminal(s, 250, top)
    s.text(150, top - 130, "Eк", size=150, weight="bold")
    s.line(310, top, 700, top)
    body(s, "SA3", dx=-30, dy=-110)
    s.text(650, top + 260, "SA3", size=140, weight="bold")
    s.line(1145, top, 10400, top)
    s.text(2300, top - 120, "+Eп", size=150, weight="bold")
    s.line(300, bottom, 10400, bottom)
    ground(s, 500, bottom)
    # Input: ГСВ1 on the tap of L1; C3 and, through SA2.1, C6 or C9.
    terminal(s, 300, 2700)
    s.text(150, 2520, "ГСВ1", size=140)
    coil_v(s, 1100, 1500, 3900, bumps=6)
    s.text(980, 2250, "L1", anchor="end")
    s.line(360, 2700, 1100, 2700)
    dot(s, 1100, 2700)
    s.line(1100, 3900, 1100, bottom)
    s.line(1100, 1500, 2000, 1500)
    dot(s, 1600, 1500)
    capacitor_v(s, 1600, 2300, variable=True)
    s.line(1600, 1500, 1600, 2000)
    s.line(1600, 2600, 1600, bottom)
    names(s, 1700, 2800, ["C3", "12...495 пФ"], size=115)
    body(s, "SA2.1", dx=40, dy=-110)
    s.text(2050, 1120, "SA2", size=140, weight="bold", anchor="end")
    c1, c2, c3 = SW["SA2.1"][1][1], SW["SA2.1"][1][2], SW["SA2.1"][1][3]
    s.line(c1[0] + 45, c1[1], 2650, c1[1])
    s.line(c3[0] + 45, c3[1], 2650, c3[1])
    dot(s, 2650, c3[1])
    capacitor_v(s, 2650, 2400)
    s.line(2650, c1[1], 2650, 2100)
    s.line(2650, 2700, 2650, bottom)
    names(s, 2500, 2400, ["C6", "100 пФ"], anchor="end", size=115)
    s.line(c2[0] + 45, c2[1], 3050, c2[1])
    capacitor_v(s, 3050, 2400, trimmer=True)
    s.line(3050, c2[1], 3050, 2100)
    s.line(3050, 2700, 3050, bottom)
    names(s, 3280, 2450, ["C9", "10...160", "пФ"], size=115)
    # The mixer's tap of L1 to the base of VT1; "А" is the meter point of SA4.
    ytap = 3420
    s.line(1100, ytap, 3900, ytap)
    dot(s, 1100, ytap)
    s.text(1330, ytap - 60, "А", size=130, weight="bold")
    # Mixer VT1 with the divider R2 + R5 / R1 and the emitter resistor R3.
    b, c, e = transistor_npn(s, 4500, 2500, label="VT1")
    s.line(3900, ytap, 3900, b[1])
    s.line(3900, b[1], b[0], b[1])
    dot(s, 4150, b[1])
    resistor_v(s, 4150, 1500)
    s.line(4150, top, 4150, 1200)
    s.line(4150, 1800, 4150, b[1])
    dot(s, 4150, top)
    names(s, 4030, 1450, ["R2+R5", "1 к + 0...47 к"], anchor="end", size=115)
    resistor_v(s, 4150, 3800)
    s.line(4150, b[1], 4150, 3500)
    s.line(4150, 4100, 4150, bottom)
    names(s, 4030, 3780, ["R1", "1,6 к"], anchor="end", size=115)
    resistor_v(s, e[0], 3800)
    s.line(e[0], e[1], e[0], 3500)
    s.line(e[0], 4100, e[0], bottom)
    names(s, e[0] + 120, 3780, ["R3", "470"], size=115)
    # The emitter takes the local oscillator through SA1.1 (point "Э").
    dot(s, e[0], 3150)
    s.line(e[0], 3150, 5000, 3150)
    s.text(5050, 3195, "Э", size=130, weight="bold")
    s.text(5700, 3460, "мА", size=120)
    # Three coupled IF circuits.
    xs = [5900, 6900, 7900]
    s.line(c[0], c[1], c[0], 1400)
    s.line(c[0], 1400, xs[0], 1400)
    for i, x in enumerate(xs):
        coil_v(s, x, 1400, 2800)
        s.text(x - 120, 2150, f"L{i + 3}", anchor="end", size=130)
        capacitor_v(s, x + 450, 2100)
        s.line(x, 1400, x + 450, 1400)
        s.line(x + 450, 1400, x + 450, 1800)
        s.line(x, 2800, x + 450, 2800)
        s.line(x + 450, 2400, x + 450, 2800)
        s.line(x, 2800, x, bottom)
        if i < 2:
            capacitor_h(s, x + 725, 1400, half=275)
    names(s, 6000, 3350, ["Фильтр ПЧ: L3-L5 114...154 мкГн,", "C = 820 пФ, Cсв = 15 пФ"], size=115)
    # VT2 and the output.
    b2, c2, e2 = transistor_npn(s, 9100, 2300, label="VT2")
    s.line(8350, 1400, 8600, 1400)
    s.line(8600, 1400, 8600, b2[1])
    s.line(8600, b2[1], b2[0], b2[1])
    resistor_v(s, c2[0], 1100)
    s.line(c2[0], top, c2[0], 800)
    s.line(c2[0], 1400, c2[0], c2[1])
    dot(s, c2[0], top)
    names(s, c2[0] + 120, 1080, ["R7 470"], size=115)
    resistor_v(s, e2[0], 3500)
    s.line(e2[0], e2[1], e2[0], 3200)
    s.line(e2[0], 3800, e2[0], bottom)
    names(s, e2[0] + 120, 3480, ["R8", "1 к"], size=115)
    names(s, 8450, 3950, ["R4/R6 47 к / 7,5 к"], size=115)
    s.line(c2[0], 1600, 10300, 1600)
    dot(s, c2[0], 1600)
    terminal(s, 10360, 1600)
    s.text(10420, 1400, "Выход", size=130, anchor="end")
    # SA4: the voltmeters at the point "А" (1) or at the output (2).
    cp, cq = SW["SA4"][1][1], SW["SA4"][1][2]
    body(s, "SA4", numbers=False)
    s.line(9700, 1600, 9700, cq[1])
    dot(s, 9700, 1600)
    s.line(9700, cq[1], cq[0] - 45, cq[1])
    s.line(cp[0], cp[1] - 45, cp[0], cp[1] - 250)
    s.text(cp[0] + 60, cp[1] - 200, "А", size=130, weight="bold")
    px, py = SW["SA4"][0]
    s.line(px, py, 10300, py)
    terminal(s, 10360, py)
    s.text(10100, py + 330, "К V", size=130)
    s.text(9800, 3950, "SA4", size=140, weight="bold")
    # The own oscillator circuit; SA2.2 shorts it.
    yt, yb = 4650, 5700
    coil_v(s, 5500, yt, yb, bumps=4)
    s.text(5380, 5230, "L2", anchor="end", size=130)
    names(s, 5300, 5500, ["210", "мкГн"], anchor="end", size=105)
    s.line(5500, yt, 5900, yt)
    capacitor_h(s, 6150, yt, half=250)
    s.text(6150, yt - 200, "272 пФ", size=110, anchor="middle")
    s.line(6400, yt, 7700, yt)
    capacitor_v(s, 6700, 5150, variable=True)
    s.line(6700, yt, 6700, 4850)
    s.line(6700, 5450, 6700, yb)
    capacitor_v(s, 7200, 5150)
    s.line(7200, yt, 7200, 4850)
    s.line(7200, 5450, 7200, yb)
    s.line(5500, yb, 7700, yb)
    names(s, 6800, 4900, ["C18"], size=110)
    names(s, 7250, 5600, ["144"], size=105)
    dot(s, 6700, yt)
    dot(s, 7200, yt)
    dot(s, 6700, yb)
    dot(s, 7200, yb)
    s.line(7700, yt, 7700, SW["SA2.2"][0][1])
    body(s, "SA2.2", dx=80, dy=-90)
    q3 = SW["SA2.2"][1][3]
    s.line(q3[0] + 45, q3[1], 8300, q3[1])
    s.line(8300, q3[1], 8300, yb)
    s.line(8300, yb, 7700, yb)
    dot(s, 7700, yb)
    s.text(7350, 5380, "SA2", size=120, weight="bold")
    s.text(5400, 5880, "Гетеродин: L2 (отвод Г), C18 12...495 пФ", size=105)
    dot(s, 5500, 5200)
    s.line(5500, 5200, 5650, 5200)
    s.text(5680, 5245, "Г", size=120, weight="bold")
    # SA1, four sections: 1 amplifier, 2 ГСВ2, 3 own oscillator.
    s.text(300, 4720, "SA1: 1 — усилитель, 2 — ГСВ2, 3 — автодин", size=120, weight="bold")
    terminal(s, 300, 5250)
    s.text(150, 5080, "ГСВ2", size=110)
    s.line(360, 5250, 700, 5250)
    # Each section's common lead is named by where it goes, each contact by its point.
    leads = {2: "Э", 3: "+Eп", 4: "fг"}
    points = {1: ("—", "Э", "—"), 2: ("—", "—", "Г"), 3: ("—", "—", "L2"), 4: ("—", "—", "Г")}
    for k, (x, y) in ((k, SW[f"SA1.{k}"][0]) for k in (1, 2, 3, 4)):
        if k in leads:
            s.line(x - 250, y, x, y)
            s.text(x - 250, y - 50, leads[k], size=110)
        for pos, t in enumerate(points[k], start=1):
            stub(s, f"SA1.{k}", pos, t, length=200)
    for k, x in enumerate((700, 1900, 3100, 4300)):
        body(s, f"SA1.{k + 1}", numbers=False)
        s.text(x, 5800, f"SA1.{k + 1}", size=110, anchor="middle")
    return s


def main(pic=PIC):
    pictures = switch_arms(10770, 5925, SW, FRAGMENTS)
    pictures.update(switch_pictures(SWITCH_PICTURES, (LEVER_W, LEVER_H), {3: (KNOB3_W, KNOB3_H)}))
    save_bench(pic, schematic(), pictures, BOARD, ("10, 100 мВ, 1 В", "3, 30, 300 мВ, 3 В"), schematic_name="PictureAM")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else PIC)
