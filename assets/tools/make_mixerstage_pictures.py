#!/usr/bin/env python3
"""Draws the frequency-converter trainer's title-form and about-box pictures
and its voltmeter dial as SVG (the schematic and switch pictures come with
the bench form).
Run from the repository root:  python3 assets/tools/make_mixerstage_pictures.py [folder]
(folder: where the pictures go, assets/mixerstage/pictures by default).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bench_svg import bench, building, dial, emblem  # noqa: E402

PIC = os.path.join(os.path.dirname(__file__), "..", "mixerstage", "pictures")
BOARD = "Преобразователь частоты"


def main(pic=PIC):
    os.makedirs(pic, exist_ok=True)
    dial(("10, 100 мВ, 1 В", "3, 30, 300 мВ, 3 В")).save(os.path.join(pic, "VOLTMETER.svg"))
    building().save(os.path.join(pic, "FrmBegin_Picture2.svg"))
    emblem().save(os.path.join(pic, "FrmBegin_Picture3.svg"))
    bench(4530, 3600, BOARD).save(os.path.join(pic, "FrmBegin_Picture4.svg"))
    bench(1455, 1155, BOARD).save(os.path.join(pic, "FrmAbout_Picture4.svg"))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else PIC)
