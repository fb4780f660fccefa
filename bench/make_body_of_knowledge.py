#!/usr/bin/env python3
"""Writes a catalogue shaped like a real body of knowledge, and a plan of
studies over it, into a folder: VorTem.csv and Plan.csv.

usage: make_body_of_knowledge.py FOLDER

The catalogue: 18 knowledge areas, 160 units of which 85 carry core hours,
165 Core-Tier1 and 143 Core-Tier2 hours in all, some units with hours in both
tiers; about 1,500 topics and 1,100 learning outcomes at three levels. The
unit names are made up. The plan: 25 courses, 19 that every student takes
and 3 in each of two elective routes; most units with all their hours, some
with part of them. The output depends only on the arguments.
"""
import os
import random
import sys

AREAS = ["AL", "AR", "CN", "DS", "GV", "HCI", "IAS", "IM", "IS", "NC", "OS", "PBD", "PD", "PL", "SDF", "SE",
         "SF", "SP"]
WORDS = ("analysis design model data system network graph proof search sort memory process thread record "
         "query layer signal error test review structure language machine security interface").split()
LEVELS = ["Familiarity", "Usage", "Assessment"]
UNITS, CORE_UNITS, TIER1, TIER2 = 160, 85, 165, 143


def split(total, parts, rng):
    """`total` whole things in `parts` shares, each at least one, the rest
    handed out one at a time: shares near the mean, as a guideline's are."""
    shares = [1] * parts
    for _ in range(total - parts):
        shares[rng.randrange(parts)] += 1
    return shares



def phrase(rng, words):
    return " ".join(rng.choice(WORDS) for _ in range(words)).capitalize()


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(2013)
    # Each area has a few units; the first of every area carry core hours,
    # then others until there are 85.
    units = []
    per_area = split(UNITS, len(AREAS), rng)
    for area, count in zip(AREAS, per_area):
        for i in range(count):
            units.append((area, "%s %s %d" % (phrase(rng, 2), area.lower(), i + 1)))
    core = sorted(rng.sample(range(UNITS), CORE_UNITS))
    # 50 units with Core-Tier1 hours, 55 with Core-Tier2: 20 have both.
    tier1_units = core[:50]
    tier2_units = core[30:]
    tier1 = dict(zip(tier1_units, split(TIER1, len(tier1_units), rng)))
    tier2 = dict(zip(tier2_units, split(TIER2, len(tier2_units), rng)))

    rows = ["ID_KU,STR_KA,STR_KU,NUM_SEC,COD_T,STR_LG,COD_LEVEL,NUM_TIER_1,NUM_TIER_2,STR_DESCRIPTION"]
    topics = outcomes = 0
    for n, (area, name) in enumerate(units):
        sec = 1
        def row(kind, level, t1, t2, text):
            nonlocal sec
            rows.append(",".join([str(n + 1), area, name, str(sec), kind, "en", level, t1, t2, '"%s"' % text]))
            sec += 1
        row("k", "", "", "", phrase(rng, 14) + ", " + phrase(rng, 6).lower())
        for _ in range(rng.randint(3, 6) if n in tier1 else 0):
            row("t", "", str(tier1[n]), "0", phrase(rng, 7))
            topics += 1
        for _ in range(rng.randint(3, 6) if n in tier2 else 0):
            row("t", "", "0", str(tier2[n]), phrase(rng, 7))
            topics += 1
        for _ in range(rng.randint(2, 7) if n in core else rng.randint(6, 11)):

            row("t", "", "0", "0", phrase(rng, 7))
            topics += 1
        for _ in range(rng.randint(4, 10)):
            row("o", rng.choice(LEVELS), "", "", phrase(rng, 9) + ".")
            outcomes += 1
    with open(os.path.join(folder, "VorTem.csv"), "w", newline="") as f:
        f.write("\r\n".join(rows) + "\r\n")

    # The plan: every core unit in a course; a few Core-Tier2 units left to
    # the routes, and a few taught only in part.
    names = ["%s/%s" % units[n] for n in range(UNITS)]
    routes = {"Sistemas": [], "Datos": []}
    left = [n for n in tier2_units if n not in tier1][-8:]
    common = [n for n in core if n not in left]
    rng.shuffle(common)
    courses = []
    for c in range(19):
        courses.append(("Curso %02d" % (c + 1), "", common[c::19]))
    routes["Sistemas"] = left[:5]
    routes["Datos"] = left[3:] + [u for u in range(UNITS) if u not in core][:4]
    for route, taught in routes.items():
        for c in range(3):
            courses.append(("%s %d" % (route, c + 1), route, taught[c::3]))
    plan = ["CURSO,TEMA,RUTA,HORAS"]
    for course, route, taught in courses:
        for k, n in enumerate(taught):
            total = tier1.get(n, 0) + tier2.get(n, 0)
            hours = "" if total < 4 or k % 4 else str(total - 1)
            plan.append('"%s",%s,%s,%s' % (course, names[n], route, hours))
    with open(os.path.join(folder, "Plan.csv"), "w", newline="") as f:
        f.write("\r\n".join(plan) + "\r\n")
    print("%s: %d units, %d with core hours (%d Core-Tier1, %d Core-Tier2 hours), %d topics, %d outcomes; "
          "%d courses" % (folder, UNITS, CORE_UNITS, TIER1, TIER2, topics, outcomes, len(courses)))


if __name__ == "__main__":
    main()
