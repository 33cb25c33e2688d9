#!/usr/bin/python3
"""Makes the Windows application icon packaging/windows/zqk35m-editor.ico from the
program's icon artwork, packaging/linux/zqk35m-editor.svg.

The .ico is committed; run this again only after the artwork changed:
    /usr/bin/python3 tools/make_icon.py      (needs Debian's librsvg2-bin and python3-pil)
Seven images, in this order: 48, 32 and 16 pixels with 256 colours (8 bits per
pixel), then 256, 48, 32 and 16 pixels with alpha (32 bits per pixel). The 256-pixel
image is stored as PNG, the others as bitmaps, as Windows expects them.
"""
import io
import os
import struct
import subprocess
import sys

from PIL import Image

TOP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
ART = os.path.join(TOP, "packaging", "linux", "zqk35m-editor.svg")
OUT = os.path.join(TOP, "packaging", "windows", "zqk35m-editor.ico")

IMAGES = [(48, 8), (32, 8), (16, 8), (256, 32), (48, 32), (32, 32), (16, 32)]


def render(size):
    """The artwork drawn at size x size pixels, RGBA."""
    png = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), ART],
                         check=True, capture_output=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def row_bytes(bits, width):
    # Bitmap rows are padded to whole 32-bit words.
    return ((bits * width + 31) // 32) * 4


def mask(img):
    """The AND mask: 1 where the pixel is transparent, rows bottom-up."""
    w, h = img.size
    alpha = img.getchannel("A")
    out = bytearray()
    for y in reversed(range(h)):
        row = bytearray(row_bytes(1, w))
        for x in range(w):
            if alpha.getpixel((x, y)) < 128:
                row[x // 8] |= 0x80 >> (x % 8)
        out += row
    return bytes(out)


def info_header(size, bits, colours):
    # The height counts the colour bitmap and the mask together.
    image_bytes = size * (row_bytes(bits, size) + row_bytes(1, size))
    return struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, bits, 0, image_bytes, 0, 0, colours, 0)


def bitmap8(img):
    w, h = img.size
    # Transparent pixels take black so that they do not claim palette entries.
    flat = Image.new("RGB", img.size, (0, 0, 0))
    flat.paste(img, mask=img.getchannel("A"))
    indexed = flat.quantize(colors=256, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    palette = indexed.getpalette()[: 256 * 3]
    palette += [0] * (256 * 3 - len(palette))
    data = bytearray(info_header(w, 8, 256))
    for i in range(256):
        r, g, b = palette[3 * i: 3 * i + 3]
        data += bytes((b, g, r, 0))
    pad = row_bytes(8, w) - w
    for y in reversed(range(h)):
        data += bytes(indexed.getpixel((x, y)) for x in range(w)) + bytes(pad)
    return bytes(data + mask(img))


def bitmap32(img):
    w, h = img.size
    data = bytearray(info_header(w, 32, 0))
    for y in reversed(range(h)):
        for x in range(w):
            r, g, b, a = img.getpixel((x, y))
            data += bytes((b, g, r, a))
    return bytes(data + mask(img))


def png(img):
    buf = io.BytesIO()
    img.save(buf, format="PNG", optimize=True)
    return buf.getvalue()


def main():
    blobs = []
    for size, bits in IMAGES:
        img = render(size)
        blobs.append(png(img) if size == 256 else bitmap8(img) if bits == 8 else bitmap32(img))
    out = bytearray(struct.pack("<HHH", 0, 1, len(IMAGES)))
    offset = 6 + 16 * len(IMAGES)
    for (size, bits), blob in zip(IMAGES, blobs):
        # A size of 256 is written as 0; 256 colours count as 0 as well.
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, bits, len(blob), offset)
        offset += len(blob)
    for blob in blobs:
        out += blob
    with open(OUT, "wb") as f:
        f.write(out)
    print(f"{OUT}: {len(IMAGES)} images, {len(out)} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
