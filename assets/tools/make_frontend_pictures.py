#!/usr/bin/env python3
"""Draws the pictures of the input-circuit bench and its title form as SVG.

Every coordinate is in twips of the bench form, so the schematic and its
switch-arm fragments share one coordinate system and line up by construction.
Run from the repository root:  python3 assets/tools/make_frontend_pictures.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bench_svg import (Svg, capacitor_h, capacitor_v, coil_h, coil_v, contact, dot, ground,  # noqa: E402
                       resistor_h, resistor_v, save_bench, switch_handle, terminal)

OUT = os.path.join(os.path.dirname(__file__), "..", "frontend")
PIC = os.path.join(OUT, "pictures")

# Schematic picture Picture1 on the bench form.
SCH_W, SCH_H = 14655, 6870


# ---------------------------------------------------------------- layout
# Rows of the three coupling networks: top rail and bottom rail.
ROW = {1: (600, 1700), 2: (2500, 3600), 3: (4300, 5400)}
TAP = {r: ROW[r][0] + 650 for r in ROW}

# Switch pivots and contacts (twips).  Arms are drawn only in the fragments.
SW = {
    "SA1": ((800, 1500), {1: (1250, 1100), 2: (1250, 1900)}),
    "SA2": ((3100, 1500), {1: (3450, 1500), 2: (3450, 1000)}),
    "SA41": ((4900, 1500), {1: (5300, 1150), 2: (5350, 1500), 3: (5300, 1850)}),
    "SA5": ((5900, 600), {1: (6250, 350), 2: (6250, 850)}),
    "SA3": ((5750, 4600), {1: (5600, 4950), 2: (5900, 4950)}),
    "SA6": ((6900, 3950), {1: (7250, 3800), 2: (7250, 4100)}),
    "SA42": ((9500, 2500), {1: (9100, ROW[1][0]), 2: (9100, ROW[2][0]), 3: (9100, ROW[3][0])}),
    "SA43": ((10500, TAP[2]), {1: (10100, TAP[1]), 2: (10100, TAP[2]), 3: (10100, TAP[3])}),
    "SA7": ((11150, TAP[2]), {1: (11500, 3650), 2: (11500, 4000), 3: (11500, 4350)}),
}

# Schematic fragments: control name -> (switch, position).
FRAGMENTS = {
    2: ("SA1", 1), 3: ("SA1", 2),
    4: ("SA2", 1), 5: ("SA2", 2),
    6: ("SA3", 1), 7: ("SA3", 2),
    8: ("SA6", 1), 9: ("SA6", 2),
    10: ("SA5", 1), 11: ("SA5", 2),
    12: ("SA41", 1), 13: ("SA41", 2), 14: ("SA41", 3),
    15: ("SA42", 1), 16: ("SA42", 2), 17: ("SA42", 3),
    19: ("SA43", 1), 20: ("SA43", 2), 18: ("SA43", 3),
    21: ("SA7", 1), 22: ("SA7", 2), 23: ("SA7", 3),
}

SWITCH_LABEL = {"SA1": "SA1", "SA2": "SA2", "SA3": None, "SA5": None, "SA6": None,
                "SA41": "SA4.1", "SA42": "SA4.2", "SA43": "SA4.3", "SA7": "SA7"}


def switch_body(s, name):
    (px, py), contacts = SW[name]
    dot(s, px, py)
    for cx, cy in contacts.values():
        contact(s, cx, cy)
    lab = SWITCH_LABEL[name]
    if lab:
        s.text(px, py - 170, lab, anchor="middle", size=160, weight="bold")
    for pos, (cx, cy) in contacts.items():
        if len(contacts) > 1:
            s.text(cx + (70 if cx >= px else -70), cy - 60, str(pos), size=130,
                   anchor="start" if cx >= px else "end")


def schematic():
    s = Svg(SCH_W, SCH_H)
    s.text(300, 6600, "Принципиальная электрическая схема макета", size=200, weight="bold")
    # Input
    terminal(s, 300, 1500)
    s.text(300, 1350, "Вход", anchor="middle", weight="bold")
    s.line(360, 1500, 800, 1500)
    terminal(s, 300, ROW[3][1] + 350)
    s.line(300, ROW[3][1] + 410, 300, ROW[3][1] + 500)
    ground(s, 300, ROW[3][1] + 500)
    # SA1: C1-R1, C2-R2
    switch_body(s, "SA1")
    for pos, (c, r, cv, rv) in {1: ("C1", "R1", "200", "51"), 2: ("C2", "R2", "51", "200")}.items():
        _, y = SW["SA1"][1][pos]
        s.line(1295, y, 1400, y)
        capacitor_h(s, 1700, y, c, cv, half=300)
        resistor_h(s, 2300, y, r, rv, half=300)
        s.line(2600, y, 2800, y)
    s.line(2800, 1100, 2800, 1900)
    dot(s, 2800, 1500)
    s.line(2800, 1500, 3100, 1500)
    # SA2 and the trap L1 || C3
    switch_body(s, "SA2")
    s.line(3495, 1500, 3650, 1500)
    dot(s, 3650, 1500)
    coil_h(s, 3650, 4250, 1500, "L1")
    s.line(3650, 1500, 3650, 2050)
    capacitor_h(s, 3950, 2050, None, None, half=300)
    s.text(3950, 2350, "C3 680", anchor="middle")
    s.line(4250, 2050, 4250, 1500)
    dot(s, 4250, 1500)
    s.line(4250, 1500, 4900, 1500)
    s.line(3495, 1000, 4550, 1000)
    s.line(4550, 1000, 4550, 1500)
    dot(s, 4550, 1500)
    s.text(4000, 2650, "465 кГц", anchor="middle", size=140)
    # SA4.1 routes to the three networks
    switch_body(s, "SA41")
    c1, c2, c3 = (SW["SA41"][1][k] for k in (1, 2, 3))
    s.line(c1[0] + 45, c1[1], 5600, c1[1])
    s.line(5600, c1[1], 5600, ROW[1][0])
    s.line(5600, ROW[1][0], 5900, ROW[1][0])
    s.line(c2[0] + 45, c2[1], 5800, c2[1])
    s.line(5800, c2[1], 5800, ROW[2][0])
    s.line(c3[0] + 45, c3[1], 5450, c3[1])
    s.line(5450, c3[1], 5450, ROW[3][0])
    # Row 1: capacitive coupling through C6 or C7 (SA5)
    switch_body(s, "SA5")
    for pos, (c, v) in {1: ("C6", "27"), 2: ("C7", "15")}.items():
        _, y = SW["SA5"][1][pos]
        s.line(6295, y, 6400, y)
        capacitor_h(s, 6700, y, c, v, half=300)
        s.line(7000, y, 7100, y)
    s.line(7100, 350, 7100, 850)
    dot(s, 7100, 600)
    top, bot = ROW[1]
    s.line(7100, top, 9055, top)
    circuit_caps(s, top, bot, [(7500, "C10", "3,9", False), (8000, "C9", "6-25", True)])
    coil_v(s, 8600, top, bot)
    coil_label(s, 8600, top, "L4")
    dot(s, 8600, top)
    circuit_bottom(s, 7500, 8600, bot, 7750)
    tap_line(s, 8600, 1)
    # Row 2: small coupling coil L2 (shortening)
    top, bot = ROW[2]
    s.line(5800, top, 6300, top)
    coil_v(s, 6300, top, bot, right=True)
    s.text(6200, (top + bot) / 2, "L2", anchor="end")
    s.line(6300, bot, 6300, bot + 100)
    ground(s, 6300, bot + 100)
    coil_v(s, 6800, top, bot, right=False)
    coil_label(s, 6800, top, "L5")
    coupling_mark(s, 6550, top, bot)
    s.line(6800, top, 9055, top)
    dot(s, 6800, top)
    circuit_caps(s, top, bot, [(7400, "C11", "15", False), (8000, "C12", "6-25", True)])
    circuit_bottom(s, 6800, 8000, bot, 7900)
    tap_line(s, 6800, 2)
    # Row 3: large coupling coil L3 (lengthening), C5, C4 via SA3, C8 via SA6
    top, bot = ROW[3]
    s.line(5450, top, 6600, top)
    switch_body(s, "SA3")
    s.text(5560, 4620, "SA3", anchor="end", size=160, weight="bold")
    s.line(5750, top, 5750, 4600)
    dot(s, 5750, top)
    sx, sy = SW["SA3"][1][2]
    s.line(sx, sy + 45, sx, 5050)
    capacitor_v(s, sx, 5150, None, None, half=100)
    s.text(sx - 120, 5300, "C4 560", anchor="end", size=150)
    s.line(sx, 5250, sx, bot)
    capacitor_v(s, 6250, (top + bot) / 2, None, None, half=(bot - top) / 2)
    s.text(6250, 5650, "C5 180", anchor="middle", size=150)
    dot(s, 6250, top)
    dot(s, 6250, bot)
    coil_v(s, 6600, top, bot, right=True)
    s.text(6500, (top + bot) / 2 + 300, "L3", anchor="end")
    s.line(sx, bot, 6600, bot)
    s.line(6600, bot, 6600, bot + 100)
    ground(s, 6600, bot + 100)
    coil_v(s, 7100, top, bot, right=False)
    coil_label(s, 7100, top, "L6")
    coupling_mark(s, 6850, top, bot)
    px, py = SW["SA6"][0]
    s.line(6600, top, 6600, py)
    s.line(6600, py, px, py)
    dot(s, 6600, top)
    switch_body(s, "SA6")
    s.text(6750, py - 90, "SA6", anchor="middle", size=160, weight="bold")
    ox, oy = SW["SA6"][1][2]
    s.line(ox + 45, oy, 7350, oy)
    # C8's plates stay clear of the circuit's top rail below them.
    capacitor_h(s, 7650, oy, None, None, half=300, plate=110)
    s.text(8050, oy + 40, "C8 12")
    s.line(7950, oy, 7950, top)
    dot(s, 7950, top)
    s.line(7100, top, 9055, top)
    dot(s, 7100, top)
    circuit_caps(s, top, bot, [(7600, "C13", "27", False), (8400, "C14", "6-25", True)])
    circuit_bottom(s, 7100, 8400, bot, 8000)
    tap_line(s, 7100, 3)
    # SA4.2 and the tuning capacitor C15
    switch_body(s, "SA42")
    s.line(9500, 2500, 9500, 3550)
    capacitor_v(s, 9500, 4000, None, None, half=450, variable=True)
    s.text(9700, 3950, "C15")
    s.text(9700, 4130, "10-495")
    ground(s, 9500, 4450)
    # SA4.3 takes the output from the coil taps
    switch_body(s, "SA43")
    px, py = SW["SA7"][0]
    s.line(10500, TAP[2], 14140, TAP[2])
    dot(s, px, py)
    # SA7 and the loads
    switch_body(s, "SA7")
    terminal(s, 14200, TAP[2])
    s.text(14200, TAP[2] - 130, "Выход", anchor="middle", weight="bold")
    terminal(s, 14200, 5750)
    s.line(14200, 5810, 14200, 5880)
    ground(s, 14200, 5880)
    loads = {1: ("C16", "150", "R3", "1,3к", 13750), 2: ("C17", "82", "R4", "2к", 12725),
             3: ("C18", "47", "R5", "3к", 11700)}
    for pos, (c, cv, r, rv, x) in loads.items():
        cx, cy = SW["SA7"][1][pos]
        s.line(cx + 45, cy, x, cy)
        s.line(x, cy, x, 4600)
        s.line(x - 150, 4600, x + 150, 4600)
        dot(s, x, 4600)
        capacitor_v(s, x - 150, 5000, None, None, half=400)
        resistor_v(s, x + 150, 5000, None, None, half=400)
        s.line(x - 150, 5400, x + 150, 5400)
        s.line(x, 5400, x, 5450)
        ground(s, x, 5450)
        for i, t in enumerate((c, cv, r, rv)):
            s.text(x + 270, 4780 + i * 170 + (60 if i >= 2 else 0), t, size=140)
    s.text(13500, 6050, "Нагрузка", anchor="middle", size=150)
    return s


def circuit_caps(s, top, bot, caps):
    for x, lab, val, trim in caps:
        capacitor_v(s, x, (top + bot) / 2, None, None, half=(bot - top) / 2, trimmer=trim)
        s.text(x + 200, (top + bot) / 2 - 220, lab, size=140)
        s.text(x + 200, (top + bot) / 2 + 300, val, size=140)
        dot(s, x, top)
        dot(s, x, bot)


def circuit_bottom(s, x1, x2, bot, gx):
    s.line(x1, bot, x2, bot)
    s.line(gx, bot, gx, bot + 80)
    ground(s, gx, bot + 80)


def coil_label(s, x, top, label):
    s.text(x + 150, top + 230, label, size=160)


def coupling_mark(s, x, top, bot):
    s.line(x - 30, top + 150, x - 30, bot - 150, width=14)
    s.line(x + 30, top + 150, x + 30, bot - 150, width=14)


def tap_line(s, coil_x, row, side=1):
    """The coil tap runs right to its contact of SA4.3."""
    y = TAP[row]
    dot(s, coil_x, y)
    s.line(coil_x, y, 10055, y)


def fragment(n):
    name, pos = FRAGMENTS[n]
    s = Svg(SCH_W, SCH_H, background=False)
    (px, py), contacts = SW[name]
    cx, cy = contacts[pos]
    # the arm stops at the contact's rim
    a = math.atan2(cy - py, cx - px)
    s.line(px, py, cx - 45 * math.cos(a), cy - 45 * math.sin(a), width=34)
    dot(s, px, py)
    if name == "SA5":
        s.text(px - 80, py + 260, "SA5", anchor="end", size=160, weight="bold")
    return s


SWITCH_PICTURES = {  # control -> (positions, position shown)
    27: (2, 1), 28: (2, 2), 30: (2, 1), 32: (2, 2), 33: (2, 1), 34: (2, 2),
    35: (2, 1), 36: (2, 2), 37: (2, 1), 38: (2, 2),
    41: (3, 1), 42: (3, 2), 43: (3, 3),
    40: (3, 1), 39: (3, 2), 29: (3, 3),
}


def main():
    pictures = {f"Picture{n}": fragment(n) for n in FRAGMENTS}
    pictures.update({f"Picture{n}": switch_handle(count, pos) for n, (count, pos) in SWITCH_PICTURES.items()})
    save_bench(PIC, schematic(), pictures)


if __name__ == "__main__":
    main()
