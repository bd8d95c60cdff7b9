#!/usr/bin/env python3
"""Expected values of the seven report tables of the input-circuit bench,
computed on their own from the circuit description, for the fixed instance
of ../spice/instance.txt.

Writes expected_values.txt: one line per expected value, with the switch
set-up and C15 angle it was computed for (index 0: a single member).
Single-precision variables are rounded with struct packing (no numpy here).
"""
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


# complex arithmetic, in the order of its operations
def cadd(z, w):
    return (z[0] + w[0], z[1] + w[1])


def cmul(z, w):
    a, b = z
    c, d = w
    return (a * c - d * b, b * c + d * a)


def cdiv(z, w):
    a, b = z
    c, d = w
    if abs(c) > abs(d):
        r = d / c
        den = c + r * d
        return ((a + b * r) / den, (b - a * r) / den)
    r = c / d
    den = d + r * c
    return ((a * r + b) / den, (b * r - a) / den)


def cabs(z):
    p, q = abs(z[0]), abs(z[1])
    hi = p if p > q else q
    lo = p if p < q else q
    if lo == 0:
        return hi
    return math.sqrt((lo / hi) * (lo / hi) + 1) * hi


def log10(x):
    return math.log(x) / math.log(10)


PI = 3.14159265358979


def read_instance():
    v = {}
    with open(os.path.join(HERE, '..', 'spice', 'instance.txt')) as fh:
        for line in fh:
            name, value = line.split()
            v[name] = f32(float(value))
    return v


class Bench:
    """Switch positions and the model variables they set."""

    def __init__(self, inst, sa, angle):
        self.i = inst
        sa1, sa2, sa3, sa4, sa5, sa6, sa7 = sa
        i = inst
        self.AntennaR, self.AntennaC = (i['R1'], i['C1']) if sa1 == 1 else (i['R2'], i['C2'])
        self.TrapL, self.TrapC = (i['L1'], i['C3']) if sa2 == 1 else (1e-150, 0.0)
        self.CouplingC = i['C6'] if sa5 == 1 else i['C7']
        self.CombinedC = i['C8'] if sa6 == 2 else 0.0
        self.LoadR, self.LoadC = [(i['R3'], i['C16']), (i['R4'], i['C17']), (i['R5'], i['C18'])][sa7 - 1]
        self.CouplingL = i['L3']
        self.PrimaryC = i['PrimaryBaseC']
        if sa4 == 1:
            self.CircuitMode, self.CircuitL, self.CircuitFixedC = 1, i['L4'], i['L4FixedC']
        elif sa4 == 2:
            self.CircuitMode, self.CircuitL, self.CircuitFixedC = 2, i['L5'], i['L5FixedC']
            self.CouplingL, self.PrimaryC = i['L2'], 0.0
        else:
            self.CircuitL = i['L6']
            self.PrimaryC = f32(i['PrimaryBaseC'] + i['C4']) if sa3 == 2 else i['PrimaryBaseC']
            if sa6 == 2:
                self.CircuitMode, self.CircuitFixedC = 4, f32(i['L6FixedC'] - i['C8'])
            else:
                self.CircuitMode, self.CircuitFixedC = 3, i['L6FixedC']
        self.C15Angle = f32(angle)
        self.sa = sa

    def k(self, f):
        i = self.i
        k_, tap = i['CouplingK'], i['LoadTap']
        w = (f + f) * PI

        def par(g, c, l):
            b = w * c - 1 / (w * l)
            den = g * g + b * b
            return (g / den, -b / den)

        m = k_ * math.sqrt(self.CircuitL * self.CouplingL)
        delta = f32((1 - k_ * k_) * self.CircuitL * self.CouplingL)
        ck = f32((self.C15Angle / 180) ** 2 * (i['C15Max'] - i['C15Min'])
                 + (i['C15Min'] + self.CircuitFixedC) + tap * self.LoadC * tap)
        za = (self.AntennaR, -1 / (w * self.AntennaC))
        ztrap = par(1 / 50000, self.TrapC, self.TrapL)
        g2 = 1 / 100000 + f32(tap * tap / self.LoadR)
        mode = self.CircuitMode
        if mode == 1:
            zc = (0.0, -1 / (w * self.CouplingC))
            z2 = par(g2, ck, self.CircuitL)
            zsum = cadd(cadd(za, zc), cadd(ztrap, z2))
        elif mode in (2, 3, 4):
            mm = m if mode != 4 else -m
            zs = cadd(za, ztrap)
            if mode == 4:
                zser = par(1e-9, self.CombinedC, delta / (-m))
            else:
                zser = (0.0, w * delta / mm)
            z2 = par(g2, ck, delta / (self.CouplingL - mm))
            zsh = par(1 / 50000, self.PrimaryC, delta / (self.CircuitL - mm))
            zb = cadd(zser, z2)
            zsum = cadd(cadd(zs, zb), cdiv(cmul(zs, zb), zsh))
        else:
            return 0.0
        return f32(cabs(cdiv(z2, zsum)) * tap)


