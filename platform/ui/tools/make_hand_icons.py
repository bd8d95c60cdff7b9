#!/usr/bin/env python3
"""Draws the two 32 x 32 cursor icons of the benches, hand.ico (a pointing
hand) and handTake.ico (a hand grabbing a knob), into assets/common/.
Pure Python: each icon is a 32-bit BMP inside an ICO container.
Run from the repository root: python3 platform/ui/tools/make_hand_icons.py"""
import os
import struct
import sys

# '#' outline (black), '.' inside (white), ' ' transparent. The fingertip is
# the topmost outline pixel: that is the cursor's hot spot.
HAND = """
     ##
    #..#
    #..#
    #..#
    #..#
    #..###
    #..#..###
    #..#..#..##
    #..#..#..#.#
 ## #..#..#..#.#
#..##.........#
#...#.........#
 #............#
  #...........#
  #..........#
   #.........#
    #.......#
    #.......#
    #########
"""

HAND_TAKE = """
    ## ## ##
   #..#..#..##
   #..#..#..#.#
 ###..#..#..#.#
#..#........#.#
#..#..........#
#.............#
 #............#
  #..........#
  #.........#
   #........#
    #......#
    #......#
    ########
"""


def parse(art, size=32, left=6, top=4):
    rows = [r for r in art.split("\n")]
    while rows and not rows[0].strip():
        rows.pop(0)
    pixels = [[None] * size for _ in range(size)]
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch == "#":
                pixels[top + y][left + x] = (0, 0, 0)
            elif ch == ".":
                pixels[top + y][left + x] = (255, 255, 255)
    return pixels


def ico(pixels):
    size = len(pixels)
    xor = bytearray()
    for y in range(size - 1, -1, -1):  # bottom-up rows
        for x in range(size):
            p = pixels[y][x]
            if p is None:
                xor += bytes((0, 0, 0, 0))
            else:
                xor += bytes((p[2], p[1], p[0], 255))
    and_row = (size + 31) // 32 * 4
    mask = bytearray()
    for y in range(size - 1, -1, -1):
        row = bytearray(and_row)
        for x in range(size):
            if pixels[y][x] is None:
                row[x // 8] |= 0x80 >> (x % 8)
        mask += row
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    image = header + bytes(xor) + bytes(mask)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + entry + image


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join("assets", "common")
    os.makedirs(root, exist_ok=True)
    for name, art in (("hand.ico", HAND), ("handTake.ico", HAND_TAKE)):
        with open(os.path.join(root, name), "wb") as f:
            f.write(ico(parse(art)))


if __name__ == "__main__":
    main()
