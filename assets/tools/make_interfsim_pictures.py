#!/usr/bin/env python3
"""The effective-selectivity trainer's title-form and about-box pictures:
the building and emblem of the suite, and in place of a bench a sketch of
the selectivity plot (preselector, IF filter and effective selectivity with
signal bars).  Writes assets/interfsim/pictures/.
Run: python3 make_interfsim_pictures.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from bench_svg import Svg, building, emblem  # noqa: E402

PIC = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "interfsim", "pictures")


def plot(w, h):
    s = Svg(w, h)
    s.rect(0, 0, w, h, fill="white", width=max(8, w // 200))
    left, right, top, bot = w * 0.06, w * 0.96, h * 0.08, h * 0.9
    s.line(left, bot, right, bot, width=max(8, w // 300))
    s.line(left, top, left, bot, width=max(8, w // 300))

    def curve(fn, color, width):
        pts = []
        for i in range(101):
            x = i / 100
            pts.append((left + (right - left) * x, bot - (bot - top) * min(1.0, fn(x))))
        s.poly(pts, width=width, color=color)

    pen = max(10, w // 160)
    curve(lambda x: min(1.0, 0.1 * math.sqrt(((x / 0.3 - 0.3 / max(x, 0.01)) * 3) ** 2 + 1) ** 0.8),
          "#00c0c0", pen)                        # preselector
    curve(lambda x: min(1.0, abs((x / 0.55 - 0.55 / max(x, 0.01)) * 6) ** 1.5), "#00c000", pen)  # IF filter
    curve(lambda x: 0.25 + 0.2 * math.cos(9 * x) ** 2, "#ff4040", pen)                            # effective
    for x, c in ((0.3, "#4040ff"), (0.36, "#4040ff"), (0.55, "#ff4040"), (0.85, "#00c000")):
        xx = left + (right - left) * x
        s.line(xx, bot, xx, top + (bot - top) * 0.35, width=pen, color=c)
    return s


def main():
    building().save(os.path.join(PIC, "FrmBegin_Picture2.svg"))
    emblem().save(os.path.join(PIC, "FrmBegin_Picture3.svg"))
    plot(4530, 3600).save(os.path.join(PIC, "FrmBegin_Picture4.svg"))
    plot(1455, 1155).save(os.path.join(PIC, "FrmAbout_Picture4.svg"))


if __name__ == "__main__":
    main()
