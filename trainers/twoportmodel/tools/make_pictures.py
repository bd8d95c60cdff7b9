#!/usr/bin/env python3
"""Draws the pictures of the two-port model program as SVG, in twips.

Модель.svg: the model's circuit (window "Модель ", client area 9405 x 2175):
generator eг with Yг, the two-port Y11, Y12U2, Y21U1, Y22, the tank Lк, Cк, Rн.
О программе.svg: the about form's picture.
Run from the repository root:  python3 trainers/twoportmodel/tools/make_pictures.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "..")
sys.path.insert(0, os.path.join(ROOT, "assets", "tools"))
from bench_svg import Svg, arrow, capacitor_v, coil_v, dot, ground, resistor_h, resistor_v  # noqa: E402

OUT = os.path.join(ROOT, "assets", "twoportmodel")
TOP, BOT = 520, 1850


def current_source(s, x, label):
    """Controlled current source between the rails: a circle with an arrow."""
    cy = (TOP + BOT) / 2
    s.line(x, TOP, x, cy - 230)
    s.line(x, cy + 230, x, BOT)
    s.circle(x, cy, 230)
    arrow(s, x, cy + 150, x, cy - 150)
    s.text(x + 290, cy + 60, label)


def voltage_mark(s, x, label):
    arrow(s, x, TOP + 160, x, BOT - 160)
    s.text(x + 70, (TOP + BOT) / 2 + 60, label)


def model():
    s = Svg(9405, 2175)
    # Generator with its internal admittance.
    gx, gy = 600, (TOP + BOT) / 2
    s.circle(gx, gy, 230)
    arrow(s, gx, gy + 150, gx, gy - 150)
    s.text(gx - 330, gy + 60, "eг", anchor="end")
    s.line(gx, gy - 230, gx, TOP)
    s.line(gx, TOP, 1000, TOP)
    resistor_h(s, 1300, TOP, "Yг")
    s.line(1600, TOP, 3500, TOP)
    s.line(gx, gy + 230, gx, BOT)
    s.line(gx, BOT, 8900, BOT)
    dot(s, 2000, TOP)
    dot(s, 2000, BOT)
    voltage_mark(s, 1800, "U1")
    # The two-port: input side Y11 ‖ Y12U2, output side Y21U1 ‖ Y22.
    s.items.append('<rect x="2250" y="130" width="4250" height="1950" fill="none" stroke="black" '
                   'stroke-width="18" stroke-dasharray="120,80"/>')
    s.text(4375, 330, "Четырёхполюсник", anchor="middle", weight="bold")
    resistor_v(s, 2800, (TOP + BOT) / 2, "Y11", half=(BOT - TOP) / 2)
    current_source(s, 3500, "Y12U2")
    s.line(5000, TOP, 8900, TOP)
    current_source(s, 5000, "Y21U1")
    resistor_v(s, 6050, (TOP + BOT) / 2, "Y22", half=(BOT - TOP) / 2)
    dot(s, 6800, TOP)
    dot(s, 6800, BOT)
    voltage_mark(s, 6700, "U2")
    # The tank and the load.
    coil_v(s, 7400, TOP, BOT, "Lк", bumps=4)
    capacitor_v(s, 8100, (TOP + BOT) / 2, "Cк", half=(BOT - TOP) / 2)
    resistor_v(s, 8900, (TOP + BOT) / 2, "Rн", half=(BOT - TOP) / 2)
    for x in (2800, 3500, 5000, 6050, 7400, 8100):
        dot(s, x, TOP)
        dot(s, x, BOT)
    ground(s, 4250, BOT)
    return s


def about():
    s = Svg(1215, 1215)
    s.rect(300, 250, 615, 715, width=30)
    for y in (450, 765):
        s.line(60, y, 300, y, width=30)
        s.line(915, y, 1155, y, width=30)
        s.circle(60, y, 45)
        s.circle(1155, y, 45)
    s.text(607, 660, "Y", size=330, anchor="middle", weight="bold")
    return s


def main():
    model().save(os.path.join(OUT, "Модель.svg"))
    about().save(os.path.join(OUT, "О программе.svg"))


if __name__ == "__main__":
    main()
