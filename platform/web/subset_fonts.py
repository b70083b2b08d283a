#!/usr/bin/env python3
"""Cuts the app's fonts down to the characters it can show, for the web's data package.

Kept: printable ASCII and Latin-1, Latin Extended-A, general punctuation (what typed text and
names need), and every other character that appears in the given source files (the symbols on
the buttons). The rest of DejaVu (Cyrillic, Greek, math, ...) stays out: it is most of each file.
"""
import argparse
import os
import sys

from fontTools import subset

RANGES = [(0x20, 0x7E), (0xA0, 0x17F), (0x2010, 0x2027), (0x2030, 0x205E), (0x20AC, 0x20AC),
          (0xFFFD, 0xFFFD)]


def characters_in(paths):
    found = set()
    for path in paths:
        with open(path, encoding="utf-8") as source:
            found.update(ord(c) for c in source.read() if ord(c) > 0x7E)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out_dir")
    parser.add_argument("--fonts", nargs="+", required=True)
    parser.add_argument("--sources", nargs="*", default=[])
    args = parser.parse_args()
    unicodes = set(characters_in(args.sources))
    for low, high in RANGES:
        unicodes.update(range(low, high + 1))
    os.makedirs(args.out_dir, exist_ok=True)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    for font_path in args.fonts:
        font = subset.load_font(font_path, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=sorted(unicodes))
        subsetter.subset(font)
        out = os.path.join(args.out_dir, os.path.basename(font_path))
        subset.save_font(font, out, options)
        print(f"{out}: {os.path.getsize(out)} bytes (from {os.path.getsize(font_path)})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
