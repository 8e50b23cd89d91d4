#!/usr/bin/env python3
"""Makes Dravik's sounds and pictures from nothing but the Python standard library.

Run from anywhere: python3 assets/tools/make_assets.py
Writes into assets/: ClickBg.wav, message2.wav (16-bit PCM mono), barrel_open.png,
barrel_closed.png, robot.png, warning.png (32 x 32), background.png (64 x 512 blue gradient)
and dravik.png (64 x 64 application icon).  The output is the same on every run.
"""
import math
import os
import random
import struct
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.dirname(HERE)
RATE = 22050


# --- sounds -------------------------------------------------------------------------------

def write_wav(name, samples):
    with wave.open(os.path.join(ASSETS, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))


def click():
    # A dry mechanical click: a noise burst and a high ping, both dying out fast (0.1 s).
    rnd = random.Random(7)
    n = int(RATE * 0.1)
    out = []
    for i in range(n):
        t = i / RATE
        noise = (rnd.random() * 2 - 1) * math.exp(-t * 180)
        ping = math.sin(2 * math.pi * 2200 * t) * math.exp(-t * 60)
        thump = math.sin(2 * math.pi * 180 * t) * math.exp(-t * 90)
        out.append(0.45 * noise + 0.35 * ping + 0.3 * thump)
    return out


def chime():
    # Two bell-like notes, a fifth apart (E6 then B6), 0.15 s each with a soft attack.
    out = []
    for freq in (1318.5, 1975.5):
        n = int(RATE * 0.15)
        for i in range(n):
            t = i / RATE
            env = min(1.0, t / 0.004) * math.exp(-t * 14)
            tone = math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(2 * math.pi * 2 * freq * t)
            out.append(0.5 * env * tone)
    return out


# --- pictures -----------------------------------------------------------------------------

class Canvas:
    """RGBA picture painted with shapes given as inside(x, y) tests; 4 x 4 samples per pixel."""

    SS = 4

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0.0, 0.0, 0.0, 0.0) for _ in range(w)] for _ in range(h)]

    def paint(self, inside, colour, box=None):
        r, g, b = [c / 255.0 for c in colour[:3]]
        a = colour[3] / 255.0 if len(colour) > 3 else 1.0
        x0, y0, x1, y1 = box if box else (0, 0, self.w, self.h)
        x0, y0 = max(0, int(math.floor(x0))), max(0, int(math.floor(y0)))
        x1, y1 = min(self.w, int(math.ceil(x1))), min(self.h, int(math.ceil(y1)))
        s = self.SS
        for y in range(y0, y1):
            for x in range(x0, x1):
                hits = 0
                for j in range(s):
                    for i in range(s):
                        if inside(x + (i + 0.5) / s, y + (j + 0.5) / s):
                            hits += 1
                if not hits:
                    continue
                ca = a * hits / (s * s)
                pr, pg, pb, pa = self.px[y][x]
                na = ca + pa * (1 - ca)
                if na <= 0:
                    continue
                self.px[y][x] = (
                    (r * ca + pr * pa * (1 - ca)) / na,
                    (g * ca + pg * pa * (1 - ca)) / na,
                    (b * ca + pb * pa * (1 - ca)) / na,
                    na,
                )

    def rect(self, x, y, w, h, colour):
        self.paint(lambda px, py: x <= px < x + w and y <= py < y + h, colour, (x, y, x + w, y + h))

    def ellipse(self, cx, cy, rx, ry, colour):
        self.paint(lambda px, py: ((px - cx) / rx) ** 2 + ((py - cy) / ry) ** 2 <= 1.0, colour,
                   (cx - rx, cy - ry, cx + rx, cy + ry))

    def polygon(self, pts, colour):
        def inside(px, py):
            c = False
            n = len(pts)
            for k in range(n):
                ax, ay = pts[k]
                bx, by = pts[(k + 1) % n]
                if (ay > py) != (by > py) and px < (bx - ax) * (py - ay) / (by - ay) + ax:
                    c = not c
            return c
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        self.paint(inside, colour, (min(xs), min(ys), max(xs), max(ys)))

    def line(self, x0, y0, x1, y1, width, colour):
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1e-9

        def inside(px, py):
            t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length2))
            qx, qy = x0 + t * dx, y0 + t * dy
            return (px - qx) ** 2 + (py - qy) ** 2 <= (width / 2) ** 2
        pad = width
        self.paint(inside, colour, (min(x0, x1) - pad, min(y0, y1) - pad, max(x0, x1) + pad, max(y0, y1) + pad))

    def save(self, name):
        raw = bytearray()
        for row in self.px:
            raw.append(0)
            for r, g, b, a in row:
                raw += bytes((round(r * 255), round(g * 255), round(b * 255), round(a * 255)))

        def chunk(kind, data):
            c = struct.pack(">I", len(data)) + kind + data
            return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
        png = b"\x89PNG\r\n\x1a\n"
        png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        png += chunk(b"IEND", b"")
        with open(os.path.join(ASSETS, name), "wb") as f:
            f.write(png)


