#!/usr/bin/env python3
"""Writes class files made of a few very long tokens, to time the scanner on them.

usage: make_long_token_classes.py DIR

blanks_10mb.e, blanks_20mb.e, blanks_40mb.e: `class A`, then that many blanks
(spaces and tabs: one token), then `end`; comment_10mb.e: a comment line
of 10 MB; string_10mb.e: a manifest string of 10 MB; ordinary_10mb.e: 10 MB of
ordinary short tokens (attributes and routines). Each directory holds one file,
so that eiffel-load-bench can time each alone.
"""

import os
import sys

MB = 1024 * 1024


def write(directory, name, text):
    path = os.path.join(directory, name[:-2])
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name), "w") as f:
        f.write(text)


def blanks(size):
    return "class A" + " \t" * (size // 2) + "end\n"


def ordinary(size):
    parts = ["class A\nfeature\n"]
    total = len(parts[0])
    i = 0
    while total < size:
        part = ("\tvalue_%d: INTEGER\n\tset_%d (a: INTEGER) is\n\t\t\t-- Set it.\n\t\tdo\n"
                "\t\t\tvalue_%d := a + %d * (a - 1)\n\t\tend\n" % (i, i, i, i))
        parts.append(part)
        total += len(part)
        i += 1
    parts.append("end\n")
    return "".join(parts)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    directory = sys.argv[1]
    for size in (10, 20, 40):
        write(directory, "blanks_%dmb.e" % size, blanks(size * MB))
    write(directory, "comment_10mb.e", "class A -- " + "c" * (10 * MB) + "\nend\n")
    write(directory, "string_10mb.e", "class A feature s: STRING is \"" + "s" * (10 * MB) + "\" end\n")
    write(directory, "ordinary_10mb.e", ordinary(10 * MB))


if __name__ == "__main__":
    main()
