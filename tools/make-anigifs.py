#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the small animated pictures of data/AniGifs and writes them as looping GIF89a files.

Run from anywhere:  python3 tools/make-anigifs.py [output-folder]
The folder defaults to data/AniGifs in this repository. Only the Python standard library is
used, and every run writes the same bytes, so the pictures can be rebuilt and diffed.

Style shared by all pictures: flat colours from one small set, a 1-pixel dark ink outline
around the whole drawing (so it holds on a light page) and bright fills (so it holds on a
dark one), a transparent background, at most 32x32 pixels.
"""

import math
import sys
from pathlib import Path

# The colour set every picture draws from.
INK = (38, 32, 56)
WHITE = (255, 255, 255)
PAPER = (238, 240, 248)
GRAY_L = (200, 206, 218)
GRAY = (140, 148, 166)
GRAY_D = (88, 96, 116)
RED = (226, 52, 52)
PINK = (255, 154, 150)
ORANGE = (255, 140, 26)
YELLOW = (255, 214, 40)
YELLOW_L = (255, 246, 170)
GREEN = (60, 178, 72)
GREEN_D = (28, 116, 54)
BLUE = (46, 114, 222)
BLUE_D = (30, 60, 148)
BLUE_L = (126, 186, 255)
CYAN = (100, 228, 246)
BROWN = (152, 94, 50)
BROWN_D = (100, 58, 32)


# ---------------------------------------------------------------------------------------------
# Drawing

class Canvas:
    """One frame being drawn: a colour per pixel, None where the page shows through."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.pixels = [None] * (width * height)

    def get(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.pixels[y * self.width + x]
        return None

    def paint(self, shape, colour, only_over=None):
        """Paints every pixel whose centre lies inside shape, a test on (x, y); colour None
        cuts a hole.

        With only_over, only pixels that are already that colour change: a highlight or a
        shadow then stays inside the part it lights."""
        for y in range(self.height):
            for x in range(self.width):
                i = y * self.width + x
                if only_over is not None and self.pixels[i] != only_over:
                    continue
                if shape(x + 0.5, y + 0.5):
                    self.pixels[i] = colour

    def outline(self, colour=INK):
        """Rings the drawing, and any hole in it, with a 1-pixel border of colour."""
        old = list(self.pixels)
        for y in range(self.height):
            for x in range(self.width):
                if old[y * self.width + x] is not None:
                    continue
                for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
                    if 0 <= nx < self.width and 0 <= ny < self.height \
                            and old[ny * self.width + nx] is not None:
                        self.pixels[y * self.width + x] = colour
                        break


# Shapes are tests on a point: true inside. Coordinates are in pixels, (0, 0) being the
# top-left corner of the picture, so the centre of pixel (x, y) is (x + 0.5, y + 0.5).

def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, inner, outer):
    return lambda x, y: inner * inner < (x - cx) ** 2 + (y - cy) ** 2 <= outer * outer


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def polygon(points):
    """Even-odd rule, good for any simple polygon."""
    def inside(x, y):
        result = False
        x1, y1 = points[-1]
        for x2, y2 in points:
            if (y2 > y) != (y1 > y) and x < x2 + (y - y2) * (x1 - x2) / (y1 - y2):
                result = not result
            x1, y1 = x2, y2
        return result
    return inside


def shifted(shape, dx, dy):
    return lambda x, y: shape(x - dx, y - dy)


def both(a, b):
    return lambda x, y: a(x, y) and b(x, y)


def either(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def bar(x0, y0, x1, y1, half):
    """A straight stroke from (x0, y0) to (x1, y1), half pixels thick each side."""
    length = math.hypot(x1 - x0, y1 - y0)
    nx, ny = (y0 - y1) / length * half, (x1 - x0) / length * half
    return polygon([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny),
                    (x1 - nx, y1 - ny), (x0 - nx, y0 - ny)])


