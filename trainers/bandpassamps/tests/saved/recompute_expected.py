#!/usr/bin/env python3
"""Expected values of a saved band-pass report, recomputed from its model block.

Reads a 1690-byte record (names in code page 1251, the six tables' members
from offset 72, the model block at 1592), takes the component values of the
model block alone and evaluates, for every column of the six tables at its
set-up, the stage gain (tables 1-4: ../spice/single_circuit_formula.py;
tables 5 and 6: the node equations of the two- and three-circuit filters of
../spice/make_reference.py, solved by elimination), in double with each gain
then taken as a float32 as the bench keeps it, the resonance scan on the
0.5 kHz grid of 200-800 kHz, the band-edge sweep (10 kHz + 0.1 kHz in float32
steps up to 5000 kHz) and the tables' expected values from them.

Writes reference.txt, one cell a line:
  member index freq|gain|volt value
  member index edge lower|upper value threshold K(edge) next K(next)
where next is the sweep point after the edge.

Run: python3 recompute_expected.py filled.pes reference.txt
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'spice'))
import make_reference as ref  # noqa: E402
import single_circuit_formula as formula  # noqa: E402

f32 = ref.f32
RECORD_LENGTH = 1690
TABLES_OFFSET = 72
MODEL_OFFSET = 1592

TABLES = [(n, 7) for n in ('T1_F_SA5_1_min', 'T1_F_SA5_2_min', 'T1_F_SA5_1_max', 'T1_F_SA5_2_max')]
TABLES += [(n, 5) for n in ('T2_Fo_SA5_1', 'T2_Ko_SA5_1', 'T2_Fo_SA5_2', 'T2_Ko_SA5_2')]
TABLES += [(n, 5) for n in ('T3_F_SA5_1', 'T3_U_SA5_1', 'T3_F_SA5_2', 'T3_U_SA5_2')]
TABLES += [(n, 5) for n in ('T4_U_SA4_1_SA5_1', 'T4_U_SA4_1_SA5_2', 'T4_U_SA4_2_SA5_1', 'T4_U_SA4_2_SA5_2')]
T5 = [f'T5_{q}_SA8_{a}_SA6_{b}' for q in 'FU' for a in (1, 2, 3) for b in (1, 2)]
T6 = ['T6_F', 'T6_U']
MODEL = ['ModelL', 'ModelL2', 'ModelL3', 'ModelL4', 'ModelL5', 'ModelL6', 'ModelL7',
         'ModelCn1', 'ModelCn2', 'ModelCn3', 'ModelCn4', 'ModelCn5', 'ModelCcAdd', 'ModelCc',
         'ModelCload1', 'ModelCload2', 'ModelCload3', 'ModelSpare',
         'ModelCbk', 'ModelR5', 'ModelR6', 'ModelR7', 'ModelRoe2', 'ModelG11', 'ModelEk']
LEVELS1 = [0, 1, 0.9, 0.8, 0.707, 0.5, 0.3, 0.1]


def read_record(data):
    """Head, members (name -> list of floats, index 1..n) and model block."""
    if len(data) != RECORD_LENGTH:
        raise ValueError(f'a band-pass record is {RECORD_LENGTH} bytes, not {len(data)}')
    head = {}
    pos = 0
    for name, n in (('Surname', 20), ('FirstName', 20), ('Patronymic', 20), ('Group', 10)):
        head[name] = data[pos:pos + n].decode('cp1251').rstrip(' ')
        pos += n
    head['SavedFlag'] = struct.unpack_from('<h', data, pos)[0]
    members = {}
    pos = TABLES_OFFSET

    def take(name, n):
        nonlocal pos
        members[name] = [None] + list(struct.unpack_from(f'<{n}f', data, pos))
        pos += 4 * n

    blocks = [TABLES[0:4], TABLES[4:8], TABLES[8:12], TABLES[12:16]]
    for b in blocks:
        for s in ('_P', '_E'):
            for name, n in b:
                take(name + s, n)
    for s in ('_P', '_E'):
        for name in T5:
            take(name + s, 7)
    for s in ('_P', '_E'):
        for name in T6:
            take(name + s, 9)
    assert pos == MODEL_OFFSET, pos
    model = {}
    for name in MODEL:
        if name == 'ModelSpare':
            model[name] = struct.unpack_from('<h', data, pos)[0]
            pos += 2
        else:
            model[name] = struct.unpack_from('<f', data, pos)[0]
            pos += 4
    assert pos == RECORD_LENGTH
    return head, members, model


def values(model):
    """The formula's component values: the instance's from the model block,
    the fixed ones (S0, k, gm, gout, the 470 pF circuit) as every instance has them."""
    fixed = ref.instance(ref.DRAWS['mid'])
    v = {k: fixed[k] for k in ('C', 'S0', 'k', 'gm', 'gout')}
    v.update({'L': model['ModelL'], 'L2': model['ModelL2'], 'Cbk': model['ModelCbk'],
              'R5': model['ModelR5'], 'R6': model['ModelR6'], 'R7': model['ModelR7'],
              'G11': model['ModelG11']})
    for i in range(1, 6):
        v[f'Cn{i}'] = model[f'ModelCn{i}']
    for i in range(1, 4):
        v[f'Cload{i}'] = model[f'ModelCload{i}']
    return v


def solve(y, i):
    """Y V = I by Gaussian elimination with partial pivoting (complex)."""
    n = len(i)
    a = [list(row) + [i[r]] for r, row in enumerate(y)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(a[r][c]))
        a[c], a[p] = a[p], a[c]
        for r in range(c + 1, n):
            q = a[r][c] / a[c][c]
            a[r] = [x - q * z for x, z in zip(a[r], a[c])]
    x = [0j] * n
    for r in reversed(range(n)):
        x[r] = (a[r][n] - sum(a[r][k] * x[k] for k in range(r + 1, n))) / a[r][r]
    return x


def filter_curve(v, model, mode, sa6, sa7, sa8):
    """Tables 5 and 6: the two- and three-circuit filters as node equations
    Y V = I of their circuits (../spice/make_reference.py), solved by elimination."""
    L, C = v['L'], v['C']
    gl = f32(1 / v[('R5', 'R6', 'R7')[sa8 - 1]])
    cl = v[('Cload1', 'Cload2', 'Cload3')[sa8 - 1]]
    gm, gout, cbk, loss = v['gm'], v['gout'], v['Cbk'], 1 / 100000

    def two(f):
        w = 2 * formula.PI * 1000 * f
        n = 0.5
        t = f32(0.3) if sa7 == 1 else f32(0.1)
        cc = f32(model['ModelCc'] + model['ModelCcAdd']) if sa6 == 1 else model['ModelCc']
        y = ([
            [gout * n * n + loss + 1j * (w * (cbk * n * n + C) - 1 / (w * L) + w * cc), -1j * w * cc],
            [-1j * w * cc, t * gl * t + loss + 1j * (w * (t * cl * t + C) - 1 / (w * L) + w * cc)]])
        vn = solve(y, ([gm * n, 0]))
        return f32(abs(vn[1]) * t)

    def three(f):
        w = 2 * formula.PI * 1000 * f
        t1 = t3 = 0.1
        ca = cb = f32(5.1e-12)
        y = ([
            [gout * t1 * t1 + loss + 1j * (w * (cbk * t1 * t1 + C) - 1 / (w * L) + w * ca), -1j * w * ca, 0],
            [-1j * w * ca, 1 / model['ModelRoe2'] + 1j * (w * C - 1 / (w * 0.000247) + w * (ca + cb)), -1j * w * cb],
            [0, -1j * w * cb, gl * t3 * t3 + loss + 1j * (w * (cl * t3 * t3 + C) - 1 / (w * L) + w * cb)]])
        vn = solve(y, ([gm * t1, 0, 0]))
        return f32(abs(vn[2]) * t3)

    return two if mode == 2 else three


def curve(v, sa1, sa2, sa4, sa5, sa10):
    return lambda f: f32(formula.gain(v, sa1, sa2, sa4, sa5, 1, sa10, f))


def scan(K):
    """The resonance scan: maxima and minima slots 1..4 on 200-800 kHz."""
    rg, rf, tg, tf = [0.0] * 5, [0.0] * 5, [0.0] * 5, [0.0] * 5
    st = {'i': 1, 'j': 1, 'pf': 0.0, 'tf': 0.0}
    prev = K(200.0)
    for step in range(1201):
        f = f32((200000.0 + 500.0 * step) / 1000.0)
        k = K(f)
        if k >= prev:
            st['pf'] = f
            if st['i'] <= 4:
                rg[st['i']], rf[st['i']] = k, f
            if f32(st['pf'] - st['tf']) == 0.5:
                st['j'] += 1
                st['tf'] = 0.0
        else:
            st['tf'] = f
            if st['j'] <= 4:
                tg[st['j']], tf[st['j']] = k, f
            if f32(st['tf'] - st['pf']) == 0.5:
                st['i'] += 1
                st['pf'] = 0.0
        prev = k
    return rg, rf, tg, tf


def sweep(K, rules):
    """rules: (upper, threshold, limit); returns the last hit of each, with
    the gain there, or None."""
    hits = [None] * len(rules)
    f = f32(10.0)
    step = f32(0.1)
    while f <= 5000.0:
        k = K(f)
        for n, (upper, thr, lim) in enumerate(rules):
            if (f > lim and k >= thr) if upper else (f <= lim and k <= thr):
                hits[n] = f
        f = f32(f + step)
    return hits


def next_point(f):
    return f32(f + f32(0.1))


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, 'filled.pes')
    dst = sys.argv[2] if len(sys.argv) > 2 else os.path.join(HERE, 'reference.txt')
    head, members, model = read_record(open(src, 'rb').read())
    v = values(model)
    out = []

    def cell(name, i, kind, value):
        out.append(f'{name} {i} {kind} {value:.9g}')

    def edge(name, i, upper, thr, f, K):
        n = next_point(f)
        out.append(f'{name} {i} edge {"upper" if upper else "lower"} {f:.9g} {thr:.17g} '
                   f'{K(f):.9g} {n:.9g} {K(n):.9g}')

    for sa5 in (1, 2):
        # Table 1: no neutralisation, output read at the load, 10 mV.
        K = curve(v, 1, 1, 2, sa5, 1)
        rg, rf, _, _ = scan(K)
        kref, fo = rg[1], rf[1]
        rules = [(False, kref, fo)]
        for row in range(2, 8):
            x = LEVELS1[row] * kref
            rules += [(False, x, fo), (True, x, fo)]
        hits = sweep(K, rules)
        edge(f'T1_F_SA5_{sa5}_min_P', 1, False, kref, hits[0], K)
        edge(f'T1_F_SA5_{sa5}_max_P', 1, False, kref, hits[0], K)
        for row in range(2, 8):
            x = LEVELS1[row] * kref
            edge(f'T1_F_SA5_{sa5}_min_P', row, False, x, hits[2 * row - 3], K)
            edge(f'T1_F_SA5_{sa5}_max_P', row, True, x, hits[2 * row - 2], K)
        # Table 2: neutralised by each SA2 capacitor.
        for sa2 in range(1, 6):
            rg, rf, _, _ = scan(curve(v, 1, sa2, 1, sa5, 1))
            cell(f'T2_Fo_SA5_{sa5}_P', sa2, 'freq', rf[1])
            cell(f'T2_Ko_SA5_{sa5}_P', sa2, 'gain', rg[1])
        # Table 3: the input side read at 25 mV.
        K = curve(v, 1, 1, 2, sa5, 2)
        rg, rf, tg, tf = scan(K)
        F = [None, 200.0, rf[1], f32((tf[1] + rf[1]) / 2), tf[1], 800.0]
        for i in range(1, 6):
            cell(f'T3_F_SA5_{sa5}_P', i, 'freq', F[i])
            cell(f'T3_U_SA5_{sa5}_P', i, 'volt', f32(K(f32(F[i])) * f32(0.025) * 1000))
        # Table 4: the generator at the output, 1 V, 465 kHz.
        for sa4 in (1, 2):
            for sa2 in range(1, 6):
                k = curve(v, 2, sa2, sa4, sa5, 1)(465.0)
                cell(f'T4_U_SA4_{sa4}_SA5_{sa5}_P', sa2, 'volt', f32(k * 1.0 * 1000))
    # Tables 5 and 6 at 10 mV; SA7 stays at its power-on position "1" (tap 0.3).
    level = f32(0.01)

    def mv(k):
        return f32(float(level) * k * 1000)

    def filter_table(name_f, name_u, n, K):
        rg, rf, tg, tf = scan(K)
        if n == 7:
            kref = max(rg[1], rg[2])
            fhi = rf[2] if rf[2] != 0 else rf[1]
            g = tg[1] if (rf[2] != 0 and tg[1] < 0.707 * kref) else 0.707 * kref
            extrema = [(tf[1], tg[1]), (rf[2], rg[2])] if rf[2] != 0 else [(0.0, 0.0)] * 2
        else:
            kref = max(rg[1], rg[2], rg[3])
            fhi = rf[3] if rf[3] != 0 else rf[2] if rf[2] != 0 else rf[1]
            d = min(tg[1], tg[2]) if (tg[1] != 0 and tg[3] != 0) else tg[1]
            g = d if (d != 0 and d < 0.707 * kref) else 0.707 * kref
            if rf[3] != 0:
                extrema = [(tf[1], tg[1]), (rf[2], rg[2]), (tf[2], tg[2]), (rf[3], rg[3])]
            elif rf[2] != 0:
                extrema = [(tf[1], tg[1]), (rf[2], rg[2]), (0.0, 0.0), (0.0, 0.0)]
            else:
                extrema = [(0.0, 0.0)] * 4
        rules = [(False, 0.1 * kref, rf[1]), (False, g, rf[1]), (True, g, fhi), (True, 0.1 * kref, fhi)]
        hits = sweep(K, rules)
        for cellno, (upper, thr, _), f in zip((1, 2, n - 1, n), rules, hits):
            edge(name_f, cellno, upper, thr, f, K)
            cell(name_u, cellno, 'volt', f32(1000 * float(level) * K(f)))
        cell(name_f, 3, 'freq', rf[1])
        cell(name_u, 3, 'volt', mv(rg[1]))
        for k, (f, gain) in enumerate(extrema):
            cell(name_f, 4 + k, 'freq', f)
            cell(name_u, 4 + k, 'volt', mv(gain))

    for sa8 in (1, 2, 3):
        for sa6 in (1, 2):
            col = f'SA8_{sa8}_SA6_{sa6}'
            filter_table(f'T5_F_{col}_P', f'T5_U_{col}_P', 7, filter_curve(v, model, 2, sa6, 1, sa8))
    filter_table('T6_F_P', 'T6_U_P', 9, filter_curve(v, model, 3, 1, 1, 1))
    with open(dst, 'w') as fh:
        fh.write(f'# {head["Surname"]} {head["FirstName"]} {head["Patronymic"]} {head["Group"]} '
                 f'SavedFlag {head["SavedFlag"]}\n')
        fh.write('\n'.join(out) + '\n')


if __name__ == '__main__':
    main()