GREEN = (40, 150, 50)
GREEN_DARK = (20, 90, 30)
GREEN_LIGHT = (110, 200, 100)


def barrel_body(c, top):
    # Body with a lighter stripe for roundness, two dark hoops and a skull on the front.
    c.ellipse(16, 29, 10, 2.5, GREEN_DARK)
    c.rect(6, top, 20, 29 - top, GREEN)
    c.rect(9, top, 3, 29 - top, GREEN_LIGHT)
    c.rect(22, top, 3, 29 - top, GREEN_DARK)
    c.rect(6, top + 2, 20, 1.5, GREEN_DARK)
    c.rect(6, 26, 20, 1.5, GREEN_DARK)
    # skull
    c.ellipse(16, 19.5, 4.2, 3.8, (245, 245, 235))
    c.rect(13.5, 21.5, 5, 3, (245, 245, 235))
    c.ellipse(14.4, 19.5, 1.2, 1.3, (0, 0, 0))
    c.ellipse(17.6, 19.5, 1.2, 1.3, (0, 0, 0))
    c.polygon([(16, 21), (15.3, 22.4), (16.7, 22.4)], (0, 0, 0))
    for x in (14.2, 15.5, 16.8):
        c.rect(x, 23.4, 0.6, 1.4, (60, 60, 60))


def flames(c):
    c.polygon([(6, 13), (5, 8), (8, 10), (9, 3), (12, 8), (14, 1), (17, 7), (20, 2), (22, 8), (25, 4),
               (26, 9), (27, 13)], (220, 40, 20))
    c.polygon([(8, 13), (8.5, 9), (11, 11), (12.5, 5), (15, 10), (17, 4.5), (19, 10), (22, 6), (23.5, 13)],
              (250, 140, 20))
    c.polygon([(11, 13), (12.5, 9.5), (14.5, 11.5), (16.5, 7.5), (18.5, 11.5), (20.5, 9.5), (21.5, 13)],
              (255, 230, 80))


def barrel_open():
    c = Canvas(32, 32)
    flames(c)
    barrel_body(c, 13)
    # open top: a dark mouth with a green rim
    c.ellipse(16, 13, 10, 2.6, GREEN_DARK)
    c.ellipse(16, 13, 8.6, 1.7, (30, 10, 5))
    c.ellipse(16, 13.4, 6, 1.0, (255, 120, 20))
    c.save("barrel_open.png")


def barrel_closed():
    c = Canvas(32, 32)
    barrel_body(c, 13)
    c.ellipse(16, 13, 10.5, 3, (90, 90, 90))
    c.ellipse(16, 12.4, 10, 2.5, (165, 165, 165))
    c.ellipse(16, 12.2, 3, 0.9, (110, 110, 110))
    c.save("barrel_closed.png")


