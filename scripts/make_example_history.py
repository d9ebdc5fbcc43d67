#!/usr/bin/env python3
"""Writes examples/profile/VLINK4.DAT and examples/profile/GLOBAL.DAT.

A small, deterministic profile of an Opera 5/6 user in 2001-2003: visited
links (tagged records, some with anchors) and a global history (three text
lines a visit), with Japanese titles in Shift-JIS and a few in UTF-8.
"""
import calendar
import struct
from pathlib import Path

VISITED_LINKS_HEADER = bytes([0x00, 0x00, 0x10, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02])

# (title, encoding, url, anchors)
PAGES = [
    ("Opera Software - Download Opera", "ascii", "http://www.opera.com/download/", []),
    ("Opera 6.0 for Windows - Release notes", "ascii", "http://www.opera.com/windows/changelogs/600/", ["bugs", "new"]),
    ("Yahoo! JAPAN", "cp932", "http://www.yahoo.co.jp/", []),
    ("Yahoo!ニュース - トピックス", "cp932", "http://headlines.yahoo.co.jp/hl", []),
    ("asahi.com：朝日新聞のニュースサイト", "cp932", "http://www.asahi.com/", []),
    ("goo - 国語辞書", "cp932", "http://dictionary.goo.ne.jp/", []),
    ("Google", "ascii", "http://www.google.com/", []),
    ("Google 検索: opera 日本語", "cp932", "http://www.google.co.jp/search?q=opera&hl=ja&lr=lang_ja", []),
    ("Slashdot: News for nerds, stuff that matters", "ascii", "http://slashdot.org/", []),
    ("The W3C CSS Validation Service", "ascii", "http://jigsaw.w3.org/css-validator/", ["usage"]),
    ("HTML 4.01 Specification", "ascii", "http://www.w3.org/TR/html401/", ["h-7.4.4", "minitoc"]),
    ("Mozilla.org - Home of the Mozilla Project", "ascii", "http://www.mozilla.org/", []),
    ("窓の杜 - オンラインソフト", "cp932", "http://www.forest.impress.co.jp/", []),
    ("Vector：ソフトウェアライブラリ＆PCショップ", "cp932", "http://www.vector.co.jp/", []),
    ("ＩＴｍｅｄｉａ ニュース", "cp932", "http://www.itmedia.co.jp/news/", []),
    ("2ちゃんねる掲示板へようこそ", "cp932", "http://www.2ch.net/", []),
    ("Amazon.co.jp: 本", "cp932", "http://www.amazon.co.jp/exec/obidos/tg/browse/-/465392", []),
    ("BBC NEWS | World", "ascii", "http://news.bbc.co.uk/2/hi/world/default.stm", []),
    ("Wikipedia: Opera (web browser)", "ascii", "http://www.wikipedia.org/wiki/Opera_(web_browser)", ["History"]),
    ("FreeBSD Handbook", "ascii", "http://www.freebsd.org/doc/en_US.ISO8859-1/books/handbook/", ["ports", "x11"]),
    ("Debian -- パッケージ", "utf-8", "http://www.debian.org/distrib/packages", []),
    ("Ruby ホームページ", "utf-8", "http://www.ruby-lang.org/ja/", ["download"]),
    ("Python Language Website", "ascii", "http://www.python.org/", []),
    ("Perl.com: The Source for Perl", "ascii", "http://www.perl.com/", []),
    ("ftp.opera.com", "ascii", "ftp://ftp.opera.com/pub/opera/win/", []),
    ("Opera newsgroups", "ascii", "news:opera.general", []),
    ("Local start page", "ascii", "file://localhost/C:/My%20Documents/start.html", []),
    ("Mail to support", "ascii", "mailto:support@opera.com", []),
    ("はてなダイアリー", "cp932", "http://d.hatena.ne.jp/", []),
    ("livedoor ニュース", "cp932", "http://news.livedoor.com/", []),
    ("Internet Archive: Wayback Machine", "ascii", "http://web.archive.org/", []),
    ("Opera Tips - Keyboard shortcuts", "ascii", "http://www.opera.com/support/tutorials/keyboard/", ["nav", "mouse"]),
    ("日本語入力 FAQ", "cp932", "http://www.opera.com/support/search/supsearch.dml?index=385", []),
    ("PC Watch", "ascii", "http://pc.watch.impress.co.jp/", []),
    ("Weather.com - Tokyo", "ascii", "http://www.weather.com/weather/local/JAXX0085", []),
    ("Secure login", "ascii", "https://www.paypal.com/cgi-bin/webscr?cmd=_login-run", []),
]

FIRST_VISIT = calendar.timegm((2001, 4, 2, 9, 15, 0))
LAST_VISIT = calendar.timegm((2003, 10, 28, 22, 40, 0))


def visit_times():
    """Visits spread over 2001-2003 at uneven, fixed steps."""
    span = LAST_VISIT - FIRST_VISIT
    count = len(PAGES)
    return [FIRST_VISIT + span * i // (count - 1) + (i * 7919) % 3600 for i in range(count)]


def field(tag, data):
    return struct.pack(">BH", tag, len(data)) + data


def visited_link(url, time, anchors):
    body = field(0x03, url.encode("ascii")) + field(0x04, struct.pack(">I", time))
    for anchor in anchors:
        body += field(0x22, field(0x23, anchor.encode("ascii")))
    return field(0x02, body)


def main():
    out = Path(__file__).resolve().parent.parent / "examples" / "profile"
    out.mkdir(parents=True, exist_ok=True)
    times = visit_times()

    links = bytearray(VISITED_LINKS_HEADER)
    for (title, encoding, url, anchors), time in zip(PAGES, times):
        links += visited_link(url, time, anchors)
    (out / "VLINK4.DAT").write_bytes(bytes(links))

    # The browser writes its global history newest first.
    history = bytearray()
    for (title, encoding, url, anchors), time in reversed(list(zip(PAGES, times))):
        history += title.encode(encoding) + b"\n" + url.encode("ascii") + b"\n" + str(time).encode("ascii") + b"\n"
    (out / "GLOBAL.DAT").write_bytes(bytes(history))


if __name__ == "__main__":
    main()
