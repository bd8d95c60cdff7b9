#!/usr/bin/env python3
"""ngspice .op reference of the gain-control stages' operating points.

Each stage is built as the circuit its residual describes and solved once by
`ngspice -b`:
  - the emitter junction is a diode carrying the emitter current I, with
    IS = 1e-6 A and its emission coefficient set so that n*kT/q = 0.026 V at
    27 C (the junction law U = 0.026 ln(1 + I/1e-6));
  - a 0 V source in series with the diode measures I; current-controlled
    sources give the collector alpha*I (drawn from the collector node) and
    feed alpha*I back into the base node, so that the base supplies
    I/(beta + 1);
  - stage 1 with SA3 = 2 adds the collector junction as a second diode from
    the base to the collector node carrying Ia, with alpha*Ia drawn from the
    emitter and fed back into the base (the model neglects this diode's
    reverse current);
  - stage 1's base network: SA2 = 1 the feedback resistor 110 k from the
    collector node and the lower chain R + 2000 + 7500 + 510 to ground;
    SA2 = 2 the feedback open and the bias network of resistors A ... H
    reduced to its Thevenin form at the base (ngspice solves the network
    for it) and hung, as the residual has it, between the collector node
    and ground; SA3 = 2 the base through
    Rb1 from the wiper of R8 (x to the supply, 6800 - x to ground), the
    emitter fed from the supply through Rs2 + Rcp;
  - stage 2 (SA6 = 1) and stage 3 on their dividers.

Writes opcases.txt beside this script:
  name Ek beta R SA2 SA3 R8   I1 Uc1 I2 I3
(I2 and I3 are 0 where the case does not concern them.)
Run: python3 make_op_reference.py   (needs ngspice on PATH)
"""
import os
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
VT27 = 1.380649e-23 * 300.15 / 1.602176634e-19
N = 0.026 / VT27

CASES = [
    # name, Ek, beta, R, SA2, SA3, R8
    ('example_fixed', 12, 100, 12000, 1, 1, 0),
    ('example_network', 12, 100, 12000, 2, 1, 0),
    ('low_fixed', 10, 50, 11000, 1, 1, 0),
    ('high_fixed', 15, 150, 13000, 1, 1, 0),
    ('high_network', 15, 150, 13000, 2, 1, 0),
    ('r8_1000', 12, 100, 12000, 2, 2, 1000),
    ('r8_3000', 12, 100, 12000, 2, 2, 3000),
    ('r8_5000', 12, 100, 12000, 2, 2, 5000),
    ('r8_6000_b150', 15, 150, 12000, 2, 2, 6000),
]


def transistor(b, c, e, beta, collector_junction):
    a = beta / (beta + 1)
    s = f"""VSE {b} bj 0
DE bj {e} DJ
FB 0 {b} VSE {a!r}
FC {c} 0 VSE {a!r}
"""
    if collector_junction:
        s += f"""VSC {b} bc 0
DC bc {c} DJ
FBC 0 {b} VSC {a!r}
FEC {e} 0 VSC {a!r}
"""
    return s


def stage1(Ek, beta, R, SA2, SA3, R8):
    s = f"VCC vcc 0 {Ek}\nRC1 vcc c1 2400\nRE1 e1 0 910\n"
    s += transistor('b1', 'c1', 'e1', beta, SA3 == 2)
    Rfb = 110000 if SA2 == 1 else 1e9
    s += f"RFB c1 b1 {Rfb!r}\n"
    if SA3 == 2:
        x, y = R8, 6800 - R8
        s += f"R8A vcc w {x!r}\nR8B w 0 {y!r}\nRB1 w b1 2000\n"
        Rcp = 24000 if SA2 == 1 else 1e9
        s += f"RCP vcc e1 {510000 + Rcp!r}\n"
    elif SA2 == 1:
        s += f"RBOT b1 0 {R + 2000 + 7500 + 510!r}\n"
    else:
        # The residual's Thevenin form: supply, Rc1, collector node, Rtop,
        # base, Rbot, ground, with Rtop and Rbot the network's Thevenin
        # resistances seen from the base (solved by ngspice as well).
        top, bot = network_bias()
        s += f"RTOP c1 b1 {top!r}\nRBOT b1 0 {bot!r}\n"
    return s


NETWORK = ("RNA vcc j1 22000\nRNC j1 m 4700\nRND m j2 9100\nRNB j1 0 6800\nRNE vcc j2 2700\n"
           "RNF j2 j3 22000\nRNG j3 b2 30000\nRS2 vcc b2 510000\nRNH j3 0 6200\nRB1 j3 b1 2000\n")


def network_bias():
    """Rtop = Rth / Uoc and Rbot = Rth / (1 - Uoc) of the bias network at the
    stage-1 base, the stage-2 base end unloaded."""
    uoc = run("VCC vcc 0 1\n" + NETWORK + "RX b1 0 1e15\n", 'v(b1)')['v(b1)']
    rth = run("VCC vcc 0 0\n" + NETWORK + "IX 0 b1 1\n", 'v(b1)')['v(b1)']
    return rth / uoc, rth / (1 - uoc)


def divider_stage(name, Ek, beta, top, bot, Re):
    return (f"VCC vcc 0 {Ek}\nRT vcc b {top}\nRB b 0 {bot}\nRC vcc c 1000\nRE e 0 {Re}\n" +
            transistor('b', 'c', 'e', beta, False))


def run(body, probe):
    text = f"* op\n.options TEMP=27 TNOM=27 GMIN=1e-15\n.model DJ D(IS=1e-6 N={N!r})\n{body}" \
           f".control\nset numdgt=12\nop\nprint {probe}\n.endc\n.end\n"
    with tempfile.TemporaryDirectory() as tmp:
        cir = os.path.join(tmp, 'op.cir')
        with open(cir, 'w') as fh:
            fh.write(text)
        out = subprocess.run(['ngspice', '-b', cir], capture_output=True, text=True).stdout
    vals = {}
    for line in out.splitlines():
        if '=' in line:
            k, v = line.split('=', 1)
            try:
                vals[k.strip().lower()] = float(v.split()[0])
            except ValueError:
                pass
    return vals


def main():
    lines = []
    for name, Ek, beta, R, SA2, SA3, R8 in CASES:
        v = run(stage1(Ek, beta, R, SA2, SA3, R8), 'i(vse) v(c1) i(vsc)' if SA3 == 2 else 'i(vse) v(c1)')
        I = v['i(vse)']
        Ia = v.get('i(vsc)', 0.0)
        a = beta / (beta + 1)
        I1 = abs(I) - a * Ia
        I2 = I3 = 0.0
        if SA3 == 1 and SA2 == 1:
            I2 = run(divider_stage('s2', Ek, beta, 27000, 3300, 510), 'i(vse)')['i(vse)']
            I3 = run(divider_stage('s3', Ek, beta, 27000, 2700, 120), 'i(vse)')['i(vse)']
        lines.append(f"{name} {Ek} {beta} {R} {SA2} {SA3} {R8} {I1!r} {v['v(c1)']!r} {I2!r} {I3!r}")
    with open(os.path.join(HERE, 'opcases.txt'), 'w') as fh:
        fh.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
