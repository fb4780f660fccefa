#!/usr/bin/env python3
"""Opens the demo page in headless Chromium and checks what a reader sees.

usage: browser_test.py VORTEM SAMPLE_CATALOGUE SCREENSHOT_PNG

Runs the program on the sample catalogue, loads Vortem.htm in Chromium (no
network), reads back the DOM and checks the title, the one h1, one h2 per
found unit in order, each topic group's items under the right heading and the
outcomes as a numbered list with their levels, all against the catalogue as
Python's csv module reads it. Writes a screenshot of the page.
"""
import csv
import html.parser
import os
import shutil
import subprocess
import sys
import tempfile

COURSE = "ProgramaciOn Loca"
UNITS = ["AL/Basic Analysis", "XX/Nothing", "IM/Database Systems"]


class Node:
    def __init__(self, tag, parent=None, attrs=()):
        self.tag, self.parent, self.children, self.text, self.attrs = tag, parent, [], "", list(attrs)

    def all_text(self):
        return self.text + "".join(c.all_text() for c in self.children)

    def find_all(self, tag):
        found = [self] if self.tag == tag else []
        for c in self.children:
            found += c.find_all(tag)
        return found


class Tree(html.parser.HTMLParser):
    VOID = {"meta", "br", "img", "link", "hr", "input"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.root = self.current = Node("#document")

    def handle_starttag(self, tag, attrs):
        node = Node(tag, self.current, attrs)

        self.current.children.append(node)
        if tag not in self.VOID:
            self.current = node

    def handle_endtag(self, tag):
        node = self.current
        while node is not None and node.tag != tag:
            node = node.parent
        if node is not None and node.parent is not None:
            self.current = node.parent

    def handle_data(self, data):
        # Text after a child goes into a text node of its own, to keep order.
        node = Node("#text", self.current)
        node.text = data
        self.current.children.append(node)


def expected_units(catalogue):
    """Unit argument -> list of (heading, [items]) as the catalogue orders them."""
    with open(catalogue, newline="", encoding="latin-1") as f:
        rows = list(csv.reader(f))[1:]
    units = {}
    for unit in UNITS:
        area, _, name = unit.partition("/")
        mine = [r for r in rows if len(r) >= 10 and r[1] == area and r[2] == name]
        if not mine:
            continue
        groups = []
        def group(heading, items):
            if items:
                groups.append((heading, items))
        tier1 = [r for r in mine if r[4] == "t" and r[7] != "0"]
        tier2 = [r for r in mine if r[4] == "t" and r[7] == "0" and r[8] != "0"]
        group("Core-Tier1 topics [%s hours]:" % (tier1[0][7] if tier1 else ""), [r[9] for r in tier1])
        group("Core-Tier2 topics [%s hours]:" % (tier2[0][8] if tier2 else ""), [r[9] for r in tier2])
        group("[Elective]", [r[9] for r in mine if r[4] == "t" and r[7] == "0" and r[8] == "0"])
        group("Learning Outcomes:", ["[%s] %s" % (r[6], r[9]) for r in mine if r[4] == "o"])
        units[unit] = groups
    return units


class Checks:
    """Each check said as it is made; the run ends failed if any failed."""

    def __init__(self):
        self.passes, self.failures = [], []

    def __call__(self, name, condition, detail=""):
        print("%s %s%s" % ("PASS" if condition else "FAIL", name, "" if condition else ": " + detail))
        (self.passes if condition else self.failures).append(name)

    def end(self):
        print("%d passed, %d failed" % (len(self.passes), len(self.failures)))
        sys.exit(1 if self.failures else 0)


def chromium(*args, resolver="MAP * ~NOTFOUND"):
    """Runs headless Chromium with no network but what `resolver` lets
    through, and returns what it wrote."""
    profile = tempfile.mkdtemp(prefix="vortem-chromium-")
    try:
        return subprocess.run(
            ["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--host-resolver-rules=" + resolver, "--user-data-dir=" + profile] + list(args),
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=120, check=True).stdout
    finally:
        shutil.rmtree(profile, ignore_errors=True)


def main():
    if shutil.which("chromium") is None:
        print("chromium is not installed")
        sys.exit(77)  # ctest: skipped
    vortem, catalogue, screenshot = (os.path.abspath(a) for a in sys.argv[1:4])
    check = Checks()

    work = tempfile.mkdtemp(prefix="vortem-browser-")
    try:
        shutil.copy(catalogue, os.path.join(work, "VorTem.csv"))
        with open(os.devnull, "rb") as stdin:
            subprocess.run([vortem, COURSE] + UNITS, cwd=work, stdin=stdin, stdout=subprocess.DEVNULL,
                           check=True)
        url = "file://" + os.path.join(work, "Vortem.htm")
        dom = chromium("--dump-dom", url).decode("latin-1")
        chromium("--screenshot=" + screenshot, "--window-size=1000,1000", "--hide-scrollbars", url)
    finally:
        shutil.rmtree(work)

    tree = Tree()
    tree.feed(dom)
    root = tree.root
    titles = root.find_all("title")
    check("title", [t.all_text() for t in titles] == ["Course " + COURSE], str([t.all_text() for t in titles]))
    h1 = root.find_all("h1")
    check("one h1 with the course", [h.all_text() for h in h1] == [COURSE], str([h.all_text() for h in h1]))

    expected = expected_units(catalogue)
    body = root.find_all("body")[0]
    blocks = [c for c in body.children if c.tag != "#text"]
    h2 = [b.all_text() for b in blocks if b.tag == "h2"]
    check("one h2 per found unit, in order", h2 == list(expected), str(h2))

    # Walk the body: after each h2, each heading paragraph is followed by its list.
    seen = {}
    unit = None
    for i, block in enumerate(blocks):
        if block.tag == "h2":
            unit = block.all_text()
            seen[unit] = []
        elif block.tag == "p" and unit is not None:
            heading = block.all_text().strip()
            following = blocks[i + 1] if i + 1 < len(blocks) else None
            expected_list = "ol" if heading == "Learning Outcomes:" else "ul"
            items = []
            if following is not None and following.tag == expected_list:
                items = [li.all_text().strip() for li in following.find_all("li")]
            seen[unit].append((heading, items))
    for name, groups in expected.items():
        check("groups and items of %s" % name, seen.get(name) == groups,
              "\n  got      %r\n  expected %r" % (seen.get(name), groups))

    check("screenshot written", os.path.getsize(screenshot) > 10000, screenshot)
    check.end()


if __name__ == "__main__":
    main()
