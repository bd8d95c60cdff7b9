#!/usr/bin/env python3
"""Independent recomputation of the detector trainer's power-on expected
values (tables 4.1 to 4.9) for one drawn circuit, in plain Python.

The circuit is the one the tests draw with the fixed seed (the fixture's
powered(2, 24)); its component values are listed below and echoed into the
output, which the test holds against the program's draw.  Every equation
is solved here by bisection to machine precision instead of the program's
stepped search; the distortion meter's simulation, the switch-dependent
branches and the values the model keeps in single precision follow the
bench's description.  Table 4.8's level search is a stepped search by
definition (its result is the level where the steps stop), so it is
replayed step by step.

Run:  python3 recompute_expected.py > expected_seed24.txt
"""
import math
import struct

CIRCUIT = {
    'InputCapacitance': 6.47000009e-10, 'IfCapacitance': 6.99000025e-10,
    'TransistorLoadCapacitance': 1.59999995e-08, 'WeakLoadCapacitance': 9.2300001e-10,
    'TransistorLoadResistance': 2459, 'WeakLoadResistance1': 4675, 'WeakLoadResistance2': 9003,
    'SupplyVoltage': 13, 'InputInductance': 0.000169999999, 'IfInductance': 0.000169999999,
    'StrongLoadCapacitance1': 1.29999997e-10, 'StrongLoadCapacitance2': 6.80000012e-09,
    'StrongLoadResistance1': 100000, 'StrongLoadResistance2': 10000, 'StrongLoadResistance3': 1000,
    'StrongLoadUpperPart': 8200, 'StrongLoadTapPart': 1800, 'NextStageResistance': 100000,
    'ThermalVoltage': 0.0260000005, 'SourceResistance': 50,
    'IfBiasUpper': 100000, 'IfBiasLower': 5100, 'IfEmitterResistance': 150,
    'TransistorBiasUpper': 12000, 'TransistorBiasLower': 2400, 'TransistorEmitterResistance': 1000,
}

IS = 2e-13
TWO_PI = 6.28318530717958
PI = 3.14159265358979
SQRT2 = math.sqrt(2.0)


def f32(x):
    """x held in a single-precision variable."""
    return struct.unpack('f', struct.pack('f', x))[0]


def root(fn, lo, hi):
    """The root of an increasing fn in [lo, hi] by bisection."""
    flo = fn(lo)
    if flo >= 0:
        return lo
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if mid in (lo, hi):
            break
        if fn(mid) < 0:
            lo = mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


