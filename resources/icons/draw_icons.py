#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws Velmora's icons and pointer and writes them in the formats the program builds in.

    python3 resources/icons/draw_icons.py

velmora.ico   program icon, six images: 32 and 16 px in 16 colours, 32, 16 and 48 px in 256 colours,
              48 px in 16 colours, each with a 1-bit transparency mask; a golden crescent moon
              whose hollow faces the upper left.
about.ico     About window icon: one opaque 32 px image in 256 colours (a book under a crescent).
hand.cur      link pointer: one 32 px two-colour hand, index finger up, hotspot 5, 0.
velmora-N.png program icon at N px for the desktop's icon theme and for high-density screens.
hand-64.png   the hand at twice the size, for high-density screens.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

VGA16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
         (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255),
         (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def crescent(size):
    """RGBA rows of the moon at size px: coverage by 4x4 supersampling, shaded from pale to deep gold."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            inside = 0
            for sy in range(4):
                for sx in range(4):
                    u = (x + (sx + 0.5) / 4) / size
                    v = (y + (sy + 0.5) / 4) / size
                    disc = (u - 0.52) ** 2 + (v - 0.52) ** 2 < 0.44 ** 2
                    bite = (u - 0.36) ** 2 + (v - 0.36) ** 2 < 0.36 ** 2
                    inside += disc and not bite
            if inside < 8:
                row.append(None)
                continue
            t = min(1.0, max(0.0, ((x + y) / (2 * size) - 0.3) / 0.6))
            light, deep = (255, 226, 92), (204, 146, 18)
            row.append(tuple(round(a + (b - a) * t) for a, b in zip(light, deep)))
        rows.append(row)
    # A darker rim keeps the shape legible on light panels.
    rim = (150, 98, 8)
    out = [list(r) for r in rows]
    for y in range(size):
        for x in range(size):
            if rows[y][x] is None:
                continue
            edge = any(not (0 <= x + dx < size and 0 <= y + dy < size) or rows[y + dy][x + dx] is None
                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            if edge and size >= 32:
                out[y][x] = rim
    return out


def about_picture(size=32):
    """Opaque: a night-blue tile, an open white book, a small golden crescent above it."""
    moon = crescent(12)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            t = y / (size - 1)
            colour = (round(20 + 20 * t), round(40 + 40 * t), round(110 + 60 * t))
            if 3 <= x - 10 < 12 and 1 <= y < 13 and moon[y - 1][x - 13 + 3] is not None:
                colour = moon[y - 1][x - 13 + 3]
            # Two pages meeting at the spine, their outer edges dipping slightly.
            page_top = 16 + abs(x - 16) // 5
            if 4 <= x <= 27 and page_top <= y <= 27 - abs(x - 16) // 8:
                colour = (250, 250, 244) if x != 16 else (150, 150, 160)
                if y in (page_top + 3, page_top + 6, page_top + 9) and 6 <= x <= 25 and abs(x - 16) > 2:
                    colour = (120, 130, 160)
            row.append(colour)
        rows.append(row)
    return rows


HAND = """
.....##.........
....#..#........
....#..#........
....#..#........
....#..#........
....#..###......
....#..#..###...
....#..#..#..##.
.##.#..#..#..#.#
#..##..#..#..#.#
#...#..........#
.#..#..........#
.#.............#
..#............#
..#...........#.
...#..........#.
...#.........#..
....#........#..
....#........#..
....##########..
"""


def hand_pixels():
    """0 outline (black), 1 fill (white), None transparent; the fill floods inward from the palm."""
    art = [line.ljust(32, '.') for line in HAND.strip('\n').split('\n')]
    art += ['.' * 32] * (32 - len(art))
    grid = [[0 if c == '#' else None for c in line] for line in art]
    stack = [(8, 12)]
    while stack:
        x, y = stack.pop()
        if not (0 <= x < 32 and 0 <= y < 32) or grid[y][x] is not None:
            continue
        grid[y][x] = 1
        stack += [(x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)]
    return grid


def nearest(palette, colour):
    return min(range(len(palette)), key=lambda i: sum((a - b) ** 2 for a, b in zip(palette[i], colour)))


def pack_bits(values, bits, width):
    """One bottom-up row of palette indexes, padded to four bytes."""
    out = bytearray()
    acc = nbits = 0
    for v in values:
        acc = (acc << bits) | v
        nbits += bits
        if nbits == 8:
            out.append(acc)
            acc = nbits = 0
    if nbits:
        out.append(acc << (8 - nbits))
    while len(out) % 4:
        out.append(0)
    return bytes(out)


def dib(pixels, bits, palette):
    """A BITMAPINFOHEADER image with its palette, colour bits and transparency mask."""
    size = len(pixels)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, bits, 0, 0, 0, 0, len(palette), 0)
    pal = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in palette)
    colour = mask = b''
    for row in reversed(pixels):
        colour += pack_bits([0 if p is None else nearest(palette, p) for p in row], bits, size)
        mask += pack_bits([1 if p is None else 0 for p in row], 1, size)
    return header + pal + colour + mask


def icon_file(images, kind=1, hotspots=None):
    """An icon (kind 1) or cursor (kind 2) file of (size, bits, colours, data) images."""
    head = struct.pack('<HHH', 0, kind, len(images))
    offset = 6 + 16 * len(images)
    entries = body = b''
    for i, (size, bits, colours, data) in enumerate(images):
        planes, count = hotspots[i] if hotspots else (1, bits)
        entries += struct.pack('<BBBBHHII', size % 256, size % 256, colours % 256, 0, planes, count, len(data), offset)
        body += data
        offset += len(data)
    return head + entries + body


def palette256(colours):
    """The image's own colours first, then a ramp of greys to fill 256 entries."""
    seen = []
    for c in colours:
        if c is not None and c not in seen:
            seen.append(c)
    seen = seen[:240]
    seen += [(g, g, g) for g in range(0, 256, 16)][:256 - len(seen)]
    while len(seen) < 256:
        seen.append((0, 0, 0))
    return seen


def png(path, rows):
    raw = b''
    for row in rows:
        raw += b'\0' + b''.join(bytes((0, 0, 0, 0)) if p is None else bytes(p) + b'\xff' for p in row)
    def chunk(tag, data):
        return struct.pack('>I', len(data)) + tag + data + struct.pack('>I', zlib.crc32(tag + data))
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', len(rows[0]), len(rows), 8, 6, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def main():
    moons = {s: crescent(s) for s in (16, 32, 48)}
    images = []
    for size, bits in ((32, 4), (16, 4), (32, 8), (16, 8), (48, 8), (48, 4)):
        pixels = moons[size]
        palette = VGA16 if bits == 4 else palette256([p for row in pixels for p in row])
        images.append((size, bits, 16 if bits == 4 else 0, dib(pixels, bits, palette)))
    open(os.path.join(HERE, 'velmora.ico'), 'wb').write(icon_file(images))

    picture = about_picture()
    open(os.path.join(HERE, 'about.ico'), 'wb').write(
        icon_file([(32, 8, 0, dib(picture, 8, palette256([p for row in picture for p in row])))]))

    hand = hand_pixels()
    rows = [[None if v is None else ((0, 0, 0), (255, 255, 255))[v] for v in row] for row in hand]
    open(os.path.join(HERE, 'hand.cur'), 'wb').write(
        icon_file([(32, 1, 2, dib(rows, 1, [(0, 0, 0), (255, 255, 255)]))], kind=2, hotspots=[(5, 0)]))
    png(os.path.join(HERE, 'hand-64.png'), [[p for p in row for _ in (0, 1)] for row in rows for _ in (0, 1)])

    for size in (16, 32, 48, 64, 128, 256):
        png(os.path.join(HERE, 'velmora-%d.png' % size), crescent(size))


if __name__ == '__main__':
    main()
