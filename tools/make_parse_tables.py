#!/usr/bin/env python3
"""Turns bison's XML report of eiffel.y into the C++ parse tables of parse_tables.h."""

import argparse
import re
import sys
import xml.etree.ElementTree as ET
from collections import Counter

FLAG = -32768
NTOKENS = 138
NTBASE = 138
NNTS = 129
NSYMS = NTOKENS + NNTS
MAX_TOKEN = 371
NRULES = 399
BISON_STATES = 691
NSTATES = BISON_STATES + 1  # one more: the final state reached from the accept state
FINAL = NSTATES - 1
ACCEPT_STATE = FINAL - 1  # bison's accept state, renumbered; shifts end of input to FINAL

# Terminal numbers 106..137 by name, after codes 258..360 at 3..105.
OPERATOR_TERMINALS = [
    "E_IMPLIES", "E_OR", "E_XOR", "E_AND", "'='", "E_NE", "'<'", "'>'", "E_LE", "E_GE",
    "'+'", "'-'", "'*'", "'/'", "E_DIV", "E_MOD", "'^'", "E_NOT", "E_OLD",
    "':'", "','", "';'", "'['", "']'", "'{'", "'}'", "'('", "')'", "'!'", "'.'", "'$'", "'?'",
]

# Node-valued tokens (codes 258..268); every other terminal carries kind 1.
NODE_TOKEN_CODES = range(258, 269)
KIND1_NONTERMINALS = {"Semicolons"}
MANIFEST_TYPE_OPT = {382, 383}

CONFLICTS_TOTAL = 468
CONFLICTS_REDUCE = 290
CONFLICTS_SHIFT = 160
CONFLICTS_LEFT = 18
# The conflicts left to the default shift: (production, look-ahead) -> count.
LEFT_CONFLICTS = {
    (195, "'+'"): 1, (195, "'-'"): 1, (195, "E_FREEOP"): 1,
    (216, "error"): 1, (285, "'('"): 1,
    (306, "'('"): 7, (306, "'{'"): 1,
    (310, "'['"): 1, (311, "'['"): 1, (312, "'['"): 1, (323, "'['"): 1,
    (368, "'('"): 1,
}

NO_LOOKAHEAD_RULES = [11, 104, 117, 188, 2, 3, 4, 7, 8, 114, 157, 177, 275]
LOOKAHEAD_RULES = [112, 5, 6]
ERROR_SHIFT_STATES = 10
ERROR_REDUCE_RULES = [189, 190, 191, 281]
RULE_LENGTHS = {1: 0, 3: 13, 4: 14, 171: 8, 399: 1}


class GrammarError(Exception):
    pass


def require(fact, message):
    if not fact:
        raise GrammarError(message)


def read_rules_of_source(path):
    """(lhs, rhs symbols, number in the trailing comment) per alternative, in order."""
    text = open(path, encoding="utf-8").read()
    parts = text.split("\n%%")
    require(len(parts) >= 2, f"{path}: no rules section")
    body = parts[1]
    token_re = re.compile(r"/\*\s*(\d+)\s*\*/|/\*.*?\*/|'[^']*'|%empty|%prec\s+\S+|[A-Za-z_][A-Za-z_0-9]*|[:|;]",
                          re.S)
    alternatives = []
    lhs = pending = None
    rhs, nums = [], []
    for m in token_re.finditer(body):
        tok = m.group(0)
        if m.group(1):
            require(lhs is not None, f"{path}: production number {m.group(1)} outside a production")
            nums.append(int(m.group(1)))
        elif tok.startswith("/*") or tok == "%empty" or tok.startswith("%prec"):
            continue
        elif tok == ":":
            require(lhs is None and pending is not None, f"{path}: stray ':'")
            lhs, pending = pending, None
        elif tok in "|;":
            require(lhs is not None, f"{path}: stray '{tok}'")
            alternatives.append((lhs, rhs, nums))
            rhs, nums = [], []
            if tok == ";":
                lhs = None
        elif lhs is None:
            require(pending is None, f"{path}: no ':' after {pending}")
            pending = tok
        else:
            rhs.append(tok)
    return alternatives


