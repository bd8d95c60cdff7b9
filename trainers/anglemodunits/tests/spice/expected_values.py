#!/usr/bin/env python3
"""The 132 expected values of the FM bench's report tables recomputed in
plain Python from the circuit's formulas, for both settings of the two
inputs the computation does not fix (the modulating frequency at power-on:
100 Hz and 5000 Hz; the oscilloscope panel hidden or shown), with every
value the bench holds in single precision rounded to single (f32) at the
same places.  Writes expected.txt: case, member, then its elements.
Run: python3 expected_values.py
"""
import math
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent
TWO_PI = 6.28318530717958
SQRT2 = math.sqrt(2.0)


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


L, C = f32(12e-6), f32(51e-12)
N, M = 0.5, 0.25
I0 = f32(1e-6)
BIAS = [None, 51000.0, 91000.0, 150000.0, 250000.0]
DISC = (20.0, 0.8, 0.04)
RATIO = (20.0, 2.0, 0.1)


def ube(i):
    return f32(0.052 * f32(math.log(f32(1 + f32(i / I0)))))


def bias_search(e, node):
    """Returns (found, I, V, Ube at the last evaluation)."""
    if e == 0:
        return True, f32(1e-8), 0.0, 0.0
    last = {}

    def residual(i):
        u = ube(i)
        v, r = node(i, u)
        last['v'], last['u'] = v, u
        return r
    s = 1.0 if residual(0.0) > 0 else -1.0
    x, h = 0.0, f32(0.001)
    while f32(x - h) < 1.0:
        x = f32(x + h)
        r = residual(x)
        if s * r / h < 0:
            h = f32(-h / 4)
            if f32(abs(h)) < f32(0.00001 * x):
                return True, abs(x), last['v'], last['u']
    return False, abs(x), last['v'], last['u']


