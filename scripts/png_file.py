"""Writes 8-bit PNG files with the standard library alone. The rows are stored
unfiltered and compressed at level 9, so the same pixels always give the same
file and a rerun of a picture script changes nothing in git."""

import os
import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def save_png(path, width, height, raw, alpha):
    """Writes `raw` (each row a 0 filter byte, then RGBA pixels when `alpha`, else RGB) to `path`,
    making its folder if needed."""
    colour_type = 6 if alpha else 2
    png = b"\x89PNG\r\n\x1a\n"
    png += _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0))
    png += _chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += _chunk(b"IEND", b"")
    folder = os.path.dirname(path)
    if folder:
        os.makedirs(folder, exist_ok=True)
    with open(path, "wb") as out:
        out.write(png)
