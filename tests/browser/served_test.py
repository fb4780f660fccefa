#!/usr/bin/env python3
"""Pages served by a web server that names no charset, read in Chromium.

usage: served_test.py COMMAND...

COMMAND is the program as it is run: the Linux build, or Wine and
vortem.exe. For each case (a catalogue in UTF-8, in Windows-1252, in UTF-8
with rows appended from a Windows-1252 export, and a course whose name has a
letter Windows-1252 lacks) it writes the page in a folder of its own, serves
the folders with Python's http.server on 127.0.0.1, which sends
"Content-Type: text/html" and no charset, as Apache's and nginx's defaults
do, and reads each page back from Chromium's DOM (--dump-dom): the course
heading and an accented topic and outcome must read as written. Exits 77
(skipped) where Chromium is not installed.
"""
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import Checks, Tree, chromium  # noqa: E402

HEADER = "ID_KU,STR_KA,STR_KU,NUM_SEC,COD_T,STR_LG,COD_LEVEL,NUM_TIER_1,NUM_TIER_2,STR_DESCRIPTION\n"
UNIT = "AL/Grafos"
TOPIC = "\u00c1rboles y recorridos"
OUTCOME = "Se\u00f1ales y dise\u00f1o"
TEXT = "Grafos dirigidos, \u00e1rboles de expansi\u00f3n"


def catalogue(first, second):
    """The unit's text and topic in the encoding `first`, its outcome, a row
    appended from another export, in `second`."""
    head = HEADER + "1,AL,Grafos,1,k,es,,,,\"%s\"\n1,AL,Grafos,2,t,es,,2,0,%s\n" % (TEXT, TOPIC)
    return head.encode(first) + ("1,AL,Grafos,3,o,es,Uso,,,%s\n" % OUTCOME).encode(second)


SPANISH = "Programaci\u00f3n B\u00e1sica"
LAMBDA = "C\u00e1lculo \u03bb y Programaci\u00f3n Funcional"

CASES = [
    ("utf8", catalogue("utf-8", "utf-8"), SPANISH),
    ("windows1252", catalogue("cp1252", "cp1252"), SPANISH),
    ("mixed", catalogue("utf-8", "cp1252"), SPANISH),
    ("lambda_in_windows1252", catalogue("cp1252", "cp1252"), LAMBDA),
    ("lambda_in_utf8", catalogue("utf-8", "utf-8"), LAMBDA),
]


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def main():
    if shutil.which("chromium") is None:
        print("chromium is not installed")
        sys.exit(77)  # ctest: skipped
    command = sys.argv[1:]
    if os.path.exists(command[0]):
        command[0] = os.path.abspath(command[0])
    check = Checks()

    work = tempfile.mkdtemp(prefix="vortem-served-")
    server = None
    try:
        for name, csv, course in CASES:
            folder = os.path.join(work, name)
            os.mkdir(folder)
            with open(os.path.join(folder, "VorTem.csv"), "wb") as f:
                f.write(csv)
            with open(os.devnull, "rb") as stdin:
                # The arguments as a terminal in UTF-8 passes them.
                subprocess.run(command + [course, UNIT], cwd=folder, stdin=stdin, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, check=True, timeout=300,
                               env=dict(os.environ, LC_ALL="C.UTF-8"))

        handler = lambda *a, **k: Quiet(*a, directory=work, **k)  # noqa: E731
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        base = "http://127.0.0.1:%d/" % server.server_address[1]

        with urllib.request.urlopen(base + CASES[0][0] + "/Vortem.htm") as response:
            sent = response.headers.get("Content-Type")
        check("the server names no charset", sent == "text/html", str(sent))

        for name, _, course in CASES:
            dom = chromium("--dump-dom", base + name + "/Vortem.htm",
                           resolver="MAP * ~NOTFOUND, EXCLUDE 127.0.0.1").decode("utf-8")
            tree = Tree()
            tree.feed(dom)
            root = tree.root
            h1 = [h.all_text() for h in root.find_all("h1")]
            check("%s: the course heading" % name, h1 == [course], repr(h1))
            items = [li.all_text().strip() for li in root.find_all("li")]
            check("%s: the accented topic" % name, TOPIC in items, repr(items))
            check("%s: the accented outcome" % name, "[Uso] " + OUTCOME in items, repr(items))
            body = root.find_all("body")[0].all_text()
            check("%s: the unit's text" % name, TEXT in body, repr(body[:300]))
    finally:
        if server is not None:
            server.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    check.end()


if __name__ == "__main__":
    main()
