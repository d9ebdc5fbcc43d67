#!/usr/bin/env python3
"""Writes examples/profile/COOKIES4.DAT and examples/profile/cookies.txt.

A small, deterministic cookie file of an Opera 6 user in 2002, nested as
the browser writes it: a domain record per label (the top-level label
outermost) holding per-domain settings fields, the domain's own cookies,
its path records (a path is a tree from its first component down), 0x85
ending the domain's own cookies, its sub-domains, and 0x84 ending it.
Cookie records carry one-byte flags between their text fields. The text
file is the same kind of data as a Netscape browser exports it.
"""
import struct
from pathlib import Path

COOKIE_FILE_HEADER = bytes([0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x20, 0x00, 0x00, 0x01, 0x00, 0x02])
END_PATH, END_DOMAIN = 0x85, 0x84
BASE_TIME = 1012500000  # 2002-01-31 18:00:00 UTC


def item(tag, data):
    return bytes([tag]) + struct.pack(">H", len(data)) + data


def text(tag, value):
    return item(tag, value.encode("ascii"))


def time_field(tag, seconds):
    return item(tag, struct.pack(">I", seconds))


def cookie(serial, name, value, lifetime_days, flags=(), comment=None, received_path=None, port=None):
    """A cookie record; flags are (one-byte tag, position) pairs: 'dates' after
    the two times, 'comment' after the comment field, 'end' at the end."""
    expiry = 0 if lifetime_days == 0 else BASE_TIME + lifetime_days * 86400 + serial * 37
    fields = text(0x10, name) + text(0x11, value)
    fields += time_field(0x12, expiry) + time_field(0x13, BASE_TIME - serial * 3600)
    fields += bytes(tag for tag, where in flags if where == "dates")
    if comment:
        fields += text(0x14, comment) + text(0x15, "http://privacy.example.net/policy.html")
    fields += bytes(tag for tag, where in flags if where == "comment")
    if received_path:
        fields += text(0x17, received_path)
    if port:
        fields += text(0x18, port)
    fields += bytes(tag for tag, where in flags if where == "end")
    return item(0x03, fields)


def settings(accept=None, path_filter=None, third_party=None):
    """Per-domain settings fields of one data byte each."""
    out = b""
    if accept is not None:
        out += item(0x1F, bytes([accept]))
    if path_filter is not None:
        out += item(0x21, bytes([path_filter]))
    if third_party is not None:
        out += item(0x25, bytes([third_party]))
    return out


class Domain:
    def __init__(self, label, extra=b""):
        self.label, self.extra = label, extra
        self.cookies, self.paths, self.subdomains = [], [], []

    def sub(self, label, extra=b""):
        for domain in self.subdomains:
            if domain.label == label:
                return domain
        domain = Domain(label, extra)
        self.subdomains.append(domain)
        return domain

    def encode(self):
        out = item(0x01, text(0x1E, self.label) + self.extra)
        out += b"".join(self.cookies)
        out += b"".join(path.encode() for path in self.paths)
        out += bytes([END_PATH])
        out += b"".join(domain.encode() for domain in self.subdomains)
        return out + bytes([END_DOMAIN])


class PathNode:
    def __init__(self, component):
        self.component, self.cookies, self.children = component, [], []

    def encode(self):
        out = item(0x02, text(0x1D, self.component))
        out += b"".join(self.cookies)
        out += b"".join(child.encode() for child in self.children)
        return out + bytes([END_PATH])


SECURE, SERVER_ONLY, PROTECTED, PATH_PREFIX = 0x99, 0x9B, 0x9C, 0xA0

