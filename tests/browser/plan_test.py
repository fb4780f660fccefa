#!/usr/bin/env python3
"""Opens vortem-plan's programme page in headless Chromium and checks what a
committee reads, on screen and printed.

usage: plan_test.py VORTEM_PLAN CATALOGUE PLAN SCREENSHOT_PNG

Runs vortem-plan on the catalogue and the plan, loads Plan/index.htm (no
network, no script), reads back the DOM and checks: the title and headings
in Spanish with their accents; a link per course to a page that exists; the
grid, row by row, against cobertura.csv as Python's csv module reads it; a
row of rules per route. Writes a screenshot of the page, prints it to PDF as
a reader's browser prints by default, without background graphics (through
the DevTools protocol on a pipe), and, where pdftoppm is installed, checks
that the grid's shading is still there on paper. Exits 77 (skipped) where
Chromium is not installed.
"""
import base64
import csv
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import Checks, Tree, chromium  # noqa: E402

HEADINGS = ["Reglas", "Por \u00e1rea", "Cursos", "Temas por curso", "Huecos",
            "Temas que ense\u00f1a m\u00e1s de un curso", "Lo que a\u00f1ade cada ruta", "Avisos"]
# The shades of a cell that teaches all of a unit's hours, and of a unit
# taught whole, as the page's style gives them.
SHADES = {"a course teaching a unit whole": (0x2A, 0x6F, 0xA8), "a unit taught whole": (0xCD, 0xEB, 0xCD)}


def text_of(node):
    return " ".join(node.all_text().split())


