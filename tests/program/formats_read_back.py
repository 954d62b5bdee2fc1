"""Each text format of the program read back by a standard parser.

Usage: formats_read_back.py <program>

Runs the program on a favourites tree made here, whose names are made to
break each format (commas, quotes, formula starts, Markdown and HTML,
bytes that are not UTF-8), once with every choice on and once with a few
off, and reads each document with Python's csv and json and Debian's
python3-markdown. Exits 77 (skipped) when python3-markdown is missing.
"""

import csv
import html.parser
import io
import json
import os
import subprocess
import sys
import tempfile

try:
    import markdown
except ImportError:
    print("python3-markdown is not installed: the Markdown read-back is skipped")
    sys.exit(77)

PROGRAM = sys.argv[1]
ADDED = 1000000000
ADDED_TEXT = "2001-09-09T01:46:40Z"
REPLACEMENT = "\ufffd"

# (folder path below the favourites, file name without ".url", address)
SHORTCUTS = [
    ((), b"Home, sweet \"home\"", "http://home.example/?a=1&b=2"),
    ((), b"=HYPERLINK(\"evil\")", "http://formula.example/"),
    ((), b"Write to Ann", "mailto:ann@example.com"),
    ((b"News",), b"+1 -2 @3", "http://signs.example/"),
    ((b"News",), b"\tTabbed", "http://tab.example/"),
    ((b"News",), b"*star* _under_ `code` [x](evil.html) <https:evil> <b>bold <img src=x onerror=alert(1)> &amp; #hash",
     "http://markup.example/(paren)"),
    ((b"News", b"Sport"), b"Scores | 1. ~x~ !", "https://scores.example/"),
    ((b"News", b"Sport"), b"Caf\xe9", "ftp://ftp.example/pub/"),
    ((b"News", b"Sport", b"Deep"), b"Notes", "file:///home/ann/notes.txt"),
    ((b"Travel & <Maps>",), b"-Trains", "https://trains.example/a b"),
    ((b"Travel & <Maps>",), b"www.example.com", "https://www.example.com/"),
]
EMPTY_FOLDERS = [(b"News", b"Nothing"), (b"Empty",)]


def text_of(name):
    return name.decode("utf-8", errors="replace")


def make_tree(root):
    for folder, name, address in SHORTCUTS:
        path = os.path.join(root.encode(), *folder)
        os.makedirs(path, exist_ok=True)
        file = os.path.join(path, name + b".url")
        with open(file, "wb") as out:
            out.write(b"[InternetShortcut]\r\nURL=" + address.encode() + b"\r\n")
        os.utime(file, (ADDED, ADDED))
    for folder in EMPTY_FOLDERS:
        os.makedirs(os.path.join(root.encode(), *folder), exist_ok=True)


def run(work, fmt, choices):
    out = os.path.join(work, "out." + fmt)
    env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=os.path.join(work, "config"))
    env.pop("DISPLAY", None)
    result = subprocess.run(
        [PROGRAM, "--create", "--quiet", "--favourites=" + os.path.join(work, "Favorites"),
         "--format=" + fmt, "--output=" + out, "--title=Links & <more>"] + choices,
        env=env, capture_output=True, timeout=60)
    if result.returncode != 0:
        raise AssertionError(f"{fmt}: status {result.returncode}: {result.stderr.decode(errors='replace')}")
    with open(out, "rb") as data:
        return data.read()


class Failures:
    def __init__(self):
        self.count = 0

    def check(self, condition, what):
        if not condition:
            self.count += 1
            print("FAIL:", what, file=sys.stderr)


def expected_links(selected):
    return [("/".join(text_of(part) for part in folder), text_of(name), address)
            for folder, name, address in SHORTCUTS if selected(folder, address)]


def read_csv(data, failures):
    text = data.decode("utf-8")
    failures.check("\r\n" in text and "\n" not in text.replace("\r\n", ""), "csv: CR LF line ends")
    rows = list(csv.reader(io.StringIO(text, newline="")))
    failures.check(rows[0] == ["Folder", "Name", "Address", "Added"], f"csv header: {rows[0]}")
    failures.check(all(row[3] == ADDED_TEXT for row in rows[1:]), "csv: every link's date")
    return [tuple(row[:3]) for row in rows[1:]]


