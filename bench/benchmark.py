#!/usr/bin/env python3
"""Times Vortem beside `wc -l` (the floor: reading the bytes), a Python csv
peer and, where node can load it, DuckDB, on two synthetic catalogues of the
same rows, in one run, and prints median wall times, ratios and peak memory.
The first shape quotes only some texts and ends lines with LF; the second
quotes every field and ends lines with CR LF, as spreadsheets and databases
export them.

usage: benchmark.py [--rows N] [--runs N] [--unit-runs N] [--vortem PATH] [--temas PATH] [--plan PATH]
                    [--instructions] [--scaling] [--temas-units N]

Standard input of every command is /dev/null. Also times vortem-plan with a
plan of 40 courses x 8 units beside vortem-temas' listing of the same
catalogue, on both shapes and in many units. Also times vortem-temas' full

list with its warnings beside vortem with 10 units and beside `wc -l`, also on
the same rows in many more units (--temas-units, 90,000 by default; 0 for
none), and compares 1 unit argument with 200 on our program.

DuckDB's job (bench/duckdb_peer.mjs) is the reading: the same file with every
column as text, the rows of the units asked for selected by area code and
unit name. It comes from npm, never from the build; to have it:

    mkdir -p bench/duckdb && (cd bench/duckdb && npm install @duckdb/node-api)

(bench/duckdb/ is ignored by git). Without it, DuckDB is shown as skipped.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
AREAS = ["AL", "AR", "CN", "DS", "GV", "HCI", "IAS", "IM", "IS", "NC",
         "OS", "PBD", "PD", "PL", "SDF", "SE", "SF", "SP", "CE", "MA"]


def unit(i):
    return "%s/Knowledge Unit %d" % (AREAS[i % len(AREAS)], i)


def run_once(argv, cwd):
    """Wall seconds and peak resident set in bytes of one run.

    GNU time reports the peak of the command itself: the resident set of a
    child forked from this script would count the script's own pages.
    """
    report = os.path.join(cwd, ".peak")
    with open(os.devnull, "rb") as stdin, open(os.devnull, "wb") as sink:
        start = time.perf_counter()
        status = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report] + argv,
                                cwd=cwd, stdin=stdin, stdout=sink).returncode
        # vortem-temas ends with 1 when it warns, as it does on these
        # catalogues; vortem-plan when a plan falls short of the rules.
        if status not in ((0, 1) if os.path.basename(argv[0]) in ("vortem-temas", "vortem-plan") else (0,)):
            sys.exit("%s ended with status %d" % (argv[0], status))
        wall = time.perf_counter() - start
    with open(report) as f:
        return wall, int(f.read().split()[-1]) * 1024


def measure(commands, cwd, runs):
    """Median wall seconds and largest peak per command. The commands take
    turns, so that a slow spell of a shared machine falls on all of them."""
    walls = {name: [] for name in commands}
    peaks = {name: 0 for name in commands}
    for _ in range(runs):
        for name, argv in commands.items():
            wall, peak = run_once(argv, cwd)
            walls[name].append(wall)
            peaks[name] = max(peaks[name], peak)
    return {name: (statistics.median(walls[name]), peaks[name], min(walls[name])) for name in commands}


def duckdb_command():
    """The DuckDB peer's command, or the reason it cannot run."""
    node = shutil.which("node")
    if node is None:
        return None, "node is not installed"
    probe = subprocess.run([node, "-e", "require(process.argv[1] + '/node_modules/@duckdb/node-api')",
                            os.path.join(HERE, "duckdb")], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if probe.returncode != 0:
        return None, "@duckdb/node-api is not installed in bench/duckdb (see benchmark.py)"
    return [node, os.path.join(HERE, "duckdb_peer.mjs")], None


def instructions(argv, cwd):
    """Instructions executed, counted by callgrind: repeatable on a busy machine."""
    out = os.path.join(cwd, ".callgrind")
    with open(os.devnull, "rb") as stdin, open(os.devnull, "wb") as sink:
        subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out] + argv,
                       cwd=cwd, stdin=stdin, stdout=sink, stderr=sink, check=True)
    with open(out) as f:
        for line in f:
            if line.startswith("totals:"):
                return int(line.split()[1])
    sys.exit("no totals from callgrind")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rows", type=int, default=1000000)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--unit-runs", type=int, default=31,
                        help="runs of our program alone for 1 against 200 units (cheap, and noisy)")
    parser.add_argument("--vortem", default=os.path.join(HERE, "..", "build", "vortem"))
    parser.add_argument("--temas", default=os.path.join(HERE, "..", "build", "vortem-temas"))
    parser.add_argument("--plan", default=os.path.join(HERE, "..", "build", "vortem-plan"))
    parser.add_argument("--instructions", action="store_true",
                        help="also count instructions for 1 and 200 units with callgrind")
    parser.add_argument("--scaling", action="store_true",
                        help="also time a catalogue ten times larger, with ten times the units")
    parser.add_argument("--temas-units", type=int, default=90000,
                        help="also time vortem-temas against wc -l on the same rows in this many units (0: no)")
    args = parser.parse_args()
    vortem = os.path.abspath(args.vortem)
    args.temas = os.path.abspath(args.temas)
    args.plan = os.path.abspath(args.plan)

    work = tempfile.mkdtemp(prefix="vortem-bench-")
    try:
        for shape, flags in (("some quoted, LF", []), ("all quoted, CR LF", ["--quoted-crlf"])):
            folder = os.path.join(work, flags[0][2:] if flags else "plain")
            os.mkdir(folder)
            bench_shape(shape, flags, folder, vortem, args)
    finally:
        shutil.rmtree(work)


