#!/usr/bin/env python3
"""Writes a synthetic catalogue in Vortem's format to standard output.

usage: make_catalogue.py ROWS [UNITS]

Rows average about 100 bytes; UNITS knowledge units (3000 by default) spread
over twenty areas, each laid out as a real catalogue is: its text, topics by
tier, then outcomes. Some fields are quoted, with commas and doubled quotes.
The output depends only on the arguments.
"""
import random
import sys

AREAS = ["AL", "AR", "CN", "DS", "GV", "HCI", "IAS", "IM", "IS", "NC",
         "OS", "PBD", "PD", "PL", "SDF", "SE", "SF", "SP", "CE", "MA"]
WORDS = ("analysis design model data system network graph proof search sort "
         "memory process thread record query layer signal error test review").split()
LEVELS = ["Familiarity", "Usage", "Assessment"]


def unit_name(i):
    return AREAS[i % len(AREAS)], "Knowledge Unit %d" % i


def text(rng, words):
    s = " ".join(rng.choice(WORDS) for _ in range(words)).capitalize()
    r = rng.random()
    if r < 0.15:
        return '"%s, %s"' % (s, rng.choice(WORDS))
    if r < 0.25:
        return '"%s ""%s"""' % (s, rng.choice(WORDS))
    return s


def main():
    rows = int(sys.argv[1])
    units = int(sys.argv[2]) if len(sys.argv) > 2 else 3000
    rng = random.Random(1)
    per_unit = max(1, rows // units)
    out = sys.stdout
    out.write("ID_KU,STR_KA,STR_KU,NUM_SEC,COD_T,STR_LG,COD_LEVEL,NUM_TIER_1,NUM_TIER_2,STR_DESCRIPTION\n")
    written = 0
    unit = 0
    while written < rows:
        area, name = unit_name(unit % units)
        n = min(per_unit, rows - written)
        for sec in range(n):
            if sec == 0:
                kind, level, t1, t2, words = "k", "", "", "", 12
            elif sec < n * 0.7:
                third = sec * 3 // max(1, int(n * 0.7))
                kind, level, words = "t", "", 8
                t1, t2 = [("3", "0"), ("0", "2"), ("0", "0")][min(third, 2)]
            else:
                kind, level, t1, t2, words = "o", rng.choice(LEVELS), "", "", 8
            out.write("%d,%s,%s,%d,%s,en,%s,%s,%s,%s\n" % (
                unit, area, name, sec + 1, kind, level, t1, t2, text(rng, words)))
        written += n
        unit += 1


if __name__ == "__main__":
    main()
