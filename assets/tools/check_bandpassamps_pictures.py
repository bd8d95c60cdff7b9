#!/usr/bin/env python3
"""Checks the band-pass amplifier bench's pictures against the bench form.

Each schematic fragment must share the schematic's coordinates (same viewBox
and size), draw only inside the place its picture box has on the schematic,
turn about a common contact drawn in the schematic and point at a contact
drawn there.  Each switch picture must exist with the size of its place on
the form; the dial, title pictures, help page and chime must exist.  With --current,
the drawing script is run into a scratch folder and every picture it draws
must equal the one in the folder (the pictures follow the script).
Usage: check_bandpassamps_pictures.py [--current] [assets/bandpassamps]; exit 1 on a fault.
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
_SA1_1, _SA1_2 = (600, 2140, 495, 390), (10330, 1490, 585, 465)
_SA2 = (1230, 1208, 1110, 735)
_SA3_1, _SA3_2 = (2800, 1480, 630, 570), (9247, 1430, 840, 1035)
FRAGMENT_BOXES = {
    "Picture27": _SA1_1, "Picture28": _SA1_1, "Picture49": _SA1_2, "Picture50": _SA1_2,
    "Picture34": _SA2, "Picture35": _SA2, "Picture33": _SA2, "Picture30": _SA2, "Picture32": _SA2,
    "Picture36": _SA3_1, "Picture37": _SA3_1, "Picture29": _SA3_1,
    "Picture46": _SA3_2, "Picture47": _SA3_2, "Picture48": _SA3_2,
    "Picture39": (3600, -8, 930, 630), "Picture38": (3600, -8, 930, 630),
    "Picture41": (3540, 815, 735, 645), "Picture40": (3540, 815, 735, 645),
    "Picture42": (7050, 450, 930, 630), "Picture43": (7050, 450, 930, 630),
    "Picture45": (8720, 1600, 420, 615), "Picture44": (8720, 1600, 420, 615),
    "Picture51": (9060, 4085, 750, 465), "Picture52": (9060, 4085, 750, 465), "Picture53": (9060, 4085, 750, 465),
    "Picture55": (5250, 5520, 585, 375), "Picture54": (5250, 5520, 585, 375),
    "Picture5": (11310, 1620, 540, 330), "Picture6": (11310, 1620, 540, 330),
}
# Fragments of one section, in position order: each shows another position.
STACKS = [["Picture27", "Picture28"], ["Picture49", "Picture50"],
          ["Picture34", "Picture35", "Picture33", "Picture30", "Picture32"],
          ["Picture36", "Picture37", "Picture29"], ["Picture46", "Picture47", "Picture48"],
          ["Picture39", "Picture38"], ["Picture41", "Picture40"], ["Picture42", "Picture43"],
          ["Picture45", "Picture44"], ["Picture51", "Picture52", "Picture53"],
          ["Picture55", "Picture54"], ["Picture5", "Picture6"]]

# Switch pictures on the form and the size of their place in twips.
LEVER, KNOB5, KNOB3 = (465, 1305), (1575, 1620), (1485, 1620)
SWITCH_PICTURES = {
    "Picture57": LEVER, "Picture56": LEVER,
    "Picture2": KNOB5, "Picture3": KNOB5, "Picture4": KNOB5, "Picture7": KNOB5, "Picture8": KNOB5,
    "Picture9": KNOB3, "Picture10": KNOB3, "Picture11": KNOB3,
    "Picture20": LEVER, "Picture19": LEVER, "Picture59": LEVER, "Picture58": LEVER,
    "Picture22": LEVER, "Picture21": LEVER, "Picture61": LEVER, "Picture60": LEVER,
    "Picture17": KNOB3, "Picture16": KNOB3, "Picture18": KNOB3,
    "Picture24": LEVER, "Picture23": LEVER, "Picture63": LEVER, "Picture62": LEVER,
}
OTHER_FILES = ["pictures/VOLTMETER.svg", "pictures/FrmBegin_Picture2.svg", "pictures/FrmBegin_Picture3.svg",
               "pictures/FrmBegin_Picture4.svg", "pictures/FrmAbout_Picture4.svg", "УПЧ.htm", "Звуки/tada.WAV"]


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
    for rel in OTHER_FILES:
        if not os.path.isfile(os.path.join(folder, rel)):
            faults.append(f"{rel}: missing")
    for f in faults:
        print(f)
    return 1 if faults else 0


def current(folder):
    """1 when the drawing script draws a picture other than the folder's."""
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "make_bandpassamps_pictures.py")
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
    folder = args[0] if args else os.path.join(here, "..", "bandpassamps")
    sys.exit(current(folder) if fresh else main(folder))
