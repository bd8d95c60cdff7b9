#!/usr/bin/env python3
"""The products of the converter's input characteristic by a plain DFT.

y = a1*u + a2*u^2 + a3*u^3 (a1 0.02, a2 0.384, a3 4.93) is sampled over one
common period of two tones u = U1 cos(2 pi F1 t) + U2 cos(2 pi F2 t) with
whole-kHz F1, F2.  Each tone's amplitude is what a preselector of N1 stages
at f0 with quality factor Q1 leaves of 0.1 V.  The component of y at each
product frequency, divided by a1 (referred to the input), is written as a
level in dB re 0.1 V.  Writes products.txt beside this script:
  name f0 q1 n1 F1 F2  im2 h2_1 h2_2 im21 im12 h3_1 h3_2
(im21: the products of 2F1 and F2, im12: of F1 and 2F2).
Run: python3 products.py
"""
import math
import os
import random
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
A1, A2, A3 = 0.02, 0.384, 4.93


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def preselector_amp(f, f0, q1, n1):
    if n1 == 0:
        return 0.1
    x = f32((f / f0 - f0 / f) * q1)
    a = f32(20 * math.log10(math.sqrt((x * x) ** n1 + 1)))
    return 0.1 / 10 ** (a / 20)


def component(samples, k):
    n = len(samples)
    re = im = 0.0
    w = 2 * math.pi * k / n
    for i, s in enumerate(samples):
        re += s * math.cos(w * i)
        im -= s * math.sin(w * i)
    return 2 * math.hypot(re, im) / n


def main():
    rnd = random.Random(20261231)
    lines = []
    made = 0
    while made < 12:
        f1 = rnd.randint(50, 1500)
        f2 = rnd.randint(50, 1500)
        f0 = rnd.randint(100, 1500)
        q1 = rnd.choice([1, 2.5, 5, 10, 30])
        n1 = rnd.randint(0, 4)
        bins = [abs(f2 - f1), f1 + f2, 2 * f1, 2 * f2, abs(2 * f1 - f2), abs(2 * f2 - f1), 3 * f1, 3 * f2]
        every = bins + [f1, f2, 0, 2 * f1 + f2, 2 * f2 + f1]
        if math.gcd(f1, f2) != 1 or 0 in bins[:6] or len(set(every)) != len(every):
            continue
        u1 = preselector_amp(f1, f0, q1, n1)
        u2 = preselector_amp(f2, f0, q1, n1)
        n = 2 * 3 * max(f1, f2) * 2 + 64  # samples over 1 ms, above Nyquist
        samples = []
        for i in range(n):
            t = i / n
            u = u1 * math.cos(2 * math.pi * f1 * t) + u2 * math.cos(2 * math.pi * f2 * t)
            samples.append(A1 * u + A2 * u * u + A3 * u * u * u)
        lev = [20 * math.log10(component(samples, k) / A1 / 0.1) for k in bins]
        # order: im2 (F2-F1), h2_1, h2_2, im21 (2F1-F2), im12 (2F2-F1), h3_1, h3_2
        row = [lev[0], lev[2], lev[3], lev[4], lev[5], lev[6], lev[7]]
        # the sum products carry the same amplitudes
        assert abs(lev[1] - lev[0]) < 1e-6
        lines.append("p%d %d %r %d %d %d " % (made, f0, q1, n1, f1, f2) + " ".join("%.6f" % v for v in row))
        made += 1
    with open(os.path.join(HERE, "products.txt"), "w") as fh:
        fh.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
