"""Turns SVG documents into PNG and JPEG files."""

import ctypes
import subprocess

JPEG_QUALITY = 88
LARGE_PNG_BYTES = 32 * 1024
LEAST_PALETTE_QUALITY = 80
_QUALITY_TOO_LOW = 99
_PNG_RGB, _PNG_RGBA = 2, 3


class _PngImage(ctypes.Structure):
    """The control block of libpng's simplified reader."""

    _fields_ = [("opaque", ctypes.c_void_p),
                *((field, ctypes.c_uint32) for field in ("version", "width", "height", "format", "flags", "colours",
                                                         "status")),
                ("message", ctypes.c_char * 64)]


def decode_png(data, alpha):
    """Returns (width, height, RGB or RGBA bytes); libpng does in milliseconds what takes Python seconds."""
    libpng = ctypes.CDLL("libpng16.so.16")
    image = _PngImage(version=1)
    if not libpng.png_image_begin_read_from_memory(ctypes.byref(image), data, ctypes.c_size_t(len(data))):
        raise ValueError(image.message.decode())
    image.format = _PNG_RGBA if alpha else _PNG_RGB
    pixels = ctypes.create_string_buffer(image.width * image.height * (4 if alpha else 3))
    if not libpng.png_image_finish_read(ctypes.byref(image), None, pixels, 0, None):
        raise ValueError(image.message.decode())
    return image.width, image.height, pixels.raw


def _pipe(command, data):
    """Runs a converter on data and returns what it wrote."""
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True).stdout


def render_png(document):
    """Renders an SVG document to the bytes of a PNG file."""
    return _pipe(["rsvg-convert", "--unlimited"], document.encode())


def _with_palette(data):
    """Shrinks a PNG to 256 colours, unless that would show."""
    result = subprocess.run(["pngquant", f"--quality={LEAST_PALETTE_QUALITY}-100", "--speed=5", "--strip", "-"],
                            input=data, stdout=subprocess.PIPE)
    if result.returncode == _QUALITY_TOO_LOW:
        return data
    result.check_returncode()
    return result.stdout


def write_picture(document, path):
    """Renders an SVG document to a PNG or JPEG file, according to the path's suffix."""
    data = render_png(document)
    if path.suffix.lower() in (".jpg", ".jpeg"):
        width, height, pixels = decode_png(data, alpha=False)
        data = _pipe(["cjpeg", "-quality", str(JPEG_QUALITY), "-optimize"], b"P6 %d %d 255\n" % (width, height)
                     + pixels)
    elif len(data) > LARGE_PNG_BYTES:
        data = _with_palette(data)
    path.write_bytes(data)
