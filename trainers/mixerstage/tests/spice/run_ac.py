#!/usr/bin/env python3
"""AC runs of the converter's tuned circuits in ngspice.

IF filter: three tanks of inductance L, node 1 with 1/(1/30000 + p^2 g_out)
and 820 pF + p^2 C_out, node 2 with 60 kOhm and 0.99 * 820 pF, node 3 as
node 1 with VT2's input conductance and capacitance, 15 pF between
neighbours, a current p * S (per volt at VT1's base) into node 1; the gain
is p * |V3| (p = 0.1).  The transistor values are worked out here from the
circuit's own formulas (square law of VT1, exponential junction of VT2).

Input circuit: the tapped tank reduced to its node: a current p1 / Rs
(1 V of emf through the tap) into p1^2/Rs + 1/R0 + p2^2 g_in, with
p2^2 C_in + C and L; the gain is p2 * |V|.

Local oscillator: 210 uH with C18 in series with 272 pF, 144 pF across,
driven by 1 A: the impedance peaks at the resonance.

Writes the netlists (*.cir) and the reference tables if_filter.txt,
input_circuit.txt and lo_tank.txt.  Run: python3 run_ac.py
"""
import math
import pathlib
import re
import subprocess

HERE = pathlib.Path(__file__).resolve().parent
VT = 0.026
P = 0.1


def f32(x):
    import struct
    return struct.unpack('f', struct.pack('f', x))[0]


def mixer_point(E, R5):
    """VT1 at supply E and R5 (ohm): current and small-signal values."""
    ub = E * 1600 / (1600 + 1000 + R5)
    x = ub - 0.4
    b, R = 0.04, 470.0
    t = 2 * R * x + 1 / b
    i1 = (t - math.sqrt(t * t - 4 * R * R * x * x)) / (2 * R * R)
    g = 1 / (10 + 101 * VT / i1)
    return {
        'i1': i1,
        'gout': i1 / 120,
        'cout': 5e-12 / math.sqrt(1 + (E - ub)),
        'gin': 1 / (R5 + 1000) + 1 / 1600 + g,
        'cin': (1 + 101 * g * 10) * 5e-12,
        's': i1 / VT,
    }


def amplifier_point(E):
    """VT2 at supply E: the bias loop solved by bisection."""
    Is = 1e-6
    F = lambda I: (E - I * 47000 / 101) / (47000 / 7500 + 1) - I * 1000 - VT * math.log((Is + I) / Is)
    lo, hi = 0.0, 1.0
    for _ in range(200):
        mid = (lo + hi) / 2
        if F(mid) > 0:
            lo = mid
        else:
            hi = mid
    i2 = lo
    g2 = 1 / (10 + 101 * VT / i2)
    return {'gin': 1 / 7500 + 1 / 47000 + g2, 'cin': (1 - 10 * g2) * (i2 / VT) / (2 * math.pi * 1e9)}


# name, IF inductance, supply, R5
IF_CASES = [
    ('if_134u_11v_20k', 134e-6, 11.0, 20000.0),
    ('if_114u_9v_5k', 114e-6, 9.0, 5000.0),
    ('if_154u_14v_30k', 154e-6, 14.0, 30000.0),
]

# name, input inductance, tuning capacitance, Q, p1, p2, g_in, C_in
IN_CASES = [
    ('in_2028u_595p', 2028e-6, 595e-12, 15, 0.025, 0.05, 1.05e-3, 2.3e-10),
    ('in_2428u_112p', 2428e-6, 112e-12, 15, 0.025, 0.05, 1.05e-3, 2.3e-10),
    ('in_2228u_300p', 2228e-6, 300e-12, 15, 0.025, 0.05, 5.0e-4, 1.2e-10),
]

# name, tuning-section capacitance C18
LO_CASES = [('lo_c18_12p', 12e-12), ('lo_c18_253p', 253.5e-12), ('lo_c18_495p', 495e-12)]


def run(name, text):
    (HERE / f'{name}.cir').write_text(text)
    out = subprocess.run(['ngspice', '-b', str(HERE / f'{name}.cir')], capture_output=True, text=True).stdout
    rows = []
    for line in out.splitlines():
        m = re.match(r'^\s*\d+\s+([-+0-9.eE]+)\s+([-+0-9.eE]+)\s*$', line)
        if m:
            rows.append((float(m.group(1)), float(m.group(2))))
    return rows


