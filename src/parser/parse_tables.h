// LALR(1) parse tables of the Eiffel grammar, generated at build time from eiffel.y.
#pragma once

// The definitions live in parse_tables.cpp, written into the build tree by
// tools/make_parse_tables.py from bison's XML report of src/parser/eiffel.y.
//
// Numbering: terminals 0..137 (0 end of input, 1 error, 2 undefined, 3..105
// token codes 258..360, then the operators and punctuation), nonterminals
// 138..266, productions 1..399 (index 0 belongs to none), states 0..691.
//
// Action lookup for state s and terminal t: n = yypact[s] + t applies when
// yypact[s] != yyFlag, 0 <= n <= yyLast and yycheck[n] == t; otherwise the
// state's default (yydefact[s], 0 = error) applies. An applying entry
// a = yytable[n] means: a == yyFinal accept, a > 0 shift to state a,
// a < 0 (and != yyFlag) reduce by production -a, 0 or yyFlag error.
// Goto after reducing to nonterminal N with state s uncovered:
// g = yypgoto[N - yyNtbase] + s gives yytable[g] when 0 <= g <= yyLast and
// yycheck[g] == s, else yydefgoto[N - yyNtbase].
namespace sx_tables {

inline constexpr int yyFlag = -32768;   // missing entry / reduce without look-ahead
inline constexpr int yyNtokens = 138;   // terminal symbols 0..137
inline constexpr int yyNtbase = 138;    // first nonterminal number
inline constexpr int yyNnts = 129;      // nonterminals 138..266
inline constexpr int yyNsyms = 267;     // all symbols; also the number of a code above yyMax_token
inline constexpr int yyMax_token = 371; // largest token code
inline constexpr int yyNrules = 399;    // productions 1..399
inline constexpr int yyNstates = 692;   // states 0..691
inline constexpr int yyFinal = 691;     // accept when an action equals it

extern const int yyLast;  // last index of yytable and yycheck

// Token code 0..yyMax_token -> terminal number (2 for a code no symbol uses).
extern const int yytranslate[yyMax_token + 1];
// Production -> left-hand nonterminal number (entry 0 is 0).
extern const int yyr1[yyNrules + 1];
// Production -> number of right-hand symbols (entry 0 is 0).
extern const int yyr2[yyNrules + 1];
// State -> default production, 0 when it has none.
extern const int yydefact[yyNstates];
// Nonterminal - yyNtbase -> default goto state.
extern const int yydefgoto[yyNnts];
// State -> base into yytable/yycheck by terminal; yyFlag when the state's only
// action is its default reduction (taken without reading a token).
extern const int yypact[yyNstates];
// Nonterminal - yyNtbase -> base into yytable/yycheck by state; yyFlag for none.
extern const int yypgoto[yyNnts];
// Packed actions and gotos, indexes 0..yyLast.
extern const int yytable[];
// Owner of each yytable entry: terminal for actions, state for gotos, -1 free.
extern const int yycheck[];
// State -> value kind (1 or 2) of the symbol through which it is entered.
extern const int yytypes1[yyNstates];
// Terminal -> value kind (1 or 2).
extern const int yytypes2[yyNtokens];
// Symbol -> value kind (1 or 2), terminals and nonterminals.
extern const int yykinds[yyNsyms];
// Production -> kinds of its right-hand symbols in order, one '1'/'2' each.
extern const char* const yyrhs_kinds[yyNrules + 1];
// Symbol -> name as written in the grammar ("$end", "error", "$undefined",
// "E_CLASS", "'+'", "Class_declarations" ...).
extern const char* const yytname[yyNsyms];

}  // namespace sx_tables