def load(xml_path):
    root = ET.parse(xml_path).getroot()
    grammar = root.find("grammar")
    rules = {}
    for r in grammar.find("rules"):
        num = int(r.get("number"))
        lhs = r.find("lhs").text
        rhs = [s.text for s in r.find("rhs").findall("symbol")]
        rules[num] = (lhs, rhs, r.get("usefulness"))
    terminals = {}
    for t in grammar.find("terminals"):
        terminals[t.get("name")] = (int(t.get("symbol-number")), int(t.get("token-number")))
    nonterminals = {}
    for n in grammar.find("nonterminals"):
        nonterminals[n.get("name")] = int(n.get("symbol-number"))
    states = []
    for s in root.find("automaton"):
        num = int(s.get("number"))
        actions = s.find("actions")
        trans = [(t.get("type"), t.get("symbol"), int(t.get("state")))
                 for t in actions.find("transitions")]
        errors = [e.get("symbol") for e in actions.find("errors")]
        reds = [(r.get("symbol"), r.get("rule"), r.get("enabled") == "true")
                for r in actions.find("reductions")]
        resolutions = [(int(x.get("rule")), x.get("symbol"), x.get("type"))
                       for x in s.find("solved-conflicts")]
        states.append((num, trans, errors, reds, resolutions))
    require([s[0] for s in states] == list(range(len(states))), "automaton states out of order")
    return rules, terminals, nonterminals, states


