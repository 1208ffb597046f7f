#!/usr/bin/env python3
"""Checks that BIG.png is SMALL.png enlarged by the whole FACTOR, pixel for
pixel: each pixel of the small icon as a square of FACTOR by FACTOR pixels
of the same colour, nothing blurred or shifted.
Usage: check_icon_enlargement.py SMALL.png BIG.png FACTOR
Reads the 8-bit RGB and RGBA PNGs that Qt writes, with the standard library
alone."""

import os
import sys

# Nothing is written into the source tree.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import png_pixels  # noqa: E402


def read_png(path):
    """Returns (width, height, rows), each row a list of pixels as RGBA tuples."""
    with open(path, "rb") as file:
        data = file.read()
    try:
        width, height, channels, lines = png_pixels.decode(data)
    except ValueError as error:
        sys.exit(f"{path}: {error}")
    opaque = (255,) if channels == 3 else ()
    rows = [[tuple(line[x * channels:(x + 1) * channels]) + opaque for x in range(width)]
            for line in lines]
    return width, height, rows


def main():
    small_path, big_path, factor = sys.argv[1], sys.argv[2], int(sys.argv[3])
    small_width, small_height, small = read_png(small_path)
    big_width, big_height, big = read_png(big_path)
    if (big_width, big_height) != (factor * small_width, factor * small_height):
        sys.exit(f"{big_path} is {big_width}x{big_height}, not {factor} times "
                 f"{small_width}x{small_height}")
    for y in range(big_height):
        for x in range(big_width):
            if big[y][x] != small[y // factor][x // factor]:
                sys.exit(f"{big_path}: pixel ({x}, {y}) is {big[y][x]}, not the pixel "
                         f"({x // factor}, {y // factor}) of {small_path}, "
                         f"{small[y // factor][x // factor]}")


if __name__ == "__main__":
    main()
