#!/usr/bin/env python3
"""Draws the pictures of the gain-control bench and its title form as SVG.

Every coordinate of the schematic PictureARU and of its fragments is in twips
of PictureARU, so a fragment laid over the schematic lines up by
construction; each fragment draws only the moving contact of one switch
section, inside the 600 x 600 place its picture box has on the schematic.
The schematic keeps clear of the bench's readouts (Label8, Label30, Label32,
Label33, Label34), of the table buttons and lamps along its foot
(y >= 5850) and of the stage hints at its lower right (x >= 12300,
y >= 4900).  The switch pictures and the dial are in twips of their own
picture boxes.
Run from the repository root:  python3 assets/tools/make_gaincontrol_pictures.py [folder]
(folder: where the pictures go, assets/gaincontrol/pictures by default).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bench_svg import (Svg, battery_h, bench, building, capacitor_h, capacitor_v, coil_v, contact, core,  # noqa: E402
                       dial, dot, emblem, ground, names, resistor_h, resistor_v, switch_arms, switch_pictures,
                       terminal, transistor_npn, wire_to_contact)

OUT = os.path.join(os.path.dirname(__file__), "..", "gaincontrol")
PIC = os.path.join(OUT, "pictures")

SCH_W, SCH_H = 15360, 6780
BOX = 600  # a fragment's place: BOX x BOX twips


def section(left, top, flip=False):
    """A switch section in the fragment place at (left, top): the common
    contact on one side, the contacts of positions 1 (upper) and 2 (lower)
    on the other."""
    if flip:
        return (left + 510, top + 300), {1: (left + 90, top + 110), 2: (left + 90, top + 490)}
    return (left + 90, top + 300), {1: (left + 510, top + 110), 2: (left + 510, top + 490)}


SW = {
    "SA1": section(520, 2290),
    "SA2.1": section(1620, 600),
    "SA2.2": section(5250, 2790),
    "SA2.3": section(6120, 4890),
    "SA2.4": section(10260, 710),
    "SA3": section(2620, 4590, flip=True),
    "SA4": section(5440, 5070, flip=True),
    "SA5": section(5280, 1110),
    "SA6": section(6680, 2520),
    "SA8": section(13730, 2340, flip=True),
    "power": ((14250, 360), {"on": (13670, 160), "off": (13670, 560)}),
}

FRAGMENTS = {
    "Picture5": ("SA1", 1), "Picture6": ("SA1", 2),
    "Picture7": ("SA2.1", 1), "Picture8": ("SA2.1", 2),
    "Picture15": ("SA2.2", 1), "Picture16": ("SA2.2", 2),
    "Picture17": ("SA2.3", 1), "Picture18": ("SA2.3", 2),
    "Picture21": ("SA2.4", 1), "Picture22": ("SA2.4", 2),
    "Picture9": ("SA3", 1), "Picture10": ("SA3", 2),
    "Picture14": ("SA4", 1), "Picture13": ("SA4", 2),
    "Picture11": ("SA5", 1), "Picture12": ("SA5", 2),
    "Picture19": ("SA6", 1), "Picture20": ("SA6", 2),
    "Picture28": ("SA8", 1), "Picture27": ("SA8", 2),
    "Picture23": ("power", "on"), "Picture24": ("power", "off"),
}

LEVER_W, LEVER_H = 510, 1395
SWITCH_PICTURES = {f"Pictures{k}{p}": ("lever", 2, p) for k in range(1, 8) for p in (1, 2)}
SWITCH_PICTURES.update({"Picture3": ("lever", 2, 1), "Picture4": ("lever", 2, 2)})  # SA7: up is on

LABEL = 130


def body(s, name, numbers=True):
    """The common contact and the contacts of a section, numbered."""
    (px, py), contacts = SW[name]
    dot(s, px, py)
    for pos, (cx, cy) in contacts.items():
        contact(s, cx, cy)
        if numbers and name != "power":
            dx = 95 if cx > px else -95
            s.text(cx + dx, cy + 45, str(pos), size=110, anchor="start" if dx > 0 else "end")


def wire(s, *pts):
    for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
        s.line(x1, y1, x2, y2)


def to_contact(s, name, pos, x, y):
    wire_to_contact(s, SW[name][1][pos], x, y)


def pivot(name):
    return SW[name][0]


def block(s, x, y, w, h, lines):
    s.rect(x, y, w, h)
    for i, t in enumerate(lines):
        s.text(x + w / 2, y + h / 2 + 50 + (i - (len(lines) - 1) / 2) * 150, t, size=LABEL, anchor="middle")


def name_of(s, x, y, t):
    s.text(x, y, t, size=140, weight="bold", color="#0000c0")


def schematic():
    s = Svg(SCH_W, SCH_H)
    s.text(150, 300, "Схема УПЧ с автоматической регулировкой усиления", size=180, weight="bold")

    bus = 720     # +Eк
    agc = 5760    # the control-voltage bus from the AGC filter
    gnd = 4700

    # ---- supply: GB1 through SA7 onto the +Eк bus
    battery_h(s, 14700, 360)
    s.text(14700, 760, "GB1", size=LABEL, anchor="middle")
    wire(s, (15000, 360), (15200, 360))
    ground(s, 15200, 360)
    wire(s, (14400, 360), pivot("power"))
    body(s, "power")
    name_of(s, 13650, 1000, "SA7")
    on = SW["power"][1]["on"]
    wire(s, (on[0] - 45, on[1]), (13300, 160), (13300, bus), (400, bus))
    s.text(13250, bus - 60, "-Eк", size=LABEL, anchor="end")

    # ---- input, SA1: straight on (1) or through the controlled attenuator (2)
    terminal(s, 200, 2590)
    s.text(150, 2430, "Вход", size=LABEL, weight="bold")
    wire(s, (260, 2590), pivot("SA1"))
    body(s, "SA1")
    name_of(s, 560, 2250, "SA1")
    node_in = (1750, 2600)
    c1, c2 = SW["SA1"][1][1], SW["SA1"][1][2]
    wire(s, (c1[0] + 45, c1[1]), (1750, c1[1]), node_in)
    wire(s, (c2[0] + 45, c2[1]), (1250, c2[1]), (1250, 3100))
    block(s, 1000, 3100, 560, 500, ["Упр.", "атт."])
    wire(s, (1560, 3350), (1750, 3350), node_in)
    dot(s, *node_in)
    wire(s, (1280, 3600), (1280, agc))

    # ---- stage 1: VT1 with the two-circuit filter in its collector
    base, coll, emit = transistor_npn(s, 2450, 2600)
    s.text(2000, 2420, "VT1", size=150, anchor="end")
    capacitor_h(s, 1925, 2600, None, None, half=175)
    dot(s, base[0] + 10, base[1])
    # bias: SA3 takes the base to the fixed divider (1) or the wiper of R8 (2)
    wire(s, (base[0] + 10, 2600), (base[0] + 10, 4890), pivot("SA3"))
    body(s, "SA3")
    name_of(s, 3250, 5100, "SA3")
    c1, c2 = SW["SA3"][1][1], SW["SA3"][1][2]
    wire(s, (c1[0] - 45, c1[1]), (2300, c1[1]), (2300, 4250))
    resistor_v(s, 2300, 4000, None, None, half=250)
    wire(s, (2300, 3750), (2300, 3500), (2000, 3500))
    terminal(s, 1940, 3500)
    s.text(1860, 3545, "-Eк", size=110, anchor="end")
    names(s, 2000, 4000, ["R2 2 к"], anchor="end", size=120)
    # R8 between the supply and the ground, its wiper to SA3 position 2
    wire(s, (c2[0] - 45, c2[1]), (1650, c2[1]), (1650, 4750))
    resistor_v(s, 1500, 4650, None, None, half=450)
    s.line(1650, 4750, 1580, 4750)
    s.poly([(1580, 4750), (1640, 4710), (1640, 4790)], closed=True, fill="black")
    wire(s, (1500, 4200), (1500, 3950), (400, 3950), (400, bus))
    ground(s, 1500, 5100)
    names(s, 900, 4450, ["R8", "6,8 к"], anchor="end", size=120)
    # feedback R1 110 к through SA2.1 from the collector to the base
    wire(s, (base[0] + 10, 2600), (base[0] + 10, 1200), (1450, 1200), (1450, 900), pivot("SA2.1"))
    body(s, "SA2.1")
    name_of(s, 1650, 580, "SA2")
    c1 = SW["SA2.1"][1][1]
    resistor_h(s, 2500, 710, None, None, half=300)
    s.text(2500, 600, "R1 110 к", size=110, anchor="middle")
    wire(s, (c1[0] + 45, c1[1]), (2200, 710))
    wire(s, (2800, 710), (3000, 710), (3000, 1900), (coll[0], 1900))
    dot(s, coll[0], 1900)
    # emitter: the milliammeter and R3 910
    wire(s, emit, (emit[0], 3150))
    s.circle(emit[0], 3350, 200, fill="white")
    s.text(emit[0], 3400, "мА", size=120, anchor="middle", weight="bold")
    wire(s, (emit[0], 3550), (emit[0], 3700))
    resistor_v(s, emit[0], 3950, None, None, half=250)
    names(s, emit[0] + 130, 4300, ["R3 910"], size=110)
    wire(s, (emit[0], 4200), (emit[0], gnd))
    ground(s, emit[0], gnd)
    # collector: R6 2,4 к to the supply and the filter L1 C / L2 C
    wire(s, coll, (coll[0], 1900), (coll[0], 1500))
    resistor_v(s, coll[0], 1200, None, None, half=300)
    wire(s, (coll[0], 900), (coll[0], bus))
    dot(s, coll[0], bus)
    s.text(coll[0] - 130, 1250, "R6", size=110, anchor="end")
    wire(s, (coll[0], 1900), (3400, 1900))
    capacitor_h(s, 3600, 1900, None, None, half=200)
    coil_v(s, 4000, 1500, 2500, None, bumps=4, right=True)
    capacitor_v(s, 4300, 2000, None, None, half=500)
    wire(s, (3800, 1900), (4000, 1900))
    wire(s, (4000, 1500), (4300, 1500))
    wire(s, (4000, 2500), (4300, 2500))
    ground(s, 4150, 2500)
    names(s, 4450, 2150, ["L1", "C"], size=120)
    core(s, 4700, 1550, 2450)
    coil_v(s, 4900, 1500, 2500, None, bumps=4, right=True)
    capacitor_v(s, 5150, 2000, None, None, half=500)
    wire(s, (4900, 1500), (5150, 1500))
    wire(s, (4900, 2500), (5150, 2500))
    names(s, 5150, 2700, ["L2 C"], size=120)

    # ---- SA5: the stage-2 winding in full (1) or from its tap (2)
    wire(s, (5150, 1500), (5150, 1410), pivot("SA5"))
    body(s, "SA5")
    name_of(s, 5300, 1080, "SA5")
    c1, c2 = SW["SA5"][1][1], SW["SA5"][1][2]
    node2 = (6200, 1600)
    wire(s, (c1[0] + 45, c1[1]), (6200, c1[1]), node2)
    wire(s, (c2[0] + 45, c2[1]), (6200, c2[1]), node2)

    # ---- stage 2: VT2, the base circuit SA6, the coupling SA2.2 and SA2.3
    base2, coll2, emit2 = transistor_npn(s, 7700, 2000)
    s.text(7950, 1650, "VT2", size=150)
    capacitor_h(s, 6700, 1600, None, None, half=200)
    wire(s, node2, (6500, 1600))
    wire(s, (6900, 1600), (7100, 1600), (7100, 2000), base2)
    dot(s, 7100, 2000)
    wire(s, (7100, 2000), (7100, 2820), pivot("SA6"))
    body(s, "SA6")
    name_of(s, 6700, 3300, "SA6")
    c1, c2 = SW["SA6"][1][1], SW["SA6"][1][2]
    wire(s, (c1[0] + 45, c1[1]), (7600, c1[1]), (7600, 2800))
    resistor_v(s, 7600, 3050, None, None, half=250)
    names(s, 7540, 2760, ["R11"], anchor="end", size=100)
    wire(s, (7600, 3300), (7600, 3500))
    ground(s, 7600, 3500)
    wire(s, (c2[0] + 45, c2[1]), (7350, c2[1]), (7350, 3900), (7000, 3900))
    resistor_v(s, 7000, 4300, None, None, half=400)
    names(s, 6850, 4300, ["R13"], anchor="end", size=110)
    wire(s, emit2, (emit2[0], 2800))
    resistor_v(s, emit2[0], 3050, None, None, half=250)
    s.text(emit2[0] + 130, 3350, "R16 510", size=110)
    wire(s, (emit2[0], 3300), (emit2[0], 3600))
    ground(s, emit2[0], 3600)
    wire(s, coll2, (coll2[0], 1450))
    resistor_v(s, coll2[0], 1150, None, None, half=300)
    wire(s, (coll2[0], 850), (coll2[0], bus))
    dot(s, coll2[0], bus)
    s.text(coll2[0] + 130, 1150, "R15 2,2 к", size=110)
    # SA2.2: the emitter coupling R7 24 к from stage 1 to stage 2
    wire(s, (emit[0], 3150), (3300, 3150), (3300, 3090), pivot("SA2.2"))
    dot(s, emit[0], 3150)
    body(s, "SA2.2")
    name_of(s, 5300, 3550, "SA2")
    c1 = SW["SA2.2"][1][1]
    wire(s, (c1[0] + 45, c1[1]), (6000, c1[1]))
    resistor_h(s, 6300, c1[1], None, None, half=300)
    s.text(6300, c1[1] - 120, "R7 24 к", size=110, anchor="middle")
    wire(s, (6600, c1[1]), (6800, c1[1]), (6800, 3700), (emit2[0], 3700), (emit2[0], 3300))
    # SA2.3: the AGC filter's output straight (1) or through the DC amplifier (2)
    # feeding R13 of the stage-2 base
    px, py = pivot("SA2.3")
    wire(s, (px, py), (6080, py), (6080, 4780), (7000, 4780), (7000, 4700))
    body(s, "SA2.3")
    name_of(s, 6150, 4700, "SA2")
    c1, c2 = SW["SA2.3"][1][1], SW["SA2.3"][1][2]
    wire(s, (c1[0] + 45, c1[1]), (6850, c1[1]), (6850, agc))
    dot(s, 6850, agc)
    wire(s, (c2[0] + 45, c2[1]), (6950, c2[1]))
    s.text(7000, c2[1] + 40, "от усил. АРУ", size=100)

    # ---- SA4: the AGC filter capacitor 22 мк (1) or 0,022 мк (2) to the ground
    px, py = pivot("SA4")
    wire(s, (px, py), (px, agc))
    dot(s, px, agc)
    body(s, "SA4")
    name_of(s, 5450, 5020, "SA4")
    c1, c2 = SW["SA4"][1][1], SW["SA4"][1][2]
    for (cx, cy), value in ((c1, "22 мк"), (c2, "0,022 мк")):
        wire(s, (cx - 45, cy), (5250, cy))
        capacitor_h(s, 5100, cy, None, None, half=150)
        wire(s, (4950, cy), (4800, cy))
        s.text(5100, cy - 190, "C " + value, size=100, anchor="middle")
    wire(s, (4800, c1[1]), (4800, c2[1]))
    wire(s, (4800, c1[1]), (4600, c1[1]))
    ground(s, 4600, c1[1])
    wire(s, (1280, agc), (9600, agc))
    s.text(8200, agc - 80, "Uрег", size=LABEL, anchor="middle")

    # ---- stage 3: VT3 with its tuned circuit and the output transformer
    base3, coll3, emit3 = transistor_npn(s, 9300, 2000)
    s.text(9000, 2450, "VT3", size=150, anchor="end")
    wire(s, (coll2[0], 1600), (8500, 1600))
    dot(s, coll2[0], 1600)
    capacitor_h(s, 8650, 1600, None, None, half=150)
    wire(s, (8800, 1600), (8850, 1600), (8850, 2000), base3)
    wire(s, emit3, (emit3[0], 2800))
    resistor_v(s, emit3[0], 3050, None, None, half=250)
    s.text(emit3[0] + 130, 3100, "R20 120", size=110)
    wire(s, (emit3[0], 3300), (emit3[0], 3500))
    ground(s, emit3[0], 3500)
    wire(s, coll3, (coll3[0], 1300))
    coil_v(s, 9900, 1300, 2300, None, bumps=4, right=False)
    wire(s, (coll3[0], 1300), (9900, 1300))
    capacitor_v(s, 10200, 1800, None, None, half=500)
    wire(s, (9900, 1300), (10200, 1300))
    wire(s, (9900, 2300), (10200, 2300))
    wire(s, (10050, 2300), (10050, bus + 0))
    names(s, 9450, 2600, ["L3 C"], size=120)
    core(s, 10450, 1350, 2250)
    coil_v(s, 10650, 1300, 2300, None, bumps=4, right=True)
    # SA2.4: the AGC detector fed straight (1) or through the amplifier (2)
    wire(s, (10650, 1300), (10650, 1010), pivot("SA2.4"))
    body(s, "SA2.4")
    name_of(s, 10300, 680, "SA2")
    c1, c2 = SW["SA2.4"][1][1], SW["SA2.4"][1][2]
    wire(s, (c1[0] + 45, c1[1]), (11300, c1[1]), (11300, 1600))
    wire(s, (c2[0] + 45, c2[1]), (10950, c2[1]), (10950, 3600))
    block(s, 10700, 3600, 800, 500, ["Усил.", "АРУ"])
    wire(s, (11100, 4100), (11100, 4400), (9600, 4400), (9600, agc))

    # ---- the AM detector and the LF amplifier; SA8 picks the instruments' input
    wire(s, (10650, 2300), (10650, 2640), (11300, 2640))
    s.poly([(11300, 1600), (11300, 1900)])
    s.poly([(11150, 1900), (11450, 1900), (11300, 2150)], closed=True, fill="white")
    s.line(11150, 2150, 11450, 2150, width=30)
    wire(s, (11300, 2150), (11300, 2400), (11800, 2400))
    s.text(11500, 1800, "VD1", size=120)
    capacitor_v(s, 11800, 2800, None, None, half=400)
    wire(s, (11800, 3200), (11800, 3400))
    ground(s, 11800, 3400)
    wire(s, (11800, 2400), (12200, 2400))
    block(s, 12200, 2150, 900, 500, ["УНЧ"])
    wire(s, (11800, 2400), (11800, 1700), (13400, 1700))
    wire(s, (13100, 2400), (13400, 2400))
    c1, c2 = SW["SA8"][1][1], SW["SA8"][1][2]
    wire(s, (13400, 1700), (13400, c1[1]), (c1[0] - 45, c1[1]))
    wire(s, (13400, 2400), (13400, c2[1]), (c2[0] - 45, c2[1]))
    body(s, "SA8")
    name_of(s, 13780, 3100, "SA8")
    wire(s, pivot("SA8"), (14800, 2640))
    terminal(s, 14860, 2640)
    s.text(14900, 2450, "К приборам", size=120, anchor="end", weight="bold")
    terminal(s, 14860, 3000)
    ground(s, 14860, 3060)
    # the AGC filter and detector from the tuned circuit
    wire(s, (11300, 2150), (11300, 2400))
    return s


def main(pic=PIC):
    pictures = switch_arms(SCH_W, SCH_H, SW, FRAGMENTS)
    pictures.update(switch_pictures(SWITCH_PICTURES, (LEVER_W, LEVER_H), {}))
    os.makedirs(pic, exist_ok=True)
    schematic().save(os.path.join(pic, "PictureARU.svg"))
    for name, svg in pictures.items():
        svg.save(os.path.join(pic, f"{name}.svg"))
    dial(("10, 100 мВ, 1, 10 В", "3, 30, 300 мВ, 3 В")).save(os.path.join(pic, "VOLTMETER.svg"))
    building().save(os.path.join(pic, "FrmBegin_Picture2.svg"))
    emblem().save(os.path.join(pic, "FrmBegin_Picture3.svg"))
    bench(4530, 3600, "Усилитель ПЧ с АРУ").save(os.path.join(pic, "FrmBegin_Picture4.svg"))
    bench(1455, 1155, "Усилитель ПЧ с АРУ").save(os.path.join(pic, "FrmAbout_Picture4.svg"))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else PIC)