def write_plan(folder, units):
    """Plan.csv: 40 courses of 8 units each, spread over the catalogue; 30
    every student takes, 5 in each of two routes."""
    step = max(1, units // 320)
    with open(os.path.join(folder, "Plan.csv"), "w") as f:
        f.write("CURSO,TEMA,RUTA,HORAS\n")
        for c in range(40):
            route = "" if c < 30 else ("Sistemas" if c < 35 else "Datos")
            for k in range(8):
                f.write("Curso %d,%s,%s,\n" % (c, unit(((c * 8 + k) * step) % units), route))


def bench_plan(work, units, args):
    """vortem-plan with a plan of 40 courses x 8 units, pages and coverage
    saved (replacing the last run's after the first), beside vortem-temas'
    listing of the same catalogue and wc -l."""
    write_plan(work, units)
    results = measure({"vortem-plan": [args.plan], "vortem-temas": [args.temas], "wc -l": ["wc", "-l", "VorTem.csv"]},
                      work, args.runs)
    plan, temas = results["vortem-plan"], results["vortem-temas"]
    print("vortem-plan, 40 courses x 8 units, %d units in the catalogue: %.3f s, peak %.1f MB; vortem-temas %.3f s; "
          "vortem-plan / vortem-temas %.2fx; / wc -l %.2fx"
          % (units, plan[0], plan[1] / 1e6, temas[0], plan[0] / temas[0], plan[0] / results["wc -l"][0]))
    shutil.rmtree(os.path.join(work, "Plan"), ignore_errors=True)


def bench_shape(shape, flags, work, vortem, args):

    catalogue = os.path.join(work, "VorTem.csv")
    with open(catalogue, "wb") as out:
        subprocess.run([sys.executable, os.path.join(HERE, "make_catalogue.py")] + flags + [str(args.rows)],
                       stdout=out, check=True)
    size = os.path.getsize(catalogue)
    ten = [unit(i * 301) for i in range(10)]
    print("\n%s: %d rows, %.1f MB; 10 unit arguments; medians of %d runs taking turns"
          % (shape, args.rows, size / 1e6, args.runs))
    commands = {
        "vortem": [vortem, "Curso"] + ten,
        "wc -l": ["wc", "-l", "VorTem.csv"],
        "python csv peer": [sys.executable, os.path.join(HERE, "peer.py"), "Curso"] + ten,
        "vortem-temas": [args.temas],
    }
    duckdb, skipped = duckdb_command()
    if duckdb is not None:
        commands["duckdb peer"] = duckdb + ["Curso"] + ten
    results = measure(commands, work, args.runs)
    ours = results["vortem"][0]
    print("%-16s %10s %10s %12s %14s" % ("command", "wall s", "vs vortem", "peak MB", "peak/catalogue"))
    for name, (wall, peak, _) in results.items():
        print("%-16s %10.3f %9.2fx %12.1f %14.2f" % (name, wall, wall / ours, peak / 1e6, peak / size))
    if duckdb is None:
        print("%-16s skipped: %s" % ("duckdb peer", skipped))
    print("vortem / wc -l %.2fx; python peer / vortem %.1fx; duckdb / vortem %s; "
          "vortem-temas (every unit, its warnings) / vortem %.2fx"
          % (ours / results["wc -l"][0], results["python csv peer"][0] / ours,
             "%.1fx" % (results["duckdb peer"][0] / ours) if duckdb is not None else "skipped",
             results["vortem-temas"][0] / ours))

    print("vortem-temas / wc -l %.2fx; peak %.1f MB"
          % (results["vortem-temas"][0] / results["wc -l"][0], results["vortem-temas"][1] / 1e6))
    bench_plan(work, 3000, args)
    if args.temas_units:
        # The same rows in many small units: what vortem-temas keeps and
        # checks of each unit grows with them.
        many = os.path.join(work, "many-units")
        os.mkdir(many)
        with open(os.path.join(many, "VorTem.csv"), "wb") as out:
            subprocess.run([sys.executable, os.path.join(HERE, "make_catalogue.py")] + flags
                           + [str(args.rows), str(args.temas_units)], stdout=out, check=True)
        temas = measure({"vortem-temas": [args.temas], "wc -l": ["wc", "-l", "VorTem.csv"]}, many, args.runs)
        print("vortem-temas, %d rows in %d units: %.3f s, peak %.1f MB; wc -l %.3f s; vortem-temas / wc -l %.2fx"
              % (args.rows, args.temas_units, temas["vortem-temas"][0], temas["vortem-temas"][1] / 1e6,
                 temas["wc -l"][0], temas["vortem-temas"][0] / temas["wc -l"][0]))
        bench_plan(many, args.temas_units, args)
        os.remove(os.path.join(many, "VorTem.csv"))

    one_unit = [vortem, "Curso", unit(0)]
    many_units = [vortem, "Curso"] + [unit(i * 13) for i in range(200)]
    units = measure({"one": one_unit, "many": many_units}, work, args.unit_runs)
    one, many = units["one"][0], units["many"][0]
    print("vortem, 1 unit: %.3f s; 200 units: %.3f s; ratio %.2f (medians of %d runs)"
          % (one, many, many / one, args.unit_runs))
    one, many = units["one"][2], units["many"][2]
    print("  fastest runs: 1 unit: %.3f s; 200 units: %.3f s; ratio %.2f" % (one, many, many / one))
    if args.instructions:
        one_i, many_i = instructions(one_unit, work), instructions(many_units, work)
        print("vortem instructions, 1 unit: %.3g; 200 units: %.3g; ratio %.2f"
              % (one_i, many_i, many_i / one_i))
    if args.scaling:
        # Ten times the rows and the units: each unit keeps its size, so the
        # page and the rows kept stay the same while the catalogue grows.
        large = os.path.join(work, "large")
        os.mkdir(large)
        with open(os.path.join(large, "VorTem.csv"), "wb") as out:
            subprocess.run([sys.executable, os.path.join(HERE, "make_catalogue.py")] + flags
                           + [str(args.rows * 10), "30000"], stdout=out, check=True)
        scaled = measure({"small": [vortem, "Curso"] + ten}, work, args.runs)["small"]
        large_results = measure({"vortem": [vortem, "Curso"] + ten, "wc -l": ["wc", "-l", "VorTem.csv"]}, large,
                                args.runs)
        scaled_large = large_results["vortem"]
        print("vortem, %d rows: %.3f s, peak %.1f MB; %d rows: %.3f s, peak %.1f MB; time %.1fx, peak %.2fx"
              % (args.rows, scaled[0], scaled[1] / 1e6, args.rows * 10, scaled_large[0], scaled_large[1] / 1e6,
                 scaled_large[0] / scaled[0], scaled_large[1] / scaled[1]))
        print("  %d rows: wc -l %.3f s; vortem / wc -l %.2fx (medians of %d runs taking turns)"
              % (args.rows * 10, large_results["wc -l"][0], scaled_large[0] / large_results["wc -l"][0], args.runs))
        os.remove(os.path.join(large, "VorTem.csv"))


if __name__ == "__main__":
    main()