def if_netlist(name, L, E, R5, lo, hi, points):
    mp, ap = mixer_point(E, R5), amplifier_point(E)
    C = 820e-12
    r1 = 1 / (1 / 30000 + P * P * mp['gout'])
    r3 = 1 / (1 / 30000 + P * P * ap['gin'])
    return mp, ap, f"""* {name}: three coupled tanks of the IF filter
I1 0 n1 AC {P * mp['s']:.17g}
R1 n1 0 {r1:.17g}
C1 n1 0 {C + P * P * mp['cout']:.17g}
L1 n1 0 {L:.17g}
CC1 n1 n2 15p
R2 n2 0 60000
C2 n2 0 {0.99 * C:.17g}
L2 n2 0 {L:.17g}
CC2 n2 n3 15p
R3 n3 0 {r3:.17g}
C3 n3 0 {C + P * P * ap['cin']:.17g}
L3 n3 0 {L:.17g}
.ac lin {points} {lo} {hi}
.control
set numdgt=12
run
print frequency vm(n3)
.endc
.end
"""


def main():
    with open(HERE / 'if_filter.txt', 'w') as out:
        out.write('# case L_H E_V R5_ohm gout cout gin2 cin2 S f_Hz gain (ngspice AC, run_ac.py)\n')
        for name, L, E, R5 in IF_CASES:
            for suffix, lo, hi, n in (('', 400e3, 600e3, 201), ('_grid', 400e3, 500e3, 201)):
                mp, ap, text = if_netlist(name + suffix, L, E, R5, lo, hi, n)
                for f, v in run(name + suffix, text):
                    out.write(f"{name}{suffix} {L:.9g} {E:g} {R5:g} {mp['gout']:.9g} {mp['cout']:.9g} "
                              f"{ap['gin']:.9g} {ap['cin']:.9g} {mp['s']:.9g} {f:.10g} {P * v:.12g}\n")
    with open(HERE / 'input_circuit.txt', 'w') as out:
        out.write('# case L_H C_F g_in C_in f_Hz gain (ngspice AC, run_ac.py)\n')
        for name, L, C, Q, p1, p2, gin, cin in IN_CASES:
            Ct = p2 * p2 * cin + C
            f0 = 1 / (2 * math.pi * math.sqrt(Ct * L))
            R0 = 2 * math.pi * f0 * L * Q
            G = p1 * p1 / 50 + 1 / R0 + p2 * p2 * gin
            text = f"""* {name}: the tapped input circuit at its node
I1 0 n AC {p1 / 50:.17g}
R1 n 0 {1 / G:.17g}
C1 n 0 {Ct:.17g}
L1 n 0 {L:.17g}
.ac lin 3001 {f0 - 30000:.6f} {f0 + 30000:.6f}
.control
set numdgt=12
run
print frequency vm(n)
.endc
.end
"""
            for f, v in run(name, text):
                out.write(f'{name} {L:.9g} {C:.9g} {gin:.9g} {cin:.9g} {f:.10g} {p2 * v:.12g}\n')
    with open(HERE / 'lo_tank.txt', 'w') as out:
        out.write('# case C18_F f_peak_Hz (ngspice AC impedance peak, run_ac.py)\n')
        for name, c18 in LO_CASES:
            text = f"""* {name}: the local oscillator's tank
I1 0 n AC 1
L1 n 0 210u
Cs n m 272p
C18 m 0 {c18:.17g}
Cp n 0 144p
Rl n 0 1meg
.ac lin 40001 500k 2000k
.control
set numdgt=12
run
print frequency vm(n)
.endc
.end
"""
            rows = run(name, text)
            i = max(range(len(rows)), key=lambda k: rows[k][1])
            # A parabola through the three highest points.
            (f1, v1), (f2, v2), (f3, v3) = rows[i - 1], rows[i], rows[i + 1]
            h = f2 - f1
            peak = f2 + h * (v1 - v3) / (2 * (v1 - 2 * v2 + v3))
            out.write(f'{name} {c18:.9g} {peak:.10g}\n')


if __name__ == '__main__':
    main()
