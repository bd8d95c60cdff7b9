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
from bench_check import TITLE_FILES, bench_faults, missing_files, report, run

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
OTHER_FILES = TITLE_FILES + ["УПЧ.htm", "Звуки/tada.WAV"]


def main(folder):
    faults = bench_faults(folder, FRAGMENT_BOXES, STACKS, SWITCH_PICTURES)
    faults += missing_files(folder, OTHER_FILES)
    return report(faults)


if __name__ == "__main__":
    run(main, "bandpassamps", "make_bandpassamps_pictures.py")
