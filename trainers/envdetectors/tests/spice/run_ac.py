#!/usr/bin/env python3
"""AC runs of the detector's two input networks in ngspice, for a fixed
detector conductance g.

Strong-signal input circuit: a Norton source p/Rg (1 V of generator level
through the tap p) into p^2/Rg + 1/(rho*Q) + g in parallel with L and C.
Weak-signal IF stage: k*S into 1e-4 + 1/(rho*20) + k^2*g with C + 10 pF and L.
The node voltage is the gain from the generator to the detector input.

Writes the netlists (*.cir) and the reference table input_networks.txt
(case, f in Hz, |V| from ngspice).  Run: python3 run_ac.py
"""
import math
import pathlib
import re
import subprocess

HERE = pathlib.Path(__file__).resolve().parent
L = 170e-6
RG = 50.0
P = 0.1
PHI = 0.026

# name, kind, capacitance, g, (k, E for the weak stage)
CASES = [
    ('strong_c500_g0', 'strong', 500e-12, 0.0, None, None),
    ('strong_c600_g1e-4', 'strong', 600e-12, 1e-4, None, None),
    ('strong_c700_g2e-3', 'strong', 700e-12, 2e-3, None, None),
    ('weak_c500_k1_g1e-4_e9', 'weak', 500e-12, 1e-4, 1.0, 9.0),
    ('weak_c650_k01_g5e-3_e12', 'weak', 650e-12, 5e-3, 0.1, 12.0),
    ('weak_c700_k1_g0_e14', 'weak', 700e-12, 0.0, 1.0, 14.0),
]


def netlist(name, kind, c, g, k, e):
    if kind == 'strong':
        rho = math.sqrt(L / c)
        G = P * P / RG + 1 / (rho * 20) + g
        src = P / RG
        cap = c
    else:
        ie = (e * 5100 / (100000 + 5100) - 0.045 * e) / 150
        s = ie / PHI
        csum = c + 10e-12
        rho = math.sqrt(L / csum)
        G = 1e-4 + 1 / (rho * 20) + k * k * g
        src = k * s
        cap = csum
    return f"""* {name}
I1 0 n AC {src:.17g}
R1 n 0 {1 / G:.17g}
L1 n 0 {L:.17g}
C1 n 0 {cap:.17g}
.ac dec 40 100k 30meg
.control
set numdgt=12
run
print frequency vm(n)
.endc
.end
"""


def main():
    rows = []
    for case in CASES:
        name = case[0]
        path = HERE / f'{name}.cir'
        path.write_text(netlist(*case))
        out = subprocess.run(['ngspice', '-b', str(path)], capture_output=True, text=True).stdout
        for line in out.splitlines():
            m = re.match(r'^\s*\d+\s+([-+0-9.eE]+)\s+([-+0-9.eE]+)\s*$', line)
            if m:
                rows.append((name, float(m.group(1)), float(m.group(2))))
    with open(HERE / 'input_networks.txt', 'w') as f:
        f.write('# case f_Hz gain (ngspice AC, run_ac.py)\n')
        for name, freq, v in rows:
            f.write(f'{name} {freq!r} {v!r}\n')
    print(len(rows), 'points')


if __name__ == '__main__':
    main()
