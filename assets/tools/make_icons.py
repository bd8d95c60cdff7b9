#!/usr/bin/env python3
"""Draws the desktop icon of every program: a rounded tile with the
program's instrument or circuit motif, 64 x 64 user units, scalable.

Run from the repository root:  python3 assets/tools/make_icons.py
Writes assets/icons/<program>.svg.
"""
import math
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "icons")
INK = "#ffffff"
ACCENT = "#ffd23f"


def tile(color, body):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">\n'
            f'  <rect x="2" y="2" width="60" height="60" rx="10" ry="10" fill="{color}"/>\n'
            + "".join(f"  {b}\n" for b in body) + "</svg>\n")


def line(x1, y1, x2, y2, w=3, c=INK):
    return (f'<line x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}" stroke="{c}" stroke-width="{w}" '
            'stroke-linecap="round"/>')


def poly(pts, w=3, c=INK, fill="none"):
    d = " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)
    return (f'<polyline points="{d}" fill="{fill}" stroke="{c}" stroke-width="{w}" '
            'stroke-linecap="round" stroke-linejoin="round"/>')


def circle(x, y, r, c=INK, fill=None, w=3):
    if fill:
        return f'<circle cx="{x:g}" cy="{y:g}" r="{r:g}" fill="{fill}"/>'
    return f'<circle cx="{x:g}" cy="{y:g}" r="{r:g}" fill="none" stroke="{c}" stroke-width="{w}"/>'


def path(d, w=3, c=INK):
    return f'<path d="{d}" fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round"/>'


def text(x, y, s, size=14, c=INK):
    return (f'<text x="{x:g}" y="{y:g}" font-family="DejaVu Sans" font-size="{size}" font-weight="bold" '
            f'text-anchor="middle" fill="{c}">{s}</text>')


def frontend():
    """An antenna feeding a parallel LC input circuit."""
    b = [poly([(12, 10), (18, 20), (24, 10)]), line(18, 10, 18, 28)]
    b.append(line(18, 28, 18, 32))
    b.append(line(18, 32, 46, 32))
    b.append(path("M 30 32 a 3.5 3.5 0 0 1 0 7 a 3.5 3.5 0 0 1 0 7 a 3.5 3.5 0 0 1 0 7"))  # coil
    b += [line(30, 53, 46, 53), line(46, 32, 46, 39), line(40, 40, 52, 40, c=ACCENT),
          line(40, 45, 52, 45, c=ACCENT), line(46, 45, 46, 53), line(18, 53, 30, 53)]
    b += [line(14, 56, 22, 56), line(18, 53, 18, 56)]
    return tile("#2f6f9f", b)


def hissbench():
    """A selective microvoltmeter reading noise."""
    b = [path("M 12 40 A 20 20 0 0 1 52 40"), line(32, 44, 44, 24, c=ACCENT)]
    b += [line(12 + 40 * i / 6, 40 - 4 * math.sin(math.pi * i / 6), 12 + 40 * i / 6,
               40 - 4 * math.sin(math.pi * i / 6) - 3, w=2) for i in range(7)]
    b.append(circle(32, 44, 3, fill=INK))
    rnd = [0.2, -0.7, 0.9, -0.3, 0.6, -0.9, 0.4, -0.5, 0.8, -0.2, 0.5, -0.8, 0.1]
    b.append(poly([(10 + 44 * i / (len(rnd) - 1), 53 + 4 * v) for i, v in enumerate(rnd)], w=2))
    return tile("#6a4c93", b)


def spurfinder():
    """The spectrum of a converter: the signal, the oscillator and spurious lines."""
    b = [line(8, 52, 56, 52)]
    for x, h, c in ((14, 12, INK), (22, 30, ACCENT), (30, 8, INK), (36, 18, INK), (42, 36, ACCENT),
                    (50, 10, INK)):
        b.append(line(x, 52, x, 52 - h, w=4, c=c))
    b.append(path("M 10 18 L 20 12 L 30 18 L 40 12 L 54 20", w=2))
    return tile("#9c3d2e", b)


def tracking():
    """Tuning curves of the signal and oscillator circuits meeting at three points."""
    b = [line(10, 54, 56, 54, w=2), line(10, 54, 10, 8, w=2)]
    b.append(poly([(12 + 42 * t / 20, 48 - 36 * (t / 20)) for t in range(21)]))
    pts = []
    for t in range(21):
        x = t / 20
        err = 0.09 * math.sin(3 * math.pi * x)  # zero at three points
        pts.append((12 + 42 * x, 48 - 36 * x - 36 * err))
    b.append(poly(pts, c=ACCENT))
    for x in (1 / 3, 2 / 3):
        b.append(circle(12 + 42 * x, 48 - 36 * x, 2.5, fill=INK))
    b.append(circle(12, 48, 2.5, fill=INK))
    return tile("#2e7d4f", b)