class Bench:
    def __init__(self, c):
        self.c = {k: f32(v) for k, v in c.items()}
        self.phi = self.c['ThermalVoltage']
        self.f = 0.0      # carrier, Hz
        self.R = 0.0      # load
        self.C = 0.0
        self.Ub = 0.0     # bias
        self.k = 1.0      # coupling
        self.m = 0.0      # depth
        self.F = 1000.0   # modulation frequency
        self.sa6 = 2
        self.sa8 = 1
        self.kind = 'strong'
        self.level = 0.0  # generator rms
        self.Umc = 0.0    # detector input amplitude

    # The diode and its load: the operating point for a peak input Um.
    def ripple(self):
        return math.exp(-2 / (4 * self.f * self.R * self.C))

    def diode_voltage(self, Um):
        R, phi, Ub = self.R, self.phi, self.Ub
        return root(lambda x: R * IS * (math.exp(x / phi) - 1) - Um + x - Ub, 0.0, 2.0)

    def operating_point(self, Um):
        """(diode current, dc output, input resistance, cosine of the cut-off)."""
        R, phi, Ub = self.R, self.phi, self.Ub
        if Um == 0 and Ub == 0:
            return 0.0, 0.0, None, 0.0
        U0 = self.diode_voltage(Um)
        I = IS * (math.exp(U0 / phi) - 1)
        w = self.ripple()
        dc = R * I * (1 + w) / 2
        gd = IS * math.exp(U0 / phi) / phi * (1 + w) / 2
        c = (dc - Ub) / abs(Um) if Um != 0 else -1
        c = min(max(c, -0.9999999999), 0.9999999999)
        theta = f32(math.acos(c))
        rin = f32(PI / (gd * (theta - math.sin(2 * theta) / 2)))
        if Ub > 0 and Ub - dc > Um:
            S1 = IS * math.exp(U0 / phi) / phi
            S2 = IS * math.exp(U0 / phi) / (phi * phi)
            dI = Um * Um * S2 / (4 * (1 + R * S1))
            rin = f32(1 / (S1 + R * dI * S2))
        return I, dc, rin, c

    # The input networks and the detector input they give.
    def gain_strong(self, omega, g):
        p = f32(0.1)
        L, C, Rg = self.c['InputInductance'], self.c['InputCapacitance'], self.c['SourceResistance']
        Rres = math.sqrt(L / C) * 20
        G = p * p / Rg + 1 / Rres + g
        B = omega * C - 1 / (omega * L)
        return (1 / Rg) * p / math.hypot(G, B)

    def gain_weak(self, omega, g):
        c = self.c
        E = c['SupplyVoltage']
        Ie = (E * c['IfBiasLower'] / (c['IfBiasUpper'] + c['IfBiasLower']) - 0.045 * E) / c['IfEmitterResistance']
        S = Ie / self.phi
        Cs = c['IfCapacitance'] + 10e-12
        L = c['IfInductance']
        Rres = math.sqrt(L / Cs) * 20
        G = 1e-4 + 1 / Rres + self.k * self.k * g
        B = omega * Cs - 1 / (omega * L)
        return self.k * S / math.hypot(G, B)

    def input_gain(self):
        """K: the detector input voltage per volt of generator level (rms)."""
        omega = TWO_PI * self.f
        Ug = self.level
        if self.kind == 'strong':
            gain = lambda x: self.gain_strong(omega, 1 / self.operating_point(SQRT2 * x)[2])
        else:
            gain = lambda x: self.gain_weak(omega, 1 / self.operating_point(x)[2])
        x = root(lambda x: (x - self.Ub) - gain(x) * Ug if x > 0 else -1.0, 0.0, 10.0)
        return f32(gain(x))

    def drive(self):
        self.Umc = self.level * self.input_gain() * SQRT2

    def swing(self):
        """Amplitude of the modulation-frequency output (V)."""
        W = (1 + self.ripple()) / 2
        _, dc_hi, _, _ = self.operating_point((1 + self.m) * self.Umc)
        hi = dc_hi / W
        _, dc_lo, rin, _ = self.operating_point((1 - self.m) * self.Umc)
        lo = dc_lo / W
        req = f32(rin * self.R / (rin + self.R))
        D = math.sqrt(1 + (TWO_PI * self.F * self.C * req) ** 2)
        return (hi - lo) / 2 / D * W

    # The distortion meter: one modulation period in 15600 steps, twelve
    # ordinates, harmonics 2 to 6 against the first.
    def envelope(self, t):
        cm = math.cos(TWO_PI * self.F * t)
        e = self.Umc * (1 + self.m * cm)
        if self.k == 1.0 and self.kind == 'weak':
            e = e + self.m * cm * e * e / (1 + e)
        return e

    def instant(self, e):
        """(dc output, diode voltage) for an envelope value e."""
        R, phi, Ub = self.R, self.phi, self.Ub
        if e == 0 and Ub == 0:
            return 0.0, 0.0
        U0 = self.diode_voltage(e)
        return R * IS * (math.exp(U0 / phi) - 1) * (1 + self.ripple()) / 2, U0

    def collector(self):
        c = self.c
        E, Ru, Rl, Re = c['SupplyVoltage'], c['TransistorBiasUpper'], c['TransistorBiasLower'], c['TransistorEmitterResistance']
        Ie = f32((E * Rl / (Ru + Rl) - 0.045 * E) / Re)
        return E, Ru, Rl, Re, Ie

    def collector_voltage(self, e):
        E, Ru, Rl, Re, Ie = self.collector()
        phi, R, Umc = self.phi, self.R, self.Umc
        Ube0 = phi * math.log(Ie / IS + 1)
        Imax = (E - Rl * E / (Ru + Rl)) / R
        Ip = min(IS * (math.exp((Ube0 - Umc + e) / phi) - 1), Imax)
        In = IS * (math.exp((Ube0 - Umc - e) / phi) - 1)
        Uk = (E - Ie * R) - R * (Ip + In - 2 * Ie)
        floor = Re * Ie
        if f32(floor) >= f32(Uk):
            Uk = floor
        elif f32(Uk) > E:
            Uk = E
        return Uk

    def distortion(self, level_low=0.0):
        end = f32(1 / f32(self.F))
        dt = f32(end / 15600)
        R, C, Ub, m, Umc = self.R, self.C, self.Ub, self.m, self.Umc
        ords = [0.0] * 12
        cap = 0.0
        p = 0.0
        n = k = 0
        if self.kind != 'collector':
            _, dc, _, cosine = self.operating_point(Umc)
            dcv = cosine * Umc
            Rn, Rt, Ru = self.c['NextStageResistance'], self.c['StrongLoadTapPart'], self.c['StrongLoadUpperPart']
            if self.sa8 == 1:
                floor_out = f32(R * dcv / (Rn + R))
            else:
                floor_out = f32(Rt * (Rt * dcv / (Ru + Rt)) / (Rt + Rn))
            uc0 = 0.0
            td = 0.0
        else:
            _, _, _, _, Ie = self.collector()
            floorC = self.c['TransistorEmitterResistance'] * Ie
            uh = uf = level_low
            ta = tb = 0.0
        t = 0.0
        while t <= end:
            p2 = p
            e = self.envelope(t) if self.kind != 'collector' else Umc * (1 + m * math.cos(TWO_PI * self.F * t))
            p = e * math.cos(TWO_PI * self.f * t)
            if self.kind != 'collector':
                ui, u0 = self.instant(e)
                L = Ub + e - u0
                if p2 <= p and p >= L and cap <= L:
                    y = ui
                    cap = e - u0
                    uc0 = cap
                    td = 0.0
                else:
                    cap = math.exp(-td / (C * R)) * uc0
                    if cap <= p - u0:
                        cap = p - u0
                    td = f32(td + dt)
                    y = max(ui, cap)
                if self.kind == 'strong' and y < floor_out:
                    y = floor_out
            else:
                uk = self.collector_voltage(e)
                if p2 <= p and cap > uk:
                    uf = uk + (uh - uk) * math.exp(-ta / (C * R))
                    ta = f32(ta + dt)
                    cap = uf
                    if f32(floorC) >= f32(cap):
                        cap = floorC
                    tb = 0.0
                else:
                    tb = f32(tb + dt)
                    uh = uk + (uf - uk) * math.exp(-tb / (C * R))
                    cap = uh
                    ta = 0.0
                y = cap
            if n == 1300 * k and k <= 11:
                ords[k] = f32(y)
                k += 1
            n += 1
            if n == 15600:
                n = 0
            t = f32(t + dt)
        a = [sum(ords[j] * math.cos(PI * h * j / 6) for j in range(12)) / 6 for h in range(7)]
        b = [sum(ords[j] * math.sin(PI * h * j / 6) for j in range(12)) / 6 for h in range(7)]
        a[6] /= 2
        b[6] = 0
        first = math.hypot(a[1], b[1])
        higher = math.sqrt(sum(a[h] ** 2 + b[h] ** 2 for h in range(2, 7)))
        kg = f32(higher / first if (first > 0 and m > 0) else 0.0)
        if self.kind == 'weak':
            x = Ub - (1 + m) * Umc
            if x > 0:
                kg = f32(kg + (m / 4) * x / (x + Umc))
        return kg


