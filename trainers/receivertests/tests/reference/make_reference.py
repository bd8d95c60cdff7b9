#!/usr/bin/env python3
"""Independent references for the receiver model's checks.

attenuation.txt  n Q ratio dB   -- doubly terminated Butterworth band-pass LC
                                   ladder (normalised g values) run through
                                   ngspice .ac at f/f0
highpass.txt     F ratio        -- RC high-pass of 3.2 ms in ngspice
response.txt     one line per instance and setting: the inputs, then the
                 response recomputed here in plain Python from the circuit's
                 formulas, the AGC gain found by bisection of its implicit
                 equation K = K0 - 100a(K*U - 0.7)

Run from this folder: python3 make_reference.py  (needs ngspice on PATH).
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "platform", "testsupport", "spice"))
from butterworth import attenuation_db, run_spice  # noqa: E402

RATIOS = [0.8, 0.95, 1.0, 1.05, 1.3]


def attenuation_table():
    rows = []
    for n in range(1, 11):
        for q in (10, 25, 50):
            for r, a in zip(RATIOS, attenuation_db(n, q, RATIOS)):
                rows.append("%d %d %.4f %.9f" % (n, q, r, a))
    return rows


def highpass_table():
    freqs = [5, 20, 49.7359, 100, 1000, 10000]
    net = ["* RC high-pass 3.2 ms", "V1 in 0 AC 1", "C1 in out 3.2e-6", "R1 out 0 1000", ".control"]
    for f in freqs:
        net += ["ac lin 1 %.10e %.10e" % (f, f), "print vm(out)"]
    net += [".endc", ".end"]
    vm = run_spice("\n".join(net) + "\n")
    return ["%.4f %.12f" % (f, v) for f, v in zip(freqs, vm)]


# --- the receiver, recomputed ---------------------------------------------------

def att(x, n):
    return 20 * math.log10(math.sqrt((x * x) ** n + 1))


def response(inst, s):
    Qp, Np, Nf, a, IF, Ush, Kgn = inst
    f0, fg, F, m, Ug, vol = s
    Qif = 50
    fLO = f0 + IF + 0.1
    spr = lambda f: att(Qp * (f / f0 - f0 / f), Np)
    spch = lambda fp: att(Qif * (fp / IF - IF / fp), Nf)
    K0 = 1 / (33.333 * Ush * math.sqrt((f0 / 1e7) ** 2 + 1))
    kreg = 20 * math.log10((10 * a + 1) / (0.1 * a + 1))
    up = spr(f0 + 10000) + spch(abs(f0 + 10000 - fLO))
    lo = spr(f0 - 10000) + spch(abs(f0 - 10000 - fLO))
    ssk = min(up, lo)
    szk = spr(f0 + 2 * IF) + spch(abs(f0 + 2 * IF - fLO))
    spk = spr(IF)
    U = Ug * 10 ** (-spr(fg) / 20) * math.sqrt(10 ** (-spch(fg) / 10) + 10 ** (-spch(abs(fg - fLO)) / 10))
    # AGC: the root of K = K0 - 100a(KU - 0.7) when K0*U > 0.7, by bisection.
    if K0 * U > 0.7:
        h = lambda K: K - (K0 - 100 * a * (K * U - 0.7))
        lo_k, hi_k = 0.0, K0
        for _ in range(200):
            mid = (lo_k + hi_k) / 2
            if h(mid) > 0:
                hi_k = mid
            else:
                lo_k = mid
        K = (lo_k + hi_k) / 2
    else:
        K = K0
    ind = 8 * (K0 - K) / (K + K0)
    fs = f0 + F
    wt = 6.28318 * 0.0032 * F
    fid = wt / math.sqrt(wt * wt + 1) * 10 ** (-(spr(fs) + spch(abs(fs - fLO))) / 20)
    lf = m * U * K * fid
    out = math.sqrt(lf ** 2 + (K * Ush) ** 2)
    # Output stage.
    E = 9.0
    c = 16 * K ** 3 / (81 * E * E)
    K2 = 100 * m * U * U * 2 * c * 9 / (8 * K)
    K3 = 100 * m * m * U * U * 2 * c * 3 / (16 * K)
    Ud = K * U - 0.75 * c * U ** 3 if K - 2.25 * c * U * U > 0 else E / math.sqrt(2)
    Kd = 25 * m * (0.026 / Ud) + 100 * Ush * K / Ud if Ud > 0.026 else 25 * m
    L = 10.0
    gg = 0.002 / 0.026
    a2 = (gg / (2 * 0.026)) / (1 + 500 * gg) ** 3
    clip = 4.5
    cc = 16 * L ** 3 / (81 * clip * clip)
    X = vol * out * math.sqrt(2)
    K2n = 100 * X * 0.5 * a2 / L
    K3n = 100 * X * X * 0.25 * cc / L
    uo = (L * X - 0.75 * cc * X ** 3) / math.sqrt(2) if L - 2.25 * cc * X * X > 0 else clip / math.sqrt(2)
    snd = uo * 1000 / clip / math.sqrt(2) if uo < clip / math.sqrt(2) else 1000
    kg = 0 if vol == 0 else math.sqrt(K2 ** 2 + K3 ** 2 + Kd ** 2 + K2n ** 2 + K3n ** 2)
    if kg > 45:
        kg = 100 * math.sqrt(sum(1 / k ** 2 for k in range(3, 20, 2)))
    A = (a2 / (2 * L)) ** 2
    B = (cc / (4 * L)) ** 2

    def power(k):
        x = math.sqrt((-A + math.sqrt(A * A + 4 * B * (k / 100) ** 2)) / (2 * B))
        u = (x * L - 3 * x ** 3 * cc / 4) / math.sqrt(2)
        return 1000 * u * u / 8

    before = K2 ** 2 + K3 ** 2 + Kd ** 2
    pn = power(math.sqrt(Kgn ** 2 - before) if Kgn ** 2 - before > 0 else Kgn)
    pm = power(math.sqrt(100 - before) if 100 - before > 0 else 10)
    return [kreg, ssk, szk, spk, U, K, ind, lf, uo, kg, snd, pn, pm]


INSTANCES = [
    (10, 1, 2, 10, 450000, 1e-6, 3.0),
    (15, 2, 5, 60, 460000, 5e-6, 4.2),
    (19, 3, 9, 109, 469000, 10e-6, 4.99),
    (12, 3, 7, 33, 455000, 2e-6, 3.5),
]
SETTINGS = [
    # f0, fg, F, m, Ug, volume
    (200000, 200000, 1000, 0.6, 1e-6, 0.5),
    (200000, 200000, 100, 0.3, 0.01, 0.2),
    (1000000, 1010000, 400, 0.8, 0.1, 1.0),
    (5000000, 5000000, 5000, 1.0, 1.0, 0.0),
    (9600000, 9600000 + 2 * 460000, 1000, 0.6, 0.5, 0.7),
    (250000, 460000, 50, 0.6, 0.05, 0.9),
    (11800000, 11800000, 20000, 0.1, 3e-5, 0.05),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "attenuation.txt"), "w") as fh:
        fh.write("# n Q f/f0 attenuation_dB (ngspice, doubly terminated Butterworth band-pass)\n")
        fh.write("\n".join(attenuation_table()) + "\n")
    with open(os.path.join(here, "highpass.txt"), "w") as fh:
        fh.write("# F_Hz |H| (ngspice, RC high-pass 3.2 ms)\n")
        fh.write("\n".join(highpass_table()) + "\n")
    with open(os.path.join(here, "response.txt"), "w") as fh:
        fh.write("# Qp Np Nf a IF Ush Kgnom f0 fg F m Ug vol | Kreg Ssk Szk Spk U K ind LfOut Uout Kg vol Pnom Pmax\n")
        for inst in INSTANCES:
            for s in SETTINGS:
                r = response(inst, s)
                fh.write(" ".join("%.10g" % v for v in list(inst) + list(s) + r) + "\n")


if __name__ == "__main__":
    main()
