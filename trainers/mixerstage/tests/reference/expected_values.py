#!/usr/bin/env python3
"""The converter's expected values recomputed in plain Python from the
circuit's formulas, for fixed circuit instances: the bench loaded, switched
on (the bench update at power-on leaves VT1's small-signal values), then the
eleven tables.  Singles are rounded to single precision where the model
keeps them.  Writes expected_values.txt: case, member, element (0 for a
plain member), value.  Run: python3 expected_values.py
"""
import math
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent
PI = 3.14159265358979


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


class Model:
    def __init__(self, L_in_uH, L_if_uH, E):
        s = self
        s.Vt = f32(0.026)
        s.Rs = 50.0
        s.C3min, s.C3max = f32(12e-12), f32(495e-12)
        s.C6 = f32(100e-12)
        s.C9min, s.C9max = f32(10e-12), f32(160e-12)
        s.Cif, s.Cc = f32(820e-12), f32(15e-12)
        s.Clo_fixed, s.Clo_pad, s.Clo_extra, s.Llo = f32(144e-12), f32(272e-12), 0.0, f32(210e-6)
        s.R1, s.R2, s.Re1, s.R3, s.R4, s.Re2, s.Rk2 = 1600, 1000, 470, 7500, 47000, 1000, 470
        s.Lin = f32(L_in_uH * 1e-6)
        s.Lif = f32(L_if_uH * 1e-6)
        s.E = float(E)
        s.R5 = 50000.0  # the knob's start: 5000 units of 10 ohm
        # Values left by the bench before power-on: all 0 (VT1 cut off at 0 V).
        s.gout = s.cout = s.gin = s.cin = 0.0
        s.mode = 1
        s.sa1 = 1
        s.sa3 = 1
        s.I1 = 0.0
        s.S1 = 0.0
        s.rE1 = 1e6
        s.Ube = 0.0
        s.I2 = 1e-6
        s.lo_f = 100000.0
        s.lo_v = 1e-3
        s.lo_c = 0.0
        s.fc = 100000.0
        s.Uin = 1e-4
        s.Umix = 1e-4
        s.C_in = 0.0
        s.m = f32(0.6)

    # --- operating points -------------------------------------------------
    def mixer_bias(self):
        s = self
        ub = s.E * s.R1 / (s.R1 + s.R2 + s.R5)
        x = ub - 0.4
        b = 0.0004 / 0.1 ** 2

        def small(divider):
            g = 1 / (10 + 101 * s.Vt / s.I1)
            s.gin = f32((1 / (s.R5 + s.R2) + 1 / s.R1 + g) if divider else g)
            s.gout = f32(s.I1 / 120)
            s.cout = f32(5e-12 / math.sqrt(1 + (s.E - ub)))
            s.cin = f32((1 + 101 * g * 10) * 5e-12)
            s.S1 = f32(s.I1 / s.Vt)
            s.rE1 = f32(1 / s.S1)
        if x > 0:
            R = s.Re1
            t = 2 * R * x + 1 / b
            s.I1 = (t - math.sqrt(t * t - 4 * R * R * x * x)) / (2 * R * R)
            small(True)
        else:
            s.I1, s.S1, s.rE1 = 0.0, 0.0, 1e6
        if s.sa1 == 3 and s.sa3 == 1:
            s.I1 = 0.0004
            small(False)
        s.Ube = f32(ub - s.Re1 * s.I1)

    def amplifier_bias(self):
        s = self
        Is = f32(1e-6)
        F = lambda I: (s.E - I * s.R4 / 101) / (s.R4 / s.R3 + 1) - I * s.Re2 - s.Vt * math.log((Is + I) / Is)
        # The step search with reversal: from 0 by 1 mA, a crossing turns the
        # step into -step/4, stop when |step| < 1e-5 I right after a turn.
        s0 = math.copysign(1, F(0)) if F(0) != 0 else 0
        I, h = 0.0, 0.001
        while I - h < 1:
            I += h
            r = F(I)
            if s0 * r / h < 0:
                h = -h / 4
                if abs(h) < 1e-5 * I:
                    s.I2 = f32(abs(I))
                    break
        g2 = 1 / (10 + 101 * s.Vt / s.I2)
        s.gin2 = f32(1 / s.R3 + 1 / s.R4 + g2)
        s.cin2 = f32((1 - 10 * g2) * (s.I2 / s.Vt) / (2 * PI * 1e9))
        s.Ub2 = f32(s.Vt * math.log(s.I2 / Is) + s.I2 * s.Re2)
        s.S2 = f32(s.I2 / s.Vt)

    # --- transfers ----------------------------------------------------------
    def if_gain(self, f, S):
        s = self
        p = 0.1
        w = 2 * PI * f
        L, C = s.Lif, s.Cif
        Y1 = complex(1 / 30000 + p * p * s.gout, w * (C + p * p * s.cout) - 1 / (w * L))
        Y2 = complex(1 / 60000, 0.99 * w * C - 1 / (w * L))
        Y3 = complex(1 / 30000 + p * p * s.gin2, w * (C + p * p * s.cin2) - 1 / (w * L))
        Yc = complex(0, w * s.Cc)
        Y11, Y22, Y33 = Y1 + Yc, Y2 + 2 * Yc, Y3 + Yc
        D = Y11 * Y22 * Y33 - Yc * Yc * (Y11 + Y33)
        return f32(p * abs(p * S * Yc * Yc / D))

    def input_gain(self, f):
        s = self
        p1, p2, Q = 0.025, 0.05, 15
        C = p2 * p2 * s.cin + s.C_in
        f0 = 1 / (2 * PI * math.sqrt(C * s.Lin))
        R0 = 2 * PI * f0 * s.Lin * Q
        w = 2 * PI * f
        G = p1 * p1 / s.Rs + 1 / R0 + p2 * p2 * s.gin
        B = w * C - 1 / (w * s.Lin)
        return f32((1 / s.Rs) * p1 * p2 / math.sqrt(G * G + B * B))

    def limiter(self, u):
        s = self
        k = f32(s.Rk2 * s.S2)
        Ym = (s.E - s.Ub2) / 2
        a = 16 * k ** 3 / (81 * Ym * Ym)
        if k - 9 * a * u * u / 4 > 0:
            return k * u - 3 * a * u ** 3 / 4
        return math.copysign(Ym, u) if u != 0 else 0.0

    def out(self, U):
        return f32(self.limiter(math.sqrt(2) * U) / math.sqrt(2))

    def spectrum(self):
        s = self
        Smax = 0.0004 / s.Vt
        G = Smax / 0.1
        Um = s.lo_v * math.sqrt(2) * s.rE1 / (s.rE1 + 5)
        c = (0.4 - s.Ube) / Um
        full = False
        if c >= 1:
            c = 0.999999
        if c <= -1:
            c, full = -0.999999, True
        th = math.acos(c)
        S0 = G * Um * (math.sin(th) - th * math.cos(th)) / PI
        S1 = G * Um * (th - math.sin(th) * math.cos(th)) / PI
        if full:
            S0, S1 = G * (s.Ube - 0.4), G * Um
        I = s.I1
        if s.mode == 3:
            S0, S1 = Smax, G * Um
            s.lo_f = f32(1 / (2 * PI * math.sqrt(s.lo_c * s.Llo)))
            I = 0.0004
        a3 = I / s.Vt ** 3 / 100
        a4 = I / s.Vt ** 4 / 600
        U, fc, fl = s.Umix, s.fc, s.lo_f
        rows = [(fc, S0, U), (fc + fl, S1, U / 2), (abs(fc - fl), S1, U / 2),
                (2 * fc + fl, a3, U * U * Um / 8), (abs(2 * fc - fl), a3, U * U * Um / 8),
                (2 * fc + 2 * fl, a4, U * U * Um * Um / 48), (abs(2 * fc - 2 * fl), a4, U * U * Um * Um / 48),
                (2 * fc, S1, U * U / 4), (fc + 2 * fl, a3, Um * Um * U / 8), (abs(fc - 2 * fl), a3, Um * Um * U / 8)]
        best = 0.0
        for f, sl, wgt in rows:
            f = f32(f)
            if f != 0:
                best = max(best, f32(wgt * self.if_gain(f, f32(sl))))
        return best

    def bias_for(self, I):
        self.I1 = I
        self.S1 = f32(I / self.Vt)
        self.rE1 = f32(1 / self.S1)
        self.Ube = f32(math.sqrt(I / 0.04) + 0.4)

    def threshold(self, start, step, output):
        level, o = f32(start), 0.0
        while o <= 0.02:
            if level > 10:
                return 10.0
            o = output(level)
            level = f32(level + step)
        return level

    # --- the tables ---------------------------------------------------------
    def tables(self):
        s = self
        out = {}
        # Power on: the bench update at SA1 1, SA4 2.
        s.mixer_bias()
        s.amplifier_bias()
        # Common set-up.
        s.Uin = 0.003
        s.Uin = f32(s.Uin)
        s.I1 = 0.0004
        s.S1 = f32(0.0004 / s.Vt)
        # Table 1.
        peak, fr = 0.0, None
        f = 400000.0
        while f <= 500000:
            g = s.if_gain(f, s.S1)
            if g > peak:
                peak, fr = g, f
            else:
                break
            f += 500
        U1 = s.out(s.Uin * peak)
        K = f32(U1 / s.Uin)
        out['Table1_Fo_P'] = [fr]
        out['Table1_Uin_P'] = [s.Uin]
        out['Table1_Uout_P'] = [U1]
        out['Table1_Kus_P'] = [K]
        # Table 2.
        lv = [0.9, 0.8, 0.707, 0.5, 0.3, 0.1]
        fmin = [400000.0] * 7
        fmax = [400000.0] + [600000.0] * 6
        f = 400000.0
        while f <= 600000:
            g = s.if_gain(f, s.S1)
            k = s.limiter(g * s.Uin) / s.Uin
            if f > fr:
                for r in range(6):
                    if k >= lv[r] * K:
                        fmax[r + 1] = f
            else:
                for r in range(6):
                    if k <= lv[r] * K:
                        fmin[r + 1] = f
                if k <= K:
                    fmin[0] = fmax[0] = f
            f += 100
        out['Table2_Fmin_P'], out['Table2_Fmax_P'] = fmin, fmax
        s.fc = fr
        # Table 3.
        cur = [0.000125, 0.00025, 0.0005, 0.001, 0.002]
        out['Table3_Uout_Ie_P'] = [s.out(s.if_gain(s.fc, f32(I / s.Vt)) * s.Uin) for I in cur]
        # Table 4.
        s.mode = 2
        s.fc = 200000.0
        s.lo_v = f32(0.1)
        s.lo_f = f32(fr + 200000)
        s.bias_for(0.0004)
        s.Umix = s.Uin
        u4 = s.out(s.spectrum())
        out.update({'Table4_Fc_P': [s.fc], 'Table4_Fg_P': [s.lo_f], 'Table4_Uin_P': [s.Uin], 'Table4_Uout_P': [u4],
                    'Table4_Kconv_P': [f32(u4 / s.Uin)]})
        # Table 5.
        s.Umix = f32(0.003)
        for v, name in ((0.05, 'Table5_Uout_Ie_50_P'), (0.1, 'Table5_Uout_Ie_100_P')):
            s.lo_v = f32(v)
            col = []
            for I in cur:
                s.bias_for(I)
                col.append(s.out(s.spectrum()))
            out[name] = col
        # Table 6.
        s.bias_for(0.0004)
        col = []
        for v in (0.025, 0.05, 0.1, 0.2, 0.4):
            s.lo_v = f32(v)
            col.append(s.out(s.spectrum()))
        out['Table6_Uout_Ug_P'] = col
        # Table 7.
        s.I1 = 0.0004
        s.lo_v = f32(0.1)
        col = []
        for v in (0.001, 0.002, 0.004, 0.008, 0.016, 0.032, 0.064):
            s.Umix = f32(v)
            col.append(s.out(s.spectrum()))
        out['Table7_Uout_Uin_P'] = col
        # Table 8.
        s.lo_f = 800000.0
        F = [800000 - fr, fr, 800000 + fr, (800000 - fr) / 2, fr / 2, (fr + 800000) / 2, 1600000 - fr, fr + 1600000,
             800000 - fr / 2, fr / 2 + 800000]
        F = [f32(x) for x in F]
        out['Table8_F_Uin_P'] = F
        col = []
        for f in F:
            s.fc = f

            def o8(u):
                s.Umix = u
                return s.out(s.spectrum())
            col.append(s.threshold(0.0, f32(0.00001), o8))
        out['Table8_Uin_F_P'] = col
        # Table 9.
        s.mode = 3
        s.sa1 = 3
        s.Uin = f32(0.04)
        s.I1 = 0.0004
        g = 1 / (10 + 101 * s.Vt / s.I1)
        s.gin = f32(g)
        s.cin = f32(5e-12 * (1 + 1010 * g))
        angles = [180, 120, 60, 40, 30, 20, 15, 10, 5, 0]
        fo, uo, pw, df = [], [], [], []
        for a in angles:
            s.C_in = f32(s.C3min + (s.C3max - s.C3min) * a / 180 + s.C6)
            f0 = 1 / (2 * PI * math.sqrt(s.Lin * (0.0025 * s.cin + s.C_in)))
            R0 = 2 * PI * f0 * s.Lin * 15
            G = 1 / R0 + 0.025 ** 2 / s.Rs + 0.0025 * s.gin
            Qe = 1 / (2 * PI * f0 * s.Lin * G)
            fo.append(f32(f0))
            pw.append(f32(f0 / Qe))
            df.append(f32(f0 / (2 * Qe)))
            uo.append(f32(s.input_gain(f32(f0)) * s.Uin))
        out.update({'Table9_Fo_С3С18_P': fo, 'Table9_Uout_С3С18_P': uo, 'Table9_P_С3С18_P': pw,
                    'Table9_dF_С3С18_P': df})
        # Table 10.
        out['Table10_С6_P'] = [s.C6]
        s.Uin = f32(0.003)
        cols = {k: [] for k in ('Fc', 'Uout', 'Beta', 'C9', 'C9C6', 'DF')}
        for i, a in enumerate(angles):
            C3 = s.C3min + (s.C3max - s.C3min) * a / 180
            C18 = s.C3min + (s.C3max - s.C3min) * a / 180
            s.lo_c = f32(C18 * s.Clo_pad / (C18 + s.Clo_pad) + s.Clo_fixed + s.Clo_extra)
            s.lo_f = f32(1 / (2 * PI * math.sqrt(s.Llo * s.lo_c)))
            fc = f32(s.lo_f - fr)
            s.fc = fc
            s.C_in = f32(1 / ((2 * PI * fc) ** 2 * s.Lin))
            c9 = f32(s.C_in - C3)
            s.Umix = f32(s.input_gain(fc) * s.Uin)
            cols['Fc'].append(fc)
            cols['Uout'].append(s.out(s.spectrum()))
            cols['Beta'].append(f32((c9 - s.C9min) * 180 / (s.C9max - s.C9min)))
            c9p = f32(1 / ((2 * PI * (s.lo_f - fr)) ** 2 * s.Lin) - C3)
            cols['C9'].append(c9p)
            cols['C9C6'].append(f32(c9p - s.C6))
            cols['DF'].append(f32(fo[i] - fc))
        for k, v in cols.items():
            out[f'Table10_{k}_С3С18_P'] = v
        # Table 11.
        for block, C3, C18 in (('fcmin', s.C3max, s.C3max), ('fcmax', s.C3min, s.C3min)):
            s.C_in = f32(C3 + s.C6)
            s.lo_c = f32(s.Clo_pad * C18 / (s.Clo_pad + C18) + s.Clo_fixed + s.Clo_extra)
            s.lo_f = f32(1 / (2 * PI * math.sqrt(s.Llo * s.lo_c)))
            found = []
            for ch in (s.lo_f - fr, s.lo_f + fr, fr):
                s.fc = f32(ch)
                K = s.input_gain(s.fc)

                def o11(u):
                    s.Umix = f32(K * u)
                    return s.out(s.spectrum())
                found.append(s.threshold(f32(0.0001), f32(0.0001), o11))
            Uc, Uz, Up = found
            out[f'Table11_Uin_fc_{block}_P'] = [Uc]
            out[f'Table11_Uin_fz_{block}_P'] = [Uz]
            out[f'Table11_Szk_{block}_P'] = [f32(20 * math.log10(Uz / Uc))]
            out[f'Table11_Uin_fp_{block}_P'] = [Up]
            out[f'Table11_Spk_{block}_P'] = [f32(20 * math.log10(Up / Uc))]
        return out


# case: input inductance uH, IF inductance uH, supply V
CASES = [('l2228_if134_e11', 2228, 134, 11), ('l2428_if114_e14', 2428, 114, 14), ('l2128_if150_e13', 2128, 150, 13)]


def main():
    with open(HERE / 'expected_values.txt', 'w') as f:
        f.write('# case member element value (expected_values.py)\n')
        for name, L, Lif, E in CASES:
            for member, values in Model(L, Lif, E).tables().items():
                for i, v in enumerate(values):
                    el = i + 1 if len(values) > 1 else 0
                    f.write(f'{name} {member} {el} {v:.9g}\n')


if __name__ == '__main__':
    main()
