#!/usr/bin/env python3
"""Draws the pictures of the amplitude-detector bench and its title form as SVG.

Every coordinate of the circuit diagram PictureAM and of its contact
fragments is in twips of PictureAM (11100 x 6525), so a fragment laid over
the diagram lines up by construction: each fragment draws only the moving
contact of one switch section, from a common contact the diagram draws to a
contact the diagram draws.  The panel pictures (levers and rotary switches)
and the VOLTMETER dial are in twips of their own picture boxes.
Run from the repository root:  python3 assets/tools/make_envdetectors_pictures.py [folder]
(folder: where the pictures go, assets/envdetectors/pictures by default).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bench_svg import (Svg, arrow, bench, building, capacitor_h, capacitor_v, coil_v, coil_junctions,  # noqa: E402
                       contact, dot, emblem, ground, names, resistor_v, switch_arms, terminal, transistor_npn,
                       wire_to_contact, battery_h)

OUT = os.path.join(os.path.dirname(__file__), "..", "envdetectors")
PIC = os.path.join(OUT, "pictures")

SCH_W, SCH_H = 11100, 6525  # PictureAM on the bench form (at 630, 0)

# Switch sections: common contact and the contacts of the positions.
SW = {
    "SA1.1": ((700, 3100), {1: (1050, 2800), 2: (1100, 3100), 3: (1050, 3400)}),
    "SA1.2": ((9900, 3700), {1: (9500, 3450), 2: (9500, 3700), 3: (9500, 3950)}),
    "SA1.3": ((9900, 4550), {1: (9500, 4300), 2: (9500, 4550), 3: (9500, 4800)}),
    "SA1.4": ((9900, 5400), {1: (9500, 5150), 2: (9500, 5400), 3: (9500, 5650)}),
    "SA2": ((3250, 3700), {1: (3600, 3450), 2: (3650, 3700)}),
    "SA3": ((7700, 1256), {1: (7300, 1500), 2: (7300, 1012)}),
    "SA4": ((4600, 4000), {1: (4350, 4350), 2: (4850, 4350)}),
    "SA5": ((8700, 1560), {1: (8450, 1900), 2: (8950, 1900)}),
    "SA6": ((5600, 4000), {1: (5150, 4350), 2: (5550, 4420), 3: (5950, 4420), 4: (6350, 4350)}),
    "SA7": ((1150, 600), {1: (1550, 600), 2: (1500, 390)}),
    "SA8": ((7300, 4200), {1: (6950, 3900), 2: (6950, 4500)}),
    "SA9.1": ((10380, 5950), {1: (10200, 5600), 2: (10560, 5600)}),
    "SA9.2": ((10830, 5950), {1: (10740, 5600), 2: (10980, 5600)}),
}

# Contact fragments: picture box -> (section, position).
FRAGMENTS = {
    "Pictureb111": ("SA1.1", 1), "Pictureb112": ("SA1.1", 2), "Pictureb113": ("SA1.1", 3),
    "Pictureb121": ("SA1.2", 1), "Pictureb122": ("SA1.2", 2), "Pictureb123": ("SA1.2", 3),
    "Pictureb131": ("SA1.3", 1), "Pictureb132": ("SA1.3", 2), "Pictureb133": ("SA1.3", 3),
    "Picture8": ("SA1.4", 1), "Picture7": ("SA1.4", 2), "Picture6": ("SA1.4", 3),
    "Pictureb21": ("SA2", 1), "Pictureb22": ("SA2", 2),
    "Pictureb31": ("SA3", 1), "Pictureb32": ("SA3", 2),
    "Pictureb41": ("SA4", 1), "Pictureb42": ("SA4", 2),
    "Pictureb51": ("SA5", 1), "Pictureb52": ("SA5", 2),
    "Pictureb61": ("SA6", 1), "Pictureb62": ("SA6", 2), "Pictureb63": ("SA6", 3), "Pictureb64": ("SA6", 4),
    "Pictureb71": ("SA7", 1), "Pictureb72": ("SA7", 2),
    "Pictureb81": ("SA8", 1), "Pictureb82": ("SA8", 2),
    "Pictureb91": ("SA9.1", 1), "Pictureb92": ("SA9.1", 2),
    "Picture4": ("SA9.2", 1), "Picture5": ("SA9.2", 2),
}

# Panel pictures: name -> (kind, positions, position shown, width, height);
# the sizes are the stacks' places on the form.
ROT1, ROT2, LEV1, LEV2 = (900, 1050), (900, 900), (600, 1050), (600, 900)
PANEL = {"Pictures11": ("knob", 3, 1, ROT1), "Pictures12": ("knob", 3, 2, ROT1), "Pictures13": ("knob", 3, 3, ROT1)}
for sw in (2, 3, 4, 5):
    for p in (1, 2):
        PANEL[f"Pictures{sw}{p}"] = ("lever", 2, p, LEV1)
for p in (1, 2, 3, 4):
    PANEL[f"Pictures6{p}"] = ("knob", 4, p, ROT2)
for sw in (7, 8, 9):
    for p in (1, 2):
        PANEL[f"Pictures{sw}{p}"] = ("lever", 2, p, LEV2)

# Terminals at the diagram's lower right: the output X1 (voltmeters and
# distortion meter), the oscilloscope X2 and the common ground; the bench's
# leads start under them.
X1, X2, XG, YT = 10380, 10830, 9480, 6250


# ---------------------------------------------------------------- symbols of this bench
def diode_h(s, cx, y, label=None):
    """A diode lying horizontally, anode left, cathode (bar) right, from cx - 300 to cx + 300."""
    s.line(cx - 300, y, cx - 110, y)
    s.poly([(cx - 110, y - 130), (cx - 110, y + 130), (cx + 110, y)], fill="white", closed=True)
    s.line(cx + 110, y - 130, cx + 110, y + 130, width=30)
    s.line(cx + 110, y, cx + 300, y)
    if label:
        s.text(cx, y - 190, label, size=140, anchor="middle")


def meter(s, x, y, letter, r=170):
    s.circle(x, y, r, fill="white")
    s.text(x, y + 55, letter, size=150, anchor="middle", weight="bold")


def amplifier(s, x, y, w=500, h=440):
    """An amplifier triangle, input at (x, y), output at (x + w, y)."""
    s.poly([(x, y - h / 2), (x, y + h / 2), (x + w, y)], fill="white", closed=True)


def section(s, name, nums=None, label_at=None):
    """Common contact, contacts and position numbers of a section."""
    (px, py), contacts = SW[name]
    dot(s, px, py)
    for pos, (cx, cy) in contacts.items():
        contact(s, cx, cy)
        if nums is not None:
            dx, dy = nums[pos] if isinstance(nums, dict) else nums
            s.text(cx + dx, cy + dy + 40, str(pos), size=110, anchor="middle")
    if label_at:
        s.text(*label_at, name, size=130, weight="bold")


def to_contact(s, name, pos, x, y):
    wire_to_contact(s, SW[name][1][pos], x, y)


def flag(s, x, y, text, right=False):
    """A net name at the end of a short stub: the wire continues where the same name stands."""
    s.text(x + (40 if right else -40), y + 45, text, size=115, anchor="start" if right else "end", color="#202080")


# ---------------------------------------------------------------- the diagram
def diagram():
    s = Svg(SCH_W, SCH_H)
    s.text(4200, 250, "Схема исследуемых амплитудных детекторов", size=170, weight="bold")

    # ---- supply: GB1 through SA7 onto the +E bus
    battery_h(s, 650, 600)
    s.text(650, 360, "GB1 E*", size=130, anchor="middle")
    s.line(350, 600, 250, 600)
    ground(s, 250, 600)
    s.line(950, 600, 1115, 600)
    section(s, "SA7", nums={1: (0, 150), 2: (0, -120)}, label_at=(1050, 950))
    to_contact(s, "SA7", 1, 1700, 600)
    s.line(1700, 600, 10650, 600)
    s.text(1750, 540, "+E", size=130, weight="bold")

    # ---- input "Вход" and SA1.1: the generator onto the detector under study
    terminal(s, 250, 3100)
    s.text(250, 2930, "Вход", size=130, anchor="middle", weight="bold")
    s.line(310, 3100, 655, 3100)
    terminal(s, 250, 3500)
    ground(s, 250, 3560)
    section(s, "SA1.1", nums={1: (-90, -90), 2: (0, -95), 3: (-90, 60)}, label_at=(350, 2700))

    # ---- collector detector VT1
    to_contact(s, "SA1.1", 1, 1050, 1900)
    s.line(1050, 1900, 1200, 1900)
    capacitor_h(s, 1450, 1900, half=250)
    names(s, 1450, 2200, ["C1 0,1 мк"], anchor="middle", size=110)
    s.line(1700, 1900, 2400, 1900)
    dot(s, 2000, 1900)
    dot(s, 2000, 600)
    s.line(2000, 600, 2000, 850)
    resistor_v(s, 2000, 1150)
    s.line(2000, 1450, 2000, 1900)
    names(s, 1880, 1120, ["R1", "12 к"], anchor="end", size=110)
    resistor_v(s, 2000, 2350)
    s.line(2000, 1900, 2000, 2050)
    ground(s, 2000, 2650)
    names(s, 1880, 2320, ["R2", "2,4 к"], anchor="end", size=110)
    base, coll, emit = transistor_npn(s, 2750, 1900)
    s.text(3050, 2000, "VT1", size=140)
    s.line(emit[0], emit[1], emit[0], 2300)
    resistor_v(s, emit[0], 2600)
    ground(s, emit[0], 2900)
    names(s, emit[0] + 130, 2580, ["R3", "1 к"], size=110)
    s.line(coll[0], coll[1], coll[0], 1250)
    dot(s, coll[0], 1300)
    dot(s, coll[0], 600)
    s.line(coll[0], 600, coll[0], 650)
    resistor_v(s, coll[0], 950)
    s.line(coll[0], 1250, coll[0], 1300)
    names(s, coll[0] - 130, 920, ["R4*"], anchor="end", size=110)
    dot(s, 3350, 600)
    s.line(3350, 600, 3350, 650)
    capacitor_v(s, 3350, 950)
    s.line(3350, 1250, 3350, 1300)
    s.line(coll[0], 1300, 3700, 1300)
    names(s, 3530, 920, ["C3*"], size=110)
    dot(s, 3350, 1300)
    flag(s, 3700, 1300, "Вых1, Н1", right=True)
    s.line(2000, 1900, 2000, 1900)
    s.line(1700, 1900, 1700, 1750)
    flag(s, 1700, 1700, "Вх1")

    # ---- strong-signal diode VD1 behind the input circuit L1-L2 C2
    to_contact(s, "SA1.1", 2, 1600, 3100)
    s.line(1600, 3100, 1600, 5120)
    xl, y1, y2 = 2200, 3700, 5500
    coil_v(s, xl, y1, y2, bumps=6, right=True)
    ytap = coil_junctions(y1, y2, 6)[4]
    dot(s, xl, ytap)
    s.line(1600, ytap, xl, ytap)
    s.text(2090, ytap - 40, "0,13", size=100, anchor="end")
    names(s, 1680, 4250, ["L1-L2", "170 мк"], size=110, anchor="start")
    dot(s, xl, y1)
    s.line(xl, y1, 3205, y1)
    dot(s, 2800, y1)
    s.line(2800, y1, 2800, 4300)
    capacitor_v(s, 2800, 4600)
    s.line(2800, 4900, 2800, y2)
    s.line(xl, y2, 2800, y2)
    dot(s, 2500, y2)
    ground(s, 2500, y2)
    names(s, 2980, 4580, ["C2*"], size=110)
    s.line(3250, y1, 3250, 3550)
    flag(s, 3250, 3500, "Вх2")
    section(s, "SA2", nums={1: (0, -95), 2: (0, -95)}, label_at=(3100, 4000))
    to_contact(s, "SA2", 2, 3850, 3700)
    diode_h(s, 4150, 3700, "VD1")
    s.line(4450, 3700, 6950, 3700)
    dot(s, 4600, 3700)
    dot(s, 5600, 3700)
    s.line(4600, 3700, 4600, 3955)
    s.line(5600, 3700, 5600, 3955)
    s.line(6950, 3700, 6950, 3855)
    s.text(6050, 3620, "Н2", size=115, color="#202080")
    # SA4: C9 or C10
    section(s, "SA4", nums={1: (-110, -70), 2: (110, -70)}, label_at=(3900, 4230))
    for pos, (lab, val) in {1: ("C9", "130"), 2: ("C10", "6800")}.items():
        cx, cy = SW["SA4"][1][pos]
        to_contact(s, "SA4", pos, cx, 4600)
        capacitor_v(s, cx, 4900, half=300, plate=120)
        s.line(cx, 5200, cx, 5700)
        names(s, cx - 140, 5050 if pos == 1 else 5350, [lab, val], anchor="end", size=100)
    # SA6: R12, R13, R16, R17 + R18
    section(s, "SA6", nums={1: (-100, -90), 2: (-60, -110), 3: (60, -110), 4: (110, -70)}, label_at=(5750, 3950))
    for pos, (lab, val) in {1: ("R12", "100 к"), 2: ("R13", "10 к"), 3: ("R16", "1 к")}.items():
        cx, cy = SW["SA6"][1][pos]
        to_contact(s, "SA6", pos, cx, 4650)
        resistor_v(s, cx, 4950, half=300)
        s.line(cx, 5250, cx, 5700)
        names(s, cx + 100, 5380, [lab, val], size=95)
    cx = SW["SA6"][1][4][0]
    to_contact(s, "SA6", 4, cx, 4450)
    resistor_v(s, cx, 4750)
    names(s, cx + 110, 4700, ["R17", "8,2 к"], size=95)
    dot(s, cx, 5100)
    s.line(cx, 5050, cx, 5100)
    resistor_v(s, cx, 5400)
    names(s, cx + 110, 5380, ["R18", "1,8 к"], size=95)
    s.line(4350, 5700, cx, 5700)
    for x in (4850, 5150, 5550, 5950):
        dot(s, x, 5700)
    # the microammeter PA1 in the load's return
    s.line(4350, 5700, 4070, 5700)
    meter(s, 3900, 5700, "мкА")
    s.text(3900, 5470, "PA1", size=110, anchor="middle")
    s.line(3730, 5700, 3450, 5700)
    ground(s, 3450, 5700)
    # SA8: the whole load or the R17-R18 junction, through C18 onto R19
    s.line(cx, 5100, 6700, 5100)
    s.line(6700, 5100, 6700, 4500)
    to_contact(s, "SA8", 2, 6700, 4500)
    section(s, "SA8", nums={1: (-120, -60), 2: (-120, 60)}, label_at=(7150, 4650))
    s.line(7345, 4200, 7450, 4200)
    capacitor_h(s, 7700, 4200, half=250)
    names(s, 7700, 3950, ["C18"], anchor="middle", size=100)
    s.line(7950, 4200, 8300, 4200)
    dot(s, 8100, 4200)
    s.line(8100, 4200, 8100, 4400)
    resistor_v(s, 8100, 4700)
    ground(s, 8100, 5000)
    names(s, 8230, 4680, ["R19", "100 к"], size=100)
    flag(s, 8300, 4200, "Вых2", right=True)

    # ---- weak-signal diode VD2 behind the IF stage VT2 and the LF amplifier DA1
    to_contact(s, "SA1.1", 3, 1050, 3250)
    s.line(1050, 3250, 4300, 3250)
    s.line(4300, 3250, 4300, 2100)
    s.line(4300, 2100, 4400, 2100)
    capacitor_h(s, 4650, 2100, half=250)
    names(s, 4650, 1850, ["C5 0,1 мк"], anchor="middle", size=110)
    s.line(4900, 2100, 5500, 2100)
    dot(s, 5100, 2100)
    dot(s, 5100, 600)
    s.line(5100, 600, 5100, 850)
    resistor_v(s, 5100, 1150)
    s.line(5100, 1450, 5100, 2100)
    names(s, 4980, 1120, ["R5", "100 к"], anchor="end", size=110)
    resistor_v(s, 5100, 2550, half=300)
    s.line(5100, 2100, 5100, 2250)
    ground(s, 5100, 2850)
    names(s, 4980, 2520, ["R6", "5,1 к"], anchor="end", size=110)
    base2, coll2, emit2 = transistor_npn(s, 5850, 2100)
    s.text(6150, 2200, "VT2", size=140)
    s.line(emit2[0], emit2[1], emit2[0], 2450)
    resistor_v(s, emit2[0], 2750)
    ground(s, emit2[0], 3050)
    names(s, emit2[0] + 130, 2730, ["R7", "150"], size=110)
    s.line(coll2[0], coll2[1], coll2[0], 1500)
    xt, t1, t2 = 6600, 800, 1500
    coil_v(s, xt, t1, t2, bumps=5, right=False)
    ytap2 = coil_junctions(t1, t2, 5)[0]
    dot(s, xt, ytap2)
    dot(s, xt, 600)
    s.line(xt, 600, xt, t1)
    s.line(coll2[0], 1500, xt, 1500)
    dot(s, xt, 1500)
    dot(s, 6200, 600)
    s.line(6200, 600, 6200, 850)
    capacitor_v(s, 6200, 1150)
    s.line(6200, 1450, 6200, 1500)
    dot(s, 6200, 1500)
    names(s, 6020, 1120, ["C6*"], anchor="end", size=110)
    names(s, 6760, 1300, ["L3-L4", "170 мк"], size=100)
    s.text(6710, ytap2 - 40, "0,1", size=100)
    to_contact(s, "SA3", 2, xt, ytap2)
    s.line(xt, 1500, 7255, 1500)
    section(s, "SA3", nums={1: (0, 110), 2: (0, -95)}, label_at=(7450, 1700))
    s.line(7745, 1256, 7850, 1256)
    diode_h(s, 8150, 1256, "VD2")
    s.line(8450, 1256, 9300, 1256)
    dot(s, 8700, 1256)
    s.line(7800, 1256, 7800, 1100)
    flag(s, 7800, 1060, "Вх3")
    s.line(8700, 1256, 8700, 1515)
    section(s, "SA5", nums={1: (-130, 0), 2: (130, 0)}, label_at=(8800, 1450))
    for pos, (lab, x) in {1: ("R9*", 8450), 2: ("R11*", 8950)}.items():
        to_contact(s, "SA5", pos, x, 2000)
        resistor_v(s, x, 2300)
        s.line(x, 2600, x, 2650)
        names(s, x - 110 if pos == 1 else x + 110, 2280, [lab], anchor="end" if pos == 1 else "start", size=100)
    dot(s, 9300, 1256)
    s.line(9300, 1256, 9300, 1800)
    capacitor_v(s, 9300, 2100)
    s.line(9300, 2400, 9300, 2650)
    names(s, 9480, 2080, ["C7*"], size=100)
    s.line(8450, 2650, 10350, 2650)
    for x in (8950, 9300, 9750):
        dot(s, x, 2650)
    s.text(8700, 1200, "Н3", size=115, color="#202080", anchor="middle")
    # the bias: potentiometer R8 across the supply, its voltage on PV1
    dot(s, 10650, 600)
    s.line(10650, 600, 10650, 1500)
    resistor_v(s, 10650, 1800)
    ground(s, 10650, 2100)
    s.line(10350, 2650, 10350, 1800)
    arrow(s, 10350, 1800, 10550, 1800)
    names(s, 10780, 1560, ["R8", "4,7 к"], size=100)
    s.line(9750, 2650, 9750, 2830)
    meter(s, 9750, 3000, "V")
    s.text(9530, 3050, "PV1", size=110, anchor="end")
    ground(s, 9750, 3170)
    # the LF amplifier from the load
    s.line(9300, 1256, 9300, 1000)
    s.line(9300, 1000, 9500, 1000)
    amplifier(s, 9500, 1000, w=450, h=400)
    s.text(9650, 1050, "DA1", size=85)
    s.text(9700, 760, "K=50", size=100, anchor="middle")
    s.line(9950, 1000, 10150, 1000)
    flag(s, 10150, 1000, "Вых3", right=True)

    # ---- the right column: SA1.2 (output), SA1.3 (input), SA1.4 (load)
    for sec, nets in (("SA1.2", ("Вых1", "Вых2", "Вых3")), ("SA1.3", ("Вх1", "Вх2", "Вх3")),
                      ("SA1.4", ("Н1", "Н2", "Н3"))):
        section(s, sec, nums=(0, -95), label_at=(8900, SW[sec][1][1][1] - 170))
        for pos, net in zip((1, 2, 3), nets):
            cx, cy = SW[sec][1][pos]
            s.line(cx - 45, cy, cx - 250, cy)
            flag(s, cx - 250, cy, net)
    # SA9.1: X1 on the output (1) or the input (2); SA9.2: X2 on the input (1) or the load (2)
    s.line(9945, 3700, 10200, 3700)
    to_contact(s, "SA9.1", 1, 10200, 3700)
    s.line(9945, 4550, 10740, 4550)
    dot(s, 10560, 4550)
    to_contact(s, "SA9.1", 2, 10560, 4550)
    to_contact(s, "SA9.2", 1, 10740, 4550)
    s.line(9945, 5400, 10980, 5400)
    to_contact(s, "SA9.2", 2, 10980, 5400)
    section(s, "SA9.1", nums={1: (-110, 0), 2: (0, -95)}, label_at=(9750, 6150))
    section(s, "SA9.2", nums={1: (-110, 0), 2: (0, -95)})
    s.text(10950, 6150, "SA9.2", size=110, weight="bold", anchor="end")
    for x, name in ((X1, "X1"), (X2, "X2")):
        s.line(x, 5995, x, YT - 60)
        terminal(s, x, YT)
        s.text(x - 90, YT + 40, name, size=110, anchor="end")
    terminal(s, XG, YT)
    s.line(XG - 60, YT, 9200, YT)
    ground(s, 9200, YT)
    s.text(150, 6420, "* значения задаются при включении питания (SA7)", size=110)
    return s


# ---------------------------------------------------------------- panel pictures
def rotary(n_pos, pos, w, h):
    """A rotary switch of n_pos positions (numbers on an arc over the knob) turned to pos."""
    s = Svg(w, h)
    s.rect(0, 0, w, h, fill="#f0f0f0", width=0)
    cx, cy, r = w / 2, h * 0.58, min(w, h) * 0.28
    span = {3: (-150, -30), 4: (-160, -20)}[n_pos]
    angles = {p: span[0] + (span[1] - span[0]) * (p - 1) / (n_pos - 1) for p in range(1, n_pos + 1)}
    for p, a in angles.items():
        t = math.radians(a)
        s.line(cx + (r + 20) * math.cos(t), cy + (r + 20) * math.sin(t), cx + (r + 70) * math.cos(t),
               cy + (r + 70) * math.sin(t), width=24)
        s.text(cx + (r + 150) * math.cos(t), cy + (r + 150) * math.sin(t) + 55, str(p), size=150, anchor="middle",
               weight="bold")
    s.circle(cx, cy, r, fill="#3a3a3a", width=24)
    t = math.radians(angles[pos])
    s.line(cx - 0.45 * r * math.cos(t), cy - 0.45 * r * math.sin(t), cx + 0.9 * r * math.cos(t),
           cy + 0.9 * r * math.sin(t), width=90, color="white")
    s.circle(cx + 0.9 * r * math.cos(t), cy + 0.9 * r * math.sin(t), 36, fill="red", width=8)
    return s


def lever(pos, w, h):
    """A toggle lever: the numbers 1 (up) and 2 (down) at the left, the lever at the right."""
    s = Svg(w, h)
    s.rect(0, 0, w, h, fill="#f0f0f0", width=0)
    cx, cy = w * 0.62, h / 2
    s.text(w * 0.2, h * 0.2 + 60, "1", size=160, anchor="middle", weight="bold")
    s.text(w * 0.2, h * 0.8 + 60, "2", size=160, anchor="middle", weight="bold")
    s.rect(cx - 110, cy - h * 0.22, 220, h * 0.44, fill="#c8c8c8", width=18)
    s.circle(cx, cy, 90, fill="#707070", width=18)
    d = -1 if pos == 1 else 1
    tip = cy + d * h * 0.33
    s.poly([(cx - 36, cy), (cx + 36, cy), (cx + 22, tip), (cx - 22, tip)], width=10, fill="#303030", closed=True)
    s.circle(cx, tip, 60, fill="#202020", width=10)
    return s


# ---------------------------------------------------------------- the voltmeter dial
DIAL_W, DIAL_H = 3495, 2175
PIVOT, NEEDLE = (1728, 2405), 2100


def dial():
    """The dial: the scale arc on the needle's circle (pivot 1728, 2405, length
    2100, 45° to 135°), the 0-1 scale outside it and the 0-3.16 scale inside."""
    s = Svg(DIAL_W, DIAL_H)
    s.rect(15, 15, DIAL_W - 30, DIAL_H - 30, fill="#fffbe8", width=30)
    px, py = PIVOT

    def pt(r, d):  # d: deflection in degrees, 0 at the left end, 90 at full scale
        th = math.pi * d / 180 + math.pi / 4
        return px - r * math.cos(th), py - r * math.sin(th)

    def arc(r, width=22):
        x1, y1 = pt(r, 0)
        x2, y2 = pt(r, 90)
        s.path(f"M {x1:.0f} {y1:.0f} A {r} {r} 0 0 1 {x2:.0f} {y2:.0f}", width=width)

    arc(NEEDLE, 26)
    for i in range(0, 51):  # 0 … 1 in steps of 0.02
        d = 90 * i / 50
        a, b = pt(NEEDLE, d), pt(NEEDLE + (120 if i % 5 == 0 else 60), d)
        s.line(*a, *b, width=20)
        if i % 10 == 0:
            x, y = pt(NEEDLE + 230, d)
            # "0,0" and "1,0" kept whole inside the dial's border (a three-
            # character number 130 high is some 210 wide).
            x = min(max(x, 60 + 110), DIAL_W - 60 - 110)
            s.text(x, y + 50, f"{i / 50:.1f}".replace(".", ","), size=130, anchor="middle")
    for i in range(0, 32):  # 0 … 3.1 on the 3.16 ranges
        d = 90 * (i / 10) / 3.16
        a, b = pt(NEEDLE, d), pt(NEEDLE - (120 if i % 5 == 0 else 60), d)
        s.line(*a, *b, width=20)
        if i % 5 == 0:
            x, y = pt(NEEDLE - 250, d)
            s.text(x, y + 45, f"{i / 10:g}".replace(".", ","), size=120, anchor="middle")
    s.text(px, 1550, "V", size=260, anchor="middle", weight="bold")
    s.text(250, 1990, "0…1: 10, 100 мВ, 1 В", size=110)
    s.text(DIAL_W - 250, 1990, "0…3,16: 3, 30, 300 мВ, 3 В", size=110, anchor="end")
    return s


def main(pic=PIC):
    os.makedirs(pic, exist_ok=True)
    diagram().save(os.path.join(pic, "PictureAM.svg"))
    for name, svg in switch_arms(SCH_W, SCH_H, SW, FRAGMENTS).items():
        svg.save(os.path.join(pic, f"{name}.svg"))
    for name, (kind, count, pos, (w, h)) in PANEL.items():
        (lever(pos, w, h) if kind == "lever" else rotary(count, pos, w, h)).save(os.path.join(pic, f"{name}.svg"))
    dial().save(os.path.join(pic, "VOLTMETER.svg"))
    building().save(os.path.join(pic, "FrmBegin_Picture2.svg"))
    emblem().save(os.path.join(pic, "FrmBegin_Picture3.svg"))
    bench(4530, 3600, "Амплитудные детекторы").save(os.path.join(pic, "FrmBegin_Picture4.svg"))
    bench(1455, 1155, "Амплитудные детекторы").save(os.path.join(pic, "FrmAbout_Picture4.svg"))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else PIC)
