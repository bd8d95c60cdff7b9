#!/usr/bin/env python3
"""Checks the gain-control bench's pictures against the bench form.

Each schematic fragment must share the schematic PictureARU's coordinates
(same viewBox and size), draw only inside the 600 x 600 place its picture
box has on the schematic, turn about a common contact drawn in the
schematic and point at a contact drawn there.  Each switch picture must
exist with the size of its place on the form (510 x 1395); the dial, title
pictures, help page and sounds must exist.  With --current, the drawing
script is run into a scratch folder and every picture it draws must equal
the one in the folder (the pictures follow the script).
Usage: check_gaincontrol_pictures.py [--current] [assets/gaincontrol]; exit 1 on a fault.
"""
from bench_check import TITLE_FILES, bench_faults, dial_faults, missing_files, report, run

BOX = 600
PLACES = {
    "SA1": (520, 2290), "SA2.1": (1620, 600), "SA2.2": (5250, 2790), "SA2.3": (6120, 4890),
    "SA2.4": (10260, 710), "SA3": (2620, 4590), "SA4": (5440, 5070), "SA5": (5280, 1110),
    "SA6": (6680, 2520), "SA8": (13730, 2340),
}
SECTIONS = {
    "SA1": ["Picture5", "Picture6"], "SA2.1": ["Picture7", "Picture8"], "SA2.2": ["Picture15", "Picture16"],
    "SA2.3": ["Picture17", "Picture18"], "SA2.4": ["Picture21", "Picture22"], "SA3": ["Picture9", "Picture10"],
    "SA4": ["Picture14", "Picture13"], "SA5": ["Picture11", "Picture12"], "SA6": ["Picture19", "Picture20"],
    "SA8": ["Picture28", "Picture27"],
}
FRAGMENT_BOXES = {name: (*PLACES[sec], BOX, BOX) for sec, names in SECTIONS.items() for name in names}
FRAGMENT_BOXES.update({"Picture23": (13560, 60, 800, 600), "Picture24": (13560, 60, 800, 600)})
STACKS = list(SECTIONS.values()) + [["Picture23", "Picture24"]]
LEVER = (510, 1395)
SWITCH_PICTURES = {f"Pictures{k}{p}": LEVER for k in range(1, 8) for p in (1, 2)}
SWITCH_PICTURES.update({"Picture3": LEVER, "Picture4": LEVER})
OTHER_FILES = TITLE_FILES + ["Envdet.htm", "Звуки/click.WAV", "Звуки/finish.WAV"]
SCHEMATIC = [0, 0, 15360, 6780]  # PictureARU


def main(folder):
    faults = bench_faults(folder, FRAGMENT_BOXES, STACKS, SWITCH_PICTURES, SCHEMATIC, "PictureARU")
    faults += dial_faults(folder)
    faults += missing_files(folder, OTHER_FILES)
    return report(faults)


if __name__ == "__main__":
    run(main, "gaincontrol", "make_gaincontrol_pictures.py")
