#!/usr/bin/env python3
"""Finds things in a screenshot by their pixels, for the X display runs.

  screen_pixels.py other PNG X0 Y0 X1 Y1 R G B
      the bounding box of the pixels in the region that are not R G B
  screen_pixels.py dark PNG X0 Y0 X1 Y1
      the bounding box of the dark pixels (text) in the region
  screen_pixels.py near PNG X0 Y0 X1 Y1 R G B
      the bounding box of the pixels in the region within 64 of R G B in
      every channel (text of that colour, without its smoothed edges)
  screen_pixels.py pixel PNG X Y
      the colour at the point, "R G B"

The boxes print as "left top right bottom" (inclusive) or "none".
"""
import subprocess
import sys


def read_rgb(path):
    size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                          capture_output=True, text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                          capture_output=True).stdout
    return width, height, data


def bounding_box(path, region, wanted):
    width, height, data = read_rgb(path)
    x0, y0, x1, y1 = region
    box = None
    for y in range(max(0, y0), min(height, y1 + 1)):
        row = y * width * 3
        for x in range(max(0, x0), min(width, x1 + 1)):
            i = row + x * 3
            if wanted(data[i], data[i + 1], data[i + 2]):
                if box is None:
                    box = [x, y, x, y]
                else:
                    box = [min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y)]
    return box


def main():
    mode, path = sys.argv[1], sys.argv[2]
    if mode == "pixel":
        width, _, data = read_rgb(path)
        i = (int(sys.argv[4]) * width + int(sys.argv[3])) * 3
        print(data[i], data[i + 1], data[i + 2])
        return
    region = [int(v) for v in sys.argv[3:7]]
    if mode == "other":
        colour = tuple(int(v) for v in sys.argv[7:10])
        box = bounding_box(path, region, lambda r, g, b: (r, g, b) != colour)
    elif mode == "near":
        colour = tuple(int(v) for v in sys.argv[7:10])
        box = bounding_box(path, region, lambda r, g, b: max(
            abs(r - colour[0]), abs(g - colour[1]), abs(b - colour[2])) <= 64)
    elif mode == "dark":
        box = bounding_box(path, region, lambda r, g, b: max(r, g, b) < 96)
    else:
        sys.exit("unknown mode " + mode)
    print("none" if box is None else " ".join(str(v) for v in box))


if __name__ == "__main__":
    main()
