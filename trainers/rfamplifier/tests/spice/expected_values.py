#!/usr/bin/env python3
"""The expected values of the five report tables recomputed in plain Python.

The rules of the tables (the set-ups forced, the C11 angles, the levels of the
resonance curve from ten additions of 0.1, the nearest-integer angles of
table 3, the image-channel selectivities, table 5's frequencies) are not
circuit theory that ngspice could check; they are recomputed here from the
formulas, independently of the program, with the model's single-precision
component values, for the instances of instances.txt and the worked
example.  Writes expected.txt: instance member value1 value2 ... (the
record's _P members, elements 1..n).

Run: python3 expected_values.py
"""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
TWO_PI = 6.28318
PI = 3.14159


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def draw(r, low, width):
    return round(low + width * f32(r))


def instance(r):
    return dict(Ek=draw(r[0], 10, 5), rb=float(draw(r[1], 5, 25)), h21=float(draw(r[2], 50, 100)),
                L=f32(draw(r[3], 250, 250) * 1e-6), C13=f32(draw(r[4], 50, 100) * 1e-12),
                C14=f32(draw(r[5], 150, 100) * 1e-12), L2=f32(draw(r[6], 400, 400) * 1e-6),
                C22=f32(draw(r[7], 5, 15) * 1e-12), G22=f32(draw(r[8], 1, 10) * 1e-5), Q=draw(r[9], 25, 45))


P1 = {1: f32(0.5), 2: f32(0.2)}
P2 = {1: f32(1), 2: f32(0.5), 3: f32(0.2), 4: f32(0.08), 5: 0.0}
CMIN = f32(20e-12)


class Stage:
    def __init__(self, inst, sa2, sa4=2, sa5=4):
        self.i = inst
        Ra, Rf, Re = 10000.0, 470.0, 1000.0
        if sa2 == 1:
            Rb, Ube = 33000.0, f32(0.6)
            self.C22e, self.G22e = f32(inst['C22'] * math.sqrt(6)), f32(inst['G22'] * 4)
        else:
            Rb, Ube = 110000.0, f32(0.47)
            self.C22e, self.G22e = inst['C22'], inst['G22']
        self.Ik = f32((Ra * inst['Ek'] - (Ra + Rb + Rf) * Ube) / ((Ra + Rb + Rf) * Re + Rf * Ra))
        self.S = f32(self.Ik / 0.026)
        self.Rn, self.Cn = 2000.0, inst['C13']  # SA6 1 throughout
        self.p1, self.p2 = P1[sa4], P2[sa5]

    def tank(self, C11):
        L, Q = self.i['L'], self.i['Q']
        C = self.p1 ** 2 * self.C22e + C11 + self.p2 ** 2 * self.Cn
        g = self.p1 ** 2 * self.G22e + 1 / (Q * math.sqrt(L / C)) + self.p2 ** 2 / self.Rn
        return C, g

    def f0(self, angle):
        return math.sqrt(1 / ((self.p2 ** 2 * self.Cn + self.p1 ** 2 * self.C22e + CMIN + angle * 1e-12)
                              * self.i['L'])) / TWO_PI

    def k0(self, angle):
        _, g = self.tank(CMIN + angle * 1e-12)
        return self.S * self.p1 * self.p2 / g

    def qe(self, C11):
        C, g = self.tank(C11)
        return f32(math.sqrt(C / self.i['L']) / g)

    def aperiodic(self, sa3, f):
        w = TWO_PI * f
        R = [300.0, 1200.0, 3600.0, 3600.0][sa3 - 1]
        Lc = self.i['L2'] if sa3 == 4 else 0.0
        Rn, Cn = self.Rn, self.Cn
        return self.S * Rn * math.sqrt(R * R + (w * Lc) ** 2) / math.sqrt(
            (Rn + R - w * w * Lc * Cn * Rn) ** 2 + w * w * (Lc + Rn * R * Cn) ** 2)

    def amp1mhz(self, f):
        L, Q = self.i['L'], self.i['Q']
        Ct = 1 / (4 * PI ** 2 * 1e12 * L)
        Cx = Ct - 0.04 * self.C22e - 0.0064 * self.Cn
        C = 0.04 * self.C22e + Cx + 0.0064 * self.Cn
        g = 0.04 * self.G22e + 1 / (Q * math.sqrt(L / C)) + 0.0064 / self.Rn
        Qe, w0, w = math.sqrt(C / L) / g, math.sqrt(1 / (L * C)), TWO_PI * f
        return self.S * w * L * 0.2 * 0.08 / math.sqrt((1 - w * w / w0 ** 2) ** 2 + (w / (Qe * w0)) ** 2)

    def pre1mhz(self, f):
        L, Q = self.i['L'], self.i['Q']
        C = 1 / (4 * PI ** 2 * 1e12 * L)
        Rin = (self.i['h21'] + 1) * 0.026 / self.Ik + self.i['rb']
        pa, pb = f32(0.1), f32(0.25)
        g = pa * pa / 50 + 1 / (Q * math.sqrt(L / C)) + pb * pb / Rin
        w0, w = math.sqrt(1 / (C * L)), TWO_PI * f
        Qp = math.sqrt(C / L) / g
        return (1 / 50) * w * L * pa * pb / math.sqrt((1 - w * w / w0 ** 2) ** 2 + (w / (Qp * w0)) ** 2)


