#!/usr/bin/env python3
"""Draws the help pictures of the parameter conversion program.

1.jpg: the two-port between the source Z1 and the load Z2, its reference
planes and the waves a1, b1, a2, b2.  2.jpg: the transistor's equivalent
circuit behind its Y parameters.  Drawn as SVG in twips (7650 x 3825, the
help window's client area), rendered to JPEG with ImageMagick's convert,
each also as NAME@2x.jpg at twice the pixels for a screen at 200 %.
Run from the repository root:  python3 trainers/twoportrecast/tools/make_pictures.py
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "..")
sys.path.insert(0, os.path.join(ROOT, "assets", "tools"))
from bench_svg import Svg, arrow, capacitor_v, dot, resistor_h, resistor_v  # noqa: E402

OUT = os.path.join(ROOT, "assets", "twoportrecast")
W, H = 7650, 3825


def dashed(s, x, y1, y2):
    s.items.append(f'<line x1="{x}" y1="{y1}" x2="{x}" y2="{y2}" stroke="black" '
                   f'stroke-width="16" stroke-dasharray="90,60"/>')


def source(s, x, top, bot, label):
    cy = (top + bot) / 2
    s.circle(x, cy, 200)
    arrow(s, x, cy + 130, x, cy - 130)
    s.text(x - 260, cy + 60, label, anchor="end")
    s.line(x, top, x, cy - 200)
    s.line(x, cy + 200, x, bot)


def planes():
    s = Svg(W, H)
    top, bot = 700, 2100
    source(s, 500, top, bot, "E")
    s.line(500, top, 800, top)
    resistor_h(s, 1100, top, "Z1")
    s.line(1400, top, 2700, top)
    s.line(500, bot, 2700, bot)
    # Two-port with its ports.
    s.rect(2700, 450, 2250, 1900, width=26)
    s.text(3825, 1300, "[Y]  ⇄  [S]", size=260, anchor="middle", weight="bold")
    s.text(3825, 1750, "четырёхполюсник", anchor="middle")
    s.line(4950, top, 6300, top)
    s.line(4950, bot, 6900, bot)
    s.line(6300, top, 6900, top)
    resistor_v(s, 6900, (top + bot) / 2, "Z2", half=(bot - top) / 2)
    for x in (2700, 4950):
        dot(s, x, top)
        dot(s, x, bot)
    # Reference planes and waves.
    for x, name in ((2150, "1"), (5500, "2")):
        dashed(s, x, 250, 2550)
        s.text(x, 2780, f"опорная плоскость {name}", anchor="middle", size=150)
    arrow(s, 1750, 450, 2500, 450)
    s.text(2100, 380, "a1", anchor="middle")
    arrow(s, 2500, 1000, 1750, 1000)
    s.text(2100, 930, "b1", anchor="middle")
    arrow(s, 5950, 450, 5200, 450)
    s.text(5550, 380, "a2", anchor="middle")
    arrow(s, 5200, 1000, 5950, 1000)
    s.text(5550, 930, "b2", anchor="middle")
    arrow(s, 2450, top + 250, 2450, bot - 150)
    s.text(2380, 1500, "U1", anchor="end")
    arrow(s, 5250, top + 250, 5250, bot - 150)
    s.text(5320, 1500, "U2")
    s.text(3825, 3150, "a = (U + Z·I) / 2√Z,   b = (U − Z·I) / 2√Z", anchor="middle", size=170)
    s.text(3825, 3500, "Z1, Z2 — комплексные опорные сопротивления", anchor="middle", size=150)
    return s


def transistor():
    s = Svg(W, H)
    top, bot = 700, 2500
    # Base terminal, base spreading resistance, internal base node.
    s.circle(350, top, 60)
    s.text(350, top - 130, "Б", anchor="middle", weight="bold")
    s.line(410, top, 700, top)
    resistor_h(s, 1000, top, "rб")
    s.line(1300, top, 4150, top)
    dot(s, 2100, top)
    s.text(1980, top - 130, "Б'")
    # Emitter branch: r and C of the emitter junction.
    resistor_v(s, 2100, (top + bot) / 2, "rэ(1+h21)", half=(bot - top) / 2)
    capacitor_v(s, 3300, (top + bot) / 2, "Cэ", half=(bot - top) / 2)
    # Collector capacitance from B' to the collector node.
    s.items.append(f'<rect x="4152" y="{top - 40}" width="86" height="80" fill="white" stroke="none"/>')
    s.items.append('<line x1="4150" y1="550" x2="4150" y2="850" stroke="black" stroke-width="30"/>')
    s.items.append('<line x1="4240" y1="550" x2="4240" y2="850" stroke="black" stroke-width="30"/>')
    s.text(4195, 450, "Cк", anchor="middle")
    dot(s, 5200, top)
    s.line(4240, top, 6900, top)
    s.circle(6960, top, 60)
    s.text(6960, top - 130, "К", anchor="middle", weight="bold")
    # Controlled source of the collector current.
    cy = (top + bot) / 2
    s.line(5200, top, 5200, cy - 220)
    s.circle(5200, cy, 220)
    arrow(s, 5200, cy + 140, 5200, cy - 140)
    s.line(5200, cy + 220, 5200, bot)
    s.text(5480, cy + 60, "S·Uб'э")
    s.line(2100, bot, 6900, bot)
    dot(s, 3300, top)
    for x in (2100, 3300, 5200):
        dot(s, x, bot)
    s.circle(6960, bot, 60)
    s.text(6960, bot + 230, "Э", anchor="middle", weight="bold")
    s.text(350, 3050, "rб = tk / Cк,   rэ = 0,026 / Iэ,   h21 — коэффициент передачи тока базы,",
           size=150)
    s.text(350, 3400, "Fгр — его граничная частота, f — рабочая частота, Iэ — ток эмиттера", size=150)
    return s


def render(svg, name):
    # name at 96 dpi, and name@2x at 192 dpi for a screen at 200 %.
    path = os.path.join(OUT, name.replace(".jpg", ".svg"))
    svg.save(path)
    for density, out in (("96", name), ("192", name.replace(".jpg", "@2x.jpg"))):
        subprocess.run(["/usr/bin/convert", "-density", density, path, "-quality", "92",
                        os.path.join(OUT, out)], check=True)
    os.remove(path)


def main():
    os.makedirs(OUT, exist_ok=True)
    render(planes(), "1.jpg")
    render(transistor(), "2.jpg")


if __name__ == "__main__":
    main()
