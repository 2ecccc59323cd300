#!/usr/bin/env python3
"""Writes a copy of the scanner rules without the `full` table option.

usage: plain_scanner_rules.py RULES.l OUT.l

flex then builds the plain recognizer's automaton with its default compressed
tables. Fails unless exactly one option line asks for full tables.
"""

import re
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    text = open(sys.argv[1]).read()
    plain, count = re.subn(r"^(%option[^\n]*?) full(?=[ \n])", r"\1", text, flags=re.M)
    if count != 1:
        sys.exit("plain_scanner_rules.py: expected one option line with `full` in " + sys.argv[1])
    with open(sys.argv[2], "w") as out:
        out.write(plain)


if __name__ == "__main__":
    main()
