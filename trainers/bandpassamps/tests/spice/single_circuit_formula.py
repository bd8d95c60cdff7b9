#!/usr/bin/env python3
"""The single-circuit stage's own transfer formula, worked out in plain Python.

With the neutralisation capacitor connected the stage's determinant keeps the
product Bx*Bn*F once, where the full determinant of the circuit has Bx*Bn*Bf
a second time, so the circuit (reference.txt) is no exact reference there.
This script evaluates the formula itself, in Python's double-precision
complex numbers, for every case of cases.txt with SA4 = 1, on the grid of
frequencies.txt, each frequency first taken in kHz as a float32.

Writes formula.txt: name |N/D| at every frequency.
Run after make_reference.py: python3 single_circuit_formula.py
"""
import math
import os

import make_reference as ref

HERE = os.path.dirname(os.path.abspath(__file__))
PI = 3.14159265358979


def gain(v, sa1, sa2, sa4, sa5, sa8, sa10, f_khz):
    w = 2 * PI * 1000 * f_khz
    L, C, L2 = v['L'], v['C'], v['L2']
    p = 1.0 if sa5 == 1 else ref.f32(0.1)
    rl = v[('R5', 'R6', 'R7')[sa8 - 1]]
    cl = v[('Cload1', 'Cload2', 'Cload3')[sa8 - 1]]
    gl = ref.f32(1 / rl)
    cn = v['Cn' + str(sa2)]
    on = 1 if sa4 == 1 else 0
    s0 = v['S0']

    M = v['k'] * math.sqrt(L * L2)
    d = L * L2 - M * M
    Lx, La, Lb = -d / M, d / (L2 + M), d / (L + M)
    Bx = -1 / (w * Lx)
    Bn = w * cn * on
    Bf = w * v['Cbk'] * p * p
    G1 = 1 / 100000 + v['gout'] * p * p
    B1 = w * C - 1 / (w * La)
    BL = w * cl - 1 / (w * Lb)
    Yb = complex(v['G11'] + s0, Bf + Bn)
    Y1 = complex(G1, Bf + B1 + Bx)
    Y2 = complex(gl + (0.02 if sa1 == 2 else 0), Bn + BL + Bx)
    F = complex(-v['gm'] * p, Bf)
    jx, jn, jf = 1j * Bx, 1j * Bn, 1j * Bf
    D = Yb * Y1 * Y2 - ((Yb * jx * jx + jx * jn * F) + (Y1 * jn * jn + jf * Y2 * F))
    N = {
        (1, 1): s0 * jx * F + s0 * jn * Y1,
        (1, 2): s0 * Y1 * Y2 - s0 * jx * jx,
        (2, 1): s0 * jx * jf + s0 * Y1 * jn,
        (2, 2): 0.02 * Yb * Y1 - 0.02 * jf * F,
    }[(sa1, sa10)]
    return abs(N / D)


def main():
    freqs = [float(x) for x in open(os.path.join(HERE, 'frequencies.txt')).read().split()]
    with open(os.path.join(HERE, 'cases.txt')) as fc, open(os.path.join(HERE, 'formula.txt'), 'w') as out:
        for line in fc:
            name, inst, *sw = line.split()
            mode, sa1, sa2, sa4, sa5, sa6, sa7, sa8, sa10 = (int(x) for x in sw)
            if mode != 1 or sa4 != 1:
                continue
            v = ref.instance(ref.DRAWS[inst])
            ks = [gain(v, sa1, sa2, sa4, sa5, sa8, sa10, ref.f32(f / 1000)) for f in freqs]
            out.write(name + ' ' + ' '.join(f'{k:.10g}' for k in ks) + '\n')


if __name__ == '__main__':
    main()
