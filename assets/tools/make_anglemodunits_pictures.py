#!/usr/bin/env python3
"""Draws the pictures of the FM receiver units bench and its title form as SVG.

The schematic Picture1 lies on the bench form at (60, 0); every coordinate of
it and of its contact drawings is in the schematic's twips, so the contact
drawings laid over it line up by construction.  The input terminal "Вход"
(left) and the output terminal "Выход" (right) sit at the schematic's lower
corners, where the form's wiring lines Line4, Line20, Line24, Line26 and
Line28 end (trainers/anglemodunits/forms/FormResearch.h keeps those places).
Run from the repository root:  python3 assets/tools/make_anglemodunits_pictures.py [folder]
(folder: where the pictures go, assets/anglemodunits/pictures by default).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bench_svg import (Svg, capacitor_v, coil_v, contact, dot, ground, names, resistor_h,  # noqa: E402
                       resistor_v, save_bench, supply, switch_arms, switch_pictures, terminal,
                       transistor_npn, wire_to_contact)

OUT = os.path.join(os.path.dirname(__file__), "..", "anglemodunits")
PIC = os.path.join(OUT, "pictures")

SCH_W, SCH_H = 11280, 6300
IN_T = (300, 5700)     # the form's kInputX - 60, kTerminalY
OUT_T = (11100, 5700)  # the form's kOutputX - 60, kTerminalY
E_BUS = 500            # the supply rail behind SA3

# Switch sections: common contact and the contacts of the positions.
SW = {
    "SA1_1": ((900, 5700), {1: (1500, 5100), 2: (1500, 5400), 3: (1500, 5700), 4: (1500, 6000)}),
    "SA1_3": ((4300, 5100), {1: (3700, 4650), 2: (3700, 4950), 3: (3700, 5250), 4: (3700, 5550)}),
    "SA1_2": ((10500, 5700), {1: (9900, 5100), 2: (9900, 5400), 3: (9900, 5700), 4: (9900, 6000)}),
    "SA2_1": ((1150, 2900), {1: (600, 1900), 2: (950, 1900), 3: (1300, 1900), 4: (1650, 1900)}),
    "SA3": ((10750, 1150), {1: (10500, 650), 2: (10950, 650)}),
}
FRAGMENTS = {}
for p in range(1, 5):
    FRAGMENTS[f"SA1_1_{p}"] = ("SA1_1", p)
    FRAGMENTS[f"SA1_2_{p}"] = ("SA1_2", p)
    FRAGMENTS[f"SA1_3_{p}"] = ("SA1_3", p)
    FRAGMENTS[f"SA2_1_{p}"] = ("SA2_1", p)
FRAGMENTS["SA3_1"] = ("SA3", 1)
FRAGMENTS["SA3_2"] = ("SA3", 2)

HANDLES = {}
for p in range(1, 5):
    HANDLES[f"PicSA1_{p}"] = ("knob", 4, p)
    HANDLES[f"PicSA2_{p}"] = ("knob", 4, p)
HANDLES["PicSA3_1"] = ("lever", 2, 1)
HANDLES["PicSA3_2"] = ("lever", 2, 2)


def wire(s, pts):
    s.poly(pts)


def contacts(s):
    for pivot, cs in SW.values():
        dot(s, *pivot)
        for c in cs.values():
            contact(s, *c)


def limiter(s):
    """VT1 with its base resistor chosen by SA2, the tapped tank and the 5 kOhm load."""
    s.text(600, 300, "Амплитудный ограничитель", size=150, weight="bold")
    # Supply node N: 3 kOhm from E, 1 kOhm to ground.
    resistor_v(s, 2300, 850, "R5", "3к")
    wire(s, [(2300, 550), (2300, E_BUS)])
    wire(s, [(600, 1150), (3300, 1150)])
    dot(s, 2300, 1150)
    resistor_v(s, 3300, 1550, "R6", "1к")
    ground(s, 3300, 1850)
    # Base resistors R1..R4 from N to the SA2 contacts.
    for i, (x, v) in enumerate(((600, "51к"), (950, "91к"), (1300, "150к"), (1650, "250к"))):
        wire(s, [(x, 1150), (x, 1300)])
        resistor_v(s, x, 1550, None, None, half=250)
        s.text(x, 1840 if i % 2 else 2080, v, size=110, anchor="middle")
        wire_to_contact(s, SW["SA2_1"][1][i + 1], x, 1800)
    base, coll, emit = transistor_npn(s, 2000, 3300, "VT1")
    wire(s, [SW["SA2_1"][0], (1150, 3300), base])
    ground(s, emit[0], emit[1])
    # Tank between N and the collector tap (n = 0.5), load at the tap m = 0.25.
    wire(s, [(2550, 1150), (2550, 1650)])
    coil_v(s, 2550, 1650, 2850, "L1", bumps=4, right=True)
    wire(s, [coll, (coll[0], 2250), (2550, 2250)])
    dot(s, 2550, 2250)
    wire(s, [(2550, 1650), (2950, 1650)])
    capacitor_v(s, 2950, 2250, "C1", "51п", half=600)
    wire(s, [(2550, 2850), (2950, 2850)])
    wire(s, [(2550, 2550), (3500, 2550)])
    dot(s, 2550, 2550)
    resistor_v(s, 3500, 2950, "Rн", "5к")
    ground(s, 3500, 3250)
    names(s, 2650, 3700, ["Qк = 100", "L 12 мкГн"], size=110)
    s.text(1125, 2250, "R1…R4", size=110, anchor="middle")
    # Coupling from SA1.1 (positions 1 and 3) to the base, and the output node.
    wire(s, [SW["SA1_1"][1][1], (1800, 5100), (1800, 4300), (1150, 4300), (1150, 3300)])
    wire(s, [SW["SA1_1"][1][3], (1800, 5700), (1800, 5100)])
    dot(s, 1800, 5100)
    wire(s, [(3500, 2550), (3800, 2550), (3800, 4300)])
    dot(s, 3500, 2550)
    s.text(3850, 4200, "Uвых1", size=120)
    wire_to_contact(s, SW["SA1_3"][1][3], 3800, 4300)
    wire(s, [(3800, 4300), (9400, 4300), (9400, 5100)])
    wire_to_contact(s, SW["SA1_2"][1][1], 9400, 5100)


def detector(s, x0, name, label, eta_text, rc, pins, ratio):
    """A driver stage VT with its base divider, two coupled tanks, two diodes and the RC load."""
    s.text(x0 + 300, 300, name, size=150, weight="bold")
    resistor_v(s, x0 + 300, 850, pins[0], "510")
    wire(s, [(x0 + 300, 550), (x0 + 300, E_BUS)])
    wire(s, [(x0 + 300, 1150), (x0 + 1500, 1150)])
    dot(s, x0 + 300, 1150)
    resistor_v(s, x0 + 300, 1700, pins[1], "100к", half=300)
    resistor_v(s, x0 + 300, 3700, pins[2], "20к", half=300)
    ground(s, x0 + 300, 4000)
    base, coll, emit = transistor_npn(s, x0 + 1000, 2800, label)
    wire(s, [(x0 + 300, 2000), (x0 + 300, 2800), base])
    wire(s, [(x0 + 300, 2800), (x0 + 300, 3400)])
    dot(s, x0 + 300, 2800)
    resistor_v(s, emit[0], emit[1] + 300, pins[3], "2к")
    ground(s, emit[0], emit[1] + 600)
    # Primary tank from N to the collector, secondary with a centre tap.
    coil_v(s, x0 + 1500, 1150, 2150, None, bumps=4, right=True)
    wire(s, [coll, (coll[0], 2150), (x0 + 1500, 2150)])
    capacitor_v(s, x0 + 1800, 1650, None, None, half=500)
    wire(s, [(x0 + 1500, 1150), (x0 + 1800, 1150)])
    wire(s, [(x0 + 1500, 2150), (x0 + 1800, 2150)])
    coil_v(s, x0 + 2200, 1150, 2150, None, bumps=4, right=False)
    capacitor_v(s, x0 + 2500, 1650, None, None, half=500)
    wire(s, [(x0 + 2200, 1150), (x0 + 2500, 1150)])
    wire(s, [(x0 + 2200, 2150), (x0 + 2500, 2150)])
    s.text(x0 + 1980, 1000, f"k {eta_text}", size=110, anchor="middle")
    # Diodes to the load.
    for y, up in ((1150, True), (2150, not ratio)):
        wire(s, [(x0 + 2500, y), (x0 + 2650, y)])
        pts = [(x0 + 2650, y - 90), (x0 + 2650, y + 90), (x0 + 2800, y)] if up else \
              [(x0 + 2800, y - 90), (x0 + 2800, y + 90), (x0 + 2650, y)]
        s.poly(pts, closed=True, fill="black", width=8)
        s.line(x0 + (2800 if up else 2650), y - 90, x0 + (2800 if up else 2650), y + 90, width=26)
        wire(s, [(x0 + 2800, y), (x0 + 3000, y)])
    resistor_v(s, x0 + 3000, 1650, None, None, half=500)
    s.text(x0 + 3080, 2550, rc, size=110)
    wire(s, [(x0 + 3000, 2150), (x0 + 3000, 2900)])
    dot(s, x0 + 3000, 2900)
    return (x0 + 3000, 2900)


def schematic():
    s = Svg(SCH_W, SCH_H)
    # Supply rail and SA3.
    wire(s, [(2300, E_BUS), (10500, E_BUS)])
    wire_to_contact(s, SW["SA3"][1][1], 10500, E_BUS)
    supply(s, 10750, 1150, "+12 В")
    s.text(10450, 1050, "SA3", size=130, weight="bold", anchor="end")
    limiter(s)
    d_out = detector(s, 4100, "Частотно-фазовый дискриминатор", "VT2", "0,04", "3к / 0,03мк",
                     ("R7", "R8", "R9", "R10"), False)
    r_out = detector(s, 7500, "Дробный детектор", "VT3", "0,1", "750 / 0,15мк", ("R11", "R12", "R13", "R14"),
                     True)
    # Discriminator input from SA1.3's pivot, ratio detector input from SA1.1 position 4.
    wire(s, [SW["SA1_3"][0], (4400, 5100), (4400, 2800)])
    wire(s, [(4400, 2800), (4400, 2800)])
    wire(s, [SW["SA1_1"][1][2], (2100, 5400), (2100, 4950)])
    wire_to_contact(s, SW["SA1_3"][1][2], 2100, 4950)
    wire(s, [SW["SA1_1"][1][4], (7700, 6000), (7700, 2800)])
    # Outputs to SA1.2.
    wire(s, [d_out, (7300, 2900), (7300, 5400), (9600, 5400)])
    wire_to_contact(s, SW["SA1_2"][1][2], 9600, 5400)
    wire(s, [(9600, 5400), (9600, 5700)])
    dot(s, 9600, 5400)
    wire_to_contact(s, SW["SA1_2"][1][3], 9600, 5700)
    wire(s, [r_out, (10700, 2900), (10700, 4800), (9800, 4800), (9800, 6000)])
    wire_to_contact(s, SW["SA1_2"][1][4], 9800, 6000)
    # Terminals.
    wire(s, [IN_T, SW["SA1_1"][0]])
    wire(s, [SW["SA1_2"][0], OUT_T])
    terminal(s, *IN_T)
    terminal(s, *OUT_T)
    s.text(IN_T[0] + 100, IN_T[1] - 120, "Вход", size=140, weight="bold")
    s.text(OUT_T[0] - 100, OUT_T[1] - 120, "Выход", size=140, weight="bold", anchor="end")
    for name, (x, y) in (("SA1.1", (700, 5300)), ("SA1.3", (4350, 4700)), ("SA1.2", (10550, 5300)),
                         ("SA2", (1250, 2700))):
        s.text(x, y, name, size=130, weight="bold")
    contacts(s)
    return s


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else PIC
    pictures = switch_arms(SCH_W, SCH_H, SW, FRAGMENTS)
    pictures.update(switch_pictures(HANDLES, (465, 1305), {4: (1185, 1665)}))
    save_bench(folder, schematic(), pictures, board="Узлы ЧМ приемника")


if __name__ == "__main__":
    main()