def build(xml_path, source_path):
    rules, terminals, nonterminals, bstates = load(xml_path)

    # Productions: bison's rule r is production r.
    require(len(rules) == NRULES + 1, f"{len(rules) - 1} productions, expected {NRULES}")
    require(rules[0][:2] == ("$accept", ["Class_declarations", "$end"]),
            "rule 0 is not $accept: Class_declarations $end")
    for r in range(1, NRULES + 1):
        require(rules[r][2] == "useful", f"production {r} is useless")
    if source_path:
        alts = read_rules_of_source(source_path)
        require(len(alts) == NRULES, f"{source_path}: {len(alts)} alternatives, expected {NRULES}")
        for i, (lhs, rhs, nums) in enumerate(alts, start=1):
            require(nums == [i], f"{source_path}: alternative {i} is numbered {nums}")
            require((lhs, rhs) == tuple(rules[i][:2]),
                    f"{source_path}: production {i} differs from bison's rule {i}")
    for r, n in RULE_LENGTHS.items():
        require(len(rules[r][1]) == n, f"production {r} has length {len(rules[r][1])}, expected {n}")

    # Terminals, numbered as bison numbered them; check the fixed order.
    term_num = {}
    for name, (num, code) in terminals.items():
        term_num[name] = num
    require(len(term_num) == NTOKENS - 1, f"{len(term_num)} terminals besides $undefined, expected {NTOKENS - 1}")
    require(terminals.get("$end") == (0, 0), "$end is not terminal 0 / code 0")
    require(terminals.get("error") == (1, 256), "error is not terminal 1 / code 256")
    codes = {}
    for name, (num, code) in terminals.items():
        if 258 <= code <= 360:
            require(num == code - 255, f"{name} ({code}) is terminal {num}, expected {code - 255}")
        codes[name] = code
    for i, name in enumerate(OPERATOR_TERMINALS, start=106):
        require(term_num.get(name) == i, f"{name} is terminal {term_num.get(name)}, expected {i}")
    named = {n: c for n, c in codes.items() if n.startswith("E_")}
    require(sorted(named.values()) == list(range(258, MAX_TOKEN + 1)),
            "named tokens do not cover the codes 258..371 once each")
    for name in OPERATOR_TERMINALS:
        if name.startswith("'"):
            require(codes[name] == ord(name[1]), f"{name} has code {codes[name]}")

    # Nonterminals: bison's $accept is dropped; the user's move down by one.
    require(nonterminals.get("$accept") == NTBASE, "$accept is not bison's first nonterminal")
    require(len(nonterminals) == NNTS + 1, f"{len(nonterminals) - 1} nonterminals, expected {NNTS}")
    sym_num = dict(term_num)
    for name, num in nonterminals.items():
        if name != "$accept":
            sym_num[name] = num - 1
    require(sym_num["Class_declarations"] == NTBASE, "Class_declarations is not the first nonterminal")
    names = [None] * NSYMS
    for name, num in sym_num.items():
        names[num] = name
    names[2] = "$undefined"
    require(all(names), "symbol numbering has gaps")

    kinds = [1] * NSYMS
    for name, code in codes.items():
        if code in NODE_TOKEN_CODES:
            kinds[term_num[name]] = 2
    for num in range(NTBASE, NSYMS):
        kinds[num] = 1 if names[num] in KIND1_NONTERMINALS else 2

    # States: bison's accept state becomes ACCEPT_STATE; FINAL is added.
    require(len(bstates) == BISON_STATES, f"{len(bstates)} states, expected {BISON_STATES}")
    accept = [s[0] for s in bstates if any(r[1] == "accept" for r in s[3])]
    require(len(accept) == 1, "no single accept state")
    swap = {accept[0]: ACCEPT_STATE, ACCEPT_STATE: accept[0]}

    def st(n):
        return swap.get(n, n)

    actions = [dict() for _ in range(NSTATES)]   # terminal -> ('s', state) | ('r', rule)
    gotos = [dict() for _ in range(NNTS)]        # nonterminal - NTBASE -> {state: target}
    access = [None] * NSTATES
    access[0] = NTBASE  # kind 2, as for a nonterminal
    access[FINAL] = 0
    reductions = [set() for _ in range(NSTATES)]
    resolved = Counter()
    left = Counter()
    rr_conflicts = 0
    for num, trans, errors, reds, resolutions in bstates:
        s = st(num)
        require(not errors, f"state {num} has explicit error actions (%nonassoc)")
        for kind, sym, target in trans:
            t = st(target)
            access[t] = sym_num[sym] if access[t] is None else access[t]
            require(access[t] == sym_num[sym], f"state {target} is entered through two symbols")
            if kind == "shift":
                actions[s][sym_num[sym]] = ("s", t)
            else:
                gotos[sym_num[sym] - NTBASE][s] = t
        shifted = {sym for kind, sym, _ in trans if kind == "shift"}
        for sym, rule, enabled in reds:
            if rule == "accept":
                require(sym == "$default" and s == ACCEPT_STATE, "unexpected accept action")
                actions[s][0] = ("s", FINAL)
                continue
            rule = int(rule)
            require(sym != "$default", f"state {num} has a default reduction in the report")
            if enabled:
                t = sym_num[sym]
                require(t not in actions[s], f"state {num}: two actions on {sym}")
                actions[s][t] = ("r", rule)
                reductions[s].add(rule)
            elif sym in shifted:
                left[(rule, sym)] += 1
            else:
                rr_conflicts += 1
        for rule, sym, how in resolutions:
            resolved[how] += 1
    for s in range(NSTATES):
        require(access[s] is not None, f"state {s} is unreachable")

    # Conflicts.
    total = resolved["shift"] + resolved["reduce"] + sum(left.values())
    require(rr_conflicts == 0, f"{rr_conflicts} reduce-reduce conflicts")
    require(resolved["error"] == 0, f"{resolved['error']} conflicts settled as errors")
    require(resolved["reduce"] == CONFLICTS_REDUCE,
            f"{resolved['reduce']} conflicts settled by reducing, expected {CONFLICTS_REDUCE}")
    require(resolved["shift"] == CONFLICTS_SHIFT,
            f"{resolved['shift']} conflicts settled by shifting, expected {CONFLICTS_SHIFT}")
    require(sum(left.values()) == CONFLICTS_LEFT,
            f"{sum(left.values())} conflicts left to the default, expected {CONFLICTS_LEFT}")
    require(total == CONFLICTS_TOTAL, f"{total} shift-reduce conflicts, expected {CONFLICTS_TOTAL}")
    require(dict(left) == LEFT_CONFLICTS, f"conflicts left to the default differ: {dict(left)}")

    # Defaults: none where the error token is shifted; else the only reduction,
    # or the Manifest_type_opt one of two.
    defact = [0] * NSTATES
    for s in range(NSTATES):
        if actions[s].get(1, ("r", 0))[0] == "s":
            continue
        reds = reductions[s]
        if len(reds) == 1:
            defact[s] = next(iter(reds))
        elif len(reds) == 2:
            mt = reds & MANIFEST_TYPE_OPT
            require(len(mt) == 1, f"state {s} reduces by {sorted(reds)}: no Manifest_type_opt production")
            defact[s] = mt.pop()
        else:
            require(not reds, f"state {s} reduces by {sorted(reds)}")
        if defact[s]:
            actions[s] = {t: a for t, a in actions[s].items() if a != ("r", defact[s])}

    pact_flag = [not actions[s] for s in range(NSTATES)]
    for s in range(NSTATES):
        require(not pact_flag[s] or defact[s] or s == FINAL, f"state {s} has no action at all")

    # Reading the look-ahead.
    for r in NO_LOOKAHEAD_RULES + LOOKAHEAD_RULES:
        where = [s for s in range(NSTATES) if r in reductions[s]]
        require(where, f"no state reduces by production {r}")
        for s in where:
            if r in NO_LOOKAHEAD_RULES:
                require(pact_flag[s], f"state {s} reads a token before reducing by production {r}")
            else:
                require(not pact_flag[s], f"state {s} reduces by production {r} without reading a token")

    # The error token.
    on_error = {s: actions[s][1] for s in range(NSTATES) if 1 in actions[s]}
    shifts = [s for s, a in on_error.items() if a[0] == "s"]
    reduces = sorted(a[1] for a in on_error.values() if a[0] == "r")
    require(len(on_error) == ERROR_SHIFT_STATES + len(ERROR_REDUCE_RULES),
            f"{len(on_error)} states act on the error token")
    require(len(shifts) == ERROR_SHIFT_STATES, f"{len(shifts)} states shift the error token")
    require(reduces == ERROR_REDUCE_RULES, f"states reduce on the error token by {reduces}")
    for s in shifts:
        require(defact[s] == 0, f"state {s} shifts the error token and has a default")

    # Gotos: the most common target is the default.
    defgoto = [0] * NNTS
    goto_rows = [dict() for _ in range(NNTS)]
    for n in range(NNTS):
        require(gotos[n], f"nonterminal {names[n + NTBASE]} has no goto")
        counts = Counter(gotos[n].values())
        best = max(counts.items(), key=lambda kv: (kv[1], -kv[0]))[0]
        defgoto[n] = best
        goto_rows[n] = {s: t for s, t in gotos[n].items() if t != best}

    # Pack action and goto rows into yytable/yycheck. Every row gets a base of
    # its own (identical action rows share one), so a probe with a key that
    # the row lacks can never match another row's entry.
    rows = []
    for s in range(NSTATES):
        if actions[s]:
            rows.append(("a", s, {t: (a[1] if a[0] == "s" else -a[1]) for t, a in actions[s].items()}))
    for n in range(NNTS):
        if goto_rows[n]:
            rows.append(("g", n, goto_rows[n]))
    rows.sort(key=lambda r: (-len(r[2]), -(max(r[2]) - min(r[2])), r[0], r[1]))
    table, check = {}, {}
    used_bases = set()
    shared = {}
    pact = [FLAG] * NSTATES
    pgoto = [FLAG] * NNTS
    for kind, idx, row in rows:
        key = tuple(sorted(row.items()))
        if kind == "a" and key in shared:
            pact[idx] = shared[key]
            continue
        lo = -min(row)
        base = lo
        while True:
            if base not in used_bases and base != FLAG and all(base + k not in check for k in row):
                break
            base += 1
        used_bases.add(base)
        for k, v in row.items():
            table[base + k] = v
            check[base + k] = k
        if kind == "a":
            pact[idx] = base
            shared[key] = base
        else:
            pgoto[idx] = base
    last = max(check)
    yytable = [table.get(i, 0) for i in range(last + 1)]
    yycheck = [check.get(i, -1) for i in range(last + 1)]

    # Replay every lookup against the packed tables.
    def action(s, t):
        if pact[s] == FLAG:
            return None
        i = pact[s] + t
        return yytable[i] if 0 <= i <= last and yycheck[i] == t else None

    def goto(n, s):
        i = pgoto[n] + s
        return yytable[i] if pgoto[n] != FLAG and 0 <= i <= last and yycheck[i] == s else defgoto[n]

    for s in range(NSTATES):
        for t in range(NSYMS + 1):
            want = actions[s].get(t)
            want = None if want is None else (want[1] if want[0] == "s" else -want[1])
            require(action(s, t) == want, f"packed action of state {s} on {t} is wrong")
    for n in range(NNTS):
        for s, target in gotos[n].items():
            require(goto(n, s) == target, f"packed goto of {names[n + NTBASE]} from {s} is wrong")
    require(action(ACCEPT_STATE, 0) == FINAL, "end of input is not accepted")
    start = goto(sym_num["Class_declarations"] - NTBASE, 0)
    require(action(start, 0) == ACCEPT_STATE, "end of input after Class_declarations does not reach acceptance")

    translate = [2] * (MAX_TOKEN + 1)
    for name, (num, code) in terminals.items():
        translate[code] = num

    r1 = [0] + [sym_num[rules[r][0]] for r in range(1, NRULES + 1)]
    r2 = [0] + [len(rules[r][1]) for r in range(1, NRULES + 1)]
    rhs_kinds = [""] + ["".join(str(kinds[sym_num[x]]) for x in rules[r][1]) for r in range(1, NRULES + 1)]
    types1 = [kinds[access[s]] for s in range(NSTATES)]
    types2 = kinds[:NTOKENS]

    return {
        "named": named, "last": last, "translate": translate, "r1": r1, "r2": r2,
        "defact": defact, "defgoto": defgoto, "pact": pact, "pgoto": pgoto,
        "table": yytable, "check": yycheck, "types1": types1, "types2": types2,
        "kinds": kinds, "rhs_kinds": rhs_kinds, "names": names,
    }


