#!/usr/bin/env python3
"""ngspice reference of the RF amplifier stage.

The circuits are built as the stage's formulas describe them and run once
through `ngspice -b`:

  op          the bias: supply E through the filter resistor Rf (470) to node
              f; the divider Rb (33k or 110k) from f to the base and Ra (10k)
              from the base to ground; the transistor as an emitter that
              follows the base Ube (0.6 or 0.47 V) lower into Re (1k), its
              emitter current drawn from f as the collector current (base
              current neglected).  Result: Ik.
  res         the resonant load: the collector current S*V(b) (V(b) = 1 V)
              into the collector node c with C22e and G22e; the tank node t
              with L, C11 and Rres = Q*sqrt(L/C'); the collector on tap p1 and
              the next stage (Rn, Cn) on tap p2, both taps ideal (a voltage
              source p*V(t) whose current is reflected, times p, into t).
              Result: |V(n)|.
  aper        the aperiodic load: S*V(b) into c, with R in series with Lc
              (L2 for SA3 4, none otherwise), Rn and Cn from c to ground.
              Result: |V(c)|.
  pre         the preselector: the generator (1 V, Rg 50) on tap pa of the
              circuit L, C1, Q*sqrt(L/C1), the transistor input Rin on tap
              pb.  Result: |V(b)|.
  amp1mhz     the resonant load with taps 0.2 and 0.08 and C11 = Cx, the
              value that tunes it to 1 MHz with pi = 3.14159.
  pre1mhz     the preselector with C1 tuning L to 1 MHz (pi = 3.14159).

The component values are the single-precision values the model holds for
the instances of instances.txt (each draw r taken as a single, then
nint(low + width*r), halves to even).

Writes, beside this script:
  cases.txt      name kind instance SA1 SA2 SA3 SA4 SA5 SA6 C11-angle C1-angle
  op.txt         name Ik
  reference.txt  name f1 |K1| f2 |K2| ... (40 points a decade, 100 kHz-10 MHz)
  netlists/      one netlist per case

Run: python3 make_reference.py   (needs ngspice on PATH)
"""
import math
import os
import struct
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def nint(x):
    return round(x)  # halves to even


def draw(r, low, width):
    return nint(low + width * f32(r))


def instance(r):
    return {
        'Ek': draw(r[0], 10, 5),
        'rb': float(draw(r[1], 5, 25)),
        'h21': float(draw(r[2], 50, 100)),
        'L': f32(draw(r[3], 250, 250) * 1e-6),
        'C13': f32(draw(r[4], 50, 100) * 1e-12),
        'C14': f32(draw(r[5], 150, 100) * 1e-12),
        'L2': f32(draw(r[6], 400, 400) * 1e-6),
        'C22': f32(draw(r[7], 5, 15) * 1e-12),
        'G22': f32(draw(r[8], 1, 10) * 1e-5),
        'Q': draw(r[9], 25, 45),
    }


def bias(inst, sa2):
    """Rb, Ube, C22e, G22e of an SA2 position (single precision)."""
    if sa2 == 1:
        return 33000.0, f32(0.6), f32(inst['C22'] * math.sqrt(6)), f32(inst['G22'] * 4)
    return 110000.0, f32(0.47), inst['C22'], inst['G22']


def collector_current(inst, sa2):
    Ra, Rf, Re = 10000.0, 470.0, 1000.0
    Rb, Ube, _, _ = bias(inst, sa2)
    E = float(inst['Ek'])
    return f32((Ra * E - (Ra + Rb + Rf) * Ube) / ((Ra + Rb + Rf) * Re + Rf * Ra))


def transconductance(inst, sa2):
    return f32(collector_current(inst, sa2) / 0.026)


def g(x):
    return '%.17g' % x


def ideal_tap(name, tap_node, tank_node, p):
    """tap_node = p * tank_node; the tap's current reflected into the tank."""
    return [f'E{name} {tap_node}x 0 {tank_node} 0 {g(p)}',
            f'V{name} {tap_node} {tap_node}x 0',
            f'F{name} 0 {tank_node} V{name} {g(p)}']


