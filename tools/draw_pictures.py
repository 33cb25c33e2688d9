#!/usr/bin/python3
"""Draws the editor's 68 pictures into pictures/.

The PNGs are committed; run this only to change the artwork:
    /usr/bin/python3 tools/draw_pictures.py        (needs Debian's python3-pil, fonts-dejavu-core)
Each picture is drawn at the size of the canvas that shows it.
"""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "pictures")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"

CELL = (32, 50)
GAP = (20, 50)
MID = 25  # the signal line runs across the middle of every cell and gap

BLACK = (0, 0, 0, 255)
WIRE = (200, 200, 200, 255)
BOX = (64, 64, 64, 255)
BOX_EDGE = (160, 160, 160, 255)
CURSOR = (0, 128, 255, 255)
CARRY = (255, 140, 0, 255)
TEXT = (255, 255, 255, 255)
PORT = (0, 128, 64, 255)


def font(size):
    return ImageFont.truetype(FONT, size)


def centred_text(draw, box, text, size, fill):
    f = font(size)
    l, t, r, b = draw.textbbox((0, 0), text, font=f)
    x = box[0] + (box[2] - box[0] - (r - l)) / 2 - l
    y = box[1] + (box[3] - box[1] - (b - t)) / 2 - t
    draw.text((x, y), text, font=f, fill=fill)


def cell(label, kind, cursor, carry):
    """kind: 'port' (IN, OL, OR), 'loop', 'wire' or 'blank'."""
    img = Image.new("RGBA", CELL, BLACK)
    d = ImageDraw.Draw(img)
    w, h = CELL
    if kind == "wire":
        d.line([(0, MID), (w - 1, MID)], fill=WIRE, width=2)
    if kind in ("port", "loop"):
        # IN only feeds to the right; the outputs are only fed from the left.
        left = w // 2 if label == "IN" else 0
        right = w // 2 if label in ("OL", "OR") else w - 1
        d.line([(left, MID), (right, MID)], fill=WIRE, width=2)
        fill = CURSOR if cursor else (PORT if kind == "port" else BOX)
        edge = CARRY if carry else BOX_EDGE
        d.rounded_rectangle([2, 11, w - 3, h - 12], radius=4, fill=fill, outline=edge,
                            width=3 if carry else 1)
        centred_text(d, (2, 11, w - 3, h - 12), label, 13 if len(label) < 2 else 11, TEXT)
    else:
        # A wire or an empty cell still shows where the cursor stands.
        if cursor:
            d.rectangle([1, 8, w - 2, h - 9], outline=CURSOR, width=2)
    if carry:
        # The carry-over mark: a bar above the element.
        d.rectangle([6, 3, w - 7, 7], fill=CARRY)
    return img


def connector(shape):
    img = Image.new("RGBA", GAP, BLACK)
    d = ImageDraw.Draw(img)
    w, h = GAP
    cx = w // 2
    if shape == "straight":
        d.line([(0, MID), (w - 1, MID)], fill=WIRE, width=2)
    elif shape == "branch_down":  # line 0 runs on and feeds line 1 below
        d.line([(0, MID), (w - 1, MID)], fill=WIRE, width=2)
        d.line([(cx, MID), (cx, h - 1)], fill=WIRE, width=2)
    elif shape == "fed_from_above":  # line 1 starts here from line 0 above
        d.line([(cx, 0), (cx, MID)], fill=WIRE, width=2)
        d.line([(cx, MID), (w - 1, MID)], fill=WIRE, width=2)
    elif shape == "join_up":  # kept in the set; the grid never picks it
        d.line([(0, MID), (cx, MID)], fill=WIRE, width=2)
        d.line([(cx, MID), (cx, 0)], fill=WIRE, width=2)
    elif shape == "join_from_below":  # kept in the set; the grid never picks it
        d.line([(0, MID), (w - 1, MID)], fill=WIRE, width=2)
        d.line([(cx, MID), (cx, h - 1)], fill=WIRE, width=2)
        d.polygon([(cx - 3, MID + 6), (cx + 3, MID + 6), (cx, MID + 1)], fill=WIRE)
    return img


def logo(size, text, fill):
    img = Image.new("RGBA", size, BLACK)
    d = ImageDraw.Draw(img)
    centred_text(d, (0, 0, size[0], size[1]), text, 18, fill)
    return img


def main():
    os.makedirs(OUT, exist_ok=True)
    elements = [("IN", "IN", "port")]
    elements += [("L%02d" % n, str(n), "loop") for n in range(1, 11)]
    elements += [("OL", "OL", "port"), ("OR", "OR", "port"), ("Dash", "", "wire"), ("Bnk", "", "blank")]
    pictures = {}
    for family, cursor, carry in (("n", False, False), ("c", True, False), ("sn", False, True), ("sc", True, True)):
        for suffix, label, kind in elements:
            pictures[family + suffix] = cell(label, kind, cursor, carry)
    for i, shape in enumerate(("straight", "branch_down", "fed_from_above", "join_up", "join_from_below", "none"), 1):
        pictures["nSg%02d" % i] = connector(shape)
    pictures["Unit"] = logo((155, 30), "ZQK-35M", (255, 255, 255, 255))
    pictures["Velquor"] = logo((200, 30), "VELQUOR LAB", (0, 128, 255, 255))
    assert len(pictures) == 68, len(pictures)
    for name, img in pictures.items():
        img.convert("RGB").save(os.path.join(OUT, name + ".png"), optimize=True)
    print("wrote %d pictures to %s" % (len(pictures), os.path.normpath(OUT)), file=sys.stderr)


if __name__ == "__main__":
    main()
