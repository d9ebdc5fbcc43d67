#!/usr/bin/env python3
"""Draws the program's icons (KEMX, OPC, OPCO, OPH, OPV) as 32x32 PNG files into icons/.

Standard library only; run by hand when a picture changes. Shapes are
rasterised with 4x4 supersampling for smooth edges.
"""
import math
import os
import struct
import zlib

SIZE = 32
SAMPLES = 4


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, width):
    return lambda x, y: (r - width) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def rounded(x0, y0, x1, y1, radius):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius
    return inside


def outline(shape, inner):
    return lambda x, y: shape(x, y) and not inner(x, y)


def segment(ax, ay, bx, by, width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) <= width / 2
    return inside


def render(layers):
    rows = []
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            r = g = b = a = 0.0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = px + (sx + 0.5) / SAMPLES
                    y = py + (sy + 0.5) / SAMPLES
                    colour = None
                    for shape, fill in layers:
                        if shape(x, y):
                            colour = fill
                    if colour:
                        r += colour[0]
                        g += colour[1]
                        b += colour[2]
                        a += 1
            n = SAMPLES * SAMPLES
            if a:
                row += bytes([round(r / a), round(g / a), round(b / a), round(255 * a / n)])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return b"".join(rows)


def write_png(path, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(pixels, 9)))
        out.write(chunk(b"IEND", b""))


RED, WHITE, BLUE, LIGHT_BLUE = (192, 57, 43), (255, 255, 255), (46, 134, 193), (93, 173, 226)
DOUGH, CRUST, CHOCOLATE = (212, 160, 86), (142, 91, 31), (93, 58, 18)
GREEN, DARK_GREEN, PURPLE = (39, 174, 96), (30, 132, 73), (142, 68, 173)

ICONS = {
    # A table window: a red frame with white rows.
    "kemx": [
        (rounded(2, 3, 30, 29, 3), RED),
        (rect(5, 9, 27, 26), WHITE),
        (rect(7, 11, 25, 13), RED),
        (rect(7, 15, 25, 17), RED),
        (rect(7, 19, 25, 21), RED),
        (rect(7, 23, 19, 24), RED),
        (circle(8, 6, 1.5), WHITE),
    ],
    # The cache: a folder with a listed sheet.
    "opc": [
        (rect(3, 8, 13, 12), BLUE),
        (rect(3, 11, 29, 28), BLUE),
        (rect(3, 14, 29, 28), LIGHT_BLUE),
        (rect(7, 17, 25, 19), WHITE),
        (rect(7, 22, 19, 24), WHITE),
    ],
    # Cookies: a round biscuit with chocolate chips.
    "opco": [
        (circle(16, 16, 14), CRUST),
        (circle(16, 16, 12), DOUGH),
        (circle(11, 11, 2), CHOCOLATE),
        (circle(20, 10, 1.6), CHOCOLATE),
        (circle(21, 19, 2.2), CHOCOLATE),
        (circle(12, 21, 1.8), CHOCOLATE),
        (circle(16, 15, 1.2), CHOCOLATE),
    ],
    # The global history: a clock.
    "oph": [
        (circle(16, 16, 14), GREEN),
        (circle(16, 16, 11), WHITE),
        (segment(16, 16, 16, 8, 2.5), DARK_GREEN),
        (segment(16, 16, 22, 20, 2.5), DARK_GREEN),
    ],
    # Visited links: two chain links.
    "opv": [
        (outline(rounded(2, 10, 19, 22, 6), rounded(5, 13, 16, 19, 3)), PURPLE),
        (outline(rounded(13, 10, 30, 22, 6), rounded(16, 13, 27, 19, 3)), PURPLE),
    ],
}

if __name__ == "__main__":
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "icons")
    os.makedirs(folder, exist_ok=True)
    for name, layers in ICONS.items():
        write_png(os.path.join(folder, name + ".png"), render(layers))
