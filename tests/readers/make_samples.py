#!/usr/bin/python3
"""Writes a small picture in every variant of every format that tib reads.

    make_samples.py SAMPLES [EXPECTED]

EXPECTED gets a PPM file of the same name for each, which says how it should look. The tests
compare against those, and the fuzzer starts from the samples.
"""
import io
import random
import struct
import subprocess
import sys
import zlib
from pathlib import Path

from PIL import Image

# Odd, so that rows need padding, and more than one square of MRF and PRF each way.
SIZE = (75, 67)


def run(*command, data):
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def saved(image, kind, **options):
    out = io.BytesIO()
    image.save(out, kind, **options)
    return out.getvalue()


def opened(data):
    return Image.open(io.BytesIO(data))


def scene():
    """Gradients, noise and a flat area, for runs as well as literals."""
    noise = random.Random(1)
    image = Image.new("RGB", SIZE)
    for y in range(SIZE[1]):
        for x in range(SIZE[0]):
            image.putpixel((x, y), (x * 3, 255 - y * 3, noise.randrange(256) if y < 20 else 40))
    image.paste((250, 200, 10), (16, 32, 70, 64))
    return image


COLOUR = scene()
GREY = COLOUR.convert("L")
BILEVEL = GREY.point(lambda v: 255 * (v > 140)).convert("1")
COLOURS_200 = COLOUR.quantize(200)
COLOURS_16 = COLOUR.quantize(16)
COLOURS_16.putpalette(COLOURS_16.getpalette()[:48])  # or it is written with 256 entries
OPAQUE_LEFT = Image.new("L", SIZE)
OPAQUE_LEFT.paste(255, (0, 0, 40, SIZE[1]))


def with_alpha(image):
    image = image.copy()
    image.putalpha(OPAQUE_LEFT)
    return image


def over_black(image):
    return Image.alpha_composite(Image.new("RGBA", SIZE, "black"), image.convert("RGBA"))


