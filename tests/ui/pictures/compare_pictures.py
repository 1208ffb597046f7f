"""Compares a two-colour XPM picture drawn anew with the one kept in the source.

Usage: compare_pictures.py DRAWN KEPT

Another release's font rasteriser may set a pixel here and there on a
stroke's edge differently; a person sees no change. What a person would see,
a piece moved or another glyph, moves ink further than one pixel or changes
much of it. So the two pictures pass when they have the same size and
colours, every ink pixel of each lies within one pixel of an ink pixel of the
other, and at most MAX_CHANGED of the ink differs. Prints the figures and
exits 1 when they do not pass.
"""
import re
import sys

# Measured: Debian 13's drawing differs from Debian 12's in 6 of the 2,408 ink
# pixels at scale 2 (0.2 %), none at scale 1; the term moved by one pixel
# changes 32 % of the ink, a w drawn as a v 8 to 12 %.
MAX_CHANGED = 0.02


def read_xpm(path):
    with open(path, encoding="ascii") as xpm:
        strings = re.findall(r'"((?:[^"\\]|\\.)*)"', xpm.read())
    width, height, colours, per_pixel = map(int, strings[0].split()[:4])
    palette = {}
    for line in strings[1:1 + colours]:
        key, rest = line[:per_pixel], line[per_pixel:].split()
        palette[key] = rest[rest.index("c") + 1].lower()
    rows = strings[1 + colours:1 + colours + height]
    pixels = [[palette[row[x * per_pixel:(x + 1) * per_pixel]] for x in range(width)]
              for row in rows]
    return width, height, pixels


def ink(pixels):
    """The places of the darker of the two colours."""
    colours = sorted({colour for row in pixels for colour in row})
    darkest = min(colours, key=lambda c: sum(int(c[i:i + 2], 16) for i in (1, 3, 5))
                  if re.fullmatch(r"#[0-9a-f]{6}", c) else 0)
    return {(x, y) for y, row in enumerate(pixels) for x, colour in enumerate(row)
            if colour == darkest}


def farther_than_one(points, others):
    return [(x, y) for x, y in points
            if not any((x + dx, y + dy) in others for dx in (-1, 0, 1) for dy in (-1, 0, 1))]


def main():
    drawn_path, kept_path = sys.argv[1:3]
    drawn_width, drawn_height, drawn = read_xpm(drawn_path)
    kept_width, kept_height, kept = read_xpm(kept_path)
    if (drawn_width, drawn_height) != (kept_width, kept_height):
        print(f"drawn {drawn_width} x {drawn_height}, kept {kept_width} x {kept_height}")
        return 1
    drawn_colours = {colour for row in drawn for colour in row}
    kept_colours = {colour for row in kept for colour in row}
    if drawn_colours != kept_colours:
        print(f"drawn in {sorted(drawn_colours)}, kept in {sorted(kept_colours)}")
        return 1
    drawn_ink, kept_ink = ink(drawn), ink(kept)
    changed = len(drawn_ink ^ kept_ink) / max(len(kept_ink), 1)
    strays = farther_than_one(drawn_ink, kept_ink) + farther_than_one(kept_ink, drawn_ink)
    print(f"{len(drawn_ink ^ kept_ink)} of {len(kept_ink)} ink pixels differ ({changed:.1%}); "
          f"{len(strays)} lie farther than one pixel from the other picture's ink")
    if strays:
        print(f"for example at (x, y) {sorted(strays)[:5]}")
    return 0 if changed <= MAX_CHANGED and not strays else 1


if __name__ == "__main__":
    sys.exit(main())
