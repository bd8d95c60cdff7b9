#!/usr/bin/env python3
"""Plausibility runs: a real diode detector in ngspice (Is 2e-13 A, the
temperature set so that kT/q = 0.026 V) driven by a sine of amplitude Um at
1 MHz into R parallel C = 6800 pF.  The mean load voltage over the last 20
carrier periods is the detector's U=.  The model is looser than a circuit, so
the test asks only for agreement within about 5 % and the same ordering.

Writes diode_tran_*.cir and diode_tran.txt (R, Um, U=).  Run: python3 run_tran.py
"""
import pathlib
import re
import subprocess

HERE = pathlib.Path(__file__).resolve().parent
# kT/q = 0.026 V: T = 0.026 * q / k.
T_CELSIUS = 0.026 * 1.602176634e-19 / 1.380649e-23 - 273.15
F = 1e6
C = 6800e-12
CASES = [(r, um) for r in (1000, 10000, 100000) for um in (2.8, 5.0, 10.0)]


def netlist(r, um):
    tau = r * C
    stop = max(8 * tau, 200 / F)
    start = stop - 20 / F
    return f"""* diode detector R={r} Um={um}
.options TEMP={T_CELSIUS:.6f} TNOM={T_CELSIUS:.6f}
.model DMOD D(IS=2e-13 N=1 RS=0 CJO=0)
V1 in 0 SIN(0 {um} {F:g})
D1 in out DMOD
R1 out 0 {r}
C1 out 0 {C:g}
.tran 2n {stop:.9g} {start:.9g} 2n uic
.control
run
meas tran udc AVG v(out) from={start:.9g} to={stop:.9g}
.endc
.end
"""


def main():
    rows = []
    for r, um in CASES:
        path = HERE / f'diode_tran_{r}_{um:g}.cir'
        path.write_text(netlist(r, um))
        out = subprocess.run(['ngspice', '-b', str(path)], capture_output=True, text=True).stdout
        m = re.search(r'udc\s*=\s*([-+0-9.eE]+)', out)
        rows.append((r, um, float(m.group(1))))
    with open(HERE / 'diode_tran.txt', 'w') as f:
        f.write('# R_ohm Um_V Udc_V (ngspice transient, run_tran.py)\n')
        for r, um, u in rows:
            f.write(f'{r} {um!r} {u!r}\n')
    for row in rows:
        print(*row)


if __name__ == '__main__':
    main()
