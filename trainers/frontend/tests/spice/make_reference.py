#!/usr/bin/env python3
"""Reference curves of the input circuit from ngspice.

Writes, beside this script:
  instance.txt   the fixed circuit instance (name value, SI units, float32 values)
  cases.txt      the bench set-ups: name SA1..SA7 C15-angle
  netlists/*.cir one netlist per set-up, built from the circuit itself
                 (coupled coils with a coupling coefficient, an ideal tap)
  reference.txt  case frequency_Hz |Vout/E|, log sweep 100 kHz .. 10 MHz
  peaks.txt      case f1_kHz k1 f2_kHz k2 k(465 kHz) k(f1+930 kHz) k(f2+930 kHz)
                 from a 0.5 kHz sweep: first maximum = top of the first rising
                 run, second = top of the last rising run after the first fall

Run: python3 make_reference.py   (needs ngspice on PATH)
"""
import os
import struct
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


# One instance inside the drawn ranges; L4, C1, R1, R3, C16 as the bench's
# worked example.
INSTANCE = {
    'L1': 172e-6, 'L2': 20e-6, 'L3': 2800e-6, 'L4': 175e-6, 'L5': 180e-6, 'L6': 170e-6,
    'C1': 200e-12, 'C2': 50e-12, 'C3': 680e-12, 'C4': 600e-12, 'C6': 27e-12,
    'C7': 13e-12, 'C8': 10e-12, 'C16': 150e-12, 'C17': 80e-12, 'C18': 40e-12,
    'R1': 50.0, 'R2': 200.0, 'R3': 1000.0, 'R4': 2000.0, 'R5': 3000.0,
    'C15Min': 12e-12, 'C15Max': 495e-12, 'PrimaryBaseC': 20e-12,
    'L4FixedC': 25.3e-12, 'L5FixedC': 40.3e-12, 'L6FixedC': 40.3e-12,
    'CouplingK': 0.2, 'LoadTap': 0.15,
}
V = {k: f32(v) for k, v in INSTANCE.items()}

#        name            SA1 SA2 SA3 SA4 SA5 SA6 SA7 angle
CASES = [
    ('capacitive',       1, 2, 1, 1, 1, 1, 3, 0),
    ('capacitive_trap',  2, 1, 1, 1, 2, 1, 1, 180),
    ('capacitive_mid',   1, 2, 1, 1, 2, 1, 2, 90),
    ('shortening',       1, 2, 1, 2, 1, 1, 3, 90),
    ('shortening_trap',  2, 1, 2, 2, 2, 2, 1, 0),
    ('lengthening',      1, 2, 2, 3, 1, 1, 3, 0),
    ('lengthening_trap', 1, 1, 1, 3, 1, 1, 3, 180),
    ('lengthening_open', 1, 2, 1, 3, 1, 1, 3, 180),
    ('combined',         2, 2, 1, 3, 1, 2, 3, 180),
    ('combined_c4',      1, 2, 2, 3, 2, 2, 1, 90),
]

LOSS_TRAP = 50e3
LOSS_COUPLING_COIL = 50e3
LOSS_CIRCUIT = 100e3
LOSS_COMBINED = 1e9


