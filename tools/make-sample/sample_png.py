"""A small raster canvas and a PNG writer, standard library only, for the sample's pictures.

Shapes are given in design units (an icon is designed on a 16-unit square) and rendered with
4 x 4 samples per pixel, so the same design gives clean pictures at 16, 24 and 32 pixels.
Every paint is opaque; a pixel's alpha is the share of its samples that something covers.
The output depends only on the shapes, so the same calls always give the same bytes.
"""

import math
import struct
import zlib

SAMPLES = 4


def png(width, height, rgba):
    """The PNG file of a width x height picture; rgba holds 4 bytes a pixel, row by row."""
    stride = width * 4
    raw = b"".join(b"\x00" + bytes(rgba[y * stride:(y + 1) * stride]) for y in range(height))

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA, no interlace
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


# 3 x 5 letters for labels, one string of three characters per row.
FONT = {
    "A": ["###", "#.#", "###", "#.#", "#.#"], "B": ["##.", "#.#", "##.", "#.#", "##."],
    "C": ["###", "#..", "#..", "#..", "###"], "D": ["##.", "#.#", "#.#", "#.#", "##."],
    "E": ["###", "#..", "##.", "#..", "###"], "F": ["###", "#..", "##.", "#..", "#.."],
    "G": ["###", "#..", "#.#", "#.#", "###"], "H": ["#.#", "#.#", "###", "#.#", "#.#"],
    "I": ["###", ".#.", ".#.", ".#.", "###"], "J": ["..#", "..#", "..#", "#.#", "###"],
    "K": ["#.#", "#.#", "##.", "#.#", "#.#"], "L": ["#..", "#..", "#..", "#..", "###"],
    "N": ["##.", "#.#", "#.#", "#.#", "#.#"], "O": ["###", "#.#", "#.#", "#.#", "###"],
    "P": ["###", "#.#", "###", "#..", "#.."], "Q": ["###", "#.#", "#.#", "###", "..#"],
    "R": ["##.", "#.#", "##.", "#.#", "#.#"], "S": ["###", "#..", "###", "..#", "###"],
    "T": ["###", ".#.", ".#.", ".#.", ".#."], "U": ["#.#", "#.#", "#.#", "#.#", "###"],
    "V": ["#.#", "#.#", "#.#", "#.#", ".#."], "W": ["#.#", "#.#", "#.#", "###", "#.#"],
    "X": ["#.#", "#.#", ".#.", "#.#", "#.#"], "Y": ["#.#", "#.#", ".#.", ".#.", ".#."],
    "M": ["#.#", "###", "###", "#.#", "#.#"],
    "0": ["###", "#.#", "#.#", "#.#", "###"], "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["##.", "..#", ".#.", "#..", "###"], "3": ["##.", "..#", ".#.", "..#", "##."],
    "5": ["###", "#..", "##.", "..#", "##."], "9": ["###", "#.#", "###", "..#", "###"],
    ".": ["...", "...", "...", "...", ".#."], " ": ["...", "...", "...", "...", "..."],
}


