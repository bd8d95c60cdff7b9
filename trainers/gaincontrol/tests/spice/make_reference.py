#!/usr/bin/env python3
"""ngspice AC reference of the gain-control chain.

The chain is circuit theory throughout, so each case is built as a netlist
of the node network the model uses and run once through `ngspice -b`:

  generator   1 V behind 50 ohm into node `in`, loaded by g11_1 and C11_1
  stage 1     a current y21_1 * V(in) into the collector node a (g22_1,
              C22_1, winding La); La coupled with Lb (k = 0.9) at node b;
              b and c each 20 kohm, C to ground, joined by Cc; Lc at c
              coupled with Ld at the stage-2 base d (k = 0.9), d loaded by
              g11_2 and C11_2
  stage 2     a current y21_2 * V(d) into node s2 loaded by g11_3 + g22_2
              and C11_3 + C22_2
  stage 3     a current y21_3 * V(s2) into node e (1/5000 + g22_3,
              C22_3 + C, winding Le) coupled with Lf = 2 La (k = 0.9) at the
              detector winding f, loaded by 100 ohm

Writes, beside this script:
  cases.txt      name La Lb Ld C Cc  g11_1 C11_1 g22_1 C22_1 y21_1
                 g11_2 C11_2 g22_2 C22_2 y21_2  g11_3 C11_3 g22_3 C22_3 y21_3
                 (SI units, float32; Lc = Le = Lb)
  reference.txt  name f |V(in)| |V(d)| |V(s2)| |V(f)|, one line per frequency
                 (200 ... 800 kHz in 10 kHz steps)
  netlists/      one netlist per case

Run: python3 make_reference.py   (needs ngspice on PATH)
"""
import os
import struct
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


KEYS = ['La', 'Lb', 'Ld', 'C', 'Cc',
        'g11_1', 'C11_1', 'g22_1', 'C22_1', 'y21_1',
        'g11_2', 'C11_2', 'g22_2', 'C22_2', 'y21_2',
        'g11_3', 'C11_3', 'g22_3', 'C22_3', 'y21_3']

# Small-signal values of the size the operating points give (a few mA,
# tens of pF), the windings at both ends of their drawn ranges and SA5 in
# both positions (Ld = La / 2 or 2 La).
CASES = {
    'mid_sa5_2': [57e-6, 145e-6, 28.5e-6, 650e-12, 7.5e-12,
                  1.6e-3, 48e-12, 1.3e-5, 24e-12, 0.0227,
                  1.8e-3, 36e-12, 2.1e-5, 26e-12, 0.0198,
                  3.9e-3, 9.2e-12, 6.0e-5, 21e-12, 0.0576],
    'low_sa5_1': [50e-6, 120e-6, 100e-6, 600e-12, 7.5e-12,
                  0.9e-3, 30e-12, 0.6e-5, 19e-12, 0.011,
                  1.2e-3, 25e-12, 1.0e-5, 22e-12, 0.009,
                  2.5e-3, 6.0e-12, 3.0e-5, 18e-12, 0.03],
    'high_sa5_2': [65e-6, 170e-6, 32.5e-6, 700e-12, 7.5e-12,
                   2.4e-3, 70e-12, 4.0e-5, 30e-12, 0.045,
                   2.6e-3, 50e-12, 4.5e-5, 32e-12, 0.04,
                   5.0e-3, 12e-12, 9.0e-5, 25e-12, 0.08],
}

FREQS = [200e3 + 10e3 * i for i in range(61)]


def netlist(name, v):
    p = dict(zip(KEYS, v))
    Lf = 2 * p['La']
    return f"""* gain-control chain {name}
V1 src 0 DC 0 AC 1
Rg src in 50
Rin in 0 {1 / p['g11_1']!r}
Cin in 0 {p['C11_1']!r}
G1 0 a in 0 {p['y21_1']!r}
Ra a 0 {1 / p['g22_1']!r}
Ca a 0 {p['C22_1']!r}
La a 0 {p['La']!r}
Lb b 0 {p['Lb']!r}
K1 La Lb 0.9
Rb b 0 20000
Cb b 0 {p['C']!r}
Cbc b c {p['Cc']!r}
Lc c 0 {p['Lb']!r}
Rc c 0 20000
Cc c 0 {p['C']!r}
Ld d 0 {p['Ld']!r}
K2 Lc Ld 0.9
Rd d 0 {1 / p['g11_2']!r}
Cd d 0 {p['C11_2']!r}
G2 0 s2 d 0 {p['y21_2']!r}
R2 s2 0 {1 / (p['g11_3'] + p['g22_2'])!r}
C2 s2 0 {p['C11_3'] + p['C22_2']!r}
G3 0 e s2 0 {p['y21_3']!r}
Re e 0 {1 / (1 / 5000 + p['g22_3'])!r}
Ce e 0 {p['C22_3'] + p['C']!r}
Le e 0 {p['Lb']!r}
Lf f 0 {Lf!r}
K3 Le Lf 0.9
Rf f 0 100
.control
set wr_singlescale
set numdgt=12
ac lin 61 200k 800k
wrdata {{OUT}} vm(in) vm(d) vm(s2) vm(f)
.endc
.end
"""


def main():
    os.makedirs(os.path.join(HERE, 'netlists'), exist_ok=True)
    cases, ref = [], []
    for name, raw in CASES.items():
        v = [f32(x) for x in raw]
        cases.append(name + ' ' + ' '.join(repr(x) for x in v))
        text = netlist(name, v)
        with open(os.path.join(HERE, 'netlists', name + '.cir'), 'w') as fh:
            fh.write(text.replace('{OUT}', name + '.txt'))
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, 'out.txt')
            cir = os.path.join(tmp, 'run.cir')
            with open(cir, 'w') as fh:
                fh.write(text.replace('{OUT}', out))
            subprocess.run(['ngspice', '-b', cir], capture_output=True)  # exits 1: no .print lines
            with open(out) as fh:
                for line in fh:
                    w = line.split()
                    if len(w) >= 5:
                        ref.append(f"{name} {float(w[0])!r} " + ' '.join(repr(float(x)) for x in w[1:5]))
    with open(os.path.join(HERE, 'cases.txt'), 'w') as fh:
        fh.write('\n'.join(cases) + '\n')
    with open(os.path.join(HERE, 'reference.txt'), 'w') as fh:
        fh.write('\n'.join(ref) + '\n')


if __name__ == '__main__':
    main()