def netlist(case):
    name, sa1, sa2, sa3, sa4, sa5, sa6, sa7, angle = case
    v = V
    lines = ['* input circuit, set-up ' + name, 'V1 in 0 DC 0 AC 1',
             # DC paths for the nodes between capacitors; 1e15 ohm is invisible in AC
             'Rdc1 a2 0 1e15', 'Rdc2 t 0 1e15']
    ra, ca = (v['R1'], v['C1']) if sa1 == 1 else (v['R2'], v['C2'])
    lines += [f'Ra in a1 {ra:.9g}', f'Ca a1 a2 {ca:.9g}']
    if sa2 == 1:
        lines += [f'Lt a2 t {v["L1"]:.9g}', f'Ct a2 t {v["C3"]:.9g}', f'Rt a2 t {LOSS_TRAP:.9g}']
    else:
        lines += ['Vbridge a2 t 0']
    c15 = v['C15Min'] + (angle / 180.0) ** 2 * (v['C15Max'] - v['C15Min'])
    if sa4 == 1:
        cc = v['C6'] if sa5 == 1 else v['C7']
        lines += [f'Cc t top {cc:.9g}']
        lc, fixed = v['L4'], v['L4FixedC']
    else:
        if sa4 == 2:
            lp, cp, lc, fixed, k = v['L2'], 0.0, v['L5'], v['L5FixedC'], v['CouplingK']
        else:
            lp = v['L3']
            cp = v['PrimaryBaseC'] + (v['C4'] if sa3 == 2 else 0.0)
            lc, fixed, k = v['L6'], v['L6FixedC'], v['CouplingK']
            if sa6 == 2:
                # combined coupling: C8 from coil top to circuit top, coils wound against each other
                fixed = v['L6FixedC'] - v['C8']
                k = -k
                lines += [f'Cm t top {v["C8"]:.9g}', f'Rm t top {LOSS_COMBINED:.9g}']
        lines += [f'Lp t 0 {lp:.9g}', f'Rp t 0 {LOSS_COUPLING_COIL:.9g}']
        if cp > 0:
            lines += [f'Cp t 0 {cp:.9g}']
        lines += [f'Kc Lp Ls {k:.9g}']
    lines += [f'Ls top 0 {lc:.9g}', f'Cs top 0 {c15 + fixed:.9g}', f'Rs top 0 {LOSS_CIRCUIT:.9g}']
    # ideal tap: output at LoadTap of the circuit voltage, the load current
    # reflected back into the circuit by the same ratio
    rl, cl = [(v['R3'], v['C16']), (v['R4'], v['C17']), (v['R5'], v['C18'])][sa7 - 1]
    tap = v['LoadTap']
    lines += [f'Etap tapraw 0 top 0 {tap:.9g}', 'Vsense tapraw out 0',
              f'Ftap top 0 Vsense {tap:.9g}',
              f'Rl out 0 {rl:.9g}', f'Cl out 0 {cl:.9g}']
    lines += ['.end', '']
    return '\n'.join(lines)


def run(cir_text, analysis):
    with tempfile.TemporaryDirectory() as d:
        cir = os.path.join(d, 'c.cir')
        out = os.path.join(d, 'out.txt')
        body = cir_text.replace('.end\n', '')
        body += ('.control\nset wr_singlescale\noption numdgt=12\n'
                 f'{analysis}\nlet k = mag(v(out))\nwrdata {out} k\n.endc\n.end\n')
        with open(cir, 'w') as fh:
            fh.write(body)
        # ngspice -b exits with 1 when a .control block runs the analysis;
        # judge the run by its messages and its output instead
        res = subprocess.run(['ngspice', '-b', cir], capture_output=True, text=True)
        log = res.stdout + res.stderr
        if 'rror' in log or 'singular' in log or not os.path.exists(out):
            raise RuntimeError('ngspice failed:\n' + log)
        rows = []
        with open(out) as fh:
            for line in fh:
                parts = line.split()
                if len(parts) >= 2:
                    rows.append((float(parts[0]), float(parts[1])))
        if not rows:
            raise RuntimeError('ngspice wrote no data:\n' + log)
        return rows


def maxima(rows):
    """First and second maximum by the rising-run rule (0 when absent)."""
    slot, prev = 1, 0.0
    found = {1: (0.0, 0.0), 2: (0.0, 0.0)}
    for f, k in rows:
        if k > prev:
            found[slot] = (f, k)
        elif k < prev:
            slot = 2
        prev = k
    return found


def value_at(rows, f):
    return min(rows, key=lambda r: abs(r[0] - f))[1]


def main():
    os.makedirs(os.path.join(HERE, 'netlists'), exist_ok=True)
    with open(os.path.join(HERE, 'instance.txt'), 'w') as fh:
        for k, v in V.items():
            fh.write(f'{k} {v:.9g}\n')
    with open(os.path.join(HERE, 'cases.txt'), 'w') as fh:
        for c in CASES:
            fh.write(' '.join(str(x) for x in c) + '\n')
    ref = open(os.path.join(HERE, 'reference.txt'), 'w')
    peaks = open(os.path.join(HERE, 'peaks.txt'), 'w')
    for case in CASES:
        name = case[0]
        text = netlist(case)
        with open(os.path.join(HERE, 'netlists', name + '.cir'), 'w') as fh:
            fh.write(text)
        for f, k in run(text, 'ac dec 100 100k 10meg'):
            ref.write(f'{name} {f:.9g} {k:.9g}\n')
        fine = run(text, 'ac lin 19801 100k 10meg')
        m = maxima(fine)
        (f1, k1), (f2, k2) = m[1], m[2]
        direct = value_at(fine, 465e3)
        img1 = value_at(fine, f1 + 930e3)
        img2 = value_at(fine, f2 + 930e3) if f2 > 0 else 0.0
        peaks.write(f'{name} {f1 / 1000:.9g} {k1:.9g} {f2 / 1000:.9g} {k2:.9g} '
                    f'{direct:.9g} {img1:.9g} {img2:.9g}\n')
    ref.close()
    peaks.close()


if __name__ == '__main__':
    main()
