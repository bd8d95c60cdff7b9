#!/usr/bin/env python3
"""Reference responses of the band-pass stage from ngspice.

Three circuit instances (every random value at the bottom, the middle and
the top of its range) and every switch case of the three topologies, each
built as a netlist from the stage's node admittances and run once through
`ngspice -b`:

  single circuit  base b, circuit node n1, output node o.  The transistor is
                  a current gm*p*V(b) drawn from n1 (tapped collector current),
                  Cbk*p^2 between b and n1 and gout*p^2 across n1 (the tap as a
                  scaling).  The circuit coil L and the link coil L2 are
                  coupled with k = -CouplingFactor: the link coil is wound so
                  that the mutual inductance is negative.  The neutralisation
                  capacitor lies between o and b.  SA1 = 1: the generator
                  (1 V, 1/SourceConductance) at b; SA1 = 2: the generator
                  (1 V, 50 ohm) at o and 1/SourceConductance from b to ground.
  two circuits    base driven with 1 V; gm*0.5*V(b) drawn from n1, Cbk and gout
                  scaled by 0.25; Cc between n1 and n2; the load scaled by
                  LoadTap^2 across n2; the output LoadTap*V(n2).
  three circuits  the same chain with taps 0.1 and 0.1, the middle circuit
                  247 uH with Roe2, two 5.1 pF couplings.

Writes, beside this script:
  instances.txt    name, the eight draws r that give the instance (in draw
                   order: L2 Cbk R5 R6 R7 Roe2 Ek G11), then those eight values
                   (SI units, float32)
  cases.txt        name instance CircuitMode SA1 SA2 SA4 SA5 SA6 SA7 SA8 SA10
  frequencies.txt  the frequencies of the comparison in Hz
  reference.txt    name |V(read)/E| at every frequency of frequencies.txt
  netlists/        one netlist per case

Run: python3 make_reference.py   (needs ngspice on PATH)
"""
import itertools
import os
import struct
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def nint(x):
    return round(x)  # Python rounds halves to the even number


# Draws r in [0, 1) of L2, Cbk, R5, R6, R7, Roe2, Ek, G11 in draw order.
DRAWS = {
    'low': [0.0] * 8,
    'mid': [0.5] * 8,
    'high': [0.9999] * 8,
}


def instance(r):
    """Component values from the draws, by the instance's formulas."""
    rl2, rcbk, r5, r6, r7, rroe, rek, rg = [f32(x) for x in r]
    return {
        'L': f32(250 * 1e-6),
        'L2': f32(nint(20 + 5 * rl2) * 1e-6),
        'C': f32(470 * 1e-12),
        'Cbk': f32(nint(5 + 25 * rcbk) * 1e-12),
        'R5': f32(nint(3500 + 500 * r5)),
        'R6': f32(nint(2200 + 300 * r6)),
        'R7': f32(nint(620 + 200 * r7)),
        'Roe2': f32(nint(500 + 1000 * rroe) * 1000),
        'Ek': f32(nint(9 + 6 * rek)),
        'G11': f32(1 / nint(2500 + 600 * rg)),
        'Cn1': f32(3.3e-12), 'Cn2': f32(22e-12), 'Cn3': f32(56e-12), 'Cn4': f32(91e-12),
        'Cn5': f32(160e-12),
        'CcAdd': f32(7.5e-12), 'Cc': f32(15e-12),
        'Cload1': f32(24e-12), 'Cload2': f32(100e-12), 'Cload3': f32(360e-12),
        'Cf': f32(5.1e-12),
        'S0': f32(0.02), 'k': f32(0.9), 'gm': f32(0.1), 'gout': f32(1e-4),
    }


def cases():
    out = []
    for inst in DRAWS:
        for sa1, sa10, sa4, sa5, sa8 in itertools.product((1, 2), (1, 2), (1, 2), (1, 2), (1, 2, 3)):
            for sa2 in ((1, 2, 3, 4, 5) if sa4 == 1 else (1,)):
                out.append((inst, 1, sa1, sa2, sa4, sa5, 2, 1, sa8, sa10))
        for sa6, sa7, sa8 in itertools.product((1, 2), (1, 2), (1, 2, 3)):
            out.append((inst, 2, 1, 1, 2, 1, sa6, sa7, sa8, 1))
        for sa8 in (1, 2, 3):
            out.append((inst, 3, 1, 1, 2, 1, 2, 1, sa8, 1))
    return out


def case_name(c):
    inst, mode, sa1, sa2, sa4, sa5, sa6, sa7, sa8, sa10 = c
    return f'{inst}_m{mode}_{sa1}{sa2}{sa4}{sa5}{sa6}{sa7}{sa8}{sa10}'


def g(x):
    return f'{x:.12g}'


