#!/usr/bin/env python3
"""Trend runs: a real diode detector (Is 2e-13 A, kT/q = 0.026 V) driven by an
AM carrier Um (1 + m cos 2 pi F t) cos 2 pi f t, f = 100 kHz, Um = 4 V:
'rc' into R = 10 kOhm parallel C = 6800 pF at F = 1/(2 pi R C) (the load
inertia sets in near m = 0.707); 'coupled' into 100 kOhm parallel 6800 pF
with the next stage's 100 kOhm coupled through 1 uF at F = 1/(2 pi 100k C)
(DC load 100 kOhm, AC load 50 kOhm: clipping sets in near m = 0.5; both capacitors start charged to about U=).  Twelve ordinates of
the load voltage over the last modulation period, each the mean over one
carrier period (the carrier ripple removed), give Kg by
the 12-ordinate analysis (written out here with direct sums).

Writes trend_*.cir and diode_trend.txt (load m Kg).  Run: python3 run_trend.py
"""
import math
import pathlib
import subprocess

HERE = pathlib.Path(__file__).resolve().parent
T_CELSIUS = 0.026 * 1.602176634e-19 / 1.380649e-23 - 273.15
FC = 1e5
FREQS = {'rc': (10e3, 1 / (2 * math.pi * 10e3 * 6800e-12)), 'coupled': (100e3, 1 / (2 * math.pi * 100e3 * 6800e-12))}
UM = 4.0
PERIODS = 6
DEPTHS = (0.3, 0.5, 0.7, 0.9)


def netlist(load, m):
    R, FM = FREQS[load]
    stop = PERIODS / FM
    start = (PERIODS - 1) / FM
    step = 1 / FM / 12
    coupled = "Cc out ac 1u IC=3.55\nRn ac 0 100k\n" if load == 'coupled' else ""
    probe = 'out'
    return f"""* AM diode detector {load} m={m}
.options TEMP={T_CELSIUS:.6f} TNOM={T_CELSIUS:.6f} reltol=1e-5
.model DMOD D(IS=2e-13 N=1 RS=0 CJO=0)
B1 in 0 V = {UM}*(1+{m}*cos(2*3.14159265358979*{FM:.12g}*time))*cos(2*3.14159265358979*{FC:g}*time)
D1 in out DMOD
R1 out 0 {R:g}
C1 out 0 6800p IC={3.55 if load == 'coupled' else 3.4}
{coupled}.tran 50n {stop:.9g} 0 50n uic
.control
run
linearize v({probe})
let k = 0
while k < 12
  let tk = {start:.12g} + k*{step:.12g}
  let ta = tk - {0.5 / FC:.12g}
  let tb = tk + {0.5 / FC:.12g}
  meas tran y$&k avg v({probe}) from=$&ta to=$&tb
  let k = k + 1
end
.endc
.end
"""


def kg(y):
    a = [sum(y[k] * math.cos(math.pi * n * k / 6) for k in range(12)) / 6 for n in range(7)]
    b = [sum(y[k] * math.sin(math.pi * n * k / 6) for k in range(12)) / 6 for n in range(7)]
    a[6] /= 2
    b[6] = 0
    hi = sum(a[n] ** 2 + b[n] ** 2 for n in range(2, 7))
    return math.sqrt(hi) / math.hypot(a[1], b[1])


def main():
    rows = []
    for load in ('rc', 'coupled'):
        for m in DEPTHS:
            path = HERE / f'trend_{load}_{m:g}.cir'
            path.write_text(netlist(load, m))
            out = subprocess.run(['ngspice', '-b', str(path)], capture_output=True, text=True).stdout
            ys = {}
            for line in out.splitlines():
                line = line.strip()
                if line.startswith('y') and '=' in line:
                    name, rest = line.split('=', 1)
                    try:
                        ys[int(name.strip()[1:])] = float(rest.split()[0])
                    except ValueError:
                        pass
            y = [ys[k] for k in range(12)]
            rows.append((load, m, kg(y)))
    with open(HERE / 'diode_trend.txt', 'w') as f:
        f.write('# load m Kg (ngspice transient, run_trend.py; R and F: %r)\n' % FREQS)
        for load, m, k in rows:
            f.write(f'{load} {m!r} {k!r}\n')
    for row in rows:
        print(*row)


if __name__ == '__main__':
    main()
