#!/usr/bin/env python3
"""Writes a deterministic tree of classic-syntax Eiffel class files for load benchmarks.

usage: make_class_tree.py DIR [--classes N] [--seed S]

Every class file holds one class (a few hold two) and together they use every
construct the loader reads: indexing, header marks, generics with constraints,
inheritance with adaptation, creation and convert clauses, attributes,
constants, unique values, operator and alias names, assigners, once, external
and deferred routines, assertions, locals, every instruction and expression
form, agents, strings of all kinds, invariants. About 6 KB a class.
"""

import argparse
import os
import random

TYPES = ["INTEGER", "STRING", "BOOLEAN", "REAL", "CHARACTER", "DOUBLE", "ANY"]
GENERIC = ["LIST", "ARRAY", "ARRAYED_LIST", "LINKED_LIST", "SET"]
WORDS = ["count", "item", "value", "index", "total", "name", "size", "key", "data", "level",
         "width", "height", "owner", "parent", "child", "state", "status", "mode", "cache", "buffer"]


class Writer:
    def __init__(self, rng, names):
        self.rng = rng
        self.names = names  # every class name of the tree
        self.lines = []

    def out(self, depth=0, text=""):
        self.lines.append(("    " * depth + text) if text else "")

    def pick(self, seq):
        return self.rng.choice(seq)

    def word(self):
        return self.pick(WORDS) + "_" + str(self.rng.randint(1, 99))

    def other_class(self):
        return self.pick(self.names)

    def simple_type(self):
        r = self.rng.random()
        if r < 0.55:
            return self.pick(TYPES)
        if r < 0.75:
            return self.pick(GENERIC) + " [" + self.pick(TYPES) + "]"
        if r < 0.85:
            return self.other_class()
        if r < 0.90:
            return "HASH_TABLE [" + self.pick(GENERIC) + " [" + self.pick(TYPES) + "], STRING]"
        if r < 0.94:
            return "like Current"
        if r < 0.97:
            return "expanded " + self.pick(["INTEGER", "POINT", "COLOR"])
        return self.pick(["BIT 32", "separate BUFFER [STRING]", "like " + self.word()])

    def expression(self, depth=0):
        r = self.rng.random()
        if depth > 2 or r < 0.25:
            return self.pick([self.word(), str(self.rng.randint(0, 1000)), "Current", "Result", "True",
                              "Void", "'c'", '"text"', "3.14", "1_000_000", "%s.count" % self.word()])
        if r < 0.55:
            op = self.pick(["+", "-", "*", "/", "//", "\\\\", "^", "=", "/=", "<", ">", "<=", ">=",
                            "and", "or", "xor", "and then", "or else", "implies", "@", "#x"])
            return "%s %s %s" % (self.expression(depth + 1), op, self.expression(depth + 1))
        if r < 0.65:
            return self.pick(["not ", "- ", "+ ", "old ", "#! "]) + self.expression(depth + 1)
        if r < 0.75:
            return "(%s)" % self.expression(depth + 1)
        if r < 0.85:
            return "%s.%s (%s, %s)" % (self.word(), self.word(), self.expression(depth + 1),
                                      self.expression(depth + 1))
        return self.pick(["%s [%s]" % (self.word(), self.expression(depth + 1)),
                          "Result [1]", "Current [2]", "(|%s|).out" % self.word(),
                          "{INTEGER} 5", "<<1, 2, 3>>", "[%s, 2]" % self.word(), "once \"key\"",
                          "strip (%s, %s)" % (self.word(), self.word()), "$%s" % self.word(),
                          "$Current", "agent %s (?, {INTEGER}, 1)" % self.word(),
                          "agent Current.%s" % self.word(), "agent {%s}.%s" % (self.other_class(), self.word()),
                          "create {ARRAY [INTEGER]}.make (1, 10)", "0101B", "{REAL} 2.5e3",
                          "feature {%s}.%s" % (self.other_class(), self.word()),
                          "{%s}.%s (1)" % (self.other_class(), self.word()),
                          "Precursor {%s} (1)" % self.other_class()])

    def assertion(self, depth):
        tag = self.rng.random() < 0.6
        text = self.expression()
        self.out(depth, ("%s: %s" % (self.word(), text)) if tag else text)

    def instructions(self, depth, budget):
        for _ in range(budget):
            r = self.rng.random()
            w = self.word()
            if r < 0.25:
                self.out(depth, "%s := %s" % (w, self.expression()))
            elif r < 0.32:
                self.out(depth, self.pick(["create %s.make (%s)" % (w, self.expression()),
                                           "create {%s} %s" % (self.other_class(), w),
                                           "create {LINKED_LIST [STRING]} Result.make",
                                           "!!%s.make" % w, "!%s! %s.make (1)" % (self.other_class(), w),
                                           "create %s" % w]))
            elif r < 0.42:
                self.out(depth, "%s.%s (%s)" % (w, self.word(), self.expression()))
            elif r < 0.50:
                self.out(depth, "if %s then" % self.expression())
                self.instructions(depth + 1, 2)
                self.out(depth, "elseif %s then" % self.expression())
                self.instructions(depth + 1, 1)
                self.out(depth, "else")
                self.instructions(depth + 1, 1)
                self.out(depth, "end")
            elif r < 0.56:
                self.out(depth, "from")
                self.out(depth + 1, "%s := 1" % w)
                self.out(depth, "invariant")
                self.out(depth + 1, "%s >= 1" % w)
                self.out(depth, "variant")
                self.out(depth + 1, "%s - %s" % (self.word(), w))
                self.out(depth, "until")
                self.out(depth + 1, "%s > %s" % (w, self.word()))
                self.out(depth, "loop")
                self.instructions(depth + 1, 2)
                self.out(depth + 1, "%s := %s + 1" % (w, w))
                self.out(depth, "end")
            elif r < 0.61:
                self.out(depth, "inspect %s" % w)
                self.out(depth, "when 1, 2 then")
                self.instructions(depth + 1, 1)
                self.out(depth, "when 3 .. 5, 'c' then")
                self.instructions(depth + 1, 1)
                self.out(depth, "else")
                self.out(depth, "end")
            elif r < 0.64:
                self.out(depth, 'debug ("trace")')
                self.out(depth + 1, 'io.put_string ("value: %N")')
                self.out(depth, "end")
            elif r < 0.67:
                self.out(depth, "check %s /= Void end" % w)
            elif r < 0.72:
                self.out(depth, "%s ?= %s" % (w, self.word()))
            elif r < 0.76:
                self.out(depth, "%s [%s] := %s" % (w, self.expression(), self.expression()))
            elif r < 0.80:
                self.out(depth, "Result := %s" % self.expression())
            elif r < 0.84:
                self.out(depth, "Current.%s (%s)" % (self.word(), self.expression()))
            elif r < 0.87:
                self.out(depth, "Precursor (%s)" % self.expression())
            elif r < 0.90:
                self.out(depth, "%s := agent %s.%s (?, %s)" % (w, self.word(), self.word(), self.expression()))
            elif r < 0.93:
                self.out(depth, "%s := \"[" % w)
                self.lines.append("        verbatim text with \"quotes\" and % signs")
                self.lines.append("    ]\"")
            elif r < 0.96:
                self.out(depth, '%s := "multi-line %%N string %%' % w)
                self.lines.append('            %with continuation"')
            else:
                self.out(depth, "%s := (%s).%s" % (w, self.expression(), self.word()))

    def routine(self, depth):
        r = self.rng.random()
        name = self.word()
        args = ""
        if self.rng.random() < 0.6:
            args = " (%s: %s; %s, %s: %s)" % (self.word(), self.simple_type(), self.word(), self.word(),
                                              self.simple_type())
        result = (": " + self.simple_type()) if self.rng.random() < 0.5 else ""
        prefix = ""
        if r < 0.05:
            prefix = "frozen "
        elif r < 0.08:
            name, args, result = 'infix "+"', " (other: like Current)", ": like Current"
        elif r < 0.10:
            name, args, result = 'prefix "-"', "", ": like Current"
        elif r < 0.12:
            name, args, result = 'infix "|<"', " (other: ANY)", ": BOOLEAN"
        elif r < 0.14:
            name, args, result = 'item alias "[]"', " (i: INTEGER)", ": STRING assign put_" + self.word()
        elif r < 0.15:
            name, args, result = 'plus alias "+" convert', " (o: like Current)", ": like Current"
        elif r < 0.16:
            name, args, result = 'infix "and then"', " (o: BOOLEAN)", ": BOOLEAN"
        self.out(depth, "%s%s%s%s is" % (prefix, name, args, result))
        self.out(depth + 2, "-- %s the %s of the %s." % (self.pick(["Compute", "Set", "Reset", "Find"]),
                                                       self.word(), self.word()))
        kind = self.rng.random()
        if kind < 0.05:
            self.out(depth + 1, "deferred")
            self.out(depth + 1, "end")
            return
        if kind < 0.08:
            self.out(depth + 1, 'external "C"')
            self.out(depth + 1, 'alias "c_%s"' % self.word())
            self.out(depth + 1, "end")
            return
        if self.rng.random() < 0.05:
            self.out(depth + 1, 'obsolete "use %s instead"' % self.word())
        if self.rng.random() < 0.6:
            self.out(depth + 1, self.pick(["require", "require else"]))
            for _ in range(self.rng.randint(1, 3)):
                self.assertion(depth + 2)
        if self.rng.random() < 0.6:
            self.out(depth + 1, "local")
            self.out(depth + 2, "%s, %s: %s" % (self.word(), self.word(), self.simple_type()))
            self.out(depth + 2, "%s: %s" % (self.word(), self.simple_type()))
        self.out(depth + 1, "once" if kind < 0.15 else "do")
        self.instructions(depth + 2, self.rng.randint(2, 7))
        if self.rng.random() < 0.5:
            self.out(depth + 1, self.pick(["ensure", "ensure then"]))
            for _ in range(self.rng.randint(1, 2)):
                self.assertion(depth + 2)
        if self.rng.random() < 0.05:
            self.out(depth + 1, "rescue")
            self.out(depth + 2, "retry")
        self.out(depth + 1, "end")
        self.out()

    def klass(self, name):
        rng = self.rng
        self.out(0, "indexing")
        self.out(1, 'description: "Generated class %s for %s"' % (name, self.word()))
        self.out(1, 'author: "generator"; revision: %d' % rng.randint(1, 500))
        self.out()
        mark = rng.random()
        head = "class"
        if mark < 0.10:
            head = "deferred class"
        elif mark < 0.14:
            head = "expanded class"
        elif mark < 0.17:
            head = "frozen class"
        generics = ""
        if rng.random() < 0.2:
            generics = " [G, H -> %s create make end]" % self.other_class()
        self.out(0, "%s %s%s" % (head, name, generics))
        if rng.random() < 0.03:
            self.out(0, 'obsolete "replaced by %s"' % self.other_class())
        self.out()
        if rng.random() < 0.8:
            self.out(0, "inherit")
            self.out(1, self.other_class())
            if rng.random() < 0.5:
                self.out(2, "rename")
                self.out(3, "%s as %s, %s as %s" % (self.word(), self.word(), self.word(), self.word()))
                self.out(2, "export")
                self.out(3, "{NONE} all")
                self.out(3, "{ANY} %s, %s" % (self.word(), self.word()))
                self.out(2, "undefine")
                self.out(3, self.word())
                self.out(2, "redefine")
                self.out(3, "%s, %s" % (self.word(), self.word()))
                self.out(2, "select")
                self.out(3, self.word())
                self.out(2, "end")
            if rng.random() < 0.4:
                self.out(1, "%s [INTEGER]" % self.other_class())
            if rng.random() < 0.2:
                self.out(1, "ANY")
            self.out()
        if rng.random() < 0.7:
            self.out(0, self.pick(["create", "creation"]))
            self.out(1, "make, make_from_%s" % self.word())
            if rng.random() < 0.3:
                self.out(0, "create {%s, ANY}" % self.other_class())
                self.out(1, "make_special")
            self.out()
        if rng.random() < 0.1:
            self.out(0, "convert")
            self.out(1, "make_from_string ({STRING}), to_string: {STRING}")
            self.out()
        self.out(0, "feature -- Access")
        self.out()
        for _ in range(rng.randint(3, 8)):
            names = self.word() if rng.random() < 0.7 else "%s, %s" % (self.word(), self.word())
            self.out(1, "%s: %s" % (names, self.simple_type()))
            self.out(3, "-- The %s." % self.word())
            self.out()
        self.out(1, "Max_%s: INTEGER is %d" % (self.word(), rng.randint(1, 1000)))
        self.out(1, "Ratio: REAL is -2.5")
        self.out(1, 'Label: STRING is "label"')
        self.out(1, "Letter: CHARACTER is 'x'")
        self.out(1, "Enabled: BOOLEAN is True")
        self.out(1, "Red, Green, Blue: INTEGER is unique")
        self.out()
        for clause in range(rng.randint(1, 2)):
            clients = self.pick(["", " {NONE}", " {ANY}", " {%s, %s}" % (self.other_class(), self.other_class())])
            self.out(0, "feature%s -- %s" % (clients, self.pick(["Basic operations", "Implementation",
                                                                  "Status report", "Element change"])))
            self.out()
            for _ in range(rng.randint(2, 5)):
                self.routine(1)
        self.out(0, "invariant")
        for _ in range(rng.randint(1, 3)):
            self.assertion(1)
        self.out()
        self.out(0, "indexing")
        self.out(1, 'library: "generated"')
        self.out(0, "end -- class %s" % name)
        self.out()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("dir")
    parser.add_argument("--classes", type=int, default=5000)
    parser.add_argument("--seed", type=int, default=1)
    options = parser.parse_args()

    rng = random.Random(options.seed)
    names = ["CLASS_%05d" % i for i in range(options.classes)]
    per_dir = 40
    index = 0
    while index < len(names):
        cluster = os.path.join(options.dir, "cluster_%02d" % (index // (per_dir * 10)),
                               "sub_%03d" % (index // per_dir))
        os.makedirs(cluster, exist_ok=True)
        count = min(per_dir, len(names) - index)
        for k in range(count):
            name = names[index + k]
            writer = Writer(rng, names)
            writer.klass(name)
            # One file in fifty holds a second, small class.
            if rng.random() < 0.02:
                writer.out(0, "class %s_EXTRA inherit %s end" % (name, name))
            with open(os.path.join(cluster, name.lower() + ".e"), "w") as f:
                f.write("\n".join(writer.lines))
                f.write("\n")
        index += count


if __name__ == "__main__":
    main()