class Bench:
    def __init__(self, modulation, scope):
        self.E = 12.0
        self.F = f32(modulation)
        self.scope = scope
        self.unit = 1
        self.limiter_current = 0.0

    # operating points
    def limiter_bias(self, rb):
        e = self.E

        def node(i, u):
            v = f32(u + f32(f32(rb * i) / 51.0))
            return v, e - 3000.0 * f32(i + f32(v / 1000.0)) - v
        found, i, v, _ = bias_search(e, node)
        if e == 0:
            v = 0.0
        if found:
            self.limiter_current = i
        i = self.limiter_current
        self.g22 = f32(i / 40)
        uce = f32(v - f32(1000.0 * i) * 50.0 / 51.0)
        self.ls = f32(i / 0.026)
        ub = ube(i)
        self.lc22 = f32(10e-12 / f32(math.sqrt(f32(1 + abs(f32(uce - ub))))))

    def detector_bias(self):
        e = self.E

        def node(i, u):
            vb = f32(u + f32(2000.0 * i))
            v = f32(vb + 100000.0 * (i / 51.0 + f32(vb / 20000.0)))
            return v, e - 510.0 * f32(i + f32(vb / 20000.0)) - v
        found, i, v, u = bias_search(e, node)
        s = f32(i / 0.026) if found else 0.0
        c22 = f32(10e-12 / math.sqrt(1 + abs(v - u)))
        return s, c22

    @staticmethod
    def resonance(c22):
        return f32(1 / (TWO_PI * math.sqrt((0.25 * c22 + C) * L)))

    # unit characteristics
    @staticmethod
    def phi(xi, eta):
        ap = math.sqrt(1 + (xi + eta / 2) * (xi + eta / 2))
        am = math.sqrt(1 + (xi - eta / 2) * (xi - eta / 2))
        u = 1 + eta * eta - xi * xi
        return (ap - am) / math.sqrt(u * u + 4 * xi * xi)

    @staticmethod
    def phi_slope(xi, eta):
        ap = math.sqrt(1 + (xi + eta / 2) * (xi + eta / 2))
        am = math.sqrt(1 + (xi - eta / 2) * (xi - eta / 2))
        u = 1 + eta * eta - xi * xi
        d = math.sqrt(u * u + 4 * xi * xi)
        return ((xi + eta / 2) / ap - (xi - eta / 2) / am) / d - (1 - eta * eta + xi * xi) * 2 * xi * (ap - am) / d ** 3

    @staticmethod
    def xi(f, f0, q):
        return q * f32(f32(f / f0) - f32(f0 / f))

    def disc(self, f, um):
        q, eta, k = DISC
        f0 = self.fd
        p = self.phi(self.xi(f, f0, q), eta)
        roe = q * TWO_PI * f0 * L
        u1 = roe * f32(self.ds * um)
        out = p * k * u1 if u1 <= 12.0 else p * k * 12.0
        if self.unit in (2, 3) and self.scope:
            w = 6.28 * self.F * 3000.0 * f32(0.03e-6)
            out = out / math.sqrt(w * w + 1)
        return f32(out)

    def ratio(self, f, um):
        q, eta, k = RATIO
        f0 = self.fr
        p = self.phi(self.xi(f, f0, q), eta)
        roe = q * TWO_PI * f0 * L
        u1 = roe * f32(self.rs * um)
        w = 6.28 * self.F * 750.0 * f32(0.15e-6)
        g = math.sqrt(w * w + 1)
        out = p * k * u1 / g if u1 <= self.E else p * k * self.E / g
        return f32(out)

    def slope(self, f, um, f0, s, consts):
        q, eta, k = consts
        roe = q * TWO_PI * f0 * L
        return f32(self.phi_slope(self.xi(f, f0, q), eta) * um * k * roe * s * q * 2e6 / f0)

    def limiter_gain(self, f):
        rho = f32(math.sqrt(f32(L / C)))
        r0 = 100 * rho
        w = TWO_PI * f
        g = (1 / r0) / (N * N) + self.g22 + (1.0 / 5000) * M * M / (N * N)
        b = w * (C / (N * N) + self.lc22) - (1 / (w * L)) / (N * N)
        # ComplexAbs(RealDivComplex(S, G + jB)), Smith's division as the shell does it.
        if abs(g) > abs(b):
            r = b / g
            den = g + r * b
            re, im = self.ls / den, -(r * self.ls) / den
        else:
            r = g / b
            den = b + r * g
            re, im = (r * self.ls) / den, -self.ls / den
        hi, lo = max(abs(re), abs(im)), min(abs(re), abs(im))
        z = hi if lo == 0 else math.sqrt((lo / hi) ** 2 + 1) * hi
        return f32(M * z / N)

    @staticmethod
    def limiter_output(um, k):
        a = f32(f32(N * k) / M)
        a3 = 16.0 * a * a * a / (4.0 * 4.0 * 81.0)
        if a - 2.25 * a3 * um * um > 0:
            return (k * um * N / M - 0.75 * a3 * um * um * um) * M / N
        return 4.0 * M / N

    # extremes and distortion
    def walk(self, value, start, maximum):
        x, h = f32(start), f32(10000.0)
        prev, rec = value(x), None
        while f32(x - h) < 7000000.0:
            if f32(x + h) <= 0:
                break
            x = f32(x + h)
            cur = value(x)
            better = cur > prev if maximum else cur < prev
            prev = cur
            if better:
                rec = x
            else:
                h = f32(-h / 4)
                if f32(abs(h)) < f32(1e-6):
                    break
        return rec

    def peaks(self):
        value = (lambda f: self.ratio(f, 1.0)) if self.unit == 4 else (lambda f: self.disc(f, 1.0))
        lo = self.walk(value, 3500000.0, False)
        hi = self.walk(value, lo, True)
        return lo, hi

    def distortion(self, amp, dev, f0):
        F = self.F
        T = f32(1 / F)
        dt = f32(T / 15600)
        y = []
        for k in range(12):
            t = f32(1300 * k * dt)
            phase = TWO_PI * dev * math.sin(TWO_PI * F * t) + TWO_PI * f0
            fi = f32(phase / TWO_PI)
            y.append(self.ratio(fi, amp) if self.unit == 4 else self.disc(fi, amp))
        s, h = math.sqrt(3.0) / 2, 0.5

        def fs(*terms):  # a sum of ordinates left to right in single precision
            acc = terms[0]
            for t in terms[1:]:
                acc = f32(acc + t)
            return acc
        d06, d39 = f32(y[0] - y[6]), f32(y[3] - y[9])
        c1 = fs(y[1], y[11], -y[5], -y[7])
        c2 = fs(y[2], y[10], -y[4], -y[8])
        s1 = fs(y[2], y[4], -y[8], -y[10])
        s2 = fs(y[1], y[5], -y[7], -y[11])
        total = 0.0
        for v in y:
            total = f32(total + v)
        mean = f32(total / 12)
        a = [0.0] * 7
        b = [0.0] * 7
        a[1] = (d06 + s * c1 + h * c2) / 6
        b[1] = (d39 + s * s1 + h * s2) / 6
        a[2] = (fs(y[0], y[6], -y[3], -y[9]) + h * fs(y[1], y[5], y[7], y[11], -y[2], -y[4], -y[8], -y[10])) / 6
        b[2] = s * fs(y[1], y[2], y[7], y[8], -y[4], -y[5], -y[10], -y[11]) / 6
        a[3] = f32(fs(y[0], -y[2], y[4], -y[6], y[8], -y[10]) / 6)
        b[3] = f32(fs(y[1], -y[3], y[5], -y[7], y[9], -y[11]) / 6)
        a[4] = (fs(y[0], y[3], y[6], y[9]) - h * fs(y[1], y[2], y[4], y[5], y[7], y[8], y[10], y[11])) / 6
        b[4] = s * fs(y[1], -y[2], y[4], -y[5], y[7], -y[8], y[10], -y[11]) / 6
        a[5] = (d06 - s * c1 + h * c2) / 6
        b[5] = (d39 - s * s1 + h * s2) / 6
        a[6] = f32(fs(*[(v if i % 2 == 0 else -v) for i, v in enumerate(y)]) / 12)
        rc = f32(f32(0.15e-6) * 750.0) if self.unit == 4 else f32(f32(0.03e-6) * 3000.0)
        omega = [0, 6.28, 12.56, 18.84, 25.12, 31.4, 37.68]
        amp_ = [mean] + [f32(math.sqrt(a[n] ** 2 + b[n] ** 2) / math.sqrt(1 + (rc * omega[n] * F) ** 2))
                         for n in range(1, 7)]
        a1 = amp_[1]
        kg = f32(math.sqrt(sum(amp_[n] * amp_[n] for n in range(2, 7))) / a1) if a1 > 0 else 0.0
        return amp_, kg