def levels(image, bits):
    return image.point(lambda v: (v >> 8 - bits) * 255 // (2**bits - 1))


def magick(image, options, kind):
    return run("convert", "png:-", *options.split(), kind + ":-", data=saved(image, "PNG"))


def lossless_samples():
    for name, image, kind, options in [
        ("1-bit.pbm", BILEVEL, "PPM", {}),
        ("8-bit.pgm", GREY, "PPM", {}),
        ("8-bit.ppm", COLOUR, "PPM", {}),
        ("plain.gif", COLOURS_200, "GIF", {"interlace": False}),
        ("interlaced.gif", COLOURS_16, "GIF", {"interlace": True}),
        ("1-bit.bmp", BILEVEL, "BMP", {}),
        ("8-bit.bmp", COLOURS_200, "BMP", {}),
        ("bottom-up.bmp", COLOUR, "BMP", {}),
        ("mapped.tga", COLOURS_200, "TGA", {"id_section": b"a name"}),
        ("mapped-rle.tga", COLOURS_200, "TGA", {"rle": True, "orientation": 1}),
        ("bottom-up.tga", COLOUR, "TGA", {}),
        ("rle.tga", COLOUR, "TGA", {"rle": True, "orientation": 1}),
        ("32-bit.tga", with_alpha(COLOUR), "TGA", {"rle": True, "orientation": 1}),
        ("1-bit.pcx", BILEVEL, "PCX", {}),
        ("8-bit.pcx", COLOURS_200, "PCX", {}),
        ("24-bit.pcx", COLOUR, "PCX", {}),
        ("1-bit.png", BILEVEL, "PNG", {}),
        ("1-bit-transparent.png", BILEVEL, "PNG", {"transparency": 1}),
        ("4-bit-palette.png", COLOURS_16, "PNG", {"bits": 4}),
        ("grey.png", GREY, "PNG", {}),
        ("24-bit.png", COLOUR, "PNG", {}),
        ("plain.tif", COLOUR, "TIFF", {}),
        ("lzw-palette.tif", COLOURS_200, "TIFF", {"compression": "tiff_lzw"}),
        ("fax.tif", BILEVEL, "TIFF", {"compression": "group4"}),
    ]:
        yield name, saved(image, kind, **options), image

    for name, image, kind, options in [
        ("text.pbm", BILEVEL, "pbm", "-compress none"),
        ("text.pgm", GREY, "pgm", "-compress none"),
        ("text.ppm", COLOUR, "ppm", "-compress none"),
        ("4-bit.pgm", levels(GREY, 4), "pgm", "-depth 4"),
        ("16-bit.pgm", GREY, "pgm", "-depth 16"),
        ("16-bit.ppm", COLOUR, "ppm", "-depth 16"),
        ("4-bit.bmp", COLOURS_16, "bmp3", "-compress none"),
        ("rle.bmp", COLOURS_200, "bmp3", "-compress rle"),
        ("os2-4-bit.bmp", COLOURS_16, "bmp2", ""),
        ("os2-bottom-up.bmp", COLOUR, "bmp2", ""),
        ("long-header.bmp", COLOURS_200, "bmp", "-compress none"),
        ("long-header-bottom-up.bmp", COLOUR, "bmp", ""),
        ("16-bit-interlaced.png", COLOUR, "png48", "-interlace PNG"),
        ("tiled.tif", COLOUR, "tiff", "-compress none -define tiff:tile-geometry=16x16"),
        ("big-endian.tif", GREY, "tiff", "-compress zip -define tiff:endian=msb"),
        ("plain.xbm", BILEVEL, "xbm", ""),
        ("short-keys.xpm", COLOURS_16, "xpm", ""),
        ("long-keys.xpm", COLOURS_200, "xpm", ""),
    ]:
        yield name, magick(image, options, kind), image


def transparent_samples():
    for name, image, options in [
        ("alpha.png", with_alpha(COLOUR), {}),
        ("grey-alpha.png", with_alpha(GREY), {}),
        ("transparent-colour.png", COLOUR, {"transparency": (250, 200, 10)}),
        ("transparent-grey.png", GREY, {"transparency": GREY.getpixel((20, 40))}),
        ("transparent-index.png", COLOURS_200, {"transparency": COLOURS_200.getpixel((20, 40))}),
    ]:
        data = saved(image, "PNG", **options)
        yield name, data, over_black(opened(data))


def jpeg_samples():
    for name, image, options in [
        ("baseline.jpg", COLOUR, {}),
        ("progressive.jpg", COLOUR, {"progressive": True, "subsampling": 0}),
        ("grey.jpg", GREY, {}),
    ]:
        data = saved(image, "JPEG", **options)
        yield name, data, opened(run("djpeg", data=data))
    for name, data in [
        ("cmyk.jpg", saved(COLOUR.convert("CMYK"), "JPEG")),
        ("ycck.jpg", magick(COLOUR, "-colorspace CMYK", "jpg")),
    ]:
        inks = opened(data)
        light = Image.new("RGB", SIZE)
        light.putdata([tuple(round((255 - ink) * (255 - black) / 255) for ink in colours)
                       for *colours, black in inks.getdata()])
        yield name, data, light


def quarters(x, y, side):
    half = side // 2
    return [(x + dx, y + dy, half) for dy in (0, half) for dx in (0, half)]


def packed(bits):
    bits += "0" * (-len(bits) % 8)
    return int(bits, 2).to_bytes(len(bits) // 8, "big")


def quadtree_file(signature, kind, bits):
    return struct.pack(">4sIIB", signature, *SIZE, kind) + packed(bits)


def mrf(image):
    def square(x, y, side):
        values = {"01"[v > 0] for v in image.crop((x, y, x + side, y + side)).getdata()}
        if len(values) == 1:
            return "1" * (side > 1) + values.pop()
        return "0" + "".join(square(*quarter) for quarter in quarters(x, y, side))

    return quadtree_file(b"MRF1", 0, "".join(
        square(x, y, 64) for y in range(0, SIZE[1], 64) for x in range(0, SIZE[0], 64)))


def prf(image, depth):
    def field(value, width):
        return "".join(str(value >> i & 1) for i in reversed(range(width)))

    def square(plane, open_bits, x, y, side):
        if x >= SIZE[0] or y >= SIZE[1]:
            return ""
        low, high = plane.crop((x, y, min(x + side, SIZE[0]), min(y + side, SIZE[1]))).getextrema()
        if side == 1:
            return field(low, open_bits)
        left = (low ^ high).bit_length()
        shared = open_bits - left
        code = field(shared, open_bits.bit_length()) + field(low >> left, shared)
        return code + "".join(square(plane, left, *q) for q in quarters(x, y, side) if left)

    planes = image.point(lambda v: v >> 8 - depth).split()
    return quadtree_file(b"PRF1", (len(planes) - 1) << 5 | depth - 1, "".join(
        square(plane, depth, x, y, 64)
        for y in range(0, SIZE[1], 64) for plane in planes for x in range(0, SIZE[0], 64)))


def rows_of(image):
    pixels = list(image.getdata())
    return [pixels[start:start + image.width] for start in range(0, len(pixels), image.width)]


def tga_16(image):
    words = [0x8000 | r >> 3 << 10 | g >> 3 << 5 | b >> 3 for r, g, b in image.getdata()]
    return struct.pack(f"<2xB9xHHBB{len(words)}H", 2, *SIZE, 16, 0x20, *words)


def pcx_planes(image):
    lines = b"".join(packed("".join(str(v >> plane & 1) for v in row))
                     for row in rows_of(image) for plane in range(4))
    header = struct.pack("<4B4xHH4x48sxBH60x", 10, 5, 1, 1, SIZE[0] - 1, SIZE[1] - 1,
                         bytes(image.getpalette()), 4, 10)
    return header + b"".join(bytes([0xC1, v] if v >= 0xC0 else [v]) for v in lines)


def png_2_bit(image, extra=()):
    rows = b"".join(b"\0" + packed("".join(f"{v >> 6:02b}" for v in row)) for row in rows_of(image))
    chunks = [b"IHDR" + struct.pack(">IIB4x", *SIZE, 2), *extra,
              b"IDAT" + zlib.compress(rows), b"IEND"]
    return b"\x89PNG\r\n\x1a\n" + b"".join(
        struct.pack(f">I{len(chunk)}sI", len(chunk) - 4, chunk, zlib.crc32(chunk))
        for chunk in chunks)


def xpm(image, key_length):
    keys = {c: f"{i:0{key_length}x}" for i, c in enumerate(dict.fromkeys(image.getdata()))}
    strings = [f"{SIZE[0]} {SIZE[1]} {len(keys)} {key_length}"]
    strings += [f"{key} c #{bytes(colour).hex()}" for colour, key in keys.items()]
    strings += ["".join(map(keys.get, row)) for row in rows_of(image)]
    return ("/* XPM */\n" + "".join(f'"{string}",\n' for string in strings)).encode()


def hand_made_samples():
    """What neither Pillow nor ImageMagick can write."""
    yield "plain.mrf", mrf(BILEVEL), BILEVEL
    yield "grey.prf", prf(GREY, 8), GREY
    yield "1-bit.prf", prf(GREY, 1), levels(GREY, 1)
    yield "colour.prf", prf(COLOUR, 8), COLOUR
    yield "four-planes.prf", prf(with_alpha(COLOUR), 5), levels(COLOUR, 5)
    yield "16-bit.tga", tga_16(COLOUR), levels(COLOUR, 5)
    yield "4-planes.pcx", pcx_planes(COLOURS_16), COLOURS_16
    yield "2-bit.png", png_2_bit(GREY), levels(GREY, 2)
    yield ("2-bit-transparent.png", png_2_bit(GREY, [b"tRNS\0\2"]),
           levels(GREY, 2).point(lambda v: 0 if v == 170 else v))
    yield "three-character-keys.xpm", xpm(COLOURS_16.convert("RGB"), 3), COLOURS_16
    yield "many-colours.xpm", xpm(levels(COLOUR, 4), 3), levels(COLOUR, 4)
    thumbnail = b"P7 332\n#END_OF_COMMENTS\n16 16 255\n" + bytes(range(256))
    colours = Image.new("RGB", (16, 16))
    colours.putdata([(i // 32 * 255 // 7, i // 4 % 8 * 255 // 7, i % 4 * 85) for i in range(256)])
    yield "thumbnail.xvpic", thumbnail, colours


def animated_samples():
    """Later frames cover only what has changed, and have colour maps of their own."""
    frames = [COLOURS_16.convert("RGB") for _ in range(3)]
    frames[1].paste((1, 2, 3), (5, 5, 30, 20))
    frames[2].paste((200, 0, 200), (20, 10, 75, 40))
    stacked = Image.new("RGB", (SIZE[0], SIZE[1] * len(frames)))
    for i, frame in enumerate(frames):
        stacked.paste(frame, (0, i * SIZE[1]))
    yield "animated.gif", run("convert", "ppm:-", "-layers", "optimize", "gif:-",
                              data=b"".join(saved(frame, "PPM") for frame in frames)), stacked


def main(samples, expected=None):
    for folder in filter(None, (samples, expected)):
        Path(folder).mkdir(parents=True, exist_ok=True)
    for group in (lossless_samples, transparent_samples, jpeg_samples, hand_made_samples,
                  animated_samples):
        for name, data, image in group():
            Path(samples, name).write_bytes(data)
            if expected:
                Path(expected, name).write_bytes(saved(image.convert("RGB"), "PPM"))


if __name__ == "__main__":
    main(*sys.argv[1:])
