#!/usr/bin/env python3
"""Checks the frequency-converter bench's pictures against the bench form.

Each contact picture must share the schematic PictureAM's coordinates (same
viewBox and size), draw only inside the place of its switch section on the
schematic, turn about a common contact drawn in the schematic and point at a
contact drawn there; the positions of one section draw differently.  Each
panel picture must exist with the size of its stack on the form; the dial,
title pictures, help page and sounds must exist.  With --current, the drawing
script is run into a scratch folder and every picture it draws must equal the
one in the folder.
Usage: check_mixerstage_pictures.py [--current] [assets/mixerstage]; exit 1 on a fault.
"""
from bench_check import TITLE_FILES, bench_faults, dial_faults, missing_files, report, run

# The switch sections' places on PictureAM (twips): left, top, width, height.
SECTIONS = {f"SA1.{k}": (600 + (k - 1) * 1200, 4880, 600, 740) for k in (1, 2, 3, 4)}
SECTIONS.update({"SA2.1": (1900, 1100, 650, 800), "SA2.2": (7600, 4550, 550, 700),
                 "SA3": (600, 370, 600, 430), "SA4": (9700, 2950, 550, 700)})
# Contact pictures of one section, in position order (the last digit).
STACKS = {f"SA1.{k}": [f"SA1_{k}_{p}" for p in (1, 2, 3)] for k in (1, 2, 3, 4)}
STACKS.update({f"SA2.{k}": [f"SA2_{k}_{p}" for p in (1, 2, 3)] for k in (1, 2)})
STACKS.update({"SA3": ["SA3_1_1", "SA3_1_2"], "SA4": ["SA4_1_1", "SA4_1_2"]})
FRAGMENT_BOXES = {name: SECTIONS[sec] for sec, names in STACKS.items() for name in names}

# Panel pictures and the size of their stacks on the form (FormResearch.cpp).
KNOB, LEVER = (1485, 1620), (510, 1395)
SWITCH_PICTURES = {f"SA{n}_{p}": KNOB for n in (1, 2) for p in (1, 2, 3)}
SWITCH_PICTURES.update({f"SA{n}_{p}": LEVER for n in (3, 4) for p in (1, 2)})
OTHER_FILES = TITLE_FILES + ["ПЧ.htm", "Звуки/click3.WAV", "Звуки/finish.WAV"]
SCHEMATIC = [0, 0, 10770, 5925]  # PictureAM


def main(folder):
    faults = bench_faults(folder, FRAGMENT_BOXES, list(STACKS.values()), SWITCH_PICTURES, SCHEMATIC, "PictureAM")
    faults += dial_faults(folder)
    faults += missing_files(folder, OTHER_FILES)
    return report(faults)


if __name__ == "__main__":
    run(main, "mixerstage", "make_mixerstage_pictures.py")
