"""Doubly terminated Butterworth band-pass LC ladders for ngspice, shared by
the reference scripts of the tests: the attenuation of n identical
resonant stages of loaded quality factor Q is that of an order-n
Butterworth band-pass of fractional bandwidth 1/Q.

    from butterworth import attenuation_db
    attenuation_db(n, q, [0.8, 1.0, 1.2])  # dB at f/f0, 0 dB in the pass band

Needs ngspice on PATH.  Import it with
    sys.path.insert(0, <repository>/platform/testsupport/spice)
"""
import math
import os
import subprocess
import tempfile

F0 = 1.0e6


def g(n, k):
    """The k-th normalised element value of an order-n Butterworth low-pass."""
    return 2 * math.sin((2 * k - 1) * math.pi / (2 * n))


def ladder(n, q, ratios, f0=F0):
    """The netlist: source and load of 1 ohm, shunt parallel LC for odd k,
    series LC for even k, one .ac point per ratio f/f0, |V(load)| printed."""
    w0 = 2 * math.pi * f0
    lines = ["* Butterworth band-pass n=%d Q=%g" % (n, q), "V1 in 0 AC 1", "Rs in n0 1"]
    node = 0
    for k in range(1, n + 1):
        gk = g(n, k)
        if k % 2 == 1:  # shunt C -> shunt parallel LC
            c = gk * q / w0
            l = 1 / (w0 * w0 * c)
            lines += ["C%d n%d 0 %.15e" % (k, node, c), "L%d n%d 0 %.15e" % (k, node, l)]
        else:  # series L -> series LC
            l = gk * q / w0
            c = 1 / (w0 * w0 * l)
            lines += ["L%d n%d m%d %.15e" % (k, node, k, l), "C%d m%d n%d %.15e" % (k, k, node + 1, c)]
            node += 1
    lines.append("RL n%d 0 1" % node)
    ctl = [".control", "set filetype=ascii"]
    for r in ratios:
        f = r * f0
        ctl += ["ac lin 1 %.10e %.10e" % (f, f), "print vm(n%d)" % node]
    ctl += [".endc", ".end"]
    return "\n".join(lines + ctl) + "\n"


def run_spice(netlist):
    """Runs ngspice in batch mode; the printed vm(...) values in order."""
    with tempfile.NamedTemporaryFile("w", suffix=".cir", delete=False) as fh:
        fh.write(netlist)
        name = fh.name
    out = subprocess.run(["ngspice", "-b", name], capture_output=True, text=True).stdout
    os.unlink(name)
    vals = []
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[0].startswith("vm(") and parts[1] == "=":
            vals.append(float(parts[2]))
    return vals


def attenuation_db(n, q, ratios, f0=F0):
    """The ladder's attenuation at each f/f0, relative to its pass band (the
    6 dB of the matched divider taken off)."""
    vm = run_spice(ladder(n, q, ratios, f0))
    assert len(vm) == len(ratios), (n, q, vm)
    return [-20 * math.log10(2 * v) for v in vm]
