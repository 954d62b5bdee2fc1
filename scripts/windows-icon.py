#!/usr/bin/env python3
"""Makes the Windows program's icon, data/linkmere.ico, from data/linkmere.svg.

Each size is drawn by rsvg-convert (Debian's librsvg2-bin). The small sizes
are stored as 32-bit bitmaps with their transparency mask, which every
Windows reads; 256 pixels as PNG, as Windows keeps its large icons.
Usage: scripts/windows-icon.py   (run again whenever the SVG changes)
"""
import pathlib
import struct
import subprocess
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
SVG = ROOT / "data" / "linkmere.svg"
ICO = ROOT / "data" / "linkmere.ico"
BITMAP_SIZES = (16, 20, 24, 32, 40, 48, 64)
PNG_SIZES = (256,)


def render_png(size):
    return subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), str(SVG)],
                          check=True, capture_output=True).stdout


def png_chunks(png):
    position = 8
    while position < len(png):
        length, kind = struct.unpack(">I4s", png[position:position + 8])
        yield kind, png[position + 8:position + 8 + length]
        position += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def decode_rgba(png):
    """Rows of RGBA bytes, top row first, from an 8-bit RGBA PNG."""
    data = b""
    for kind, body in png_chunks(png):
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if (depth, colour, interlace) != (8, 6, 0):
                raise SystemExit("rsvg-convert gave a PNG that is not 8-bit RGBA")
        elif kind == b"IDAT":
            data += body
    raw = zlib.decompress(data)
    stride = width * 4
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - 4] if x >= 4 else 0
            up = previous[x]
            upper_left = previous[x - 4] if x >= 4 else 0
            predictor = (0, left, up, (left + up) // 2, paeth(left, up, upper_left))[kind]
            line[x] = (line[x] + predictor) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, height, rows


def bitmap_entry(size):
    width, height, rows = decode_rgba(render_png(size))
    header = struct.pack("<IiiHHIIiiII", 40, width, height * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    colours = b""
    mask_stride = ((width + 31) // 32) * 4
    mask = b""
    for row in reversed(rows):  # bottom-up
        colours += b"".join(bytes((row[x + 2], row[x + 1], row[x], row[x + 3])) for x in range(0, len(row), 4))
        bits = bytearray(mask_stride)
        for x in range(width):
            if row[x * 4 + 3] == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    return size, header + colours + mask


def main():
    entries = [bitmap_entry(size) for size in BITMAP_SIZES]
    entries += [(size, render_png(size)) for size in PNG_SIZES]
    directory = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    images = b""
    for size, image in entries:
        dimension = 0 if size >= 256 else size
        directory += struct.pack("<BBBBHHII", dimension, dimension, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
        images += image
    ICO.write_bytes(directory + images)
    print(f"wrote {ICO.relative_to(ROOT)}: {', '.join(str(size) for size, _ in entries)} pixels")


if __name__ == "__main__":
    main()
