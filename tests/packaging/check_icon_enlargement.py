#!/usr/bin/env python3
"""Checks that BIG.png is SMALL.png enlarged by the whole FACTOR, pixel for
pixel: each pixel of the small icon as a square of FACTOR by FACTOR pixels
of the same colour, nothing blurred or shifted.
Usage: check_icon_enlargement.py SMALL.png BIG.png FACTOR
Reads the 8-bit RGB and RGBA PNGs that Qt writes, with the standard library
alone."""

import struct
import sys
import zlib


def read_png(path):
    """Returns (width, height, rows), each row a list of pixels as tuples."""
    with open(path, "rb") as file:
        data = file.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: no PNG")
    position, header, compressed = 8, None, b""
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        position += 12 + length
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        sys.exit(f"{path}: PNG of depth {depth}, colour type {colour}, interlace {interlace}")
    raw = zlib.decompress(compressed)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        method, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            upper_left = previous[i - channels] if i >= channels else 0
            if method == 1:
                line[i] = (line[i] + left) & 0xFF
            elif method == 2:
                line[i] = (line[i] + up) & 0xFF
            elif method == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif method == 4:
                estimate = left + up - upper_left
                distances = (abs(estimate - left), abs(estimate - up), abs(estimate - upper_left))
                nearest = (left, up, upper_left)[distances.index(min(distances))]
                line[i] = (line[i] + nearest) & 0xFF
        rows.append([tuple(line[x * channels:(x + 1) * channels]) + ((255,) if channels == 3 else ())
                     for x in range(width)])
        previous = line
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