def control(out):
    return ['.control', 'set numdgt=14', 'ac dec 40 100k 10meg', f'print mag(v({out}))', '.endc', '.end']


def resonant(inst, sa2, p1, p2, Rn, Cn, C11, S):
    _, _, C22e, G22e = bias(inst, sa2)
    L, Q = inst['L'], inst['Q']
    Cp = p1 * p1 * C22e + C11 + p2 * p2 * Cn
    Rres = Q * math.sqrt(L / Cp)
    lines = ['resonant load', 'Vb b 0 dc 0 ac 1',
             f'Gm 0 c b 0 {g(S)}',
             f'C22 c 0 {g(C22e)}', f'R22 c 0 {g(1 / G22e)}']
    lines += ideal_tap('c', 'c', 't', p1)
    lines += [f'Lt t 0 {g(L)}', f'C11 t 0 {g(C11)}', f'Rres t 0 {g(Rres)}']
    lines += ideal_tap('n', 'n', 't', p2)
    lines += [f'Rn n 0 {g(Rn)}', f'Cn n 0 {g(Cn)}']
    return lines + control('n')


def aperiodic(inst, sa3, Rn, Cn, S):
    R = [300.0, 1200.0, 3600.0, 3600.0][sa3 - 1]
    lines = ['aperiodic load', 'Vb b 0 dc 0 ac 1', f'Gm 0 c b 0 {g(S)}']
    if sa3 == 4:
        lines += [f'Ra c m {g(R)}', f'Lc m 0 {g(inst["L2"])}']
    else:
        lines += [f'Ra c 0 {g(R)}']
    lines += [f'Rn c 0 {g(Rn)}', f'Cn c 0 {g(Cn)}']
    return lines + control('c')


def input_resistance(inst, sa2):
    return (inst['h21'] + 1) * 0.026 / collector_current(inst, sa2) + inst['rb']


def preselector(inst, sa2, C):
    L, Q = inst['L'], inst['Q']
    pa, pb = f32(0.1), f32(0.25)
    Rres = Q * math.sqrt(L / C)
    lines = ['preselector', 'Vg gen 0 dc 0 ac 1', 'Rg gen a 50']
    lines += ideal_tap('a', 'a', 't', pa)
    lines += [f'Lt t 0 {g(L)}', f'C1 t 0 {g(C)}', f'Rres t 0 {g(Rres)}']
    lines += ideal_tap('b', 'b', 't', pb)
    lines += [f'Rin b 0 {g(input_resistance(inst, sa2))}']
    return lines + control('b')


def op(inst, sa2):
    Rb, Ube, _, _ = bias(inst, sa2)
    return ['operating point', f'VE e0 0 {inst["Ek"]}', 'Rf e0 f 470', f'Rb f b {g(Rb)}', 'Ra b 0 10000',
            f'Be ei 0 V=V(b)-{g(Ube)}', 'Vsense ei e 0', 'Re e 0 1000', 'Fc f 0 Vsense 1',
            '.control', 'set numdgt=14', 'op', 'print i(Vsense)', '.endc', '.end']


def run(netlist):
    with tempfile.NamedTemporaryFile('w', suffix='.cir', delete=False) as fh:
        fh.write('\n'.join(netlist) + '\n')
        path = fh.name
    try:
        out = subprocess.run(['ngspice', '-b', path], capture_output=True, text=True).stdout
    finally:
        os.unlink(path)
    return out


def parse_ac(out):
    rows = []
    for line in out.splitlines():
        w = line.split()
        if len(w) == 3 and w[0].isdigit():
            rows.append((float(w[1]), float(w[2])))
    return rows


def parse_op(out):
    for line in out.splitlines():
        if 'i(vsense)' in line.lower() and '=' in line:
            return float(line.split('=')[1])
    raise RuntimeError('no operating point in\n' + out)


