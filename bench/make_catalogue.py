#!/usr/bin/env python3
"""Writes a synthetic catalogue in Vortem's format to standard output.

usage: make_catalogue.py [--quoted-crlf] ROWS [UNITS]

Rows average about 100 bytes; UNITS knowledge units (3000 by default) spread
over twenty areas, each laid out as a real catalogue is: its text, topics by
tier, then outcomes. Some fields are quoted, with commas and doubled quotes.
With --quoted-crlf the same rows have every field quoted and CR LF line ends,
as spreadsheets and databases export them when told to quote all cells.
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


def quote(field):
    return field if field.startswith('"') else '"%s"' % field


def main():
    args = sys.argv[1:]
    quoted_crlf = "--quoted-crlf" in args
    args = [a for a in args if a != "--quoted-crlf"]
    rows = int(args[0])
    units = int(args[1]) if len(args) > 1 else 3000
    rng = random.Random(1)
    per_unit = max(1, rows // units)
    out = sys.stdout
    def write(fields):
        if quoted_crlf:
            out.write(",".join(quote(f) for f in fields) + "\r\n")
        else:
            out.write(",".join(fields) + "\n")

    write("ID_KU,STR_KA,STR_KU,NUM_SEC,COD_T,STR_LG,COD_LEVEL,NUM_TIER_1,NUM_TIER_2,STR_DESCRIPTION".split(","))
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
            write([str(unit), area, name, str(sec + 1), kind, "en", level, t1, t2, text(rng, words)])
        written += n
        unit += 1


if __name__ == "__main__":
    main()