def c_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def int_array(name, values):
    lines = []
    for i in range(0, len(values), 12):
        lines.append("    " + ", ".join(str(v) for v in values[i:i + 12]) + ",")
    return f"const int {name}[] = {{\n" + "\n".join(lines) + "\n};\n"


def str_array(name, values):
    lines = [f"    {c_string(v)}," for v in values]
    return f"const char* const {name}[] = {{\n" + "\n".join(lines) + "\n};\n"


def emit(t, out_path):
    parts = [
        "// Parse tables of the Eiffel grammar; generated by tools/make_parse_tables.py, do not edit.\n",
        '#include "parser/parse_tables.h"\n',
        '#include "syntax/tokens.h"\n\n',
        "// The token codes of the grammar are those of the scanner.\n",
    ]
    for name, code in sorted(t["named"].items(), key=lambda kv: kv[1]):
        parts.append(f'static_assert(SX_EIFFEL_TOKENS::{name} == {code}, "{name} differs from eiffel.y");\n')
    parts.append("\nnamespace sx_tables {\n\n")
    parts.append(f"const int yyLast = {t['last']};\n\n")
    for name in ["translate", "r1", "r2", "defact", "defgoto", "pact", "pgoto", "table", "check",
                 "types1", "types2", "kinds"]:
        parts.append(int_array("yy" + name, t[name]) + "\n")
    parts.append(str_array("yyrhs_kinds", t["rhs_kinds"]) + "\n")
    parts.append(str_array("yytname", t["names"]) + "\n")
    parts.append("}  // namespace sx_tables\n")
    with open(out_path, "w", encoding="utf-8") as f:
        f.write("".join(parts))


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("xml", help="bison --xml report of eiffel.y")
    ap.add_argument("output", help="parse_tables.cpp to write")
    ap.add_argument("--grammar", help="eiffel.y, to check the production numbers written in it")
    args = ap.parse_args()
    try:
        tables = build(args.xml, args.grammar)
    except GrammarError as e:
        print(f"make_parse_tables: {e}", file=sys.stderr)
        return 1
    emit(tables, args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
