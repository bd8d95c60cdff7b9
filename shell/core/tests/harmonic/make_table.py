#!/usr/bin/env python3
"""Reference table for the 12-ordinate harmonic analysis.

For a few seeded vectors of single-precision ordinates this computes the mean,
a1..a6, b1..b5 and the distortion factor exactly: cos(pi n k / 6) and
sin(pi n k / 6) are 0, +-1/2, +-sqrt(3)/2 or +-1, so every coefficient is
p + q*sqrt(3) with rational p and q (Fractions), rounded to a double only at
the end.  The C++ test holds the single/double-precision routine against it.

Run: python3 make_table.py > table.txt
"""
import math
import random
import struct
from fractions import Fraction as F


def f32(v):
    return struct.unpack('<f', struct.pack('<f', v))[0]


# cos and sin of pi*j/6 for j = 0..11 as (rational part, coefficient of sqrt3)
HALF = F(1, 2)
COS = [(F(1), F(0)), (F(0), HALF), (HALF, F(0)), (F(0), F(0)), (-HALF, F(0)), (F(0), -HALF),
       (F(-1), F(0)), (F(0), -HALF), (-HALF, F(0)), (F(0), F(0)), (HALF, F(0)), (F(0), HALF)]
SIN = [COS[(j - 3) % 12] for j in range(12)]  # sin(x) = cos(x - pi/2)


def value(pq):
    p, q = pq
    return float(p) + float(q) * math.sqrt(3.0)


def coefficient(y, n, table, scale):
    p = F(0)
    q = F(0)
    for k in range(12):
        cp, cq = table[(n * k) % 12]
        p += F(y[k]) * cp
        q += F(y[k]) * cq
    return (p * scale, q * scale)


def analyse(y):
    mean = sum(F(v) for v in y) / 12
    a = {n: coefficient(y, n, COS, F(1, 6)) for n in range(1, 6)}
    b = {n: coefficient(y, n, SIN, F(1, 6)) for n in range(1, 6)}
    a[6] = (sum(F(v) * (-1) ** k for k, v in enumerate(y)) / 12, F(0))
    av = {n: value(a[n]) for n in a}
    bv = {n: value(b[n]) for n in b}
    hi = sum(av[n] ** 2 for n in range(2, 7)) + sum(bv[n] ** 2 for n in range(2, 6))
    lo = av[1] ** 2 + bv[1] ** 2
    kg = math.sqrt(hi) / math.sqrt(lo) if av[1] != 0 else 0.0
    return float(mean), av, bv, kg


def main():
    rnd = random.Random(24)
    vectors = []
    for _ in range(6):
        vectors.append([f32(rnd.uniform(-2, 2)) for _ in range(12)])
    # A detector-like output: a DC level, a fundamental and a clipped trough.
    vectors.append([f32(max(0.3, 1 + 0.8 * math.cos(math.pi * k / 6))) for k in range(12)])
    # Large values, where the single-precision sums lose digits.
    vectors.append([f32(1000 + rnd.uniform(-1, 1)) for _ in range(12)])
    print('# y0..y11 | mean a1..a6 b1..b5 Kg (exact coefficients rounded to double)')
    for y in vectors:
        mean, a, b, kg = analyse(y)
        cols = [repr(v) for v in y] + ['|', repr(mean)]
        cols += [repr(a[n]) for n in range(1, 7)] + [repr(b[n]) for n in range(1, 6)] + [repr(kg)]
        print(' '.join(cols))


if __name__ == '__main__':
    main()
