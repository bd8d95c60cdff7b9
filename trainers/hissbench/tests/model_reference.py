#!/usr/bin/env python3
"""Reference values of the noise bench for model_reference_test.cpp.

Computed apart from the C++ model: the source network is solved by nodal
analysis (a small linear solve), its thermal noise by superposing the noise
current of every resistor, and the selective voltmeter's attenuation from the
poles of the Butterworth low-pass prototype moved to the band-pass by
s -> Q (p/w0 + w0/p).  Run: python3 model_reference.py > table (C++ rows).
"""
import cmath
import math

FOUR_KT0 = 1.61736e-20
C = 3.2e-19 / FOUR_KT0
VT = 0.026
IF = 2e6


def params(h21, ik, rb, bw):
    re = VT / ik                      # emitter resistance
    rin = h21 * re + rb
    beta1 = h21 + 1.0
    rsh = rb + C * (rb * rb * ik / beta1 + re * re * ik * h21 / beta1)
    gsh = C * (ik / beta1 + re * re * ik * h21 / beta1 / rin ** 2)
    gcor = C * (rb * ik / beta1 + re * re * ik * h21 / beta1 / rin)
    return dict(rin=rin, k=1500 * ik / VT, rsh=rsh, esh=math.sqrt(FOUR_KT0 * rsh * bw),
                gsh=gsh, ish=math.sqrt(FOUR_KT0 * gsh * bw), gcor=gcor)


def solve(a, b):
    """Gaussian elimination with partial pivoting."""
    n = len(b)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(m[r][c]))
        m[c], m[p] = m[p], m[c]
        for r in range(n):
            if r != c:
                f = m[r][c] / m[c][c]
                for k in range(c, n + 1):
                    m[r][k] -= f * m[c][k]
    return [m[i][n] / m[i][i] for i in range(n)]


def network(r1, r2, r3, rin, connected):
    """Nodes: 0 = A (after R1), 1 = B (stage input).  Branches (a, b, R),
    b = None for ground.  R1 runs from the generator (ground for noise)."""
    br = [(0, None, r1, 'R1'), (0, None, r2, 'R2')]
    n = 1
    if connected and r3 == 0:         # B is A itself
        br += [(0, None, rin, 'Rin')]
    elif connected:
        br += [(0, 1, r3, 'R3'), (1, None, rin, 'Rin')]
        n = 2
    g = [[0.0] * n for _ in range(n)]
    for a, b, r, _ in br:
        g[a][a] += 1 / r
        if b is not None:
            g[b][b] += 1 / r
            g[a][b] -= 1 / r
            g[b][a] -= 1 / r
    return g, br, n


def node_signal(r1, r2, r3, rin, connected, ug, node):
    g, _, n = network(r1, r2, r3, rin, connected)
    i = [0.0] * n
    i[0] = ug / r1                    # Norton form of the generator behind R1
    return solve(g, i)[min(node, n - 1)]


def node_noise2(r1, r2, r3, rin, connected, bw, node, skip=()):
    """Mean-square thermal voltage at a node: every resistor's noise current
    4kT0 bw / R injected across it, contributions added in power."""
    g, br, n = network(r1, r2, r3, rin, connected)
    total = 0.0
    for a, b, r, name in br:
        if name in skip:
            continue
        i = [0.0] * n
        i[a] += 1.0
        if b is not None:
            i[b] -= 1.0
        z = solve(g, i)[min(node, n - 1)]
        total += z * z * FOUR_KT0 * bw / r
    return total


def voltmeter_input(p, sa1, sa2, sa3, r1, r2, r3, ug, bw):
    rin = p['rin']
    gen = ug if sa1 == 1 else 0.0
    if sa3 == 2:
        conn = sa2 == 3
        s = node_signal(r1, r2, r3, rin, conn, gen, 0)
        return math.sqrt(s * s + node_noise2(r1, r2, r3, rin, conn, bw, 0))
    if sa2 == 1:
        return p['k'] * p['esh']
    if sa2 == 2:
        return p['k'] * p['ish'] * rin
    rg = r3 + 1 / (1 / r1 + 1 / r2)
    rpar = 1 / (1 / rg + 1 / rin)
    s = node_signal(r1, r2, r3, rin, True, gen, 1)
    n2 = node_noise2(r1, r2, r3, rin, True, bw, 1, skip=('Rin',))
    esh, ish = p['esh'], p['ish']
    two_port = esh ** 2 + (ish * rpar) ** 2 + 2 * esh ** 2 * p['gcor'] * rpar
    return p['k'] * math.sqrt(s * s + n2 + two_port)


def butterworth_loss(x, n):
    """1/|H(jx)| of the n-th order Butterworth low-pass prototype."""
    poles = [cmath.exp(1j * math.pi * (2 * k + n - 1) / (2 * n)) for k in range(1, n + 1)]
    h = 1.0
    for pk in poles:
        h *= (1j * x - pk)
    return abs(h)


def bp_detuning(q, f, f0):
    return q * (f / f0 - f0 / f)


def reading_mv(u, mode, fg, fv, bw):
    q_if = {1000: 10000, 10000: 1000, 100000: 100}[bw]
    if mode == 'Noise':
        fi = abs(fv - (fv + IF + 0.01))
        main = u / butterworth_loss(bp_detuning(q_if, fi, IF), 10)
        image = u / butterworth_loss(bp_detuning(10, fv + 2 * IF, fv), 1)
        return 1000 * math.hypot(main, image)
    fi = abs(fg - (fv + IF + 0.01))
    a1 = butterworth_loss(bp_detuning(10, fg, fv), 1)
    a2 = butterworth_loss(bp_detuning(q_if, fi, IF), 10)
    return 1000 * u / (a1 * a2)


INSTANCES = [(100, 1e-3, 100), (50, 0.5e-3, 10), (200, 2e-3, 160), (137, 1.3e-3, 42)]
SETUPS = [  # r1, r2, r3, ug, bw, mode, fg, fv
    (200, 300, 50, 5e-6, 10000, 'Sin', 1e6, 1e6),
    (1, 10000, 0, 2e-3, 100000, 'Sin', 455e3, 450e3),
    (4000, 25, 1200, 5e-5, 1000, 'Sin', 3e6, 3e6 + 150),
    (750, 750, 10000, 1e-2, 10000, 'Noise', 7e6, 2.5e6),
]

if __name__ == '__main__':
    print('// h21, Ik, rb: Rin, K, Rsh, Esh(100 kHz), Gsh, Ish(100 kHz), Gcor')
    for h21, ik, rb in INSTANCES:
        p = params(h21, ik, rb, 100000)
        print('{%d, %.4ef, %d, %.10g, %.10g, %.10g, %.10g, %.10g, %.10g, %.10g},' %
              (h21, ik, rb, p['rin'], p['k'], p['rsh'], p['esh'], p['gsh'], p['ish'], p['gcor']))
    print('// instance, setup, SA1, SA2, SA3: U (V), reading (mV)')
    for ii, (h21, ik, rb) in enumerate(INSTANCES):
        for si, (r1, r2, r3, ug, bw, mode, fg, fv) in enumerate(SETUPS):
            p = params(h21, ik, rb, bw)
            for sa3 in (1, 2):
                for sa2 in (1, 2, 3):
                    for sa1 in (1, 2):
                        u = voltmeter_input(p, sa1, sa2, sa3, r1, r2, r3, ug, bw)
                        print('{%d, %d, %d, %d, %d, %.10g, %.10g},' %
                              (ii, si, sa1, sa2, sa3, u, reading_mv(u, mode, fg, fv, bw)))