def netlist(c):
    inst, mode, sa1, sa2, sa4, sa5, sa6, sa7, sa8, sa10 = c
    v = instance(DRAWS[inst])
    rl = v[('R5', 'R6', 'R7')[sa8 - 1]]
    cl = v[('Cload1', 'Cload2', 'Cload3')[sa8 - 1]]
    gl = f32(1 / rl)
    lines = [f'* band-pass stage, case {case_name(c)}']
    if mode == 1:
        p = 1.0 if sa5 == 1 else f32(0.1)
        lines += [
            'Vg gen 0 DC 0 AC 1',
            f'Rin b 0 {g(1 / v["G11"])}',
            f'Cf b n1 {g(v["Cbk"] * p * p)}',
            f'Gt n1 0 b 0 {g(v["gm"] * p)}',
            'Rloss n1 0 100000',
            f'Rout n1 0 {g(1 / (v["gout"] * p * p))}',
            f'C1 n1 0 {g(v["C"])}',
            f'L1 n1 0 {g(v["L"])}',
            f'L2 o 0 {g(v["L2"])}',
            f'K12 L1 L2 {g(-v["k"])}',
            f'Rl o 0 {g(1 / gl)}',
            f'Cl o 0 {g(cl)}',
        ]
        if sa4 == 1:
            lines += [f'Cn b o {g(v["Cn" + str(sa2)])}']
        if sa1 == 1:
            lines += [f'Rg gen b {g(1 / v["S0"])}']
        else:
            lines += [f'Rsb b 0 {g(1 / v["S0"])}', 'Rg gen o 50']
        read = {(1, 1): 'o', (1, 2): 'b', (2, 1): 'b', (2, 2): 'o'}[(sa1, sa10)]
        lines += [f'Eread read 0 {read} 0 1']
    elif mode == 2:
        n = 0.5
        t = f32(0.3) if sa7 == 1 else f32(0.1)
        cc = f32(v['Cc'] + v['CcAdd']) if sa6 == 1 else v['Cc']
        lines += [
            'Vb b 0 DC 0 AC 1',
            f'Gt n1 0 b 0 {g(v["gm"] * n)}',
            'Rloss1 n1 0 100000',
            f'Rout n1 0 {g(1 / (v["gout"] * n * n))}',
            f'Cf n1 0 {g(v["Cbk"] * n * n)}',
            f'C1 n1 0 {g(v["C"])}',
            f'L1 n1 0 {g(v["L"])}',
            f'Cc n1 n2 {g(cc)}',
            'Rloss2 n2 0 100000',
            f'C2 n2 0 {g(v["C"])}',
            f'L2 n2 0 {g(v["L"])}',
            f'Rl n2 0 {g(1 / (t * gl * t))}',
            f'Cl n2 0 {g(t * cl * t)}',
            f'Eread read 0 n2 0 {g(t)}',
        ]
    else:
        t1 = t3 = 0.1
        lines += [
            'Vb b 0 DC 0 AC 1',
            f'Gt n1 0 b 0 {g(v["gm"] * t1)}',
            'Rloss1 n1 0 100000',
            f'Rout n1 0 {g(1 / (v["gout"] * t1 * t1))}',
            f'Cf n1 0 {g(v["Cbk"] * t1 * t1)}',
            f'C1 n1 0 {g(v["C"])}',
            f'L1 n1 0 {g(v["L"])}',
            f'Ca n1 n2 {g(v["Cf"])}',
            f'R2 n2 0 {g(v["Roe2"])}',
            f'C2 n2 0 {g(v["C"])}',
            'L2 n2 0 0.000247',
            f'Cb n2 n3 {g(v["Cf"])}',
            'Rloss3 n3 0 100000',
            f'C3 n3 0 {g(v["C"])}',
            f'L3 n3 0 {g(v["L"])}',
            f'Rl n3 0 {g(1 / (gl * t3 * t3))}',
            f'Cl n3 0 {g(cl * t3 * t3)}',
            f'Eread read 0 n3 0 {g(t3)}',
        ]
    lines += ['.end', '']
    return '\n'.join(lines)


# The comparison grid: 30 points per decade from 100 kHz to 5 MHz and a
# 4 kHz grid over the resonances, 380 to 540 kHz.
ANALYSES = ['ac dec 30 100k 5meg', 'ac lin 41 380k 540k']


def run(text):
    with tempfile.TemporaryDirectory() as d:
        cir = os.path.join(d, 'c.cir')
        outs = [os.path.join(d, f'out{i}.txt') for i in range(len(ANALYSES))]
        body = text.replace('.end\n', '') + '.control\nset wr_singlescale\noption numdgt=15\n'
        for a, o in zip(ANALYSES, outs):
            body += f'{a}\nlet k = mag(v(read))\nwrdata {o} k\n'
        body += '.endc\n.end\n'
        with open(cir, 'w') as fh:
            fh.write(body)
        res = subprocess.run(['ngspice', '-b', cir], capture_output=True, text=True)
        log = res.stdout + res.stderr
        if 'rror' in log or 'singular' in log or not all(os.path.exists(o) for o in outs):
            raise RuntimeError('ngspice failed:\n' + log)
        rows = []
        for o in outs:
            with open(o) as fh:
                for line in fh:
                    parts = line.split()
                    if len(parts) >= 2:
                        rows.append((float(parts[0]), float(parts[1])))
        return rows


def main():
    os.makedirs(os.path.join(HERE, 'netlists'), exist_ok=True)
    with open(os.path.join(HERE, 'instances.txt'), 'w') as fh:
        for name, r in DRAWS.items():
            vals = instance(r)
            fh.write(' '.join([name] + [g(x) for x in r] +
                              [f'{vals[k]:.9g}' for k in ('L2', 'Cbk', 'R5', 'R6', 'R7', 'Roe2', 'Ek', 'G11')]) + '\n')
    all_cases = cases()
    freqs = None
    with open(os.path.join(HERE, 'cases.txt'), 'w') as fc, open(os.path.join(HERE, 'reference.txt'), 'w') as fr:
        for c in all_cases:
            name = case_name(c)
            fc.write(name + ' ' + ' '.join(str(x) for x in c) + '\n')
            text = netlist(c)
            with open(os.path.join(HERE, 'netlists', name + '.cir'), 'w') as fh:
                fh.write(text)
            rows = run(text)
            if freqs is None:
                freqs = [f for f, _ in rows]
            assert [f for f, _ in rows] == freqs
            fr.write(name + ' ' + ' '.join(f'{k:.9g}' for _, k in rows) + '\n')
    with open(os.path.join(HERE, 'frequencies.txt'), 'w') as fh:
        fh.write('\n'.join(f'{f:.12g}' for f in freqs) + '\n')


if __name__ == '__main__':
    main()
