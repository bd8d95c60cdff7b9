#!/usr/bin/env python3
"""Checks the RF amplifier bench's pictures against the bench form.

Each schematic fragment must share the schematic's coordinates (same viewBox
and size), draw only inside the place its picture box has on the schematic,
turn about a common contact drawn in the schematic and point at a contact
drawn there.  Each switch picture must exist with the size of its place on
the form; the dial, title pictures, help page, description and sounds must
exist, the description in code page 1251 with no line running into the next
(the bench joins its lines without a separator).  With --current, the
drawing script is run into a scratch folder and every picture it draws must
equal the one in the folder (the pictures follow the script).
Usage: check_rfamplifier_pictures.py [--current] [assets/rfamplifier]; exit 1 on a fault.
"""
import filecmp
import math
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"

# Fragment picture boxes in twips of the schematic: left, top, width, height.
_SA1, _SA2 = (1590, 4470, 600, 675), (2120, 1750, 675, 615)
_SA3_1, _SA3_2 = (6930, 2950, 795, 1050), (9030, 3690, 885, 1050)
_SA4, _SA5, _SA6 = (7640, 1580, 525, 675), (9420, 1170, 810, 1020), (9980, 4410, 675, 525)
_POWER = (6700, 138, 1170, 360)
FRAGMENT_BOXES = {
    "Picture2": _SA1, "Picture3": _SA1, "Picture9": _SA2, "Picture10": _SA2,
    "Picture8": _SA3_1, "Picture7": _SA3_1, "Picture6": _SA3_1, "Picture5": _SA3_1, "Picture4": _SA3_1,
    "Picture15": _SA3_2, "Picture14": _SA3_2, "Picture13": _SA3_2, "Picture12": _SA3_2, "Picture11": _SA3_2,
    "Picture22": _SA4, "Picture21": _SA4,
    "Picture19": _SA5, "Picture18": _SA5, "Picture17": _SA5, "Picture16": _SA5, "Picture20": _SA5,
    "Picture23": _SA6, "Picture24": _SA6, "Picture30": _POWER, "Picture27": _POWER,
}
# Fragments of one section, in position order: each shows another position.
STACKS = [["Picture2", "Picture3"], ["Picture9", "Picture10"],
          ["Picture8", "Picture7", "Picture6", "Picture5", "Picture4"],
          ["Picture15", "Picture14", "Picture13", "Picture12", "Picture11"],
          ["Picture22", "Picture21"], ["Picture19", "Picture18", "Picture17", "Picture16", "Picture20"],
          ["Picture23", "Picture24"], ["Picture30", "Picture27"]]

# Switch pictures on the form and the size of their place in twips.
KNOB2, KNOB5, LEVER = (1485, 1575), (1575, 1620), (465, 1305)
SWITCH_PICTURES = {
    "Picture38": KNOB2, "Picture52": KNOB2, "Picture50": KNOB2, "Picture55": KNOB2,
    "Picture49": KNOB5, "Picture44": KNOB5, "Picture43": KNOB5, "Picture42": KNOB5, "Picture35": KNOB5,
    "Picture46": KNOB2, "Picture32": KNOB2,
    "Picture54": KNOB5, "Picture53": KNOB5, "Picture41": KNOB5, "Picture40": KNOB5, "Picture39": KNOB5,
    "Picture34": KNOB2, "Picture48": KNOB2, "Picture51": LEVER, "Picture36": LEVER,
}
OTHER_FILES = ["pictures/VOLTMETER.svg", "pictures/FrmBegin_Picture2.svg", "pictures/FrmBegin_Picture3.svg",
               "pictures/FrmBegin_Picture4.svg", "pictures/FrmAbout_Picture4.svg", "Rfamp.htm", "Описание.txt",
               "Звуки/finish.WAV", "Звуки/tada.WAV"]
DIAL = (3495, 2175)
SCHEMATIC = [0, 0, 11610, 6315]  # Picture1


def load(path):
    root = ET.parse(path).getroot()
    return root, [float(v) for v in root.get("viewBox").split()]


def num(e, k):
    return float(e.get(k))


def extents(e):
    """Points a drawn element reaches, with half its stroke around them."""
    tag = e.tag[len(NS):]
    w = float(e.get("stroke-width", "0")) / 2
    if tag == "line":
        pts = [(num(e, "x1"), num(e, "y1")), (num(e, "x2"), num(e, "y2"))]
    elif tag in ("polygon", "polyline"):
        pts = [tuple(float(v) for v in p.split(",")) for p in e.get("points").split()]
    elif tag == "circle":
        r = num(e, "r")
        x, y = num(e, "cx"), num(e, "cy")
        pts, w = [(x - r, y - r), (x + r, y + r)], w
    else:
        raise ValueError(f"unexpected <{tag}> in a fragment")
    return [(x - w, y - w) for x, y in pts] + [(x + w, y + w) for x, y in pts]