def expected(modulation, scope):
    b = Bench(modulation, scope)
    r = {}
    b.unit = 2
    b.limiter_bias(BIAS[1])
    b.ds, dc22 = b.detector_bias()
    b.rs, rc22 = b.detector_bias()
    b.fd, b.fr = b.resonance(dc22), b.resonance(rc22)
    u = f32(f32(0.01) * SQRT2)
    dmin, dmax = b.peaks()
    sd = f32(dmax - dmin)
    r['dF_SA1_2_P'] = [f32(sd / 1000)]
    r['S_SA1_2_P'] = [b.slope(b.fd, u, b.fd, b.ds, DISC)]
    b.unit = 4
    rmin, rmax = b.peaks()
    sr = f32(rmax - rmin)
    r['dF_SA1_4_P'] = [f32(sr / 1000)]
    r['S_SA1_4_P'] = [b.slope(b.fr, u, b.fr, b.rs, RATIO)]
    for key in ('F_SA1_2_P', 'Uout_F_SA1_2_P', 'F_SA1_4_P', 'Uout_F_SA1_4_P'):
        r[key] = []
    for k in range(-5, 6):
        if k in (-5, 5):
            fd, fr = (dmin, rmin) if k < 0 else (dmax, rmax)
            r['F_SA1_2_P'].append(f32(fd / 1000))
            r['Uout_F_SA1_2_P'].append(f32(1000.0 * b.disc(fd, u)))
            r['F_SA1_4_P'].append(f32(fr / 1000))
            r['Uout_F_SA1_4_P'].append(f32(1000.0 * b.ratio(fr, u)))
        else:
            fd = f32((b.fd + 0.1 * k * sd) / 1000)
            fr = f32((b.fr + 0.1 * k * sr) / 1000)
            r['F_SA1_2_P'].append(fd)
            r['Uout_F_SA1_2_P'].append(f32(1000.0 * b.disc(f32(1000.0 * fd), u)))
            r['F_SA1_4_P'].append(fr)
            r['Uout_F_SA1_4_P'].append(f32(1000.0 * b.ratio(f32(1000.0 * fr), u)))
    for unit, carrier, out, kg in ((4, b.fr, 'Uout_SA1_4_P', 'Kg_SA1_4_P'), (2, b.fd, 'Uout_SA1_2_P', 'Kg_SA1_2_P')):
        b.unit, b.F = unit, f32(1000.0)
        r[out], r[kg] = [], []
        dev = 0.0
        for i in range(11):
            h, d = b.distortion(u, dev, carrier)
            r[out].append(f32(h[1] * 1000.0 / SQRT2))
            r[kg].append(f32(d * 100.0))
            dev = f32(dev + 50000)
    b.unit = 1
    b.limiter_bias(BIAS[1])
    fl = b.resonance(b.lc22)
    for row in range(1, 5):
        if row > 1:
            b.limiter_bias(BIAS[row])
        gain = b.limiter_gain(fl)
        r[f'Uout_Uin_SA2_{row}_P'] = [f32(b.limiter_output(f32(f32(i * f32(0.01)) * SQRT2), gain) * 1000 / SQRT2)
                                      for i in range(1, 11)]
    return r


def main():
    with open(HERE / 'expected.txt', 'w') as f:
        for modulation in (100, 5000):
            for scope in (False, True):
                case = f'F{modulation}_scope{int(scope)}'
                for name, values in expected(modulation, scope).items():
                    f.write(' '.join([f'{case}:{name}'] + [repr(v) for v in values]) + '\n')


if __name__ == '__main__':
    main()
