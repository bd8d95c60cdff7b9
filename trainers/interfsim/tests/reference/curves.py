#!/usr/bin/env python3
"""Plain recomputation of the selectivity curves of the interference bench.

For every case below (conversion type, a valid or an invalid frequency plan)
and 20 frequencies across the band it computes, from the receiver's
formulas alone:
  A1   preselector attenuation  20 lg sqrt(x1^(2 N1) + 1), x1 = (f/f0 - f0/f) Q1
  A2   IF-filter attenuation at the swept frequency itself
  Ess  single-signal selectivity (A1 + A2 at the converted frequency; in the
       up-conversion the smaller of the sum and difference frequencies)
  Elin the linear channel with blocking, as the scale pass converts it
  E    the effective selectivity: the weakest of the linear channel and the
       nine nonlinear channels (third- and second-order products of f with
       F2, the harmonics 2f and 3f, the image product f + fi - F2 where it
       falls on the right side of the oscillator)
Quantities the bench keeps in single precision are rounded to float32 where
it stores them.  Writes curves.txt beside this script:
  case type f0 fif q1 q2 n1 n2 f2 ur_uV kbl fmin fmax   then per line
  case f A1 A2 Ess Elin E
Run: python3 curves.py
"""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def atten(x, n):
    if n == 0:
        return 0.0
    return f32(20 * math.log10(math.sqrt((x * x) ** n + 1)))


CASES = [
    # name, type, f0, fif, q1, q2, n1, n2, f2, ur (uV), kbl, fmin, fmax
    ("du_a", 0, 250, 465, 5, 20, 1, 10, 280, 50, 0.1, 100, 1100),
    ("du_b", 0, 700, 455, 12.5, 37, 3, 4, 910, 5, 0.02, 200, 3000),
    ("dl_valid", 1, 1200, 465, 8, 25, 2, 6, 300, 20, 0.3, 100, 2500),
    ("dl_sum", 1, 600, 465, 5, 30, 1, 5, 280, 50, 0.1, 50, 1800),
    ("dl_invalid", 1, 250, 465, 5, 20, 1, 10, 280, 50, 0.1, 100, 1100),
    ("up_valid", 2, 250, 1600, 6, 40, 2, 8, 500, 30, 0.05, 100, 4000),
    ("up_equal", 2, 465, 465, 4, 22, 1, 3, 120, 100, 0.5, 10, 1500),
    ("up_invalid", 2, 900, 465, 5, 20, 1, 10, 280, 50, 0.1, 100, 1100),
]


def plan(kind, f0, fif):
    if kind == 0:
        return f32(f0 + fif), f32(f0 + 2 * fif), True
    if kind == 1:
        lo = f32(f0 - fif)
        return lo, f32(abs(f0 - 2 * fif)), lo >= 0
    lo = f32(fif - f0)
    return lo, f32(lo + fif), lo >= 0


def main():
    out = []
    for (name, kind, f0, fif, q1, q2, n1, n2, f2, ur_uv, kbl, fmin, fmax) in CASES:
        f0, fif, f2, fmin, fmax = (f32(v) for v in (f0, fif, f2, fmin, fmax))
        ur = f32(ur_uv * 1e-6)
        lo, fi, valid = plan(kind, f0, fif)
        lo1 = lo + 0.1
        ubl = 2 * 0.026 * math.sqrt(kbl)
        unl = 2 * 0.026 * math.sqrt(2 * kbl)

        def a1(f):
            return atten(f32((f / f0 - f0 / f) * q1), n1)

        def a2(g):
            return atten(f32((g / fif - fif / g) * q2), n2)

        def k(a):
            return 10 ** (a / 20)

        def linear(f, g):
            # blocked when the interferer after the filter reaches Ubl
            if ur * k(a2(g)) < ubl:
                return a1(f) + a2(g)
            return 20 * math.log10(k(a1(f)) * ubl / ur)

        def conv_scale(f):
            if kind == 2 and f32(f0 + lo) > f:
                return abs(f + lo1)
            return abs(f - lo1)

        def ess(f):
            if kind != 2:
                return a1(f) + a2(abs(f - lo1))
            return a1(f) + min(a2(abs(f + lo1)), a2(abs(f - lo1)))

        def conv_eff(f):
            if kind == 1 and f32(2 * fif) > f0:
                return f + lo1
            return conv_scale(f)

        def nonlin(f, g):
            if ur * k(a2(g)) < unl:
                return a1(f) + a2(g)
            return 20 * math.log10(k(a1(f)) * unl / ur)

        def conv_product(p):
            if kind == 2 and f32(f0 + lo) > f32(p):
                return p + lo1
            return abs(p - lo1)

        def eff(f):
            vals = [linear(f, conv_eff(f))]
            for p in (f + 2 * f2, f + f2, abs(f - f2), abs(2 * f - f2), abs(f - 2 * f2),
                      2 * f + f2, 2 * f, 3 * f):
                vals.append(nonlin(f, conv_product(p)))
            p9 = f + fi - f2
            if (kind == 0 and p9 > lo1) or (kind == 1 and p9 < lo1) or (kind == 2 and p9 > fif):
                vals.append(nonlin(f, p9 - lo1))
            return min(vals)

        out.append("case %s %d %r %r %r %r %d %d %r %r %r %r %r" %
                   (name, kind, f0, fif, q1, q2, n1, n2, f2, ur_uv, kbl, fmin, fmax))
        for i in range(20):
            f = f32(fmin + (fmax - fmin) * (i + 0.5) / 20)
            out.append("%s %r %.9g %.9g %.9g %.9g %.9g" %
                       (name, f, a1(f), a2(f), ess(f), linear(f, conv_scale(f)), eff(f)))
        out.append("plan %s %r %r %d" % (name, lo, fi, 1 if valid else 0))
    with open(os.path.join(HERE, "curves.txt"), "w") as fh:
        fh.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