def find_resonances(bench):
    freq = [0.0, 0.0]
    gain = [0.0, 0.0]
    slot, prev = 0, 0.0
    for n in range(19801):
        f = 100 + 0.5 * n
        k = bench.k(f32(1000 * f))
        if k > prev:
            gain[slot], freq[slot] = k, f
        elif k < prev:
            slot = 1
        prev = k
    return freq, gain


LEVELS = [1, 0.9, 0.8, 0.707, 0.5, 0.3, 0.1]


def band_edges(bench, fo, ko):
    fmin = [0.0] * 7
    fmax = [0.0] * 7
    for f in range(100, 5001):
        k = bench.k(f32(1000.0 * f))
        if f <= fo:
            for j in range(6, 0, -1):
                if k <= LEVELS[j] * ko:
                    fmin[j] = f
            if k <= ko:
                fmin[0] = fmax[0] = f
        else:
            for j in range(6, 0, -1):
                if k >= LEVELS[j] * ko:
                    fmax[j] = f
    return fmin, fmax


def triple(bench, km, k_other):
    return [f32(1000 * km), f32(1000 * k_other), f32(20 * log10(km / k_other))]


def image_triple(bench, fm, km):
    return triple(bench, km, bench.k(f32(1000 * fm + 930000)))


def direct_triple(bench, km):
    return triple(bench, km, bench.k(f32(465000)))


ANGLES = [(1, 180), (2, 90), (3, 0)]


def self_check(inst):
    """The circuit's known figures, before anything is written."""
    def near(x, want, rel):
        assert abs(x - want) <= rel * abs(want), (x, want)
    # every switch at 1 (L4 175 uH, C1 200 pF, R1 50, R3 1000, C16 150 pF)
    b = Bench(inst, (1, 1, 1, 1, 1, 1, 1), 0)
    fr, g = find_resonances(b)
    near(fr[1], 1510, 0.01)
    near(g[1], 0.93, 0.01)
    b = Bench(inst, (1, 1, 1, 1, 1, 1, 1), 180)
    fr, g = find_resonances(b)
    near(fr[1], 516, 0.01)
    near(g[1], 0.29, 0.02)
    near(b.k(465000.0), 0.0071, 0.02)
    near(Bench(inst, (1, 2, 1, 1, 1, 1, 1), 180).k(465000.0), 0.029, 0.02)
    # inverting M alone leaves K as it is, up to the 1e-9 S of the series branch
    lengthening = Bench(inst, (1, 2, 1, 3, 1, 1, 3), 90)
    inverted = Bench(inst, (1, 2, 1, 3, 1, 1, 3), 90)
    inverted.CircuitMode = 4
    for f in (3e5, 1e6, 3e6):
        near(inverted.k(f), lengthening.k(f), 3e-6)