# (host, path components, cookies)
SITES = [
    ("www.yahoo.co.jp", [], [("B", "4v1s2ngu0n2e8&b=2", 3650, [(SERVER_ONLY, "dates")], None, None, None)]),
    ("yahoo.co.jp", [], [("Y", "v=1&n=3k7qn1a2g8d1o", 365, [], None, None, None),
                         ("T", "z=Yc1ZABYfRZAB", 0, [], None, None, None)]),
    ("auctions.yahoo.co.jp", ["jp", "show"], [("AUC", "a1b2c3d4", 30, [(PATH_PREFIX, "end")], None, "/jp/show", None)]),
    ("www.asahi.com", [], [("asahi_id", "ASC0201319", 180, [], None, None, None)]),
    ("www.google.com", [], [("PREF", "ID=4e1c83a2:TM=1012345678:LM=1012345678:S=Xq1", 3650, [], None, None, None)]),
    ("www.google.co.jp", [], [("PREF", "ID=7d21f0c4:LD=ja:TM=1012400000:S=Ab2", 3650, [], None, None, None)]),
    ("slashdot.org", [], [("user", "1234%3A%3Aabcdef", 365, [], None, None, None),
                          ("session", "s8f7g6", 0, [(SERVER_ONLY, "end")], None, None, None)]),
    ("www.amazon.co.jp", ["exec", "obidos"], [("session-id", "249-1234567-7654321", 7, [], None, None, None),
                                              ("ubid-acbjp", "503-2345678-8765432", 7300, [], None, None, None)]),
    ("www.amazon.co.jp", [], [("x-acbjp", "\"Kz9AbCdEf\"", 7300, [], None, None, None)]),
    ("shop.example.net", ["cart"], [("cart", "items=3;total=4980", 1, [(SECURE, "dates"), (PROTECTED, "comment")],
                                     "Shopping cart contents", "/cart", "80,443")]),
    ("shop.example.net", ["account", "login"], [("auth", "tok4a9f", 0, [(SECURE, "dates")], "Login token",
                                                 "/account/login", "443")]),
    ("example.net", [], [("visitor", "v1", 90, [], None, None, None)]),
    ("bbs.2ch.net", [], [("NAME", "%96%BC%96%B3%82%B5", 365, [], None, None, None),
                         ("MAIL", "sage", 365, [], None, None, None)]),
    ("www.vector.co.jp", ["soft"], [("vcid", "v20020131", 60, [], None, None, None)]),
    ("www.forest.impress.co.jp", [], [("ftid", "f9a8b7", 30, [], None, None, None)]),
    ("www.itmedia.co.jp", ["news"], [("itm", "n2002", 30, [(SERVER_ONLY, "dates")], None, None, None)]),
    ("dictionary.goo.ne.jp", [], [("GOOID", "g0o1d2", 365, [], None, None, None),
                                   ("HIST", "opera", 0, [], None, None, None)]),
    ("www.opera.com", ["download"], [("opera_dl", "win-600-ja", 30, [], None, None, None)]),
    ("www.opera.com", [], [("opera_lang", "ja", 365, [], None, None, None),
                           ("opera_vote", "5", 365, [(PATH_PREFIX, "end")], None, None, None)]),
    ("my.opera.com", ["community", "forums"], [("forum_sid", "fs8877", 0, [], None, None, None),
                                               ("forum_last", "1012499000", 30, [], None, None, None)]),
    ("www.mozilla.org", [], [("mozsite", "visited", 30, [], None, None, None)]),
    ("192.168.0.1", ["admin"], [("router", "admin-session-77", 0, [(SERVER_ONLY, "dates")], None, None, None)]),
    ("jigsaw.w3.org", ["css-validator"], [("lang", "ja", 365, [], None, None, None)]),
    ("www.w3.org", ["TR"], [("w3c_pref", "toc", 365, [], None, None, None)]),
]

# Per-domain settings of some domains (keyed by the full domain name).
DOMAIN_SETTINGS = {
    "jp": settings(accept=0),
    "yahoo.co.jp": settings(accept=1, path_filter=0),
    "2ch.net": settings(accept=3, third_party=0),
    "example.net": settings(accept=1, path_filter=1, third_party=4),
    "google.com": settings(third_party=2),
    "opera.com": settings(accept=1),
}


def build_tree():
    roots = []
    serial = 0
    for host, components, cookies in SITES:
        labels = [host] if all(c.isdigit() or c == "." for c in host) else list(reversed(host.split(".")))
        node = None
        for depth, label in enumerate(labels):
            name = ".".join(reversed(labels[: depth + 1])) if len(labels) > 1 else host
            extra = DOMAIN_SETTINGS.get(name, b"")
            if node is None:
                node = next((r for r in roots if r.label == label), None)
                if node is None:
                    node = Domain(label, extra)
                    roots.append(node)
            else:
                node = node.sub(label, extra)
        target, children = node.cookies, node.paths
        for component in components:
            path = next((p for p in children if p.component == component), None)
            if path is None:
                path = PathNode(component)
                children.append(path)
            target, children = path.cookies, path.children
        for name, value, days, flags, comment, received_path, port in cookies:
            target.append(cookie(serial, name, value, days, flags, comment, received_path, port))
            serial += 1
    return roots


NETSCAPE_LINES = [
    (".yahoo.co.jp", "TRUE", "/", "FALSE", 1328000000, "Y", "v=1&n=3k7qn1a2g8d1o"),
    ("www.google.co.jp", "FALSE", "/", "FALSE", 2137622400, "PREF", "ID=7d21f0c4:LD=ja:TM=1012400000"),
    (".amazon.co.jp", "TRUE", "/exec/obidos", "FALSE", 1013000000, "session-id", "249-1234567-7654321"),
    ("shop.example.net", "FALSE", "/cart", "TRUE", 1012600000, "cart", "items=3;total=4980"),
    (".slashdot.org", "TRUE", "/", "FALSE", 1044000000, "user", "1234%3A%3Aabcdef"),
    ("192.168.0.1", "FALSE", "/admin", "FALSE", 0, "router", "admin-session-77"),
    (".opera.com", "TRUE", "/", "FALSE", 1044036000, "opera_lang", "ja"),
]


def main():
    root = Path(__file__).resolve().parent.parent / "examples" / "profile"
    root.mkdir(parents=True, exist_ok=True)
    # The browser ends the file with one more 0x84 after its last domain.
    data = COOKIE_FILE_HEADER + b"".join(domain.encode() for domain in build_tree()) + bytes([END_DOMAIN])
    (root / "COOKIES4.DAT").write_bytes(data)
    lines = ["# Netscape HTTP Cookie File", "# http://www.netscape.com/newsref/std/cookie_spec.html",
             "# This is a generated file!  Do not edit.", ""]
    lines += ["\t".join(str(field) for field in line) for line in NETSCAPE_LINES]
    (root / "cookies.txt").write_bytes(("\n".join(lines) + "\n").encode("ascii"))


if __name__ == "__main__":
    main()
