#!/usr/bin/env python3
"""Writes the example cache folder examples/profile/cache: a DCACHE4.URL
index and tiny cached files of several types. Deterministic: the same
bytes and modification times on every run (standard library only).

What the folder shows when opened: entries for HTML, GIF, PNG, JPEG, ZIP
and text files; one entry whose file is missing (not listed); two entries
naming one file (only the first listed); one file no entry names (listed
with the URL " ?: ?"); one entry whose fields include an inner 0x10 group.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "examples", "profile", "cache")

HEADER = bytes([0x00, 0x00, 0x10, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02])
BASE_TIME = 1009843200  # 2002-01-01 00:00 UTC


def item(tag, data):
    return bytes([tag]) + struct.pack(">H", len(data)) + data


def html(title):
    return ("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n<html><head><title>%s</title></head>"
            "<body><p>%s</p></body></html>\n" % (title, title)).encode("ascii")


def gif():
    # A 1x1 GIF89a: header, screen descriptor, 2-colour table, image, trailer.
    return (b"GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
            b",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;")


def png():
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    ihdr = struct.pack(">IIBBBBB", 1, 1, 8, 0, 0, 0, 0)
    idat = zlib.compress(b"\x00\x00", 9)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", idat) + chunk(b"IEND", b"")


def jpeg():
    # SOI and a JFIF APP0 segment, then EOI: enough for the type check.
    app0 = b"JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00"
    return b"\xff\xd8\xff\xe0" + struct.pack(">H", len(app0) + 2) + app0 + b"\xff\xd9"


def zip_file():
    # An empty archive: the local header of one stored empty file, its
    # central directory entry and the end record.
    name = b"a.txt"
    local = struct.pack("<IHHHHHIIIHH", 0x04034B50, 10, 0, 0, 0, 0x21, 0, 0, 0, len(name), 0) + name
    central = struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 10, 0, 0, 0, 0x21, 0, 0, 0, len(name),
                          0, 0, 0, 0, 0, 0) + name
    end = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, 1, 1, len(central), len(local), 0)
    return local + central + end


def text(line):
    return (line + "\n").encode("ascii")


def main():
    os.makedirs(OUT, exist_ok=True)
    for name in os.listdir(OUT):
        if name.lower().startswith("opr") or name.upper() == "DCACHE4.URL":
            os.remove(os.path.join(OUT, name))

    makers = [
        ("htm", "text/html", lambda i: html("Page %d" % i)),
        ("gif", "image/gif", lambda i: gif()),
        ("png", "image/png", lambda i: png()),
        ("jpg", "image/jpeg", lambda i: jpeg()),
        ("zip", "application/zip", lambda i: zip_file()),
        ("txt", "text/plain", lambda i: text("Plain text file %d" % i)),
    ]
    entries = []  # (url, name, mime, time1, time2)
    files = []    # (name, bytes, mtime)
    for i in range(30):
        ext, mime, make = makers[i % len(makers)]
        name = "opr%05X.%s" % (0x100 + i, ext)
        url = "http://www.example.jp/%s/item%02d.%s" % (ext, i, ext)
        time1 = BASE_TIME + i * 86400
        time2 = time1 + 3600
        entries.append((url, name, mime, time1, time2))
        files.append((name, make(i), time2))

    # An entry whose cached file is gone: not listed.
    entries.insert(5, ("http://www.example.jp/gone.html", "opr00FFF.htm", "text/html", BASE_TIME, BASE_TIME))
    # A second entry for the first file: only the first entry is listed.
    entries.insert(12, ("http://www.example.jp/again.html", files[0][0], "text/html", BASE_TIME, BASE_TIME))
    # A cached file that no entry names: listed with the URL " ?: ?".
    files.append(("opr00ABC.htm", html("Unindexed page"), BASE_TIME + 40 * 86400))

    index = bytearray(HEADER)
    for number, (url, name, mime, time1, time2) in enumerate(entries):
        fields = item(0x03, url.encode("ascii"))
        if number == 3:
            # An inner group of fields, stepped over by the reader, and a one-byte flag.
            fields += item(0x10, item(0x03, b"http://inner.example.jp/") + item(0x1A, b"\x00\x01")) + b"\x8a"
        fields += item(0x04, struct.pack(">I", time1)) + item(0x05, struct.pack(">I", time2))
        fields += item(0x09, mime.encode("ascii")) + item(0x0D, name.encode("ascii"))
        index += item(0x01, fields)
        if number == 20:
            index += item(0x02, b"\x03\x00\x00")  # a record of tag 2, stepped over
    index_path = os.path.join(OUT, "DCACHE4.URL")
    with open(index_path, "wb") as f:
        f.write(index)
    os.utime(index_path, (BASE_TIME + 50 * 86400, BASE_TIME + 50 * 86400))

    for name, data, mtime in files:
        path = os.path.join(OUT, name)
        with open(path, "wb") as f:
            f.write(data)
        os.utime(path, (mtime, mtime))


if __name__ == "__main__":
    main()
