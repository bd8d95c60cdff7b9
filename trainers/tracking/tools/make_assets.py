#!/usr/bin/env python3
"""Draws the four circuit pictures of the tracking calculator.

Each picture shows the signal circuit (Lc, Cд, Cк) on the left and the
local-oscillator circuit of one tracking scheme on the right, with the ganged
variable capacitors joined by a dashed line above the tuning knob.  The
drawing is made in twips of the picture box (3780 x 2880), written as SVG (which
the form draws, sharp at any scaling) and converted to a 24-bit Windows bitmap
with ImageMagick.

Run from the repository root:  python3 trainers/tracking/tools/make_assets.py
(--svg-only writes the drawings without the bitmaps).
"""
import os
import subprocess
import sys
import tempfile

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "..", "assets", "tracking")
W, H = 3780, 2880
STROKE = 24
FONT = "DejaVu Sans"
TEXT = 125
TOP, BOTTOM = 520, 1660


class Svg:
    def __init__(self):
        self.items = [f'<rect x="0" y="0" width="{W}" height="{H}" fill="white"/>']

    def line(self, x1, y1, x2, y2, width=STROKE):
        self.items.append(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="black" '
                          f'stroke-width="{width}"/>')

    def dashed(self, x1, y1, x2, y2, width=14, dash=70, gap=50):
        """Drawn dash by dash: the converter ignores stroke-dasharray."""
        length = ((x2 - x1) ** 2 + (y2 - y1) ** 2) ** 0.5
        pos = 0.0
        while pos < length:
            end = min(pos + dash, length)
            self.line(x1 + (x2 - x1) * pos / length, y1 + (y2 - y1) * pos / length,
                      x1 + (x2 - x1) * end / length, y1 + (y2 - y1) * end / length, width)
            pos = end + gap

    def path(self, d, width=STROKE):
        self.items.append(f'<path d="{d}" fill="none" stroke="black" stroke-width="{width}"/>')

    def dot(self, x, y, r=40):
        self.items.append(f'<circle cx="{x}" cy="{y}" r="{r}" fill="black"/>')

    def text(self, x, y, s, size=TEXT, anchor="start", weight="normal"):
        self.items.append(f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" '
                          f'text-anchor="{anchor}" font-weight="{weight}" fill="black">{s}</text>')

    def svg(self, px_w, px_h):
        body = "\n".join(self.items)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{px_w}" height="{px_h}" '
                f'viewBox="0 0 {W} {H}">\n{body}\n</svg>\n')


def inductor(s, x, top, bottom, name):
    """A coil of four turns between two rails."""
    mid = (top + bottom) / 2
    turn = 150
    y0 = mid - 2 * turn
    s.line(x, top, x, y0)
    d = f"M {x} {y0}"
    for i in range(4):
        d += f" A {turn / 2} {turn / 2} 0 0 1 {x} {y0 + (i + 1) * turn}"
    s.path(d)
    s.line(x, y0 + 4 * turn, x, bottom)
    s.text(x - 60, mid + 50, name, anchor="end")


def capacitor(s, x, y, top, bottom, name, kind="fixed", label_right=True):
    """Plates at y +- 45 with leads to top and bottom; kind: fixed, variable, trimmer."""
    s.line(x, top, x, y - 45)
    s.line(x, y + 45, x, bottom)
    s.line(x - 170, y - 45, x + 170, y - 45, width=36)
    s.line(x - 170, y + 45, x + 170, y + 45, width=36)
    if kind == "variable":
        s.line(x - 190, y + 190, x + 170, y - 170)
        s.path(f"M {x + 170} {y - 170} l -110 20 m 110 -20 l -20 110")
    elif kind == "trimmer":
        s.line(x - 190, y + 190, x + 170, y - 170)
        s.line(x + 110, y - 230, x + 230, y - 110)
    if label_right:
        s.text(x + 200, y + 50, name)
    else:
        s.text(x - 200, y + 50, name, anchor="end")


def rails(s, x1, x2, nodes):
    s.line(x1, TOP, x2, TOP)
    s.line(x1, BOTTOM, x2, BOTTOM)
    for x in nodes:
        s.dot(x, TOP)
        s.dot(x, BOTTOM)


def picture(scheme):
    s = Svg()
    mid = (TOP + BOTTOM) // 2
    # Signal circuit: Lc, Cд, Cк in parallel.
    sig_ck = 1400
    s.text(850, 300, "Контур сигнала", size=140, anchor="middle", weight="bold")
    rails(s, 300, sig_ck, [850])
    inductor(s, 300, TOP, BOTTOM, "Lc")
    capacitor(s, 850, mid, TOP, BOTTOM, "Cд", "trimmer", label_right=False)
    capacitor(s, sig_ck, mid, TOP, BOTTOM, "Cк", "variable")

    # Local-oscillator circuit of the scheme.
    s.text(2750, 300, "Контур гетеродина", size=140, anchor="middle", weight="bold")
    lg, middle, ck = 2150, 2800, 3350
    rails(s, lg, ck, [middle])
    inductor(s, lg, TOP, BOTTOM, "Lг")
    if scheme == "1":
        capacitor(s, middle, mid, TOP, BOTTOM, "Cд", "trimmer", label_right=False)
    elif scheme in ("2b", "3"):
        capacitor(s, middle, mid, TOP, BOTTOM, "Cпар", label_right=False)
    else:
        s.line(middle, TOP, middle, TOP)  # no element in the middle branch
    if scheme in ("2a", "3"):
        capacitor(s, ck, 820, TOP, 1040, "Cпосл", label_right=False)
        capacitor(s, ck, 1300, 1040, BOTTOM, "Cк", "variable")
        gang_y = 1300
    else:
        capacitor(s, ck, mid, TOP, BOTTOM, "Cк", "variable")
        gang_y = mid
    if scheme == "2a":
        # The middle node dots belong to a branch that this scheme lacks.
        s.items = [i for i in s.items if f'cx="{middle}"' not in i]

    # The ganged variable capacitors, turned by the knob below.
    s.dashed(sig_ck - 190, mid + 190, sig_ck - 190, 1800)
    s.dashed(sig_ck - 190, 1800, ck - 190, 1800)
    s.dashed(ck - 190, gang_y + 190, ck - 190, 1800)
    title = {"1": "Одна точка сопряжения", "2a": "Две точки: Cпосл",
             "2b": "Две точки: Cпар", "3": "Три точки: Cпосл и Cпар"}[scheme]
    s.text(60, 2250, title)
    return s


def main():
    os.makedirs(OUT, exist_ok=True)
    px_w, px_h = W // 15, H // 15
    names = (("1", "Схема1.bmp"), ("2a", "Схема2a.bmp"), ("2b", "Схема2b.bmp"), ("3", "Схема3.bmp"))
    # The drawings themselves, which the form renders at the screen's pixel
    # ratio; the bitmaps beside them are the pictures the program names.
    for scheme, name in names:
        with open(os.path.join(OUT, name[:-4] + ".svg"), "w", encoding="utf-8") as f:
            f.write(picture(scheme).svg(px_w, px_h))
    if "--svg-only" in sys.argv:
        return
    for scheme, name in names:
        with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False, encoding="utf-8") as f:
            f.write(picture(scheme).svg(px_w * 4, px_h * 4))
            svg = f.name
        try:
            subprocess.run(["convert", "-background", "white", svg, "-resize", f"{px_w}x{px_h}!",
                            "-type", "TrueColor", "BMP3:" + os.path.join(OUT, name)], check=True)
        finally:
            os.unlink(svg)


if __name__ == "__main__":
    main()