class Canvas:
    """A width x height pixel picture drawn in design units of `unit` pixels each."""

    def __init__(self, width, height, unit=1.0):
        self.width = width
        self.height = height
        self.unit = unit
        self.sw = width * SAMPLES
        self.sh = height * SAMPLES
        self.samples = [None] * (self.sw * self.sh)  # None: uncovered, else an (r, g, b) tuple

    # -- the shapes, in design units --------------------------------------------------------

    def fill(self, color):
        self.samples = [color] * (self.sw * self.sh)

    def rect(self, x0, y0, x1, y1, color):
        """The area from (x0, y0) to (x1, y1), edges exclusive at the far side."""
        self._region(x0, y0, x1, y1, color, lambda x, y: True)

    def frame(self, x0, y0, x1, y1, color, width=1.0):
        self.rect(x0, y0, x1, y0 + width, color)
        self.rect(x0, y1 - width, x1, y1, color)
        self.rect(x0, y0, x0 + width, y1, color)
        self.rect(x1 - width, y0, x1, y1, color)

    def disc(self, cx, cy, r, color):
        self._region(cx - r, cy - r, cx + r, cy + r, color, lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r)

    def ring(self, cx, cy, r, width, color):
        inner = (r - width) ** 2
        self._region(cx - r, cy - r, cx + r, cy + r, color,
                     lambda x, y: inner <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r)

    def line(self, x0, y0, x1, y1, width, color):
        """A stroke of the given width with round ends."""
        h = width / 2.0
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1e-12

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
            px, py = x0 + t * dx - x, y0 + t * dy - y
            return px * px + py * py <= h * h

        self._region(min(x0, x1) - h, min(y0, y1) - h, max(x0, x1) + h, max(y0, y1) + h, color, inside)

    def polyline(self, points, width, color):
        for (xa, ya), (xb, yb) in zip(points, points[1:]):
            self.line(xa, ya, xb, yb, width, color)

    def arc(self, cx, cy, r, start, end, width, color, steps=16):
        """A stroke along the circle from angle start to end (degrees, y downwards)."""
        points = [(cx + r * math.cos(math.radians(start + (end - start) * i / steps)),
                   cy + r * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]
        self.polyline(points, width, color)

    def polygon(self, points, color):
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]

        def inside(x, y):
            result = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    result = not result
                j = i
            return result

        self._region(min(xs), min(ys), max(xs), max(ys), color, inside)

    def text(self, label, x, y, color, cell=1.0):
        """Letters of FONT, 3 x 5 cells each with one cell between, top left at (x, y). Cells
        and origin are snapped to whole pixels so that small letters stay sharp."""
        pixels = max(1, int(cell * self.unit))
        x = round(x * self.unit) / self.unit
        y = round(y * self.unit) / self.unit
        cell = pixels / self.unit
        for n, char in enumerate(label):
            for row, bits in enumerate(FONT[char]):
                for col, bit in enumerate(bits):
                    if bit == "#":
                        left = x + (n * 4 + col) * cell
                        top = y + row * cell
                        self.rect(left, top, left + cell, top + cell, color)

    # -- rendering --------------------------------------------------------------------------

    def _region(self, x0, y0, x1, y1, color, inside):
        scale = self.unit * SAMPLES
        sx0 = max(0, int(math.floor(x0 * scale)))
        sy0 = max(0, int(math.floor(y0 * scale)))
        sx1 = min(self.sw, int(math.ceil(x1 * scale)))
        sy1 = min(self.sh, int(math.ceil(y1 * scale)))
        samples = self.samples
        for sy in range(sy0, sy1):
            y = (sy + 0.5) / scale
            if not y0 <= y < y1:
                continue
            base = sy * self.sw
            for sx in range(sx0, sx1):
                x = (sx + 0.5) / scale
                if x0 <= x < x1 and inside(x, y):
                    samples[base + sx] = color

    def rgba(self):
        out = bytearray(self.width * self.height * 4)
        per_pixel = SAMPLES * SAMPLES
        for py in range(self.height):
            for px in range(self.width):
                r = g = b = n = 0
                for sy in range(py * SAMPLES, (py + 1) * SAMPLES):
                    base = sy * self.sw
                    for sx in range(px * SAMPLES, (px + 1) * SAMPLES):
                        c = self.samples[base + sx]
                        if c is not None:
                            r += c[0]
                            g += c[1]
                            b += c[2]
                            n += 1
                if n:
                    i = (py * self.width + px) * 4
                    out[i] = (r + n // 2) // n
                    out[i + 1] = (g + n // 2) // n
                    out[i + 2] = (b + n // 2) // n
                    out[i + 3] = (n * 255 + per_pixel // 2) // per_pixel
        return out

    def png(self):
        return png(self.width, self.height, self.rgba())
