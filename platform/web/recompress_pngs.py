#!/usr/bin/env python3
"""Copies the catalog's PNGs with their image data deflated at zlib's best level.

The pixels and every other chunk stay as they are (the same scanlines, filters included); only the
compressed stream is smaller, so the web's first download is too. Usage: SRC_DIR OUT_DIR
"""
import os
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def recompress(data, name):
    if not data.startswith(SIGNATURE):
        raise ValueError(f"{name} is not a PNG")
    pos, chunks, idat = len(SIGNATURE), [], b""
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IDAT":
            idat += body
        else:
            chunks.append((kind, body))
    deflated = zlib.compress(zlib.decompress(idat), 9)
    out = SIGNATURE
    for kind, body in chunks:
        if kind == b"IEND":
            out += chunk(b"IDAT", deflated)
        out += chunk(kind, body)
    return out


def main():
    src, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    before = after = 0
    for name in sorted(os.listdir(src)):
        if not name.endswith(".png"):
            continue
        with open(os.path.join(src, name), "rb") as f:
            data = f.read()
        smaller = recompress(data, name)
        if len(smaller) >= len(data):
            smaller = data
        with open(os.path.join(out, name), "wb") as f:
            f.write(smaller)
        before += len(data)
        after += len(smaller)
    print(f"{out}: {after} bytes of PNG (from {before})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
