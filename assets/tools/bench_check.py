"""The checks the benches' picture scripts share (check_*_pictures.py).

bench_faults: each schematic fragment shares the schematic's coordinates
(same viewBox and size), draws only inside the place its picture box has on
the schematic, turns about a common contact drawn in the schematic and points
at a contact drawn there; the positions of one switch draw differently; each
switch picture has the size of its place on the form; dial_faults: the
voltmeter dial has its place's size; missing_files: the other files exist
(TITLE_FILES: the dial and the title and about pictures every bench has).
current: every picture the drawing script draws equals the folder's.
run: the command line of a check script.
"""
import filecmp
import math
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/2000/svg}"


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


def bench_faults(folder, fragment_boxes, stacks, switch_pictures, schematic=None, schematic_name="Picture1"):
    """The faults of a bench's pictures; schematic: the viewBox the schematic
    picture (schematic_name, Picture1 on most benches) must have."""
    faults = []
    pic = os.path.join(folder, "pictures")
    schem, box = load(os.path.join(pic, schematic_name + ".svg"))
    if schematic is not None and box != schematic:
        faults.append(f"{schematic_name}: viewBox {box}, its place is {schematic[2]} x {schematic[3]}")
    circles = [(num(c, "cx"), num(c, "cy"), num(c, "r"), c.get("fill")) for c in schem.iter(NS + "circle")]
    contacts = [(x, y) for x, y, r, fill in circles if fill == "white"]
    texts = {}
    for name, (bx, by, bw, bh) in fragment_boxes.items():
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
    for stack in stacks:
        drawn = [texts.get(n) for n in stack]
        if None not in drawn and len(set(drawn)) != len(drawn):
            faults.append(f"{stack}: two positions draw the same")
    for name, (w, h) in switch_pictures.items():
        path = os.path.join(pic, name + ".svg")
        if not os.path.exists(path):
            faults.append(f"{name}: missing")
            continue
        _, vb = load(path)
        if vb != [0, 0, w, h]:
            faults.append(f"{name}: viewBox {vb}, its place is {w} x {h}")
    return faults


# The voltmeter dial's place on the form (twips).
DIAL = (3495, 2175)
# The dial, the title form's and the about box's pictures, in every bench's folder.
TITLE_FILES = ["pictures/VOLTMETER.svg", "pictures/FrmBegin_Picture2.svg", "pictures/FrmBegin_Picture3.svg",
               "pictures/FrmBegin_Picture4.svg", "pictures/FrmAbout_Picture4.svg"]


def dial_faults(folder, dial=DIAL):
    """The fault of the voltmeter dial (pictures/VOLTMETER.svg) where it is
    there: a viewBox other than its place (a missing dial is missing_files')."""
    path = os.path.join(folder, "pictures", "VOLTMETER.svg")
    if not os.path.exists(path):
        return []
    _, vb = load(path)
    return [] if vb == [0, 0, *dial] else [f"VOLTMETER: viewBox {vb}, its place is {dial[0]} x {dial[1]}"]


def missing_files(folder, other_files):
    """The faults of the other files a bench needs: each one missing."""
    return [f"{rel}: missing" for rel in other_files if not os.path.isfile(os.path.join(folder, rel))]


def report(faults):
    """Prints the faults; 1 when there are any."""
    for f in faults:
        print(f)
    return 1 if faults else 0


def current(folder, script):
    """1 when the drawing script draws a picture other than the folder's."""
    faults = []
    with tempfile.TemporaryDirectory() as scratch:
        subprocess.run([sys.executable, script, scratch], check=True)
        for name in sorted(os.listdir(scratch)):
            kept = os.path.join(folder, "pictures", name)
            if not os.path.exists(kept) or not filecmp.cmp(os.path.join(scratch, name), kept, shallow=False):
                faults.append(f"pictures/{name}: not what the script draws (run it again)")
    return report(faults)


def run(check, program, drawing_script):
    """[--current] [folder]: the folder defaults to assets/<program>; exits with the result."""
    args = sys.argv[1:]
    fresh = "--current" in args
    args = [a for a in args if a != "--current"]
    here = os.path.dirname(os.path.abspath(__file__))
    folder = args[0] if args else os.path.join(here, "..", program)
    sys.exit(current(folder, os.path.join(here, drawing_script)) if fresh else check(folder))
