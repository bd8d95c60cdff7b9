#!/usr/bin/env python3
"""Checks the amplitude-detector bench's pictures against the bench form.

Each contact fragment must share the diagram PictureAM's coordinates (same
viewBox and size), draw only inside the place of its switch section on the
diagram, turn about a common contact drawn in the diagram and point at a
contact drawn there; the positions of one section draw differently.  Each
panel picture must exist with the size of its stack on the form; the dial,
title pictures, help page and sounds must exist.  With --current, the drawing
script is run into a scratch folder and every picture it draws must equal the
one in the folder.
Usage: check_envdetectors_pictures.py [--current] [assets/envdetectors]; exit 1 on a fault.
"""
from bench_check import TITLE_FILES, bench_faults, dial_faults, missing_files, report, run

# The switch sections' places on PictureAM (twips): left, top, width, height.
SECTIONS = {
    "SA1.1": (600, 2700, 600, 800), "SA1.2": (9400, 3350, 600, 700), "SA1.3": (9400, 4200, 600, 700),
    "SA1.4": (9400, 5050, 600, 700), "SA2": (3150, 3350, 600, 450), "SA3": (7200, 912, 600, 688),
    "SA4": (4250, 3900, 700, 550), "SA5": (8350, 1460, 700, 540), "SA6": (5050, 3900, 1400, 620),
    "SA7": (1050, 290, 600, 410), "SA8": (6850, 3800, 550, 800), "SA9.1": (10100, 5500, 560, 550),
    "SA9.2": (10640, 5500, 440, 550),
}
# Fragments of one section, in position order.
STACKS = {
    "SA1.1": ["Pictureb111", "Pictureb112", "Pictureb113"],
    "SA1.2": ["Pictureb121", "Pictureb122", "Pictureb123"],
    "SA1.3": ["Pictureb131", "Pictureb132", "Pictureb133"],
    "SA1.4": ["Picture8", "Picture7", "Picture6"],
    "SA2": ["Pictureb21", "Pictureb22"], "SA3": ["Pictureb31", "Pictureb32"], "SA4": ["Pictureb41", "Pictureb42"],
    "SA5": ["Pictureb51", "Pictureb52"], "SA6": ["Pictureb61", "Pictureb62", "Pictureb63", "Pictureb64"],
    "SA7": ["Pictureb71", "Pictureb72"], "SA8": ["Pictureb81", "Pictureb82"],
    "SA9.1": ["Pictureb91", "Pictureb92"], "SA9.2": ["Picture4", "Picture5"],
}
FRAGMENT_BOXES = {name: SECTIONS[sec] for sec, names in STACKS.items() for name in names}

# Panel pictures and the size of their stacks on the form (FormResearch.cpp).
ROT1, ROT2, LEV1, LEV2 = (900, 1050), (900, 900), (600, 1050), (600, 900)
SWITCH_PICTURES = {f"Pictures1{p}": ROT1 for p in (1, 2, 3)}
SWITCH_PICTURES.update({f"Pictures{sw}{p}": LEV1 for sw in (2, 3, 4, 5) for p in (1, 2)})
SWITCH_PICTURES.update({f"Pictures6{p}": ROT2 for p in (1, 2, 3, 4)})
SWITCH_PICTURES.update({f"Pictures{sw}{p}": LEV2 for sw in (7, 8, 9) for p in (1, 2)})
OTHER_FILES = TITLE_FILES + ["LabEnvdet.htm", "Звуки/click3.WAV", "Звуки/finish.WAV"]
DIAGRAM = [0, 0, 11100, 6525]  # PictureAM


def main(folder):
    faults = bench_faults(folder, FRAGMENT_BOXES, list(STACKS.values()), SWITCH_PICTURES, DIAGRAM, "PictureAM")
    faults += dial_faults(folder)
    faults += missing_files(folder, OTHER_FILES)
    return report(faults)


if __name__ == "__main__":
    run(main, "envdetectors", "make_envdetectors_pictures.py")
