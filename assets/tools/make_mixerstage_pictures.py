#!/usr/bin/env python3
"""Draws the frequency-converter trainer's pictures as SVG: the schematic
PictureAM in its own twips (10770 x 5925) with the component values, the
switch panel pictures SA1_1 ... SA4_2, the voltmeter dial and the title-form
and about-box pictures.
Run from the repository root:  python3 assets/tools/make_mixerstage_pictures.py [folder]
(folder: where the pictures go, assets/mixerstage/pictures by default).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bench_svg import (Svg, bench, building, capacitor_h, capacitor_v, coil_v, dial, dot, emblem, ground,  # noqa: E402
                       lever, names, resistor_v, switch_handle, terminal, transistor_npn)

PIC = os.path.join(os.path.dirname(__file__), "..", "mixerstage", "pictures")
BOARD = "Преобразователь частоты"


def schematic():
    """The converter: input circuit, mixer VT1 with R5, three coupled IF
    circuits, VT2, the own oscillator circuit, and the switch places."""
    s = Svg(10770, 5925)
    top, bottom = 700, 4300
    s.line(300, top, 10400, top)  # supply rail
    s.text(300, top - 120, "+Eп", size=170, weight="bold")
    s.line(300, bottom, 10400, bottom)
    ground(s, 5300, bottom)
    # Input: the generator terminals, the tapped input circuit L1 C3 C6/C9.
    terminal(s, 300, 2500)
    s.text(150, 2300, "ГСВ1", size=150)
    s.line(360, 2500, 900, 2500)
    coil_v(s, 1100, 1500, 3300, label="L1")
    s.line(900, 2500, 1100, 2500)
    capacitor_v(s, 1700, 2400, variable=True)
    names(s, 1300, 1750, ["C3 12...495 пФ"], size=130)
    s.line(1100, 1500, 2400, 1500)
    s.line(1700, 1500, 1700, 2100)
    capacitor_v(s, 2400, 2400)
    names(s, 2550, 2250, ["C6", "100 пФ"], size=130)
    s.line(2400, 1500, 2400, 2100)
    capacitor_v(s, 2400, 3700, trimmer=True, label="C9", value="10...160 пФ")
    for x in (1100, 1700, 2400):
        s.line(x, 2700 if x != 1100 else 3300, x, bottom if x != 2400 else 3400)
    s.line(2400, 4000, 2400, bottom)
    s.text(2600, 2900, "SA2", size=150, weight="bold")
    # Mixer VT1 with the divider R1 / R2 + R5 and the emitter resistor.
    b, c, e = transistor_npn(s, 3800, 2500, label="VT1")
    s.line(1100, 2000, 3000, 2000)
    s.line(3000, 2000, 3000, b[1])
    s.line(3000, b[1], b[0], b[1])
    resistor_v(s, 3000, 1200, label="R2+R5", value="1 к + 0...47 к")
    s.line(3000, top, 3000, 900)
    s.line(3000, 1500, 3000, 2000)
    resistor_v(s, 3000, 3500, label="R1", value="1,6 к")
    s.line(3000, 2000, 3000, 3200)
    s.line(3000, 3800, 3000, bottom)
    resistor_v(s, e[0], 3600, label="R3", value="470")
    s.line(e[0], e[1], e[0], 3300)
    s.line(e[0], 3900, e[0], bottom)
    s.text(3250, 5150, "мА", size=140)
    # Three coupled IF circuits.
    xs = [4900, 6000, 7100]
    s.line(c[0], c[1], c[0], 1600)
    s.line(c[0], 1600, xs[0], 1600)
    for i, x in enumerate(xs):
        coil_v(s, x, 1400, 2800, label=f"L{i + 3}")
        capacitor_v(s, x + 450, 2100)
        s.line(x, 1400, x + 450, 1400)
        s.line(x + 450, 1400, x + 450, 1800)
        s.line(x, 2800, x + 450, 2800)
        s.line(x + 450, 2400, x + 450, 2800)
        s.line(x, 2800, x, bottom)
        if i < 2:
            capacitor_h(s, x + 775, 1400, label=f"Cсв{i + 1}", half=200)
    names(s, 4900, 3300, ["Фильтр ПЧ: L3-L5, C11-C13 = 820 пФ,", "Cсв = 15 пФ, Lпч 114...154 мкГн"], size=130)
    # VT2 and the output.
    b2, c2, e2 = transistor_npn(s, 8800, 2300, label="VT2")
    s.line(7550, 1400, 8200, 1400)
    s.line(8200, 1400, 8200, b2[1])
    s.line(8200, b2[1], b2[0], b2[1])
    resistor_v(s, c2[0], 1100, label="R7", value="470")
    s.line(c2[0], top, c2[0], 800)
    s.line(c2[0], 1400, c2[0], c2[1])
    resistor_v(s, e2[0], 3500, label="R8", value="1 к")
    s.line(e2[0], e2[1], e2[0], 3200)
    s.line(e2[0], 3800, e2[0], bottom)
    names(s, 7900, 3900, ["R4/R6 = 47 к / 7,5 к"], size=130)
    s.line(c2[0], 1600, 10100, 1600)
    terminal(s, 10150, 1600)
    s.text(9800, 1400, "Выход", size=150)
    s.text(9700, 2300, "SA4", size=150, weight="bold")
    # The own oscillator circuit.
    coil_v(s, 4600, 4600, 5700, label="L2", value="210 мкГн")
    capacitor_h(s, 5400, 4700, label="272 пФ", half=250)
    capacitor_v(s, 6200, 5150, variable=True, label="C18", value="12...495 пФ")
    capacitor_v(s, 6900, 5150, label="144 пФ")
    s.line(4600, 4600, 4600, 4700)
    s.line(4600, 4700, 5150, 4700)
    s.line(5650, 4700, 6900, 4700)
    s.line(6200, 4700, 6200, 4850)
    s.line(6900, 4700, 6900, 4850)
    s.line(4600, 5700, 6900, 5700)
    s.line(6200, 5450, 6200, 5700)
    s.line(6900, 5450, 6900, 5700)
    s.text(7200, 5200, "Гетеродин (SA1 «3»)", size=140)
    s.text(300, 5600, "SA1: 1 — усилитель, 2 — ГСВ2, 3 — автодин", size=140)
    dot(s, 1100, 2000)
    return s


def main(pic=PIC):
    os.makedirs(pic, exist_ok=True)
    schematic().save(os.path.join(pic, "PictureAM.svg"))
    for n in (1, 2):
        for p in (1, 2, 3):
            switch_handle(3, p, 1485, 1620).save(os.path.join(pic, f"SA{n}_{p}.svg"))
    for n in (3, 4):
        for p in (1, 2):
            lever(p, 510, 1395).save(os.path.join(pic, f"SA{n}_{p}.svg"))
    dial(("10, 100 мВ, 1 В", "3, 30, 300 мВ, 3 В")).save(os.path.join(pic, "VOLTMETER.svg"))
    building().save(os.path.join(pic, "FrmBegin_Picture2.svg"))
    emblem().save(os.path.join(pic, "FrmBegin_Picture3.svg"))
    bench(4530, 3600, BOARD).save(os.path.join(pic, "FrmBegin_Picture4.svg"))
    bench(1455, 1155, BOARD).save(os.path.join(pic, "FrmAbout_Picture4.svg"))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else PIC)