def print_to_pdf(url, pdf):
    """Prints `url` as a browser's print does by default: no background
    graphics, so that only what the page asks to keep keeps its colour.
    Chromium's --print-to-pdf prints them, so the DevTools protocol is
    spoken on a pipe (--remote-debugging-pipe: JSON messages, each ended by
    a NUL byte, on descriptors 3 and 4)."""
    profile = tempfile.mkdtemp(prefix="vortem-chromium-")
    to_chromium, from_us = os.pipe()
    to_us, from_chromium = os.pipe()

    def descriptors():
        os.dup2(to_chromium, 3)
        os.dup2(from_chromium, 4)

    process = subprocess.Popen(
        ["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--host-resolver-rules=MAP * ~NOTFOUND", "--user-data-dir=" + profile, "--remote-debugging-pipe",
         "about:blank"], pass_fds=(3, 4), preexec_fn=descriptors, stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL)
    os.close(to_chromium)
    os.close(from_chromium)
    state = {"id": 0, "pending": b""}

    def send(method, params, session=None):
        state["id"] += 1
        message = {"id": state["id"], "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(from_us, json.dumps(message).encode() + b"\0")
        return state["id"]

    def wait(matches):
        while True:
            while b"\0" in state["pending"]:
                text, state["pending"] = state["pending"].split(b"\0", 1)
                message = json.loads(text)
                if matches(message):
                    return message
            chunk = os.read(to_us, 1 << 20)
            if not chunk:
                raise RuntimeError("chromium closed its pipe")
            state["pending"] += chunk

    def call(method, params, session=None):
        sent = send(method, params, session)
        return wait(lambda m: m.get("id") == sent).get("result", {})

    try:
        target = call("Target.createTarget", {"url": "about:blank"})["targetId"]
        session = call("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
        call("Page.enable", {}, session)
        call("Page.navigate", {"url": url}, session)
        wait(lambda m: m.get("method") == "Page.loadEventFired")
        data = call("Page.printToPDF", {"printBackground": False}, session)["data"]
        with open(pdf, "wb") as f:
            f.write(base64.b64decode(data))
        send("Browser.close", {})
        process.wait(timeout=60)
    finally:
        if process.poll() is None:
            process.kill()
        os.close(from_us)
        os.close(to_us)
        shutil.rmtree(profile, ignore_errors=True)


def colours_in_ppm(path):
    """The set of colours of a binary PPM (P6) image."""
    with open(path, "rb") as f:
        data = f.read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    pixels = data[at + 1:]
    return {tuple(pixels[i:i + 3]) for i in range(0, len(pixels) - 2, 3)}


def main():
    if shutil.which("chromium") is None:
        print("chromium is not installed")
        sys.exit(77)
    program, catalogue, plan, screenshot = (os.path.abspath(a) for a in sys.argv[1:5])
    check = Checks()

    work = tempfile.mkdtemp(prefix="vortem-plan-browser-")
    try:
        shutil.copy(catalogue, os.path.join(work, "VorTem.csv"))
        shutil.copy(plan, os.path.join(work, "Plan.csv"))
        with open(os.devnull, "rb") as stdin:
            status = subprocess.run([program], cwd=work, stdin=stdin, stdout=subprocess.DEVNULL).returncode
        check("vortem-plan ends with 0 or 1", status in (0, 1), str(status))
        folder = os.path.join(work, "Plan")
        url = "file://" + os.path.join(folder, "index.htm")
        dom = chromium("--dump-dom", url).decode("utf-8")
        chromium("--screenshot=" + screenshot, "--window-size=1000,1500", "--hide-scrollbars", url)
        pdf = os.path.join(work, "index.pdf")
        print_to_pdf(url, pdf)

        root = Tree()
        root.feed(dom)
        root = root.root
        check("title", [text_of(t) for t in root.find_all("title")]
              == ["Plan de estudios: cobertura del cuerpo de conocimiento"])
        check("one h1", [text_of(h) for h in root.find_all("h1")] == ["Plan de estudios"])
        h2 = [text_of(h) for h in root.find_all("h2")]
        check("the sections, in order, with their accents", h2 == [h for h in HEADINGS if h in h2]
              and h2[:4] == HEADINGS[:4], str(h2))
        check("no script", not root.find_all("script"))

        with open(plan, newline="", encoding="utf-8") as f:
            courses = list(dict.fromkeys(row[0] for row in list(csv.reader(f))[1:] if row))
        links = {text_of(a): dict(a.attrs).get("href") for a in root.find_all("a") if a.attrs}
        for course in courses:
            href = links.get(course)
            check("a link to the page of %s" % course,
                  href is not None and os.path.isfile(os.path.join(folder, href)), str(href))

        with open(os.path.join(folder, "cobertura.csv"), newline="", encoding="utf-8-sig") as f:
            grid = list(csv.reader(f, delimiter=";"))
        rows = {}
        for table in root.find_all("table"):
            captions = [text_of(c) for c in table.find_all("caption")]
            if captions and captions[0].startswith("Horas de cada tema"):
                for tr in table.find_all("tr"):
                    cells = [c for c in tr.children if c.tag in ("th", "td")]
                    if cells and dict(cells[0].attrs).get("scope") == "row":
                        rows[text_of(cells[0])] = [text_of(c) for c in cells[1:]]
        check("the grid's header has each course", grid[0][4:-1] == courses, str(grid[0]))
        for row in grid[1:]:
            check("the grid's row of %s is cobertura.csv's" % row[1], rows.get(row[1]) == row[2:],
                  "page %r, csv %r" % (rows.get(row[1]), row[2:]))

        rules = [text_of(th) for th in root.find_all("th") if dict(th.attrs).get("scope") == "row"
                 and text_of(th).startswith("Cursos comunes y ruta")]
        routes = sorted({row[2] for row in csv.reader(open(plan, encoding="utf-8")) if len(row) > 2 and row[2]}
                        - {"RUTA"})
        check("a row of rules per route", len(rules) >= len(routes) > 0, str(rules))

        check("screenshot written", os.path.getsize(screenshot) > 10000, screenshot)
        check("printed to PDF", os.path.getsize(pdf) > 1000, pdf)
        if shutil.which("pdftoppm") is None:
            print("SKIP the shading on paper: pdftoppm is not installed (poppler-utils)")
        else:
            subprocess.run(["pdftoppm", "-r", "50", pdf, os.path.join(work, "page")], check=True)
            colours = set()
            for name in os.listdir(work):
                if name.startswith("page") and name.endswith(".ppm"):
                    colours |= colours_in_ppm(os.path.join(work, name))
            for what, shade in SHADES.items():
                near = any(all(abs(c[i] - shade[i]) <= 6 for i in range(3)) for c in colours)
                check("the shade of %s is kept on paper" % what, near)
    finally:
        shutil.rmtree(work)
    check.end()


if __name__ == "__main__":
    main()