def constellation():
    """A 16-QAM constellation, one symbol ringed as wrongly decided."""
    b = [line(32, 8, 32, 56, w=1.5), line(8, 32, 56, 32, w=1.5)]
    for i in range(4):
        for j in range(4):
            b.append(circle(14 + 12 * i, 14 + 12 * j, 3, fill=INK))
    b.append(circle(38, 26, 6, c="#ff5a5a", w=2.5))
    return tile("#1f4e79", b)


def twoportmodel():
    """A two-port box with its resonance curve."""
    b = [f'<rect x="20" y="12" width="24" height="20" rx="2" fill="none" stroke="{INK}" stroke-width="3"/>',
         line(8, 16, 20, 16), line(8, 28, 20, 28), line(44, 16, 56, 16), line(44, 28, 56, 28)]
    pts = [(10 + 44 * i / 40, 56 - 16 / (1 + ((i - 20) / 4) ** 2)) for i in range(41)]
    b.append(poly(pts, c=ACCENT))
    return tile("#5b6b2f", b)


def twoportrecast():
    """Y parameters recast to S and back."""
    b = [text(18, 30, "Y", 20), text(46, 30, "S", 20),
         path("M 24 38 L 40 38", w=3, c=ACCENT), poly([(36, 34), (40, 38), (36, 42)], c=ACCENT),
         path("M 40 48 L 24 48", w=3, c=ACCENT), poly([(28, 44), (24, 48), (28, 52)], c=ACCENT)]
    return tile("#7a4a1f", b)


def bandpassamps():
    """The double-humped response of a two-circuit band-pass filter over its axis."""
    pts = []
    for i in range(41):
        x = 8 + 48 * i / 40
        u = (x - 32) / 8  # generalised detuning, coupling factor 1.6
        k = 2 * 1.6 / math.sqrt((1 - u * u + 1.6 ** 2) ** 2 + 4 * u * u)
        y = 50 - 36 * k
        pts.append((round(x, 2), round(y, 2)))
    b = [line(8, 52, 56, 52, w=2), line(8, 52, 8, 10, w=2), poly(pts, c=ACCENT)]
    b += [line(23, 52, 23, 49, w=2), line(41, 52, 41, 49, w=2)]
    return tile("#2f7f5f", b)


def rfamplifier():
    """An amplifier triangle driving a parallel tuned tank."""
    b = [poly([(10, 14), (10, 42), (30, 28), (10, 14)]), line(4, 28, 10, 28), line(30, 28, 40, 28)]
    b += [line(40, 14, 40, 33), line(40, 37, 40, 48), line(34, 33, 46, 33, c=ACCENT), line(34, 37, 46, 37, c=ACCENT)]
    b += [line(40, 14, 54, 14), line(54, 42, 54, 48), line(40, 48, 54, 48), line(47, 48, 47, 54), line(42, 54, 52, 54)]
    b.append(path("M 54 14 a 3.5 3.5 0 0 1 0 7 a 3.5 3.5 0 0 1 0 7 a 3.5 3.5 0 0 1 0 7 a 3.5 3.5 0 0 1 0 7"))
    b.append(circle(40, 28, 2.5, fill=INK))
    return tile("#8a3b6f", b)


def envdetectors():
    """An AM wave with its envelope, the detector's output, drawn over it."""
    pts, env = [], []
    for i in range(121):
        x = 6 + 52 * i / 120
        e = 12 * (1 + 0.6 * math.cos(2 * math.pi * (x - 6) / 52))
        pts.append((round(x, 2), round(32 - e * math.cos(2 * math.pi * 9 * (x - 6) / 52), 2)))
        env.append((round(x, 2), round(32 - e, 2)))
    return tile("#3b5f8a", [poly(pts, w=1.5), poly(env, c=ACCENT, w=3)])


ICONS = {f.__name__: f for f in (frontend, hissbench, spurfinder, tracking, constellation, twoportmodel,
                                 twoportrecast, bandpassamps, rfamplifier, envdetectors)}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in ICONS.items():
        with open(os.path.join(OUT, f"{name}.svg"), "w", encoding="utf-8") as f:
            f.write(draw())


if __name__ == "__main__":
    main()
