#!/usr/bin/env python3
"""Draws the pictures of the RF amplifier bench and its title form as SVG.

Every coordinate of the schematic and of its fragments is in twips of the
schematic picture Picture1, so a fragment laid over the schematic lines up by
construction; each fragment draws only the moving contact of one switch
section and stays inside the place its picture box has on the schematic.
The switch pictures and the dial are in twips of their own picture boxes.
Run from the repository root:  python3 assets/tools/make_rfamplifier_pictures.py [folder]
(folder: where the pictures go, assets/rfamplifier/pictures by default).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bench_svg import (Svg, battery_h, capacitor_h, capacitor_v, coil_h, contact, dot, ground,  # noqa: E402
                       names, resistor_h, resistor_v, save_bench, supply, switch_arms, switch_pictures,
                       terminal, transistor_npn, wire_to_contact)

OUT = os.path.join(os.path.dirname(__file__), "..", "rfamplifier")
PIC = os.path.join(OUT, "pictures")

# Schematic picture Picture1 on the bench form (at 330, 0).  The drawing keeps
# clear of the report-view and table buttons (x 5400 .. 8385, y >= 4380) and
# leaves room for the bench's captions: the supply display under the battery
# (4300 .. 5700, 450 .. 1000), the C11 angle display right of C11
# (10350 .. 11600, 1800 .. 2900) and the C1 angle display over the input
# circuit (100 .. 1500, 3000 .. 4200).
SCH_W, SCH_H = 11610, 6315

# Switch sections: common contact and the contacts of the positions.
SW = {
    "SA1": ((2120, 4825), {1: (1650, 5050), 2: (1650, 4600)}),
    "SA2": ((2458, 2300), {1: (2200, 1830), 2: (2716, 1830)}),
    "SA3.1": ((7100, 3520), {5: (7003, 2969), 4: (7496, 3124), 3: (7648, 3404), 2: (7626, 3712),
                             1: (7445, 3961)}),
    "SA3.2": ((9800, 4650), {1: (9100, 4650), 2: (9182, 4321), 3: (9369, 4098), 4: (9584, 3984),
                             5: (9824, 3950)}),
    "SA4": ((7720, 1800), {1: (8100, 1640), 2: (8100, 1960)}),
    "SA5": ((10130, 1700), {1: (9520, 1230), 2: (9520, 1640), 3: (9520, 1960), 4: (9520, 2150),
                            5: (9850, 1230)}),
    "SA6": ((10050, 4650), {1: (10590, 4480), 2: (10590, 4860)}),
    "power": ((6780, 380), {"on": (7800, 380), "off": (7650, 200)}),
}

# Fragments: picture box -> (section, position).
FRAGMENTS = {
    "Picture2": ("SA1", 1), "Picture3": ("SA1", 2),
    "Picture9": ("SA2", 1), "Picture10": ("SA2", 2),
    "Picture8": ("SA3.1", 1), "Picture7": ("SA3.1", 2), "Picture6": ("SA3.1", 3),
    "Picture5": ("SA3.1", 4), "Picture4": ("SA3.1", 5),
    "Picture15": ("SA3.2", 1), "Picture14": ("SA3.2", 2), "Picture13": ("SA3.2", 3),
    "Picture12": ("SA3.2", 4), "Picture11": ("SA3.2", 5),
    "Picture22": ("SA4", 1), "Picture21": ("SA4", 2),
    "Picture19": ("SA5", 1), "Picture18": ("SA5", 2), "Picture17": ("SA5", 3),
    "Picture16": ("SA5", 4), "Picture20": ("SA5", 5),
    "Picture23": ("SA6", 1), "Picture24": ("SA6", 2),
    "Picture30": ("power", "on"), "Picture27": ("power", "off"),
}

# Switch pictures on the form: picture box -> (kind, positions, position shown).
KNOB2_W, KNOB2_H = 1485, 1575
KNOB5_W, KNOB5_H = 1575, 1620
LEVER_W, LEVER_H = 465, 1305
SWITCH_PICTURES = {
    "Picture38": ("knob", 2, 1), "Picture52": ("knob", 2, 2),  # SA1
    "Picture50": ("knob", 2, 1), "Picture55": ("knob", 2, 2),  # SA2
    "Picture49": ("knob", 5, 1), "Picture44": ("knob", 5, 2), "Picture43": ("knob", 5, 3),  # SA3
    "Picture42": ("knob", 5, 4), "Picture35": ("knob", 5, 5),
    "Picture46": ("knob", 2, 1), "Picture32": ("knob", 2, 2),  # SA4
    "Picture54": ("knob", 5, 1), "Picture53": ("knob", 5, 2), "Picture41": ("knob", 5, 3),  # SA5
    "Picture40": ("knob", 5, 4), "Picture39": ("knob", 5, 5),
    "Picture34": ("knob", 2, 1), "Picture48": ("knob", 2, 2),  # SA6
    "Picture51": ("lever", 2, 1), "Picture36": ("lever", 2, 2),  # power: up is on
}

LABEL = 140  # size of the element names and values


def switch_body(s, name, num_at=(0, -95)):
    """Common contact and the contacts of a section with the position numbers
    at num_at = (dx, dy) from each contact (or {position: (dx, dy)})."""
    (px, py), contacts = SW[name]
    dot(s, px, py)
    for pos, (cx, cy) in contacts.items():
        contact(s, cx, cy)
        if name == "power":
            continue
        dx, dy = num_at[pos] if isinstance(num_at, dict) else num_at
        s.text(cx + dx, cy + dy + 40, str(pos), size=120, anchor="middle")


def to_contact(s, name, pos, x, y):
    """A wire from (x, y) to the rim of a contact of section name."""
    wire_to_contact(s, SW[name][1][pos], x, y)


def coil_through(s, x, ys, right=True, gap=40, pitch=130):
    """A vertical coil through the points ys (top to bottom): its ends and its
    taps.  Between two points it winds half-circles bulging right (or left);
    at each inner point a short straight piece leaves room for a tap."""
    sweep = 1 if right else 0
    for i in range(len(ys) - 1):
        a = ys[i] + (gap if i > 0 else 0)
        b = ys[i + 1] - (gap if i < len(ys) - 2 else 0)
        s.line(x, ys[i], x, a)
        s.line(x, b, x, ys[i + 1])
        n = max(1, round((b - a) / pitch))
        h = (b - a) / n
        d = f"M {x} {a:.0f} "
        for k in range(n):
            d += f"A {h / 2:.0f} {h / 2:.0f} 0 0 {sweep} {x} {a + (k + 1) * h:.0f} "
        s.path(d)


def schematic():
    s = Svg(SCH_W, SCH_H)
    s.text(150, 260, "Принципиальная электрическая схема макета", size=180, weight="bold")

    # ---- input: the generator drives the base directly (SA1 at 1) or
    # through the preselector L1 C1 with the taps 0.1 and 0.25 (SA1 at 2)
    terminal(s, 1500, 6000)
    s.text(1400, 6230, "Вход", size=140, weight="bold", anchor="end")
    terminal(s, 1850, 6000)
    s.line(1850, 6060, 1850, 6060)
    ground(s, 1850, 6060)
    s.line(1500, 5940, 1500, 5050)
    s.line(1500, 5050, SW["SA1"][1][1][0] - 45, 5050)
    dot(s, 1500, 5760)
    ytop, ypb, ypa, ybot = 4700, 5550, 5760, 5900
    coil_through(s, 900, [ytop, ypb, ypa, ybot], right=False)
    s.line(900, ytop, 900, 4600)
    s.line(900, 4600, 500, 4600)
    capacitor_v(s, 500, 5250, None, None, half=650, variable=True)
    s.line(500, 5900, 900, 5900)
    dot(s, 900, 5900)
    ground(s, 700, 5900)
    dot(s, 900, 4600)
    names(s, 150, 4480, ["C1 20…200"])
    names(s, 1000, 4850, ["L1"])
    names(s, 1000, 5010, ["Lк"], size=120)
    s.line(900, ypa, 1500, ypa)
    s.line(900, ypb, 1300, ypb)
    s.line(1300, ypb, 1300, 4600)
    to_contact(s, "SA1", 2, 1300, 4600)
    dot(s, 900, ypa)
    dot(s, 900, ypb)
    s.text(1030, ypa + 130, "0,1", size=110)
    s.text(1030, ypb - 40, "0,25", size=110)
    switch_body(s, "SA1", num_at=(-10, -95))
    s.text(2150, 5150, "SA1", size=140, weight="bold")

    # ---- base: C2 from SA1, the divider R1 (SA2 at 1) or R2 (SA2 at 2) over R3
    px, py = SW["SA1"][0]
    s.line(px, py, 2300, py)
    s.line(2300, py, 2300, 4300)
    capacitor_v(s, 2300, 4000, None, None, half=300)
    s.line(2300, 3700, 2300, 3300)
    names(s, 2150, 3960, ["C2", "0,1 мк"], anchor="end")
    base, coll, emit = transistor_npn(s, 3500, 3300)
    s.text(3780, 3180, "VT1", size=150)
    s.line(2300, 3300, base[0], base[1])
    dot(s, 2458, 3300)
    dot(s, 2750, 3300)
    sx, sy = SW["SA2"][0]
    s.line(sx, sy, sx, 3300)
    switch_body(s, "SA2", num_at={1: (-110, 40), 2: (110, 40)})
    s.text(2560, 2250, "SA2", size=140, weight="bold")
    for pos, (lab, val) in {1: ("R1", "33 к"), 2: ("R2", "110 к")}.items():
        cx, cy = SW["SA2"][1][pos]
        resistor_v(s, cx, 1480, None, None, half=300)
        s.line(cx, 1780, cx, cy - 45)
        supply(s, cx, 1180, up=True)
        if pos == 1:
            names(s, cx - 120, 1440, [lab, val], anchor="end")
        else:
            names(s, cx + 120, 1440, [lab, val])
    resistor_v(s, 2750, 3600, None, None, half=300)
    ground(s, 2750, 3900)
    names(s, 2870, 3600, ["R3", "10 к"])

    # ---- emitter: R4 with the bypass C3
    s.line(emit[0], emit[1], emit[0], 3800)
    dot(s, emit[0], 3800)
    s.line(emit[0], 3800, 4000, 3800)
    resistor_v(s, emit[0], 4100, None, None, half=300)
    capacitor_v(s, 4000, 4100, None, None, half=300)
    names(s, emit[0] - 120, 4080, ["R4", "1 к"], anchor="end")
    names(s, 4190, 4080, ["C3", "0,1 мк"])
    s.line(emit[0], 4400, 4000, 4400)
    dot(s, 3800, 4400)
    ground(s, 3800, 4400)

    # ---- supply: GB1 through the power switch, the filter R5 C4 to +Eп
    battery_h(s, 6300, 380)
    s.text(6300, 160, "GB1", size=LABEL, anchor="middle")
    s.text(6300, 640, "Eк 10…15 В", size=LABEL, anchor="middle")
    s.line(6000, 380, 5700, 380)
    ground(s, 5700, 380)
    s.line(6600, 380, 6780, 380)
    switch_body(s, "power")
    s.text(7250, 650, "Вкл", size=140, weight="bold", anchor="middle")
    resistor_h(s, 8300, 380, None, None, half=455)
    s.text(8300, 250, "R5 470", size=LABEL, anchor="middle")
    to_contact(s, "power", "on", 7845, 380)
    dot(s, 8755, 380)
    capacitor_v(s, 8755, 580, None, None, half=200)
    ground(s, 8755, 780)
    s.text(8610, 640, "C4", size=LABEL, anchor="end")
    s.line(8755, 380, 9400, 380)
    s.circle(9440, 380, 40, fill="white")
    s.text(9510, 425, "+Eп", size=130)

    # ---- collector: SA3.1 takes it to the tank (5) or to an aperiodic load (1..4)
    s.line(coll[0], coll[1], coll[0], 2850)
    s.line(coll[0], 2850, 6600, 2850)
    s.line(6600, 2850, 6600, 4250)
    dot(s, 6600, SW["SA3.1"][0][1])
    s.line(6600, SW["SA3.1"][0][1], SW["SA3.1"][0][0], SW["SA3.1"][0][1])
    switch_body(s, "SA3.1", num_at={5: (-110, 0), 4: (0, -95), 3: (-10, -95), 2: (-10, -95), 1: (-10, -95)})
    s.text(6700, 3850, "SA3.1", size=140, weight="bold", anchor="end")
    # aperiodic loads, each from its contact to the +Eп bus
    bus = 8700
    rows = {4: ("R9 3,6 к", True), 3: ("R8 3,6 к", False), 2: ("R7 1,2 к", False), 1: ("R6 300", False)}
    for pos, (lab, corr) in rows.items():
        cx, cy = SW["SA3.1"][1][pos]
        s.line(cx + 45, cy, 7800, cy)
        s.rect(7800, cy - 70, 360, 140)
        if corr:
            s.line(8160, cy, 8230, cy)
            coil_h(s, 8230, bus, cy, bumps=3)
            s.text(7980, cy - 110, lab, size=120, anchor="middle")
            s.text(8465, cy - 120, "L2", size=120, anchor="middle")
        else:
            s.line(8160, cy, bus, cy)
            s.text(8430, cy - 30, lab, size=110, anchor="middle")
        if pos != 1:
            dot(s, bus, cy)
    s.line(bus, SW["SA3.1"][1][1][1], bus, 2550)

    # ---- tank: L3 (Lк) with its taps, C11; SA4 puts the collector on the tap
    # 0.5 (1) or 0.2 (2); SA5 takes the next stage from 1, 0.5, 0.2, 0.08 or nothing
    c5 = SW["SA3.1"][1][5]
    s.line(c5[0], c5[1] - 45, c5[0], SW["SA4"][0][1])
    s.line(c5[0], SW["SA4"][0][1], SW["SA4"][0][0], SW["SA4"][0][1])
    switch_body(s, "SA4", num_at=(0, -95))
    s.text(7700, 1530, "SA4", size=140, weight="bold", anchor="middle")
    xl = 8900
    yh, y05, y02, y008, yc = 1230, 1640, 1960, 2150, 2300
    coil_through(s, xl, [yh, y05, y02, y008, yc], right=True)
    for y in (y05, y02, y008):
        dot(s, xl, y)
    to_contact(s, "SA4", 1, xl, y05)
    to_contact(s, "SA4", 2, xl, y02)
    for pos, y in ((1, yh), (2, y05), (3, y02), (4, y008)):
        to_contact(s, "SA5", pos, xl, y)
    dot(s, xl, yh)
    s.line(xl, yh, xl, 1080)
    s.line(xl, 1080, 10500, 1080)
    capacitor_v(s, 10500, 1380, None, None, half=300, variable=True)
    ground(s, 10500, 1680)
    names(s, 10690, 1360, ["C11", "20…200"])
    names(s, 8800, 1180, ["L3 (Lк) 250…500 мкГн"], anchor="end", size=120)
    s.line(xl, yc, xl, 2550)
    s.line(bus, 2550, xl, 2550)
    dot(s, xl, 2550)
    supply(s, xl, 2550)
    switch_body(s, "SA5", num_at={1: (-10, -95), 2: (0, -95), 3: (0, -95), 4: (-120, 60), 5: (0, -95)})
    s.text(10230, 2050, "SA5", size=140, weight="bold")
    for y, t in ((y05 - 30, "0,5"), (y02 - 30, "0,2"), (y008 + 35, "0,08")):
        s.text(xl - 90, y, t, size=100, anchor="end")

    # ---- SA3.2 takes the next stage to the tank (5) or to the collector (1..4)
    px, py = SW["SA5"][0]
    s.line(px, py, px, 2900)
    capacitor_v(s, px, 3200, None, None, half=300)
    names(s, px + 190, 3180, ["C7", "0,1 мк"])
    s.line(px, 3500, px, 3800)
    c = SW["SA3.2"][1][5]
    s.line(px, 3800, c[0], 3800)
    to_contact(s, "SA3.2", 5, c[0], 3800)
    s.line(6600, 4250, 8150, 4250)
    capacitor_h(s, 8300, 4250, None, None, half=150)
    names(s, 8300, 4560, ["C8 0,1 мк"], anchor="middle", size=120)
    s.line(8450, 4250, 9000, 4250)
    dot(s, 9000, 4250)
    for pos in (1, 2, 3, 4):
        cx, cy = SW["SA3.2"][1][pos]
        s.line(9000, cy, cx - 45, cy)
    s.line(9000, SW["SA3.2"][1][4][1], 9000, SW["SA3.2"][1][1][1])
    switch_body(s, "SA3.2", num_at={1: (0, -95), 2: (-10, -95), 3: (100, -60), 4: (-10, -95), 5: (110, 20)})
    s.text(9100, 4880, "SA3.2", size=140, weight="bold")

    # ---- the next stage: SA6 puts R10 C13 (1) or R11 C14 (2) on the output
    px, py = SW["SA3.2"][0]
    s.line(px, py, SW["SA6"][0][0], py)
    dot(s, 9950, py)
    switch_body(s, "SA6", num_at={1: (0, -95), 2: (120, 20)})
    s.text(10150, 4990, "SA6", size=140, weight="bold")
    c1, c2 = SW["SA6"][1][1], SW["SA6"][1][2]
    # C14's name and value stand lower than C13's: at the same height the
    # "Таблица 4" button (6960, 5340, 1425 x 345) would cover its "150…250".
    loads = ((c1, 10950, "C13", "50…150", "R10", "2 к", 5460), (c2, 9350, "C14", "150…250", "R11", "1 к", 5800))
    for (cx, cy), x, cn, cv, rn, rv, cap_y in loads:
        if cy < 4600:
            s.line(cx + 45, cy, x, cy)
            s.line(x, cy, x, 5200)
        else:
            s.line(cx, cy + 45, cx, 5050)
            s.line(cx, 5050, x, 5050)
            s.line(x, 5050, x, 5200)
        s.line(x - 150, 5200, x + 150, 5200)
        dot(s, x, 5200)
        capacitor_v(s, x - 150, 5500, None, None, half=300)
        resistor_v(s, x + 150, 5500, None, None, half=300)
        s.line(x - 150, 5800, x + 150, 5800)
        ground(s, x, 5800)
        names(s, x - 340, cap_y, [cn, cv], anchor="end")
        names(s, x + 270, 5460, [rn, rv])
    s.text(10225, 6250, "Следующий каскад", size=130, anchor="middle")

    # ---- the voltmeter across the next stage's input
    s.line(9950, 4650, 9950, 4300)
    s.line(9950, 4300, 10990, 4300)
    terminal(s, 11050, 4300)
    terminal(s, 11400, 4300)
    s.line(11400, 4360, 11400, 4360)
    ground(s, 11400, 4360)
    s.text(11580, 4150, "К вольтметру", size=120, weight="bold", anchor="end")
    return s


def main(pic=PIC):
    pictures = switch_arms(SCH_W, SCH_H, SW, FRAGMENTS)
    pictures.update(switch_pictures(SWITCH_PICTURES, (LEVER_W, LEVER_H), {5: (KNOB5_W, KNOB5_H), 2: (KNOB2_W, KNOB2_H)}))
    save_bench(pic, schematic(), pictures, "Усилитель радиосигналов", ("10, 100 мВ, 1 В", "3, 30, 300 мВ, 3 В"))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else PIC)
