#!/usr/bin/env python3
"""Draws the pictures of the band-pass amplifier bench and its title form as SVG.

Every coordinate of the schematic and of its fragments is in twips of the
schematic picture Picture1, so a fragment laid over the schematic lines up by
construction; each fragment draws only the moving contact of one switch
section and stays inside the place its picture box has on the schematic.
The switch pictures and the dial are in twips of their own picture boxes.
Run from the repository root:  python3 assets/tools/make_bandpassamps_pictures.py [folder]
(folder: where the pictures go, assets/bandpassamps/pictures by default).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bench_svg import (Svg, battery_h, capacitor_h, capacitor_v, coil_v, contact, core, dot,  # noqa: E402
                       ground, names, resistor_v, save_bench, supply, switch_arms, switch_pictures,
                       tapped_coil_v, terminal, transistor_npn, winding_dot, wire_to_contact)

OUT = os.path.join(os.path.dirname(__file__), "..", "bandpassamps")
PIC = os.path.join(OUT, "pictures")

# Schematic picture Picture1 on the bench form (at 0, 0).  The drawing keeps
# clear of x >= 12700 and of x >= 11300, y >= 2550: the table buttons, the
# report-view buttons and the hint labels lie there.
SCH_W, SCH_H = 14655, 6435

# Switch sections: common contact and the contacts of the positions.
SW = {
    "SA1.1": ((1050, 2335), {1: (650, 2200), 2: (650, 2470)}),
    "SA1.2": ((10380, 1725), {1: (10860, 1890), 2: (10860, 1560)}),
    "SA2": ((1785, 1880), {}),  # filled below: five contacts on an arc
    "SA3.1": ((2880, 1980), {1: (2880, 1560), 2: (3150, 1600), 3: (3360, 1800)}),
    "SA3.2": ((10030, 1725), {1: (9300, 1500), 2: (9300, 1890), 3: (9300, 2400)}),
    "SA4": ((3680, 450), {1: (4450, 450), 2: (4420, 190)}),
    "SA5": ((3620, 1140), {1: (4200, 900), 2: (4200, 1380)}),
    "SA6": ((7100, 800), {1: (7900, 560), 2: (7900, 1000)}),
    "SA7": ((9090, 1890), {1: (8770, 1650), 2: (8770, 2130)}),
    "SA8": ((9435, 4130), {1: (9110, 4500), 2: (9435, 4500), 3: (9760, 4500)}),
    "SA9": ((5300, 5705), {1: (5780, 5590), 2: (5780, 5820)}),
    "SA10": ((11800, 1785), {1: (11360, 1890), 2: (11360, 1680)}),
}
_px, _py = SW["SA2"][0]
for _k, _a in enumerate((-160, -125, -90, -55, -20), start=1):
    SW["SA2"][1][_k] = (round(_px + 560 * math.cos(math.radians(_a))), round(_py + 560 * math.sin(math.radians(_a))))

# Fragments: picture box -> (section, position).  SA9's positions: 1 on, 2 off.
FRAGMENTS = {
    "Picture27": ("SA1.1", 1), "Picture28": ("SA1.1", 2),
    "Picture49": ("SA1.2", 1), "Picture50": ("SA1.2", 2),
    "Picture34": ("SA2", 1), "Picture35": ("SA2", 2), "Picture33": ("SA2", 3),
    "Picture30": ("SA2", 4), "Picture32": ("SA2", 5),
    "Picture36": ("SA3.1", 1), "Picture37": ("SA3.1", 2), "Picture29": ("SA3.1", 3),
    "Picture46": ("SA3.2", 1), "Picture47": ("SA3.2", 2), "Picture48": ("SA3.2", 3),
    "Picture39": ("SA4", 1), "Picture38": ("SA4", 2),
    "Picture41": ("SA5", 1), "Picture40": ("SA5", 2),
    "Picture42": ("SA6", 1), "Picture43": ("SA6", 2),
    "Picture45": ("SA7", 1), "Picture44": ("SA7", 2),
    "Picture51": ("SA8", 1), "Picture52": ("SA8", 2), "Picture53": ("SA8", 3),
    "Picture55": ("SA9", 1), "Picture54": ("SA9", 2),
    "Picture5": ("SA10", 1), "Picture6": ("SA10", 2),
}

# Switch pictures on the form: picture box -> (kind, positions, position shown).
LEVER_W, LEVER_H = 465, 1305
KNOB5_W, KNOB5_H = 1575, 1620
KNOB3_W, KNOB3_H = 1485, 1620
SWITCH_PICTURES = {
    "Picture57": ("lever", 2, 1), "Picture56": ("lever", 2, 2),  # SA1
    "Picture2": ("knob", 5, 1), "Picture3": ("knob", 5, 2), "Picture4": ("knob", 5, 3),  # SA2
    "Picture7": ("knob", 5, 4), "Picture8": ("knob", 5, 5),
    "Picture9": ("knob", 3, 1), "Picture10": ("knob", 3, 2), "Picture11": ("knob", 3, 3),  # SA3
    "Picture20": ("lever", 2, 1), "Picture19": ("lever", 2, 2),  # SA4
    "Picture59": ("lever", 2, 1), "Picture58": ("lever", 2, 2),  # SA5
    "Picture22": ("lever", 2, 1), "Picture21": ("lever", 2, 2),  # SA6
    "Picture61": ("lever", 2, 1), "Picture60": ("lever", 2, 2),  # SA7
    "Picture17": ("knob", 3, 1), "Picture16": ("knob", 3, 2), "Picture18": ("knob", 3, 3),  # SA8
    "Picture24": ("lever", 2, 1), "Picture23": ("lever", 2, 2),  # SA9: up is on
    "Picture63": ("lever", 2, 1), "Picture62": ("lever", 2, 2),  # SA10
}

LABEL = 140  # size of the element names and values


def switch_body(s, name, num_offset=125, num_at=None):
    """Common contact and the contacts of a section, with the position numbers:
    beyond each contact, away from the common one, or at num_at = (dx, dy)
    from each contact (or {position: (dx, dy)})."""
    (px, py), contacts = SW[name]
    dot(s, px, py)
    for pos, (cx, cy) in contacts.items():
        contact(s, cx, cy)
        if num_at:
            dx, dy = num_at[pos] if isinstance(num_at, dict) else num_at
            x, y = cx + dx, cy + dy
        else:
            a = math.atan2(cy - py, cx - px)
            x, y = cx + num_offset * math.cos(a), cy + num_offset * math.sin(a)
        s.text(x, y + 40, str(pos), size=120, anchor="middle")


def to_contact(s, name, pos, x, y):
    """A wire from (x, y) to the rim of a contact of section name."""
    wire_to_contact(s, SW[name][1][pos], x, y)


def circuit(s, xl, xc, top, bot, coil_right, taps, bumps=6):
    """A parallel circuit: coil at xl, capacitor at xc, rails at top and bot."""
    t = tapped_coil_v(s, xl, top, bot, taps, bumps=bumps, right=coil_right)
    capacitor_v(s, xc, (top + bot) / 2, None, None, half=(bot - top) / 2)
    s.line(xl, top, xc, top)
    s.line(xl, bot, xc, bot)
    return t


def schematic():
    s = Svg(SCH_W, SCH_H)
    s.text(300, 6330, "Принципиальная электрическая схема макета", size=180, weight="bold")

    # Generator line G (top) and the second measuring line V1 (bottom):
    # SA1 puts the generator at the base (1) or at the output (2); SA10 reads
    # the point the generator drives (2) or the other one (1).
    terminal(s, 250, 2200)
    s.text(250, 2060, "Вход", anchor="middle", size=140, weight="bold")
    s.line(310, 2200, 605, 2200)
    s.line(250, 2140, 250, 60)
    s.line(250, 60, 11100, 60)
    s.line(11100, 60, 11100, 1680)
    dot(s, 11100, 1560)
    to_contact(s, "SA1.2", 2, 11100, 1560)
    to_contact(s, "SA10", 2, 11100, 1680)
    terminal(s, 250, 2650)
    s.line(250, 2710, 250, 2800)
    ground(s, 250, 2800)

    # SA1.1 joins the base to the generator (1) or to the line V1 (2)
    switch_body(s, "SA1.1", num_at=(-40, -95))
    s.text(850, 2080, "SA1.1", size=140, weight="bold", anchor="middle")
    cx, cy = SW["SA1.1"][1][2]
    s.line(cx, cy + 45, cx, 2650)
    s.line(cx, 2650, 1100, 2650)
    s.line(1100, 2650, 1100, 6110)
    s.line(1100, 6110, 11180, 6110)
    s.line(11180, 6110, 11180, 1890)
    dot(s, 11180, 1890)
    to_contact(s, "SA1.2", 1, 11180, 1890)
    to_contact(s, "SA10", 1, 11180, 1890)

    # Base line, SA2 with the neutralisation capacitors C1..C5
    px, py = SW["SA1.1"][0]
    base, coll, emit = transistor_npn(s, 2780, 2335)
    s.text(3050, 2560, "VT1", size=150)
    s.line(px, py, base[0], base[1])
    sx, sy = SW["SA2"][0]
    dot(s, sx, py)
    s.line(sx, sy, sx, py)
    switch_body(s, "SA2", num_at={1: (0, -95), 2: (-110, 0), 3: (110, 0), 4: (110, 0), 5: (0, -95)})
    s.text(sx - 60, 2180, "SA2", size=140, weight="bold", anchor="end")
    # C2 and C3 reach their contacts over a jog; C1 and C5 come in from the side.
    caps = {1: (450, "C1", "3,3", None), 2: (1000, "C2", "22", 1250), 3: (1520, "C3", "56", 1200),
            4: (2106, "C4", "91", None), 5: (2650, "C5", "160", None)}
    for pos, (x, lab, val, jog) in caps.items():
        cx, cy = SW["SA2"][1][pos]
        capacitor_v(s, x, 900, None, None, half=200, plate=100)
        names(s, x + 140, 860, [lab, val])
        if x == cx:
            s.line(x, 1100, x, cy - 45)
        elif jog is None:
            s.line(x, 1100, x, cy)
            s.line(x, cy, cx + (45 if x > cx else -45), cy)
        else:
            s.line(x, 1100, x, jog)
            s.line(x, jog, cx, jog)
            s.line(cx, jog, cx, cy - 45)
        dot(s, x, 700)
    s.line(450, 700, 2650, 700)
    s.line(2650, 700, 2650, 450)
    s.line(2650, 450, SW["SA4"][0][0], 450)

    # SA4: the neutralisation capacitor in (1) or out (2)
    switch_body(s, "SA4")
    s.text(3680, 330, "SA4", size=140, weight="bold", anchor="middle")
    to_contact(s, "SA4", 1, 5050, 450)

    # Emitter: R1 and C6 to ground
    s.line(emit[0], emit[1], emit[0], 2750)
    dot(s, emit[0], 2750)
    s.line(2500, 2750, emit[0], 2750)
    resistor_v(s, 2500, 3050, None, None, half=300)
    capacitor_v(s, emit[0], 3050, None, None, half=300)
    s.text(2380, 3080, "R1", size=LABEL, anchor="end")
    s.text(emit[0] + 190, 3080, "C6", size=LABEL)
    s.line(2500, 3350, emit[0], 3350)
    ground(s, 2690, 3350)

    # SA3.1 takes the collector to one of the three stages
    s.line(coll[0], coll[1], coll[0], SW["SA3.1"][0][1])
    switch_body(s, "SA3.1", num_at={1: (-110, 0), 2: (0, -95), 3: (0, -95)})
    s.text(2790, 1900, "SA3.1", size=140, weight="bold", anchor="end")

    # Single circuit: L1 C7 with the link coil L2; SA5 picks the collector tap
    c1 = SW["SA3.1"][1][1]
    s.line(c1[0], c1[1] - 45, c1[0], 1140)
    s.line(c1[0], 1140, SW["SA5"][0][0], 1140)
    switch_body(s, "SA5")
    s.text(3620, 1020, "SA5", size=140, weight="bold", anchor="middle")
    top, bot = 900, 2100
    t = circuit(s, 4700, 5400, top, bot, True, {"tap": 5})
    to_contact(s, "SA5", 1, 4700, top)
    dot(s, 4700, top)
    tx, ty = t["tap"]
    cx, cy = SW["SA5"][1][2]
    s.line(cx + 45, cy, 4400, cy)
    s.line(4400, cy, 4400, ty)
    s.line(4400, ty, tx, ty)
    winding_dot(s, 4610, top + 150)
    names(s, 4620, 2330, ["L1 250 мкГн"], anchor="end")
    names(s, 5590, 1480, ["C7", "470"])
    supply(s, 4700, bot)
    dot(s, 4700, bot)
    # link coil: wound against L1 (start mark at its grounded end)
    coil_v(s, 5050, 1150, 1750, bumps=4, right=False)
    core(s, 4875, 1200, 1700)
    winding_dot(s, 5140, 1650)
    s.text(5100, 1310, "L2", size=LABEL)
    ground(s, 5050, 1750)
    s.line(5050, 1150, 5050, 250)   # crosses the circuit's top rail
    dot(s, 5050, 450)
    s.line(5050, 250, 9300, 250)
    to_contact(s, "SA3.2", 1, 9300, 250)

    # Two-circuit filter: L3 C8 and C9 L4 coupled through C11, C10 added by SA6
    c2 = SW["SA3.1"][1][2]
    s.line(c2[0] + 45, c2[1], 3480, c2[1])
    s.line(3480, c2[1], 3480, 2700)
    s.line(3480, 2700, 5900, 2700)
    top, bot = 1200, 2400
    t = circuit(s, 6100, 6550, top, bot, True, {"tap": 3})
    tx, ty = t["tap"]
    s.line(5900, 2700, 5900, ty)
    s.line(5900, ty, tx, ty)
    names(s, 6000, 1500, ["L3"], anchor="end")
    names(s, 7400, 2300, ["L3, L4 250 мкГн"], anchor="middle")
    names(s, 6720, 1700, ["C8", "470"])
    supply(s, 6325, bot)
    dot(s, 6325, bot)
    t2 = circuit(s, 8650, 8250, top, bot, False, {"a": 2, "b": 5})
    names(s, 8080, 1800, ["C9", "470"], anchor="end")
    names(s, 8720, 1480, ["L4"])
    for pos, k in ((1, "a"), (2, "b")):
        x, y = t2[k]
        to_contact(s, "SA7", pos, x, y)
    s.line(8450, bot, 8450, bot + 30)
    ground(s, 8450, bot + 30)
    dot(s, 8450, bot)
    dot(s, 6550, top)
    dot(s, 8250, top)
    capacitor_h(s, 7400, top, None, None, half=850)
    names(s, 7400, 1500, ["C11 15"], anchor="middle")
    s.line(6550, top, 6550, 800)
    s.line(6550, 800, SW["SA6"][0][0], 800)
    switch_body(s, "SA6")
    s.text(6700, 700, "SA6", size=140, weight="bold")
    c = SW["SA6"][1][1]
    s.line(c[0] + 45, c[1], 8250, c[1])
    capacitor_v(s, 8250, 880, None, None, half=320)
    names(s, 8440, 860, ["C10", "7,5"])
    switch_body(s, "SA7", num_at=(0, -95))
    s.text(8950, 2600, "SA7", size=140, weight="bold", anchor="middle")
    to_contact(s, "SA3.2", 2, SW["SA7"][0][0], SW["SA7"][0][1])

    # Three-circuit filter: L5 C12, C13 L6, C14 L7 coupled through C15, C16
    c3 = SW["SA3.1"][1][3]
    top, bot = 3000, 4000
    t = circuit(s, 3800, 4250, top, bot, True, {"tap": 5})
    tx, ty = t["tap"]
    s.line(c3[0], c3[1] + 45, c3[0], ty)
    s.line(c3[0], ty, tx, ty)
    names(s, 3700, 3250, ["L5"], anchor="end")
    names(s, 4430, 3400, ["C12", "470"])
    supply(s, 4025, bot)
    dot(s, 4025, bot)
    circuit(s, 6050, 5600, top, bot, False, {})
    names(s, 6200, 3350, ["L6", "247 мкГн"])
    names(s, 5400, 3400, ["C13", "470"], anchor="end")
    s.line(5825, bot, 5825, bot + 30)
    ground(s, 5825, bot + 30)
    dot(s, 5825, bot)
    t = circuit(s, 8050, 7600, top, bot, False, {"tap": 5})
    names(s, 7420, 3400, ["C14", "470"], anchor="end")
    names(s, 8200, 3250, ["L7"])
    names(s, 6800, 4350, ["L5, L7 250 мкГн"], anchor="middle")
    s.line(7825, bot, 7825, bot + 30)
    ground(s, 7825, bot + 30)
    dot(s, 7825, bot)
    capacitor_h(s, 4925, top, None, None, half=675)
    names(s, 4925, top - 220, ["C15 5,1"], anchor="middle")
    capacitor_h(s, 6825, top, None, None, half=775)
    names(s, 6825, top - 220, ["C16 5,1"], anchor="middle")
    for x in (4250, 5600, 6050, 7600):
        dot(s, x, top)
    tx, ty = t["tap"]
    s.line(tx, ty, 9300, ty)
    to_contact(s, "SA3.2", 3, 9300, ty)

    # SA3.2 takes the output of the stage in use to the output node
    switch_body(s, "SA3.2", num_at=(-90, -95))
    s.text(9700, 2380, "SA3.2", size=140, weight="bold")
    px, py = SW["SA3.2"][0]
    s.line(px, py, SW["SA1.2"][0][0], py)
    dot(s, 10200, py)
    switch_body(s, "SA1.2")
    s.text(10600, 1420, "SA1.2", size=140, weight="bold", anchor="middle")

    # Loads through SA8
    s.line(10200, py, 10200, 3950)
    s.line(10200, 3950, SW["SA8"][0][0], 3950)
    s.line(SW["SA8"][0][0], 3950, SW["SA8"][0][0], SW["SA8"][0][1])
    switch_body(s, "SA8", num_at=(-105, 20))
    s.text(9900, 4200, "SA8", size=140, weight="bold")
    loads = {1: (8350, "C19 24", "R5"), 2: (9435, "C20 100", "R6"), 3: (10520, "C21 360", "R7")}
    for pos, (x, cl, rl) in loads.items():
        cx, cy = SW["SA8"][1][pos]
        if x == cx:
            s.line(cx, cy + 45, cx, 4800)
        else:
            s.line(cx, cy + 45, cx, 4650)
            s.line(cx, 4650, x, 4650)
            s.line(x, 4650, x, 4800)
        s.line(x - 150, 4800, x + 150, 4800)
        dot(s, x, 4800)
        capacitor_v(s, x - 150, 5100, None, None, half=300)
        resistor_v(s, x + 150, 5100, None, None, half=300)
        s.line(x - 150, 5400, x + 150, 5400)
        ground(s, x, 5400)
        names(s, x + 290, 4990, cl.split() + [rl])
    s.text(9435, 5900, "Нагрузка", size=140, anchor="middle")

    # SA10 and the voltmeter socket
    switch_body(s, "SA10", num_at={1: (0, 145), 2: (0, -95)})
    s.text(11450, 2230, "SA10", size=140, weight="bold")
    px, py = SW["SA10"][0]
    s.line(px, py, 12090, py)
    terminal(s, 12150, py)
    s.text(12150, 1560, "К вольтметру", size=130, weight="bold", anchor="middle")
    terminal(s, 12150, 2150)
    s.line(12150, 2210, 12150, 2260)
    ground(s, 12150, 2260)

    # Power: GB1 through SA9 to the supply +Eп
    battery_h(s, 4600, 5705, "GB1", "9 В")
    s.line(4300, 5705, 4150, 5705)
    s.line(4150, 5705, 4150, 5750)
    ground(s, 4150, 5750)
    s.line(4900, 5705, SW["SA9"][0][0], 5705)
    switch_body(s, "SA9")
    s.text(5500, 5460, "SA9", size=140, weight="bold", anchor="middle")
    c = SW["SA9"][1][1]
    s.line(c[0] + 45, c[1], 6700, c[1])
    dot(s, 6300, c[1])
    capacitor_v(s, 6300, 5700, None, None, half=110)
    s.text(6480, 5750, "C17", size=LABEL)
    ground(s, 6300, 5810)
    s.circle(6740, c[1], 40, fill="white")
    s.text(6810, c[1] + 45, "+Eп", size=130)
    return s


def main(pic=PIC):
    pictures = switch_arms(SCH_W, SCH_H, SW, FRAGMENTS)
    pictures.update(switch_pictures(SWITCH_PICTURES, (LEVER_W, LEVER_H), {5: (KNOB5_W, KNOB5_H), 3: (KNOB3_W, KNOB3_H)}))
    save_bench(pic, schematic(), pictures, "Полосовые усилители", ("10, 100 мВ, 1 В", "3, 30, 300 мВ, 3 В"))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else PIC)
