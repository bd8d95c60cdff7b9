#!/usr/bin/env python3
"""Reference table for the step search with reversal, written independently
of the C++ routine as the searches of the trainers describe it.

double form: x, h in double; while x - h < X: x += h; r = d(x);
             if s*r/h < 0: h = -h/4; stop if |h| < eps (absolute) or
             |h| < eps*x (relative).
single form: x, h held as 32-bit floats (every sum and quarter rounded to
             single), the limit test on CSng(x - h), the relative stop
             CSng(eps*x) > CSng(|h|); the residual in double from the single x.

Residuals (the C++ test has the same list):
  emitter(E, Re): (E - I*56000/101)/(56000/15000 + 1) - I*Re - 0.026*ln((1e-6 + I)/1e-6)
  diode(R, Um, Ub): R*2e-13*(exp(x/0.026) - 1) - Um + x - Ub
Run: python3 make_table.py > table.txt
"""
import math
import struct


def f32(v):
    return struct.unpack('<f', struct.pack('<f', v))[0]


def emitter(E, Re):
    return lambda I: (E - I * 56000 / 101) / (56000 / 15000 + 1) - I * Re - 0.026 * math.log((1e-6 + I) / 1e-6)


def diode(R, Um, Ub):
    return lambda x: R * 2e-13 * (math.exp(x / 0.026) - 1) - Um + x - Ub


def sign(v):
    return (v > 0) - (v < 0)


def search(d, x0, h0, X, eps, relative, single):
    rnd = f32 if single else (lambda v: v)
    x, h = rnd(x0), rnd(h0)
    lim, tol = rnd(X), rnd(eps)
    s = sign(d(x))
    n = rev = 0
    while rnd(x - h) < lim:
        x = rnd(x + h)
        r = d(x)
        n += 1
        if s * r / h < 0:
            h = rnd(-h / 4)
            rev += 1
            a = rnd(abs(h))
            if (a < rnd(eps * x)) if relative else (a < tol):
                return x, n, rev, 'converged'
    return x, n, rev, 'limit'


CASES = [
    ('emitter', (9, 500), 0, 0.001, 1, 1e-5, 1, 1),
    ('emitter', (12, 1000), 0, 0.001, 1, 1e-5, 1, 1),
    ('emitter', (14, 200), 0, 0.001, 1, 1e-5, 1, 0),
    ('emitter', (12, 1000), 0, 0.001, 1, 1e-5, 1, 0),
    ('diode', (1000, 1, 0), 0, 0.1, 2, 1e-12, 0, 0),
    ('diode', (100000, 5, 0), 0, 0.1, 2, 1e-12, 0, 0),
    ('diode', (4500, 0.2, 0.6), 0, 0.1, 2, 1e-12, 0, 0),
    ('diode', (1000, -50, 0), 0, 0.1, 2, 1e-12, 0, 0),
]


def main():
    print('# kind params... | x0 h0 X eps relative single | x evaluations reversals end')
    for kind, params, x0, h0, X, eps, rel, single in CASES:
        d = emitter(*params) if kind == 'emitter' else diode(*params)
        x, n, rev, end = search(d, x0, h0, X, eps, rel, single)
        print(kind, *[repr(float(p)) for p in params], '|', x0, h0, X, eps, rel, single, '|', repr(x), n, rev, end)


if __name__ == '__main__':
    main()