def main():
    insts = {}
    for line in open(os.path.join(HERE, 'instances.txt')):
        w = line.split()
        if w:
            insts[w[0]] = instance([float(x) for x in w[1:11]])
    os.makedirs(os.path.join(HERE, 'netlists'), exist_ok=True)
    cases, ops, refs = [], [], []
    taps1 = {1: f32(0.5), 2: f32(0.2)}
    taps2 = {1: f32(1), 2: f32(0.5), 3: f32(0.2), 4: f32(0.08), 5: 0.0}
    cmin = f32(20e-12)
    for iname, inst in insts.items():
        loads = {1: (2000.0, inst['C13']), 2: (1000.0, inst['C14'])}
        for sa2 in (1, 2):
            S = transconductance(inst, sa2)
            name = f'{iname}_op_b2_{sa2}'
            net = op(inst, sa2)
            cases.append((name, 'op', iname, 1, sa2, 5, 2, 5, 1, 0, 0, net))
            for sa4 in (1, 2):
                for sa5 in (1, 2, 3, 4, 5):
                    for sa6 in (1, 2):
                        for angle in (0, 180):
                            C11 = f32(1e-12 * angle + cmin)
                            Rn, Cn = loads[sa6]
                            net = resonant(inst, sa2, taps1[sa4], taps2[sa5], Rn, Cn, C11, S)
                            name = f'{iname}_res_b2_{sa2}_b4_{sa4}_b5_{sa5}_b6_{sa6}_c11_{angle}'
                            cases.append((name, 'res', iname, 1, sa2, 5, sa4, sa5, sa6, angle, 0, net))
            for sa3 in (1, 2, 3, 4):
                for sa6 in (1, 2):
                    Rn, Cn = loads[sa6]
                    name = f'{iname}_aper_b2_{sa2}_b3_{sa3}_b6_{sa6}'
                    cases.append((name, 'aper', iname, 1, sa2, sa3, 2, 4, sa6, 0, 0, aperiodic(inst, sa3, Rn, Cn, S)))
            for angle in (0, 90, 180):
                C1 = f32(1e-12 * angle + cmin)
                name = f'{iname}_pre_b2_{sa2}_c1_{angle}'
                cases.append((name, 'pre', iname, 2, sa2, 5, 2, 4, 1, 0, angle, preselector(inst, sa2, C1)))
            _, _, C22e, _ = bias(inst, sa2)
            Ct = 1 / (4 * 3.14159 ** 2 * 1000000.0 ** 2 * inst['L'])
            for sa6 in (1, 2):
                Rn, Cn = loads[sa6]
                Cx = Ct - 0.2 ** 2 * C22e - 0.08 ** 2 * Cn
                name = f'{iname}_amp1mhz_b2_{sa2}_b6_{sa6}'
                cases.append((name, 'amp1mhz', iname, 1, sa2, 5, 2, 4, sa6, 0, 0,
                              resonant(inst, sa2, 0.2, 0.08, Rn, Cn, Cx, S)))
            name = f'{iname}_pre1mhz_b2_{sa2}'
            cases.append((name, 'pre1mhz', iname, 2, sa2, 5, 2, 4, 1, 0, 0, preselector(inst, sa2, Ct)))
    for c in cases:
        name, kind, net = c[0], c[1], c[-1]
        with open(os.path.join(HERE, 'netlists', name + '.cir'), 'w') as fh:
            fh.write('\n'.join(net) + '\n')
        out = run(net)
        if kind == 'op':
            ops.append(f'{name} {parse_op(out):.14e}')
        else:
            rows = parse_ac(out)
            assert len(rows) == 81, name
            refs.append(name + ' ' + ' '.join(f'{f:.10e} {v:.10e}' for f, v in rows))
    with open(os.path.join(HERE, 'cases.txt'), 'w') as fh:
        for c in cases:
            fh.write(' '.join(str(x) for x in c[:-1]) + '\n')
    with open(os.path.join(HERE, 'op.txt'), 'w') as fh:
        fh.write('\n'.join(ops) + '\n')
    with open(os.path.join(HERE, 'reference.txt'), 'w') as fh:
        fh.write('\n'.join(refs) + '\n')


if __name__ == '__main__':
    main()