def main():
    inst = read_instance()
    self_check(inst)
    out = []

    def put(table, b, stem, index, value):
        out.append('%d %s %d %s %d %.9g' % (table, stem, index, ' '.join(map(str, b.sa)),
                                           int(b.C15Angle), value))

    # table 1: SA2 2, SA4 1, SA7 3; rows by SA1 and SA5, columns by C15; maximum 1
    for sa1 in (1, 2):
        for sa5 in (1, 2):
            for c, angle in ANGLES:
                b = Bench(inst, (sa1, 2, 1, 1, sa5, 1, 3), angle)
                fr, g = find_resonances(b)
                put(1, b, '1_Fo_B1_%d_B5_%d' % (sa1, sa5), c, fr[0])
                put(1, b, '1_Ko_B1_%d_B5_%d' % (sa1, sa5), c, g[0])
    # table 2: SA1 1, SA2 2, SA4 1, SA5 1, SA7 3, C15 at 0
    b = Bench(inst, (1, 2, 1, 1, 1, 1, 3), 0)
    fr, g = find_resonances(b)
    fmin, fmax = band_edges(b, fr[0], g[0])
    for k in range(7):
        put(2, b, 'Fmin', k + 1, fmin[k])
        put(2, b, 'Fmax', k + 1, fmax[k])
    # table 3: SA2 2, SA4 1, SA5 1, SA7 3; maximum 1
    for sa1 in (1, 2):
        for name, angle in (('Fomax', 0), ('Fomin', 180)):
            b = Bench(inst, (sa1, 2, 1, 1, 1, 1, 3), angle)
            fr, g = find_resonances(b)
            t = image_triple(b, fr[0], g[0])
            for member, v in zip(('Uzk_fo', 'Uzk_fzk', 'Szk'), t):
                put(3, b, '%s_%s_B1_%d' % (member, name, sa1), 0, v)
    # tables 4 (lengthening), 6 (shortening), 7 (combined): SA2 2, SA7 3
    for table, stem_no, sa4, sa6, by_sa3, m, ma in ((4, 2, 3, 1, True, 1, 0),
                                                   (6, 3, 2, 1, False, 0, 1),
                                                   (7, 4, 3, 2, True, 1, 0)):
        r = 0
        for sa1 in (1, 2):
            for sa3 in ((1, 2) if by_sa3 else (1,)):
                r += 1
                row = ('B1_%d_B3_%d' % (sa1, sa3)) if by_sa3 else ('B1_%d' % sa1)
                for c, angle in ANGLES:
                    b = Bench(inst, (sa1, 2, sa3, sa4, 1, sa6, 3), angle)
                    fr, g = find_resonances(b)
                    put(table, b, '%d_Fo_%s' % (stem_no, row), c, fr[m])
                    put(table, b, '%d_Ko_%s' % (stem_no, row), c, g[m])
                    put(table, b, '%d_Foa' % stem_no, r, fr[ma])
    # table 5: SA1 1, SA3 1, SA4 3, SA6 1, SA7 3; maximum 2
    for sa2, angle, triples in ((2, 0, (('image', 'Uzk_fo_Fomax', 'Uzk_fzk_Fomax', 'Fomax_Szk'),)),
                                (2, 180, (('image', 'Uzk_fo_Fomin', 'Uzk_fzk_Fomin', 'Fomin_Szk'),
                                          ('direct', 'Upk_fo_B2_2', 'Upk_fpk_B2_2', 'B2_2_Spk'))),
                                (1, 180, (('direct', 'Upk_fo_B2_1', 'Upk_fpk_B2_1', 'B2_1_Spk'),))):
        b = Bench(inst, (1, sa2, 1, 3, 1, 1, 3), angle)
        fr, g = find_resonances(b)
        for kind, n1, n2, n3 in triples:
            t = image_triple(b, fr[1], g[1]) if kind == 'image' else direct_triple(b, g[1])
            for stem, v in zip((n1, n2, n3), t):
                put(5, b, stem, 0, v)
    with open(os.path.join(HERE, 'expected_values.txt'), 'w') as fh:
        fh.write('# table stem index SA1 SA2 SA3 SA4 SA5 SA6 SA7 C15 value\n')
        fh.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main()
