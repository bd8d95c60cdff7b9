#!/usr/bin/env python3
"""Draws the pictures of the two-port noise bench and makes its sounds.

The circuit diagram Picture7 and the small switch views on it (SA1_1s ...)
share the diagram's own twips coordinates (7800 x 4380), so a view lines up
with the diagram by construction.  The large switch pictures (SA1_1 ...) and
the dial of the microvoltmeter use the suite's drawings of the input-circuit
bench, the about box's picture the suite's drawing of a bench.  The switch
click is the suite's (assets/common); this bench's own sound is a short
two-stroke clack of a lever switch (Finish.wav).

Run from the repository root:  python3 trainers/hissbench/tools/make_assets.py
"""
import math
import os
import random
import struct
import sys
import wave

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..")
sys.path.insert(0, os.path.join(ROOT, "assets", "tools"))
import bench_svg as suite  # noqa: E402  the suite's SVG symbols

OUT = os.path.join(ROOT, "assets", "hissbench")
PIC = os.path.join(OUT, "pictures")
W, H = 7800, 4380
RAIL = 3300          # common wire
TOP = 1200           # signal wire
BLADE = "#0000c0"    # switch blades

# Switches: pivot and contacts per position, in the diagram's coordinates.
SWITCHES = {
    "SA1": ((1500, TOP), {1: (1150, 950), 2: (1150, 1450)}),
    "SA2": ((5250, TOP), {1: (4850, 1600), 2: (4850, 800), 3: (4850, TOP)}),
    "SA3": ((7250, 800), {1: (6850, TOP), 2: (6850, 400)}),
}


def switch_body(s, name):
    (px, py), contacts = SWITCHES[name]
    suite.dot(s, px, py)
    for pos, (cx, cy) in contacts.items():
        suite.contact(s, cx, cy)
        s.text(cx - 80, cy - 50, str(pos), size=120, anchor="end")
    s.text(px + 60, py + (260 if name != "SA3" else -120), name, size=140, anchor="middle", weight="bold")


def schematic():
    s = suite.Svg(W, H)
    s.text(240, 230, "Схема измерения шумовых параметров", size=130, weight="bold")
    # Generator, disconnected by SA1 (its position 2 grounds R1).
    gx, gy = 600, 2250
    s.line(gx, 950, SWITCHES["SA1"][1][1][0], 950)
    s.line(gx, 950, gx, gy - 260)
    s.circle(gx, gy, 260)
    s.path(f"M {gx - 150} {gy} q 75 -110 150 0 q 75 110 150 0", width=22)
    s.line(gx, gy + 260, gx, RAIL)
    s.text(gx - 330, gy + 50, "Г", size=170, anchor="end", weight="bold")
    s.text(gx - 330, gy + 260, "Uг", size=130, anchor="end")
    c2 = SWITCHES["SA1"][1][2]
    s.line(c2[0], c2[1], c2[0], RAIL)
    switch_body(s, "SA1")
    # R1, node A, R2 to the common wire, R3.
    s.line(1500, TOP, 1900, TOP)
    suite.resistor_h(s, 2300, TOP, half=400)
    s.text(2300, 1480, "R1", size=140, anchor="middle", weight="bold")
    s.text(2720, 960, "Ом", size=120)
    s.line(2700, TOP, 3700, TOP)
    suite.dot(s, 3200, TOP)
    s.text(3260, 1130, "А", size=120)
    s.line(3200, TOP, 3200, 1850)
    suite.resistor_v(s, 3200, 2250, half=400)
    s.line(3200, 2650, 3200, RAIL)
    s.text(3000, 2300, "R2", size=140, anchor="end", weight="bold")
    s.text(4240, 2280, "Ом", size=120)
    suite.resistor_h(s, 4100, TOP, half=400)
    s.text(4100, 1480, "R3", size=140, anchor="middle", weight="bold")
    s.text(4520, 960, "Ом", size=120)
    s.line(4500, TOP, SWITCHES["SA2"][1][3][0], TOP)
    # SA2: input shorted (1), open (2) or on the source network (3).
    c1 = SWITCHES["SA2"][1][1]
    s.line(c1[0], c1[1], c1[0], RAIL)
    switch_body(s, "SA2")
    s.line(5250, TOP, 5600, TOP)
    # The two-port under test.
    s.rect(5600, 850, 900, 1850, fill="#f4f4f4")
    s.text(6050, 1700, "Четырёх-", size=120, anchor="middle")
    s.text(6050, 1860, "полюсник", size=120, anchor="middle")
    s.text(6050, 2150, "К, Rвх", size=110, anchor="middle")
    s.line(6050, 2700, 6050, RAIL)
    s.text(5650, 1150, "вх", size=100)
    s.text(6450, 1150, "вых", size=100, anchor="end")
    s.line(6500, TOP, SWITCHES["SA3"][1][1][0], TOP)
    # SA3: the voltmeter at the output (1) or at node A (2).
    s.line(3200, TOP, 3200, 400)
    s.line(3200, 400, SWITCHES["SA3"][1][2][0], 400)
    switch_body(s, "SA3")
    vx, vy = 7250, 2250
    s.line(vx, 800, vx, vy - 260)
    s.circle(vx, vy, 260)
    s.text(vx, vy + 65, "mV", size=150, anchor="middle", weight="bold")
    s.text(vx - 300, vy + 400, "PV", size=130, anchor="end", weight="bold")
    s.line(vx, vy + 260, vx, RAIL)
    # Common wire.
    s.line(gx, RAIL, vx, RAIL)
    suite.ground(s, 3900, RAIL)
    return s


def blade(name, pos):
    s = suite.Svg(W, H, background=False)
    (px, py), contacts = SWITCHES[name]
    cx, cy = contacts[pos]
    s.line(px, py, cx, cy, width=32, color=BLADE)
    s.circle(px, py, 40, fill=BLADE, width=1, color=BLADE)
    return s


def sounds():
    out = os.path.join(OUT, "Звуки")
    os.makedirs(out, exist_ok=True)
    rate = 22050
    rnd = random.Random(11)  # fixed, so the file is the same at every run
    n = int(0.09 * rate)
    samples = [0.0] * n
    for start, gain, tone in ((0.0, 0.8, 1400), (0.045, 0.55, 1000)):  # lever, then its stop
        s0 = int(start * rate)
        for i in range(s0, n):
            t = (i - s0) / rate
            env = math.exp(-t / 0.004)
            samples[i] += gain * env * (0.5 * rnd.uniform(-1, 1) + 0.5 * math.sin(2 * math.pi * tone * t))
    with wave.open(os.path.join(out, "Finish.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(v * 32767)))) for v in samples))


def main():
    schematic().save(os.path.join(PIC, "Picture7.svg"))
    for name, (_, contacts) in SWITCHES.items():
        for pos in contacts:
            blade(name, pos).save(os.path.join(PIC, f"{name}_{pos}s.svg"))
            suite.switch_handle(len(contacts), pos, 1065, 1350).save(os.path.join(PIC, f"{name}_{pos}.svg"))
    dial = suite.dial()
    dial.items = [it.replace(">V</text>", ">U</text>") for it in dial.items]
    dial.save(os.path.join(PIC, "VOLTMETER.svg"))
    about = suite.bench(1455, 1155)
    about.items = [it.replace(">Входные цепи<", ">Четырёхполюсник<") for it in about.items]
    about.save(os.path.join(PIC, "FrmAbout_Picture4.svg"))
    sounds()


if __name__ == "__main__":
    main()
