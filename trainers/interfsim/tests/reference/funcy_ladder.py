#!/usr/bin/env python3
"""FuncY against ngspice: n identical stages of quality factor Q attenuate as
an order-n Butterworth band-pass of fractional bandwidth 1/Q.  The shared
ladder script (platform/testsupport/spice/butterworth.py) runs each ladder
for n = 1..10 and Q over the boxes' ranges at frequencies around f0; points
beyond 200 dB are left out (the simulator's own accuracy ends there).
Writes funcy_ladder.txt beside this script:  n Q f/f0 attenuation_dB
Run: python3 funcy_ladder.py  (needs ngspice on PATH)
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "..", "platform", "testsupport", "spice"))
from butterworth import attenuation_db  # noqa: E402

RATIOS = [0.5, 0.8, 0.9, 0.97, 0.99, 1.0, 1.01, 1.03, 1.1, 1.25, 2.0]
QS = [1, 2.5, 5, 20, 59, 100]


def main():
    rows = []
    for n in range(1, 11):
        for q in QS:
            for r, a in zip(RATIOS, attenuation_db(n, q, RATIOS)):
                if a <= 200:
                    rows.append("%d %g %.4f %.9f" % (n, q, r, a))
    with open(os.path.join(HERE, "funcy_ladder.txt"), "w") as fh:
        fh.write("\n".join(rows) + "\n")


if __name__ == "__main__":
    main()