def expected():
    b = Bench(CIRCUIT)
    c = b.c
    out = []

    def put(name, i, v):
        out.append((name, i, f32(v)))

    # Tables 4.1 to 4.5: strong-signal diode, the input circuit's carrier.
    fres = 1 / (TWO_PI * math.sqrt(c['InputCapacitance'] * c['InputInductance']))
    b.f = f32(round(fres / 1000) * 1000)
    b.kind, b.F, b.C, b.Ub, b.m, b.R, b.sa6, b.sa8 = 'strong', 1000.0, c['StrongLoadCapacitance2'], 0.0, 0.0, c['StrongLoadResistance2'], 2, 1
    for name, R in (('High_Io_SA6_2_P', c['StrongLoadResistance2']), ('High_Io_SA6_3_P', c['StrongLoadResistance3'])):
        b.R = R
        for i, U in enumerate((0.5, 1.0, 2.0, 3.0), 1):
            I, _, _, _ = b.operating_point(f32(U) * SQRT2)
            put(name, i, (1 + b.ripple()) / 2 * I * 1e6)
    b.R, b.m, b.Umc = c['StrongLoadResistance2'], f32(0.3), 3.0
    UF = b.swing()
    put('High_UoutF_exp_P', 0, 1000 * UF)
    put('High_Kd_exp_P', 0, UF / (b.m * b.Umc))
    b.C, b.Umc = c['StrongLoadCapacitance1'], 2 * SQRT2
    for name, C in (('High_Uout_F_SA4_1_P', c['StrongLoadCapacitance1']), ('High_Uout_F_SA4_2_P', c['StrongLoadCapacitance2'])):
        b.C = C
        for i, F in enumerate((50, 100, 200, 500, 1000, 2000, 5000, 10000), 1):
            b.F = float(F)
            put(name, i, 1000 * f32(b.swing()) / SQRT2)
    b.C, b.sa6, b.R, b.m, b.level, b.F = c['StrongLoadCapacitance2'], 1, c['StrongLoadResistance1'], f32(0.1), f32(0.8), 1000.0
    b.drive()
    put('High_Kg_m_10_P', 0, 100 * b.distortion())
    b.m = f32(0.4)
    put('High_Kg_m_40_P', 0, 100 * b.distortion())
    put('High_Mkrit1_P', 0, 100 / math.sqrt((TWO_PI * b.F * b.R * b.C) ** 2 + 1))
    Rn, Rt, Ru = c['NextStageResistance'], c['StrongLoadTapPart'], c['StrongLoadUpperPart']
    rows = ((c['StrongLoadResistance1'], 1, 1), (c['StrongLoadResistance2'], 2, 1),
            (c['StrongLoadResistance3'], 3, 1), (f32(Ru + Rt), 4, 2))
    for m, stem in ((0.2, 'High_Kg_m_20_SA6_%d_P'), (0.9, 'High_Kg_m_90_SA6_%d_P')):
        b.m = f32(m)
        for i, (R, sa6, sa8) in enumerate(rows, 1):
            b.R, b.sa6, b.sa8 = R, sa6, sa8
            b.drive()
            put(stem % i, 0, 100 * b.distortion())
            if m == 0.2:
                put('High_Mkrit2_SA6_%d_P' % i, 0,
                    100 * Rn / (Rn + R) if i < 4 else 100 * (Rt * Ru / (Rt + Ru) + Rn) / (Rt + Rn))
    # Tables 4.6 to 4.9: the IF circuit's carrier.
    b.kind, b.sa8 = 'weak', 1
    fif = 1 / (TWO_PI * math.sqrt(c['IfCapacitance'] * c['IfInductance']))
    b.f = f32(math.floor(fif / 1000) * 1000)
    b.C, b.m, b.k, b.Ub = c['WeakLoadCapacitance'], f32(0.3), f32(0.1), f32(0.4)
    for n, R in ((1, c['WeakLoadResistance1']), (2, c['WeakLoadResistance2'])):
        b.R = R
        for i, level in enumerate((0.002, 0.004, 0.008, 0.016, 0.032), 1):
            b.level = f32(level)
            b.drive()
            UF = b.swing()
            put('Low_Uin_SA5_%d_P' % n, i, 1000 * b.Umc / SQRT2)
            put('Low_Uout_SA5_%d_P' % n, i, 50 * 1000 * UF / SQRT2)
            put('Low_Kd_SA5_%d_P' % n, i, UF / (b.m * b.Umc))
    b.m, b.level, b.R = f32(0.4), f32(0.008), c['WeakLoadResistance1']
    b.drive()
    put('Kg_low_m_40_exp_P', 0, 100 * b.distortion())
    put('Kg_low_m_40_theory_P', 0, 10)
    b.m = f32(0.6)
    put('Kg_low_m_60_exp_P', 0, 100 * b.distortion())
    put('Kg_low_m_60_theory_P', 0, 15)
    b.m = f32(0.4)
    uin2 = f32(1000 * b.Umc / SQRT2)
    put('Low_Uin_SA3_2_P', 0, uin2)
    put('Low_Kg_SA3_2_P', 0, 100 * b.distortion())
    b.k = 1.0
    A = SQRT2 * uin2 / 1000

    def amplitude(u):
        b.level = u
        b.Umc = u * b.input_gain()
        return b.Umc - A
    u, h = f32(0.001), f32(0.001)
    s = math.copysign(1, amplitude(u))
    while f32(u - h) < f32(0.1):
        u = f32(u + h)
        d = amplitude(u)
        if s * d / h < 0:
            h = f32(-h / 4)
            if abs(h) < f32(1e-5):
                break
    put('Low_Uin_SA3_1_P', 0, 1000 * b.Umc / SQRT2)
    put('Low_Kg_SA3_1_P', 0, 100 * b.distortion())
    b.kind, b.C, b.R, b.m = 'collector', c['TransistorLoadCapacitance'], c['TransistorLoadResistance'], f32(0.4)
    E, Ru, Rl, Re, Ie = b.collector()
    phi, R, C, m = b.phi, b.R, b.C, b.m
    for i, level in enumerate((0.005, 0.01, 0.02, 0.04, 0.08), 1):
        Umc = b.Umc = SQRT2 * f32(level)
        Ube0 = phi * math.log(Ie / IS + 1)
        Imax = (E - E * Rl / (Ru + Rl)) / R
        cur = lambda x: IS * (math.exp(x / phi) - 1)
        I1 = min(cur(Ube0 - Umc + (1 + m) * Umc), Imax)
        I2 = cur(Ube0 - Umc - (1 + m) * Umc)
        I3 = min(cur(Ube0 - Umc + (1 - m) * Umc), Imax)
        I4 = cur(Ube0 - Umc - (1 - m) * Umc)
        low = (E - Ie * R) - R * (I1 + I2 - 2 * Ie)
        if f32(Ie * Re) >= f32(low):
            low = Ie * Re
        if f32(low) > f32(E):
            low = E
        high = (E - Ie * R) - R * (I3 + I4 - 2 * Ie)
        if f32(high) > f32(E):
            high = E
        if f32(Ie * Re) >= f32(high):
            high = Ie * Re
        v = f32((high - low) / (2 * SQRT2) / math.sqrt((TWO_PI * b.F * R * C) ** 2 + 1))
        v = f32(v * (1 + b.ripple()) / 2)
        put('Uout_Uin_tranzistor_P', i, 1000 * v)
        put('Kd_Uin_tranzistor_P', i, v * SQRT2 / (m * Umc))
        put('Kg_Uin_tranzistor_P', i, 100 * b.distortion(low))
    return b, out


if __name__ == '__main__':
    b, values = expected()
    print('# The detector trainer\'s expected values for the circuit of seed 24,')
    print('# recomputed by recompute_expected.py: member, element (0: a plain one), value.')
    for k, v in CIRCUIT.items():
        print('circuit %s %.9g' % (k, v))
    for name, i, v in values:
        print('%s %d %.9g' % (name, i, v))