def main(folder):
    faults = []
    pic = os.path.join(folder, "pictures")
    schem, box = load(os.path.join(pic, "Picture1.svg"))
    if box != SCHEMATIC:
        faults.append(f"Picture1: viewBox {box}, its place is {SCHEMATIC[2]} x {SCHEMATIC[3]}")
    circles = [(num(c, "cx"), num(c, "cy"), num(c, "r"), c.get("fill")) for c in schem.iter(NS + "circle")]
    contacts = [(x, y) for x, y, r, fill in circles if fill == "white"]
    texts = {}
    for name, (bx, by, bw, bh) in FRAGMENT_BOXES.items():
        path = os.path.join(pic, name + ".svg")
        if not os.path.exists(path):
            faults.append(f"{name}: missing")
            continue
        root, vb = load(path)
        if vb != box or root.get("width") != schem.get("width") or root.get("height") != schem.get("height"):
            faults.append(f"{name}: viewBox {vb} or size differs from the schematic's {box}")
        items = list(root)
        if not items:
            faults.append(f"{name}: draws nothing")
        for e in items:
            for x, y in extents(e):
                if not (bx <= x <= bx + bw and by <= y <= by + bh):
                    faults.append(f"{name}: draws at ({x:.0f}, {y:.0f}) outside its box {bx},{by} {bw}x{bh}")
                    break
        for c in root.iter(NS + "circle"):
            x, y = num(c, "cx"), num(c, "cy")
            if not any(abs(x - cx) < 1 and abs(y - cy) < 1 for cx, cy, _, _ in circles):
                faults.append(f"{name}: its common contact ({x:.0f}, {y:.0f}) is not on the schematic")
        for p in root.iter(NS + "polygon"):
            tx, ty = (float(v) for v in p.get("points").split()[0].split(","))
            if not any(math.hypot(tx - cx, ty - cy) <= 60 for cx, cy in contacts):
                faults.append(f"{name}: points at ({tx:.0f}, {ty:.0f}), where the schematic has no contact")
        with open(path, encoding="utf-8") as f:
            texts[name] = f.read()
    for stack in STACKS:
        drawn = [texts.get(n) for n in stack]
        if None not in drawn and len(set(drawn)) != len(drawn):
            faults.append(f"{stack}: two positions draw the same")
    for name, (w, h) in SWITCH_PICTURES.items():
        path = os.path.join(pic, name + ".svg")
        if not os.path.exists(path):
            faults.append(f"{name}: missing")
            continue
        _, vb = load(path)
        if vb != [0, 0, w, h]:
            faults.append(f"{name}: viewBox {vb}, its place is {w} x {h}")
    if os.path.exists(os.path.join(pic, "VOLTMETER.svg")):
        _, vb = load(os.path.join(pic, "VOLTMETER.svg"))
        if vb != [0, 0, *DIAL]:
            faults.append(f"VOLTMETER: viewBox {vb}, its place is {DIAL[0]} x {DIAL[1]}")
    desc = os.path.join(folder, "Описание.txt")
    if os.path.isfile(desc):
        try:
            with open(desc, "rb") as f:
                raw = f.read()
            lines = raw.decode("cp1251").splitlines()
            if not raw.strip():
                faults.append("Описание.txt: empty")
            # The bench joins the lines without a separator: a word must not
            # run into the next line's first word.
            for i in range(len(lines) - 1):
                if lines[i] and lines[i + 1] and not (lines[i][-1].isspace() or lines[i + 1][0].isspace()):
                    faults.append(f"Описание.txt: line {i + 1} runs into the next one without a blank")
        except UnicodeDecodeError:
            faults.append("Описание.txt: not in code page 1251")
    for rel in OTHER_FILES:
        if not os.path.isfile(os.path.join(folder, rel)):
            faults.append(f"{rel}: missing")
    for f in faults:
        print(f)
    return 1 if faults else 0


def current(folder):
    """1 when the drawing script draws a picture other than the folder's."""
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make_rfamplifier_pictures.py")
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        subprocess.run([sys.executable, script, scratch], check=True)
        for name in sorted(os.listdir(scratch)):
            kept = os.path.join(folder, "pictures", name)
            if not os.path.exists(kept) or not filecmp.cmp(os.path.join(scratch, name), kept, shallow=False):
                faults.append(f"pictures/{name}: not what the script draws (run it again)")
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    args = sys.argv[1:]
    fresh = "--current" in args
    args = [a for a in args if a != "--current"]
    here = os.path.dirname(os.path.abspath(__file__))
    folder = args[0] if args else os.path.join(here, "..", "rfamplifier")
    sys.exit(current(folder) if fresh else main(folder))