def tables(inst):
    out = {}
    for sa2 in (1, 2):
        s = Stage(inst, sa2)
        out.setdefault('Ik_P', []).append(f32(s.Ik))
        out[f'Fo_B2_{sa2}_P'] = [f32(s.f0(a)) for a in (180, 90, 0)]
        out[f'Ko_B2_{sa2}_P'] = [f32(s.k0(a)) for a in (180, 90, 0)]
    # Table 2: the levels of ten additions of 0.1, without 0.6, 0.4, 0.2.
    levels, m = [], 0.0
    for _ in range(10):
        m += 0.1
        if m not in (0.6, 0.4, 0.2):
            levels.append(m)
    levels.reverse()  # rows 1..7
    for sa5 in (1, 2, 3, 4):
        s = Stage(inst, 1, 2, sa5)
        Qe, f0 = s.qe(CMIN), s.f0(0)
        up, lo = [], []
        for lv in levels:
            a = max(0.0, (1 / lv) ** 2 - 1)
            x, r = math.sqrt(a), math.sqrt(a + 4 * Qe * Qe)
            up.append(f32((r + x) * f0 / (2 * Qe)))
            lo.append(f32((r - x) * f0 / (2 * Qe)))
        out[f'F_B5_{sa5}_Upper_P'], out[f'F_B5_{sa5}_Lower_P'] = up, lo
    # Table 3.
    fo = [0, 0]
    for sa4 in (1, 2):
        s = Stage(inst, 1, sa4, 4)
        f0 = s.f0(180)
        fo[sa4 - 1] = f32(f0)
        total = f32(1e12 * (1 / (TWO_PI * f0) ** 2) / inst['L'])
        ck, ko = [0] * 4, [0] * 4
        for pos, p2 in ((4, 0.08), (3, 0.2), (2, 0.5), (1, 1.0)):
            angle = round(total - 1e12 * (s.p1 ** 2 * s.C22e + CMIN + p2 ** 2 * s.Cn))
            s.p2 = P2[pos]
            ck[pos - 1], ko[pos - 1] = float(angle), f32(s.k0(angle))
        out[f'Ck_B4_{sa4}_B5_P'], out[f'Ko_B4_{sa4}_B5_P'] = ck, ko
    out['Fo_B4_P'] = fo
    # Table 5.
    s = Stage(inst, 1)
    for sa3 in (1, 2, 3, 4):
        out[f'K_B3_{sa3}_P'] = [f32(s.aperiodic(sa3, 500000.0 * i)) for i in (1, 2, 3)]
    # Table 4.
    ufo, uzk = 0.02 * s.pre1mhz(1e6) * s.amp1mhz(1e6), 0.02 * s.pre1mhz(1.93e6) * s.amp1mhz(1.93e6)
    out['U_fo_PRC_P'], out['U_fзк_PRC_P'] = [f32(ufo)], [f32(uzk)]
    out['PRC_Sзк_P'] = [f32(20 * math.log10(ufo / uzk))]
    ufo, uzk = 0.02 * s.amp1mhz(1e6), 0.02 * s.amp1mhz(1.93e6)
    out['U_fo_Rfamp_P'], out['U_fзк_Rfamp_P'] = [f32(ufo)], [f32(uzk)]
    out['Rfamp_Sзк_P'] = [f32(20 * math.log10(ufo / uzk))]
    return out


def main():
    draws = {}
    for line in open(os.path.join(HERE, 'instances.txt')):
        w = line.split()
        if w:
            draws[w[0]] = [float(x) for x in w[1:11]]
    draws['worked'] = [0.8, 0.76, 0.42, 0.26, 0.51, 0.4, 0.785, 0.3333, 0.5, 0.5778]
    with open(os.path.join(HERE, 'expected.txt'), 'w', encoding='utf-8') as fh:
        for name, r in draws.items():
            for member, values in tables(instance(r)).items():
                fh.write(f'{name}:{member} ' + ' '.join(repr(v) for v in values) + '\n')


if __name__ == '__main__':
    main()
