#!/usr/bin/env python3
"""Synthesises the bench sounds: a short switch click, a chime and the power switch's sound.

Run from the repository root:  python3 assets/tools/make_sounds.py
Writes the switch click every bench plays, assets/common/Звуки/click.WAV, and
the chimes played after a table is finalised: the input-circuit bench's
assets/frontend/Звуки/tada.WAV and the band-pass amplifier bench's
assets/bandpassamps/Звуки/tada.WAV, and the RF amplifier bench's chime and power
switch sound, assets/rfamplifier/Звуки/tada.WAV and finish.WAV, and the amplitude-detector bench's
oscilloscope sounds, assets/envdetectors/Звуки/click3.WAV (its buttons) and finish.WAV (its power
button),
and the converter bench's instrument-button tick and mains sound,
assets/mixerstage/Звуки/click3.WAV and finish.WAV, and the FM bench's
time-base click and instrument power sound, assets/anglemodunits/Звуки/click3.WAV and
finish.WAV, and the gain-control bench's switch click and power switch sound,
assets/gaincontrol/Звуки/click.WAV and finish.WAV (16-bit mono PCM).
"""
import math
import os
import random
import struct
import wave

RATE = 22050
ASSETS = os.path.join(os.path.dirname(__file__), "..")


def write(folder, name, samples):
    out = os.path.join(ASSETS, folder, "Звуки")
    os.makedirs(out, exist_ok=True)
    with wave.open(os.path.join(out, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(v * 32767)))) for v in samples))


def knock(seed, seconds, tau, amp, noise, tone, freq):
    """A damped knock: noise and a sine under one decaying envelope."""
    rnd = random.Random(seed)  # fixed, so the file is the same at every run
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-t / tau)
        out.append(amp * env * (noise * rnd.uniform(-1, 1) + tone * math.sin(2 * math.pi * freq * t)))
    return out


def click():
    """The switch click, 25 ms."""
    return knock(7, 0.025, 0.003, 0.7, 0.6, 0.4, 2200)


def chime(notes=((523.25, 0.0), (659.25, 0.12), (783.99, 0.24), (1046.5, 0.36))):
    """Notes (frequency in Hz, start in s) ringing out together for 1.2 s."""
    n = int(1.2 * RATE)
    out = [0.0] * n
    for f, start in notes:
        s0 = int(start * RATE)
        for i in range(s0, n):
            t = (i - s0) / RATE
            env = math.exp(-t / 0.35) * min(1.0, t / 0.005)
            out[i] += 0.22 * env * (math.sin(2 * math.pi * f * t) + 0.3 * math.sin(4 * math.pi * f * t))
    return out


def tick():
    """A short high tick of an instrument's button, 15 ms."""
    n = int(0.015 * RATE)
    return [0.5 * math.exp(-(i / RATE) / 0.002) * math.sin(2 * math.pi * 3500 * i / RATE) for i in range(n)]


def power_switch():
    """A relay-like clack followed by a short falling tone, 0.3 s."""
    rnd = random.Random(11)  # fixed, so the file is the same at every run
    n = int(0.3 * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        clack = 0.6 * math.exp(-t / 0.004) * rnd.uniform(-1, 1)
        f = 880 - 1200 * t  # falls from 880 Hz to 520 Hz
        tone = 0.3 * math.exp(-t / 0.09) * min(1.0, t / 0.004) * math.sin(2 * math.pi * f * t)
        out.append(clack + tone)
    return out


def soft_click():
    """A short, duller click than the switches': a damped 900 Hz knock, 40 ms."""
    return knock(13, 0.04, 0.006, 0.55, 0.25, 0.75, 900)


def scope_tick():
    """The oscilloscope's time-base button: a short, high click, 15 ms."""
    return knock(13, 0.015, 0.002, 0.6, 0.4, 0.6, 3300)


if __name__ == "__main__":
    write("common", "click.WAV", click())
    write("frontend", "tada.WAV", chime())
    write("bandpassamps", "tada.WAV", chime(((587.33, 0.0), (739.99, 0.1), (880.0, 0.2), (1174.66, 0.34))))
    write("rfamplifier", "tada.WAV", chime(((493.88, 0.0), (622.25, 0.11), (739.99, 0.22), (987.77, 0.35))))
    write("rfamplifier", "finish.WAV", power_switch())
    write("envdetectors", "click3.WAV", soft_click())
    write("envdetectors", "finish.WAV", power_switch())
    write("mixerstage", "click3.WAV", tick())
    write("mixerstage", "finish.WAV", power_switch())
    write("anglemodunits", "click3.WAV", scope_tick())
    write("anglemodunits", "finish.WAV", power_switch())
    write("gaincontrol", "click.WAV", click())
    write("gaincontrol", "finish.WAV", power_switch())
