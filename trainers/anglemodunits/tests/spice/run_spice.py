#!/usr/bin/env python3
"""ngspice runs of the FM bench's circuits, written as reference tables for
model_spice_test.cpp.  Run: python3 run_spice.py (ngspice -b on the PATH).

op.txt       .op of the three bias networks at E = 12 V with the transistor
             as behavioural sources: Ie = 1e-6 (exp(Ube / 0.052) - 1), the
             base current Ie / 51, the collector current 50 Ie / 51 (no Early
             effect in DC).  Columns: name, Ie, V(node N), Ube, Uc (collector
             node), C22 = 10 pF / sqrt(1 + |Uc - Ub|) with Uc - Ub as the
             model forms it (the limiter: collector less base; the detector
             stages: node N less Ube).
limiter_ac.txt  the limiter's collector node referred through the taps: a
             VCCS of S = Ie / 0.026 into G = (1/R0)/n^2 + Ie/40 + (1/5000)m^2/n^2,
             C/n^2 + C22 and n^2 L, with the operating point of op.txt for
             the 51 kOhm and the 250 kOhm base resistor.  Columns: case, f,
             m/n * |Vc| (the gain to the load tap).
tanks.txt    two identical parallel tanks (L = 12 uH, C = 51 pF, Q = 20 at
             f0), the primary driven by 1 A, coupled by K = 0.04 and 0.1.
             Columns: case, f, (|Vp + Vs/2| - |Vp - Vs/2|) / R, the detector
             characteristic per volt of uncoupled primary voltage at f0,
             signed to be positive above f0.
"""
import math
import pathlib
import re
import subprocess

HERE = pathlib.Path(__file__).resolve().parent
NET = HERE / 'netlists'
L = 12e-6
C = 51e-12
N = 0.5
M = 0.25
I0 = 1e-6
VT = 0.052


def run(name, text):
    NET.mkdir(exist_ok=True)
    path = NET / f'{name}.cir'
    path.write_text(text)
    out = subprocess.run(['ngspice', '-b', str(path)], capture_output=True, text=True, check=False).stdout
    return out


def op_values(out, names):
    vals = {}
    for n in names:
        m = re.search(r'^\s*' + re.escape(n) + r'\s*=\s*([-+0-9.eE]+)', out, re.M)
        if not m:
            raise SystemExit(f'no {n} in ngspice output:\n{out}')
        vals[n] = float(m.group(1))
    return vals


def transistor(b, e, c):
    law = f'1e-6*(exp((v({b})-v({e}))/{VT})-1)'
    return (f'BB {b} {e} I = {law}/51\n'
            f'BC {c} {e} I = {law}*50/51\n')


def limiter_op(rb):
    name = f'limiter_op_{rb}'
    text = f"""* limiter stage, base resistor {rb} Ohm
VE e 0 12
RF e n 3000
RS n 0 1000
RB n b {rb}
RC n c 1000
VM em 0 0
{transistor('b', 'em', 'c')}.control
set numdgt=15
set width=400
set nobreak
op
print v(n) v(b) v(c) i(vm)
.endc
.end
"""
    v = op_values(run(name, text), ['v(n)', 'v(b)', 'v(c)', 'i(vm)'])
    ie = abs(v['i(vm)'])
    c22 = 10e-12 / math.sqrt(1 + abs(v['v(c)'] - v['v(b)']))
    return name, ie, v['v(n)'], v['v(b)'], v['v(c)'], c22


def detector_op(stage):
    name = f'{stage}_op'
    text = f"""* {stage} driver stage
VE e 0 12
RF e n 510
RU n b 100000
RL b 0 20000
RE x 0 2000
{transistor('b', 'x', 'n')}.control
set numdgt=15
set width=400
set nobreak
op
print v(n) v(b) v(x)
.endc
.end
"""
    v = op_values(run(name, text), ['v(n)', 'v(b)', 'v(x)'])
    ie = v['v(x)'] / 2000
    ube = v['v(b)'] - v['v(x)']
    c22 = 10e-12 / math.sqrt(1 + abs(v['v(n)'] - ube))
    return name, ie, v['v(n)'], ube, v['v(n)'], c22


def ac_table(out):
    rows = []
    for line in out.splitlines():
        parts = line.split()
        if len(parts) >= 3 and parts[0].isdigit():
            try:
                rows.append([float(p.rstrip(',')) for p in parts[1:]])
            except ValueError:
                pass
    return rows


def limiter_ac(case, ie, c22):
    s = ie / 0.026
    r0 = 100 * math.sqrt(L / C)
    g = (1 / r0) / N**2 + ie / 40 + (1 / 5000) * M**2 / N**2
    text = f"""* limiter collector node referred through the taps ({case})
VIN in 0 AC 1
G1 0 c in 0 {s:.17g}
RG c 0 {1 / g:.17g}
CC c 0 {C / N**2 + c22:.17g}
LL c 0 {N**2 * L:.17g}
.control
set numdgt=15
set width=400
set nobreak
ac lin 301 4meg 9meg
print frequency vm(c)
.endc
.end
"""
    return [(case, f, M / N * v) for f, v in ac_table(run(f'limiter_ac_{case}', text))]


def tanks(k):
    f0 = 1 / (2 * math.pi * math.sqrt(L * C))
    r = 20 * 2 * math.pi * f0 * L
    case = f'k{k}'
    text = f"""* two coupled tanks, Q 20, k {k}
I1 0 p AC 1
R1 p 0 {r:.17g}
L1 p 0 {L:.17g}
C1 p 0 {C:.17g}
R2 s 0 {r:.17g}
L2 s 0 {L:.17g}
C2 s 0 {C:.17g}
K1 L1 L2 {k}
.control
set numdgt=15
set width=400
set nobreak
ac lin 3001 5meg 8meg
print frequency vr(p) vi(p) vr(s) vi(s)
.endc
.end
"""
    rows = []
    for f, pr, pi, sr, si in ac_table(run(f'tanks_{case}', text)):
        plus = math.hypot(pr + sr / 2, pi + si / 2)
        minus = math.hypot(pr - sr / 2, pi - si / 2)
        rows.append([case, f, (plus - minus) / r])
    if rows[-1][2] < 0:
        for row in rows:
            row[2] = -row[2]
    return f0, rows


def main():
    ops = [limiter_op(rb) for rb in (51000, 91000, 150000, 250000)]
    ops += [detector_op('discriminator'), detector_op('ratio')]
    with open(HERE / 'op.txt', 'w') as f:
        for row in ops:
            f.write(' '.join([row[0]] + [f'{x:.12e}' for x in row[1:]]) + '\n')
    with open(HERE / 'limiter_ac.txt', 'w') as f:
        for row in ops[:4:3]:
            rb = row[0].split('_')[-1]
            for case, fr, v in limiter_ac(f'rb{rb}', row[1], row[5]):
                f.write(f'{case} {fr:.12e} {v:.12e}\n')
    with open(HERE / 'tanks.txt', 'w') as f:
        for k in (0.04, 0.1):
            f0, rows = tanks(k)
            f.write(f'f0 {f0:.12e}\n')
            for case, fr, d in rows:
                f.write(f'{case} {fr:.12e} {d:.12e}\n')


if __name__ == '__main__':
    main()
