#!/usr/bin/env python3
"""The exact 0.707 crossings of the fidelity response, by bisection.

For each receiver and tuning: R(F) = w(F) * 10^(-S/20), w the 3.2 ms
high-pass, S the preselector and IF-filter attenuation at the upper side
frequency f0 + F.  Writes bandwidth.txt: Qp Np Nf IF f0 | F_low F_high.

Run from this folder: python3 make_bandwidth.py
"""
import math
import os


def att(x, n):
    return 20 * math.log10(math.sqrt((x * x) ** n + 1))


def response(inst, f0, F):
    Qp, Np, Nf, IF = inst
    fLO = f0 + IF + 0.1
    fs = f0 + F
    S = att(Qp * (fs / f0 - f0 / fs), Np) + att(50 * (abs(fs - fLO) / IF - IF / abs(fs - fLO)), Nf)
    wt = 6.28318 * 0.0032 * F
    return wt / math.sqrt(wt * wt + 1) * 10 ** (-S / 20)


def crossing(inst, f0, lo, hi):
    """The F in [lo, hi] where R crosses 0.707 (R - 0.707 changes sign)."""
    g = lambda F: response(inst, f0, F) - 0.707
    a, b = lo, hi
    ga = g(a)
    for _ in range(200):
        m = math.sqrt(a * b)
        gm = g(m)
        if (gm > 0) == (ga > 0):
            a, ga = m, gm
        else:
            b = m
    return math.sqrt(a * b)


INSTANCES = [(10, 1, 2, 450000), (15, 2, 5, 460000), (19, 3, 9, 469000), (12, 3, 7, 455000)]
TUNINGS = [200000, 1000000, 4800000, 6000000, 7150000, 9600000, 11800000]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    rows = []
    for inst in INSTANCES:
        for f0 in TUNINGS:
            # The peak lies between the high-pass corner and the IF filter's edge.
            peak = max((response(inst, f0, 10 * 10 ** (n / 100)), 10 * 10 ** (n / 100)) for n in range(401))[1]
            low = crossing(inst, f0, 10, peak)
            high = crossing(inst, f0, peak, 100000)
            rows.append("%d %d %d %d %d %.9g %.9g" % (inst + (f0, low, high)))
    with open(os.path.join(here, "bandwidth.txt"), "w") as fh:
        fh.write("# Qp Np Nf IF f0 | F_low F_high (0.707 crossings by bisection)\n")
        fh.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