def defused(cell):
    return "'" + cell if cell[:1] in ("=", "+", "-", "@", "\t", "\r") else cell


def read_json(data, failures):
    document = json.loads(data.decode("utf-8"))
    failures.check(document["title"] == "Links &  more", f"json title: {document['title']!r}")
    links = []

    def walk(items, path):
        for item in items:
            if item["type"] == "folder":
                failures.check(item["items"], f"json: empty folder {item['name']}")
                failures.check(item.get("added") is not None, f"json: folder date {item['name']}")
                walk(item["items"], path + [item["name"]])
            else:
                failures.check(item["added"] == ADDED_TEXT, f"json: date of {item['name']}")
                links.append(("/".join(path), item["name"], item["address"]))

    walk(document["items"], [])
    return links


class MarkdownHtml(html.parser.HTMLParser):
    """The anchors, headings and elements of python-markdown's HTML."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.elements = set()
        self.anchors = []
        self.headings = []
        self.items = []
        self._open = []

    def handle_starttag(self, tag, attrs):
        self.elements.add(tag)
        self._open.append([tag, dict(attrs), ""])

    def handle_endtag(self, tag):
        while self._open:
            name, attrs, text = self._open.pop()
            if name == "a":
                self.anchors.append((text, attrs.get("href")))
            elif name in ("h1", "h2"):
                self.headings.append(text)
            elif name == "li":
                self.items.append(text.split("\n")[0].strip())
            if self._open:
                self._open[-1][2] += text
            if name == tag:
                break

    def handle_data(self, data):
        if self._open:
            self._open[-1][2] += data


def as_markdown_text(text):
    return "".join(" " if ord(c) < 0x20 or 0x7F <= ord(c) <= 0x9F else c for c in text)


def check_markdown(data, expected, sections, failures):
    parser = MarkdownHtml()
    parser.feed(markdown.markdown(data.decode("utf-8")))
    foreign = parser.elements - {"h1", "h2", "ul", "li", "a", "p"}
    failures.check(not foreign, f"markdown: elements no name made: {sorted(foreign)}")
    anchors = sorted(parser.anchors)
    wanted = sorted((as_markdown_text(name), address) for _, name, address in expected)
    failures.check(anchors == wanted, f"markdown links:\n  {anchors}\nnot\n  {wanted}")
    failures.check(parser.headings == ["Links &  more"] + sections, f"markdown headings: {parser.headings}")


def main():
    failures = Failures()
    with tempfile.TemporaryDirectory() as work:
        make_tree(os.path.join(work, "Favorites"))
        everything = ["--all-folders", "--root", "--subfolders", "--types=web,ftp,file,other"]
        # One folder, no root, no subfolders, web links only.
        fewer = ["--folder=News", "--no-root", "--no-subfolders", "--types=web"]
        runs = [
            (everything, lambda folder, address: True, ["News", "Travel & <Maps>"]),
            (fewer, lambda folder, address: folder == (b"News",) and address.startswith("http"), ["News"]),
        ]
        for choices, selected, sections in runs:
            expected = expected_links(selected)
            label = " ".join(choices)
            rows = read_csv(run(work, "csv", choices), failures)
            want = [(defused(f), defused(n), defused(a)) for f, n, a in expected]
            failures.check(sorted(rows) == sorted(want), f"csv ({label}):\n  {sorted(rows)}\nnot\n  {sorted(want)}")
            links = read_json(run(work, "json", choices), failures)
            failures.check(sorted(links) == sorted(expected),
                           f"json ({label}):\n  {sorted(links)}\nnot\n  {sorted(expected)}")
            check_markdown(run(work, "markdown", choices), expected, sections, failures)
            lines = run(work, "urls", choices).decode("utf-8").split("\n")
            failures.check(lines[-1] == "", "urls: the last line ends")
            want_urls = sorted(address.replace(" ", "%20") for _, _, address in expected)
            failures.check(sorted(lines[:-1]) == want_urls, f"urls ({label}): {lines[:-1]}")
    if failures.count:
        sys.exit(1)
    print("Every format read back as written.")


main()
