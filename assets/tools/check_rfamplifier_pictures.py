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
import os

from bench_check import TITLE_FILES, bench_faults, dial_faults, missing_files, report, run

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
OTHER_FILES = TITLE_FILES + ["Rfamp.htm", "Описание.txt", "Звуки/finish.WAV", "Звуки/tada.WAV"]
SCHEMATIC = [0, 0, 11610, 6315]  # Picture1


def main(folder):
    faults = bench_faults(folder, FRAGMENT_BOXES, STACKS, SWITCH_PICTURES, SCHEMATIC)
    faults += dial_faults(folder)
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
    faults += missing_files(folder, OTHER_FILES)
    return report(faults)


if __name__ == "__main__":
    run(main, "rfamplifier", "make_rfamplifier_pictures.py")