def robot():
    c = Canvas(32, 32)
    metal, dark = (170, 180, 195), (80, 90, 105)
    c.line(16, 2.5, 16, 6, 1.2, dark)
    c.ellipse(16, 2.5, 1.6, 1.6, (230, 40, 40))
    c.rect(9, 6, 14, 9, dark)
    c.rect(10, 7, 12, 7, metal)
    c.ellipse(13.2, 10, 1.7, 1.7, (40, 200, 255))
    c.ellipse(18.8, 10, 1.7, 1.7, (40, 200, 255))
    c.rect(13, 12.5, 6, 0.9, dark)
    c.rect(14.5, 15, 3, 1.5, dark)
    c.rect(8, 16.5, 16, 9, dark)
    c.rect(9, 17.5, 14, 7, metal)
    c.rect(12, 19, 8, 3, (60, 70, 85))
    c.ellipse(13.5, 20.5, 0.8, 0.8, (250, 210, 40))
    c.ellipse(16, 20.5, 0.8, 0.8, (90, 230, 90))
    c.ellipse(18.5, 20.5, 0.8, 0.8, (240, 70, 70))
    c.rect(4, 17, 3.5, 8, dark)
    c.rect(24.5, 17, 3.5, 8, dark)
    c.ellipse(5.75, 26, 2.2, 1.6, metal)
    c.ellipse(26.25, 26, 2.2, 1.6, metal)
    c.rect(10.5, 25.5, 4, 4.5, dark)
    c.rect(17.5, 25.5, 4, 4.5, dark)
    c.rect(9.5, 29.5, 5.5, 2, (60, 60, 70))
    c.rect(17, 29.5, 5.5, 2, (60, 60, 70))
    c.save("robot.png")


def warning():
    c = Canvas(32, 32)
    c.polygon([(16, 1.5), (31, 29.5), (1, 29.5)], (0, 0, 0))
    c.polygon([(16, 4.6), (28.4, 28), (3.6, 28)], (255, 215, 0))
    c.polygon([(14.4, 10.5), (17.6, 10.5), (16.8, 21.5), (15.2, 21.5)], (0, 0, 0))
    c.ellipse(16, 24.6, 1.7, 1.7, (0, 0, 0))
    c.save("warning.png")


def background():
    # Main window backdrop: deep navy at the top to a bright sky blue at the bottom.
    c = Canvas(64, 512)
    for y in range(512):
        f = y / 511.0
        colour = (int(10 + 40 * f), int(20 + 110 * f), int(90 + 165 * f))
        c.px[y] = [(colour[0] / 255, colour[1] / 255, colour[2] / 255, 1.0)] * 64
    c.save("background.png")


def icon():
    # A paper shredder: a sheet going in at the top, strips coming out below.
    c = Canvas(64, 64)
    c.polygon([(18, 4), (42, 4), (48, 10), (48, 26), (18, 26)], (250, 250, 250))
    c.polygon([(42, 4), (48, 10), (42, 10)], (200, 200, 210))
    c.rect(18, 4, 30, 0.8, (150, 150, 160))
    for y in (11, 15, 19):
        c.rect(22, y, 20, 1.6, (120, 130, 150))
    for k, x in enumerate(range(14, 50, 4)):
        length = 14 + (k * 5) % 7
        c.rect(x, 38, 2.6, length, (240, 240, 245))
        c.rect(x + 2.2, 38, 0.5, length, (170, 170, 180))
    c.rect(6, 22, 52, 18, (30, 40, 120))
    c.rect(6, 22, 52, 4, (60, 80, 180))
    c.rect(12, 30, 40, 3, (10, 10, 30))
    c.ellipse(50, 35.5, 2.2, 2.2, (230, 40, 40))
    c.rect(6, 39, 52, 1.5, (15, 20, 70))
    c.save("dravik.png")


def main():
    write_wav("ClickBg.wav", click())
    write_wav("message2.wav", chime())
    barrel_open()
    barrel_closed()
    robot()
    warning()
    background()
    icon()


if __name__ == "__main__":
    main()