def turn(points, cx, cy, degrees):
    """The points turned clockwise (on screen) about (cx, cy)."""
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c)
            for x, y in points]


# A 5-row pixel font with just the letters the pictures spell. Most letters are 3 columns;
# N and W need 4 and 5 to stay readable.
FONT = {
    "E": ["###", "#..", "##.", "#..", "###"],
    "H": ["#.#", "#.#", "###", "#.#", "#.#"],
    "N": ["#..#", "##.#", "#.##", "#..#", "#..#"],
    "O": ["###", "#.#", "#.#", "#.#", "###"],
    "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "W": ["#...#", "#...#", "#.#.#", "#.#.#", ".#.#."],
}


def paint_lettering(cv, word, colour):
    """Letters get a drop shadow instead of the outline: a full outline would fill the
    2-pixel gaps inside and between letters and leave blocks that no longer read."""
    cv.paint(shifted(word, 1, 1), INK)
    cv.paint(word, colour)


def text_width(text, scale):
    return (sum(len(FONT[ch][0]) for ch in text) + len(text) - 1) * scale


def text_shape(text, left, top, scale):
    """The letters of text as a shape, each font pixel a scale x scale square."""
    cells = set()
    col = 0
    for ch in text:
        rows = FONT[ch]
        for r, row in enumerate(rows):
            for c, bit in enumerate(row):
                if bit == "#":
                    cells.add((col + c, r))
        col += len(rows[0]) + 1
    return lambda x, y: ((x - left) // scale, (y - top) // scale) in cells \
        if x >= left and y >= top else False


def wave(frame, count, phase=0.0):
    """A sine that runs once round over the frames, so a loop has no jump."""
    return math.sin(2 * math.pi * frame / count + phase)


# ---------------------------------------------------------------------------------------------
# The pictures. Each function returns the frames and the delay of each, in 1/100 s.

def draw_arrow():
    """A right-pointing arrow that nudges forward: the "click here" pointer."""
    frames = []
    for dx in (0, 1, 3, 5, 3, 1):
        cv = Canvas(32, 32)
        body = polygon([(2 + dx, 12), (14 + dx, 12), (14 + dx, 5), (25 + dx, 16),
                        (14 + dx, 27), (14 + dx, 20), (2 + dx, 20)])
        cv.paint(body, RED)
        # The upper half lighter: a flat fold that reads as light from above.
        cv.paint(rect(0, 0, 32, 16), ORANGE, only_over=RED)
        cv.outline()
        frames.append(cv)
    return frames, [14, 8, 8, 14, 8, 8]


def draw_at():
    """An @ sign with a gleam running round its ring."""
    cx, cy = 16, 16

    # The ring is open between 4 and 5 o'clock, below where the a's stem hooks into it.
    def outer(x, y):
        angle = math.degrees(math.atan2(y - cy, x - cx)) % 360
        return ring(cx, cy, 10.5, 13.5)(x, y) and not 15 < angle < 65
    bowl = ring(cx - 2, cy, 2.5, 5.5)
    stem = rect(cx + 2.5, cy - 5.5, cx + 5.5, cy)
    # The hook: the lower half of a ring joining the stem to the right of the outer ring.
    foot = both(ring(cx + 8, cy, 2.5, 5.5), lambda x, y: y >= cy)
    glyph = either(outer, bowl, stem, foot)
    frames = []
    for f in range(8):
        cv = Canvas(32, 32)
        cv.paint(glyph, BLUE)
        # The gleam: a 70-degree arc of the ring that moves 45 degrees a frame, clockwise.
        start = f * 45

        def gleam(x, y):
            angle = (math.degrees(math.atan2(y - cy, x - cx)) - start) % 360
            return angle < 70 and (x - cx) ** 2 + (y - cy) ** 2 > 10 ** 2
        cv.paint(gleam, CYAN, only_over=BLUE)
        cv.outline()
        frames.append(cv)
    return frames, [8] * 8


def draw_bullet():
    """A glowing ball, for list bullets: it brightens, throws a halo, and dims again."""
    steps = [  # body, highlight, halo rings
        (BLUE, BLUE_L, 0),
        (BLUE_L, CYAN, 0),
        (CYAN, WHITE, 1),
        (CYAN, WHITE, 2),
        (CYAN, WHITE, 1),
        (BLUE_L, CYAN, 0),
    ]
    frames = []
    for body, light, halo in steps:
        cv = Canvas(16, 16)
        cv.paint(circle(8, 8, 4.5), body)
        cv.paint(circle(6.6, 6.6, 1.8), light)
        cv.outline()
        # The halo goes outside the ink ring: it glows on a dark page and still shows, as a
        # pale ring, on a light one.
        if halo >= 1:
            cv.paint(ring(8, 8, 5.5, 6.5), CYAN)
        if halo >= 2:
            cv.paint(ring(8, 8, 6.5, 7.5), BLUE_L)
        frames.append(cv)
    return frames, [30, 8, 8, 16, 8, 8]


def draw_construction():
    """A striped road barrier with marching stripes and two lamps blinking in turn."""
    frames = []
    for f in range(4):
        cv = Canvas(32, 32)
        cv.paint(either(rect(6, 18, 9, 28), rect(23, 18, 26, 28)), GRAY)
        cv.paint(either(rect(3, 27, 12, 30), rect(20, 27, 29, 30)), GRAY_D)
        # The stripes lean one way and step 2 pixels a frame: a period of 8 in 4 frames.
        shift = 2 * f
        cv.paint(rect(2, 10, 30, 18), YELLOW)
        cv.paint(lambda x, y: int(x + y + 8 - shift) // 4 % 2 == 0, INK, only_over=YELLOW)
        for lamp_x, lit in ((7.5, f < 2), (24.5, f >= 2)):
            cv.paint(rect(lamp_x - 1, 7, lamp_x + 1, 10), GRAY_D)
            cv.paint(circle(lamp_x, 5.5, 3), YELLOW if lit else BROWN)
            cv.paint(circle(lamp_x - 0.8, 4.7, 1.2), YELLOW_L if lit else BROWN_D)
        cv.outline()
        frames.append(cv)
    return frames, [20, 20, 20, 20]


def draw_dot():
    """A red dot that swells and shrinks."""
    frames = []
    for r in (4, 4.8, 5.7, 6.5, 5.7, 4.8):
        cv = Canvas(16, 16)
        cv.paint(circle(8, 8, r), RED)
        cv.paint(circle(8 - r * 0.35, 8 - r * 0.35, r * 0.35), PINK)
        cv.outline()
        frames.append(cv)
    return frames, [10] * 6


def draw_fire():
    """A campfire: three flame tongues flickering over two crossed logs."""
    frames = []
    count = 8
    for f in range(count):
        cv = Canvas(32, 32)
        tongues = [  # centre, height, half width, phase
            (16, 21 + 2 * wave(f, count), 7, 0.0),
            (10, 13 + 2 * wave(f, count, 2.1), 4.5, 2.1),
            (22, 14 + 2 * wave(f, count, 4.2), 4.5, 4.2),
        ]
        # Each tongue is three nested flames; the inner ones sway a little out of step, and
        # the yellow core is kept half a pixel wider so it never thins to nothing.
        layers = ((RED, 1.0, 0.0), (ORANGE, 0.7, 0.0), (YELLOW, 0.42, 0.5))
        for layer, (colour, size, extra) in enumerate(layers):
            for cx, height, half, phase in tongues:
                sway = 3 * wave(f, count, phase + layer)
                cv.paint(flame(cx, 26, height * size, half * size + extra, sway), colour)
        # Two logs crossed under the flames, each with a pale cut end.
        for x0, y0, x1, y1 in ((4.5, 22.5, 27.5, 28.5), (4.5, 28.5, 27.5, 22.5)):
            cv.paint(bar(x0, y0, x1, y1, 1.8), BROWN)
            cv.paint(circle(x0, y0, 1.8), BROWN_D)
        cv.outline()
        frames.append(cv)
    return frames, [9] * count


def flame(cx, base, height, half, sway):
    """A flame tongue standing on y = base: round at the bottom, tapering to a tip that
    leans sway pixels sideways."""
    def inside(x, y):
        up = base - y
        if up < 0 or up > height:
            return False
        if up < half:
            width, t = math.sqrt(half * half - (half - up) ** 2), 0.0
        else:
            t = (up - half) / (height - half)
            width = half * (1 - t) ** 1.1
        return abs(x - (cx + sway * t * t)) <= width
    return inside


def draw_gear():
    """A turning cog wheel. Eight teeth repeat every 45 degrees, so 6 steps of 7.5 loop."""
    frames = []
    teeth = 8
    for f in range(6):
        cv = Canvas(32, 32)
        points = []
        for i in range(teeth):
            a = math.radians(f * 7.5 + i * 360 / teeth)
            # Each tooth: two points on the rim, two on the tip (narrower, so it tapers).
            for off, r in ((-0.3, 10.5), (-0.17, 14.2), (0.17, 14.2), (0.3, 10.5)):
                points.append((16 + r * math.cos(a + off), 16 + r * math.sin(a + off)))
        cv.paint(polygon(points), GRAY)
        cv.paint(ring(16, 16, 4, 7.5), GRAY_L)
        cv.paint(circle(16, 16, 3.5), None)  # the axle hole
        cv.outline()
        frames.append(cv)
    return frames, [8] * 6


def draw_globe():
    """A spinning globe: land drifting west to east across a tilted sphere."""
    frames = []
    count = 12
    r = 14
    tilt = math.radians(20)
    # Continents as ellipses in longitude and latitude (degrees): (lon, lat, lon radius,
    # lat radius). Shapes a reader recognises at 28 pixels, not a map.
    land = [(-105, 48, 30, 16), (-88, 28, 12, 12), (-60, -12, 14, 22), (-72, 2, 10, 8),
            (12, 48, 18, 10), (20, 5, 16, 24), (90, 45, 45, 17), (105, 18, 12, 10),
            (135, -25, 17, 10)]
    for f in range(count):
        spin = f * 360 / count
        cv = Canvas(32, 32)
        for py in range(32):
            for px in range(32):
                x = (px + 0.5 - 16) / r
                y = (16 - (py + 0.5)) / r
                d = x * x + y * y
                if d > 1:
                    continue
                z = math.sqrt(1 - d)
                # Undo the tilt that leans the north pole towards the viewer.
                wy = y * math.cos(tilt) + z * math.sin(tilt)
                wz = z * math.cos(tilt) - y * math.sin(tilt)
                lat = math.degrees(math.asin(max(-1.0, min(1.0, wy))))
                lon = math.degrees(math.atan2(x, wz)) - spin
                on_land = any(((((lon - lo + 180) % 360 - 180) / rlo) ** 2
                               + ((lat - la) / rla) ** 2) <= 1
                              for lo, la, rlo, rla in land)
                rim = z < 0.4 and x > -0.2
                # A shine where the surface faces a light up and to the left of the viewer.
                shine = -0.5 * x + 0.5 * y + 0.707 * z > 0.96
                if on_land:
                    colour = GREEN_D if rim else GREEN
                else:
                    colour = BLUE_D if rim else BLUE_L if shine else BLUE
                cv.pixels[py * 32 + px] = colour
        cv.outline()
        frames.append(cv)
    return frames, [10] * count


def draw_heart():
    """A heart that beats twice, then rests."""
    frames = []
    for size in (10.6, 12.3, 11.4, 12.3, 11.4):
        cv = Canvas(32, 32)
        cx, cy = 16, 17 + 0.12 * size

        # The classic heart curve (x^2 + y^2 - 1)^3 = x^2 y^3, scaled to size pixels.
        def heart(x, y):
            u, v = (x - cx) / size, (cy - y) / size
            return (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0
        cv.paint(heart, RED)
        cv.paint(circle(cx - 0.5 * size, cy - 0.55 * size, 0.22 * size), PINK, only_over=RED)
        cv.outline()
        frames.append(cv)
    return frames, [40, 10, 8, 10, 8]


def draw_hot():
    """A small flame over the word HOT, which flashes red and yellow."""
    frames = []
    count = 6
    word = text_shape("HOT", 16 - text_width("HOT", 2) // 2, 20, 2)
    for f in range(count):
        cv = Canvas(32, 32)
        for colour, size in ((RED, 1.0), (ORANGE, 0.68), (YELLOW, 0.4)):
            cv.paint(flame(16, 17, (15 + 1.5 * wave(f, count)) * size, 6 * size + 0.5,
                           2.5 * wave(f, count, size * 3)), colour)
        cv.outline()
        paint_lettering(cv, word, RED if f < count // 2 else YELLOW)
        frames.append(cv)
    return frames, [12] * count


def draw_mail():
    """An envelope that opens; a letter rises out of it and sinks back."""
    frames = []
    # None: closed; otherwise the top row of the letter.
    for letter_top in (None, 14, 10, 6, 3, 8, 14):
        cv = Canvas(32, 32)
        body = rect(3, 13, 29, 29)
        if letter_top is None:
            cv.paint(body, PAPER)
            cv.paint(polygon([(3, 13), (29, 13), (16, 23)]), GRAY_L)
            cv.paint(circle(16, 21.5, 2.2), RED)
        else:
            cv.paint(polygon([(3, 13), (29, 13), (16, 4)]), GRAY_L)
            cv.paint(body, GRAY)
            cv.paint(rect(7, letter_top, 25, 27), WHITE)
            for line in range(3):
                row = letter_top + 2 + 2 * line
                cv.paint(rect(9, row, 23 - 4 * (line == 2), row + 1), BLUE_L)
            # The front pocket, which the letter slides behind.
            cv.paint(polygon([(3, 13), (16, 22), (29, 13), (29, 29), (3, 29)]), PAPER)
        cv.outline()
        frames.append(cv)
    return frames, [60, 10, 8, 8, 60, 8, 10]


def draw_new():
    """The word NEW, red, with a yellow shine sweeping across it now and then."""
    frames = []
    scale = 2
    word = text_shape("NEW", 16 - text_width("NEW", scale) // 2, 2, scale)
    for band in (None, 0, 8, 16, 24):
        cv = Canvas(32, 14)
        paint_lettering(cv, word, RED)
        if band is not None:
            # A slanted band, 6 pixels wide, moving 8 pixels a frame.
            cv.paint(lambda x, y: band <= x + y / 2 < band + 6, YELLOW, only_over=RED)
        frames.append(cv)
    return frames, [80, 6, 6, 6, 6]


def draw_spinner():
    """A "please wait" ring of eight dots; a bright head chases round, clockwise."""
    frames = []
    tail = [BLUE, BLUE_L, GRAY_L, GRAY_L, GRAY_L, GRAY_L, GRAY_L, GRAY_L]
    for f in range(8):
        cv = Canvas(32, 32)
        for i in range(8):
            a = math.radians(i * 45 - 90)
            colour = tail[(f - i) % 8]
            cv.paint(circle(16 + 11 * math.cos(a), 16 + 11 * math.sin(a), 3.2), colour)
        cv.outline()
        frames.append(cv)
    return frames, [8] * 8


def draw_star():
    """A faceted star that twinkles, with sparkles blinking around it."""
    frames = []
    count = 8
    sparkles = [(4, 5), (26, 6), (26, 25), (4, 24)]  # the centre pixel of each
    for f in range(count):
        cv = Canvas(32, 32)
        cx, cy = 16, 17
        outer = 12 + 1.4 * wave(f, count)
        inner = outer * 0.45
        tips = []
        for i in range(10):
            a = math.radians(-90 + 36 * i)
            radius = outer if i % 2 == 0 else inner
            tips.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
        # Each point split down its middle, one half light and one shaded.
        for i in range(10):
            facet = polygon([(cx, cy), tips[i], tips[(i + 1) % 10]])
            cv.paint(facet, YELLOW if i % 2 == 0 else ORANGE)
        # One sparkle at a time, small then large, goes round the corners.
        sx, sy = sparkles[f // 2]
        size = 1 if f % 2 == 0 else 2
        cv.paint(either(rect(sx, sy - size, sx + 1, sy + 1 + size),
                        rect(sx - size, sy, sx + 1 + size, sy + 1)), YELLOW_L)
        cv.outline()
        frames.append(cv)
    return frames, [10] * count


def draw_up():
    """A "back to top" arrow that springs up towards a bar."""
    frames = []
    for tip in (13, 12, 10, 9, 10, 12):
        cv = Canvas(32, 32)
        cv.paint(rect(6, 3, 26, 6), BLUE)
        cv.paint(polygon([(16, tip), (26, tip + 9), (20, tip + 9), (20, tip + 18),
                          (12, tip + 18), (12, tip + 9), (6, tip + 9)]), BLUE)
        cv.paint(rect(0, 0, 16, 32), BLUE_L, only_over=BLUE)
        cv.outline()
        frames.append(cv)
    return frames, [16, 8, 8, 14, 8, 8]


PICTURES = {
    "arrow": draw_arrow,
    "at": draw_at,
    "bullet": draw_bullet,
    "construction": draw_construction,
    "dot": draw_dot,
    "fire": draw_fire,
    "gear": draw_gear,
    "globe": draw_globe,
    "heart": draw_heart,
    "hot": draw_hot,
    "mail": draw_mail,
    "new": draw_new,
    "spinner": draw_spinner,
    "star": draw_star,
    "up": draw_up,
}


# ---------------------------------------------------------------------------------------------
# GIF89a writing

def lzw_compress(indices, min_code_size):
    """GIF's variable-length LZW: codes start min_code_size + 1 bits wide and grow by one bit
    each time the table outgrows them, up to 12 bits; a full table (4096 codes) is started
    afresh with a clear code. Bits are packed least significant first."""
    clear = 1 << min_code_size
    end = clear + 1
    out = bytearray()
    bits = 0
    nbits = 0

    def emit(code, size):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    table = {}
    next_code = end + 1
    size = min_code_size + 1

    def grow():
        # The decoder adds a table entry for every code but the first after a clear, one
        # code behind us; widening on the same count keeps both sides reading alike.
        nonlocal next_code, size
        next_code += 1
        if next_code > (1 << size) and size < 12:
            size += 1

    emit(clear, size)
    prefix = indices[0]
    for k in indices[1:]:
        key = (prefix << 8) | k
        code = table.get(key)
        if code is not None:
            prefix = code
            continue
        emit(prefix, size)
        if next_code < 4096:
            table[key] = next_code
            grow()
        else:
            emit(clear, size)
            table.clear()
            next_code = end + 1
            size = min_code_size + 1
        prefix = k
    emit(prefix, size)
    if next_code < 4096:
        grow()
    emit(end, size)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def sub_blocks(data):
    """GIF data comes in blocks of at most 255 bytes, each led by its length, then a 0."""
    out = bytearray()
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        out.append(len(chunk))
        out += chunk
    out.append(0)
    return bytes(out)


def gif_bytes(frames, delays):
    """The GIF89a file for frames (Canvases of one size) shown for delays (1/100 s each),
    looping forever, with one global palette whose entry 0 is the transparent colour."""
    width, height = frames[0].width, frames[0].height
    # Palette order is the order of first use, which keeps the output the same every run.
    colours = []
    for frame in frames:
        for p in frame.pixels:
            if p is not None and p not in colours:
                colours.append(p)
    # Entry 0 is never shown; white keeps a viewer that ignores transparency plain.
    palette = [WHITE] + colours
    depth = 1
    while (1 << depth) < len(palette):
        depth += 1
    if depth > 8:
        raise ValueError("more than 255 colours")
    palette += [(0, 0, 0)] * ((1 << depth) - len(palette))
    index = {c: i for i, c in enumerate(palette) if i > 0}
    min_code_size = max(2, depth)  # GIF's LZW never starts below 2 bits

    out = bytearray(b"GIF89a")
    # Logical screen: global palette present, colour resolution and size both `depth` bits,
    # background index 0 (the transparent entry), square pixels.
    out += width.to_bytes(2, "little") + height.to_bytes(2, "little")
    out += bytes([0x80 | (depth - 1) << 4 | (depth - 1), 0, 0])
    for r, g, b in palette:
        out += bytes([r, g, b])
    # NETSCAPE2.0 application extension: loop count 0, meaning forever.
    out += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"

    for frame, delay in zip(frames, delays):
        # Only the box around the drawn pixels is stored. Disposal 2 (restore to
        # background) clears that box after the frame, so each frame starts on a clear
        # page and never shows through pixels of the one before.
        xs = [i % width for i, p in enumerate(frame.pixels) if p is not None]
        ys = [i // width for i, p in enumerate(frame.pixels) if p is not None]
        if xs:
            left, top, right, bottom = min(xs), min(ys), max(xs) + 1, max(ys) + 1
        else:
            left, top, right, bottom = 0, 0, 1, 1
        out += b"\x21\xf9\x04" + bytes([2 << 2 | 1]) + delay.to_bytes(2, "little") + b"\x00\x00"
        out += b"\x2c" + b"".join(v.to_bytes(2, "little")
                                  for v in (left, top, right - left, bottom - top)) + b"\x00"
        pixels = [index.get(frame.get(x, y), 0)
                  for y in range(top, bottom) for x in range(left, right)]
        out.append(min_code_size)
        out += sub_blocks(lzw_compress(pixels, min_code_size))
    out += b"\x3b"
    return bytes(out)


def check(name, frames, delays):
    """Holds each picture to what data/AniGifs promises: small, animated, 4 to 12 frames."""
    w, h = frames[0].width, frames[0].height
    problems = []
    if w > 32 or h > 32:
        problems.append(f"{w}x{h} is larger than 32x32")
    if not 4 <= len(frames) <= 12 or len(delays) != len(frames):
        problems.append(f"{len(frames)} frames, {len(delays)} delays")
    if any(f.width != w or f.height != h for f in frames):
        problems.append("frames of different sizes")
    if len({tuple(f.pixels) for f in frames}) < 2:
        problems.append("every frame is the same")
    if problems:
        sys.exit(f"{name}: " + "; ".join(problems))


def main():
    if len(sys.argv) > 2:
        sys.exit("usage: make-anigifs.py [output-folder]")
    if len(sys.argv) == 2:
        folder = Path(sys.argv[1])
    else:
        folder = Path(__file__).resolve().parent.parent / "data" / "AniGifs"
    folder.mkdir(parents=True, exist_ok=True)
    for name, draw in PICTURES.items():
        frames, delays = draw()
        check(name, frames, delays)
        data = gif_bytes(frames, delays)
        path = folder / (name + ".gif")
        path.write_bytes(data)
        print(f"{path}: {frames[0].width}x{frames[0].height}, {len(frames)} frames, "
              f"{len(data)} bytes")


if __name__ == "__main__":
    main()
