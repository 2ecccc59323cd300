// Tests of the generated parse tables, through a value-less run of the automaton.
#include "parser/parse_tables.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "syntax/tokens.h"

using namespace sx_tables;
using T = SX_EIFFEL_TOKENS;

namespace {

// A scanned token: the code that yytranslate maps, and the text that the walk joins into each
// symbol's text.
struct Token {
    int code;
    std::string text;
};

// Splits a blank-separated text into tokens: keywords, symbols, else identifiers.
std::vector<Token> tokens(const std::string& text) {
    // Words missing from this map become identifiers, except a single non-letter character, whose
    // own character value is its code. "#x" is the only free operator the tests use.
    static const std::map<std::string, int> codes = {
        {"class", T::E_CLASS},       {"end", T::E_END},         {"frozen", T::E_FROZEN},
        {"deferred", T::E_DEFERRED}, {"feature", T::E_FEATURE}, {"is", T::E_IS},
        {"do", T::E_DO},             {"indexing", T::E_INDEXING}, {"invariant", T::E_INVARIANT},
        {"and", T::E_AND},           {"or", T::E_OR},           {"then", T::E_THEN},
        {"else", T::E_ELSE},         {"implies", T::E_IMPLIES}, {"not", T::E_NOT},
        {"old", T::E_OLD},           {":=", T::E_ASSIGN},       {"#x", T::E_FREEOP},
        {"inherit", T::E_INHERIT},   {"Result", T::E_RESULT},
    };
    std::vector<Token> result;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        auto it = codes.find(word);
        // Example: in "a + b", "a" is one character but a letter, so it becomes E_IDENTIFIER; "+"
        // is one non-letter, so its code is '+'; ":=" is found in the map and becomes E_ASSIGN.
        int code = it != codes.end() ? it->second : word.size() == 1 && !isalpha(word[0]) ? word[0] : T::E_IDENTIFIER;
        result.push_back({code, word});
    }
    return result;
}

// Runs the automaton as the engine does, minus values and error recovery: the
// look-ahead is read only when yypact is not the flag, defaults apply when no
// entry does. Each symbol's text is its tokens; operator expressions are
// parenthesised.
struct Walk {
    // Set only when a table action equals yyFinal; any error entry leaves it false, with no
    // recovery attempted.
    bool accepted = false;
    std::vector<int> reductions;
    std::vector<int> read_before;  // tokens read when each reduction was made
    // The text of the bottom symbol at acceptance, which is the whole input grouped by the
    // reductions, or empty when nothing was pushed.
    std::string text;

    // states is the automaton's stack, starting at state 0, and texts runs alongside it without an
    // entry for that state. needed records that the last look-ahead was shifted, so the next token
    // is read only when a state asks for one.
    explicit Walk(const std::vector<Token>& input) {
        std::vector<int> states{0};
        std::vector<std::string> texts;
        size_t next = 0;
        bool needed = true;
        int code = 0;
        std::string token_text;
        for (int state = 0;;) {
            int n = yypact[state];
            int action = 0;
            // A yypact entry equal to yyFlag means the state acts the same for every look-ahead,
            // so its default reduction is taken without reading a token;
            // LookAheadIsReadOnlyWhenNeeded depends on this.
            bool use_default = n == yyFlag;
            if (!use_default) {
                if (needed) {
                    // Past the end of the input the look-ahead is code 0, the end marker, with
                    // empty text; next never moves beyond input.size().
                    code = next < input.size() ? input[next].code : 0;
                    token_text = next < input.size() ? input[next].text : "";
                    next += next < input.size();
                    needed = false;
                }
                // Codes above yyMax_token map to yyNsyms rather than indexing past the end of
                // yytranslate.
                int symbol = code > yyMax_token ? yyNsyms : yytranslate[code];
                // Only a real token offsets the yypact base by its internal symbol number; the end
                // marker adds nothing.
                n += code > 0 ? symbol : 0;
                // An index outside the packed table, or a yycheck entry that belongs to another
                // symbol, means this row has no entry for the symbol, so the state's default
                // applies.
                if (n < 0 || n > yyLast || yycheck[n] != symbol) {
                    use_default = true;
                } else {
                    action = yytable[n];
                    if (action == yyFinal) {
                        accepted = true;
                        text = texts.empty() ? "" : texts.front();
                        return;
                    }
                    // Positive actions shift into that state. Shifting the end marker leaves
                    // needed false, so it is not read again.
                    if (action > 0) {
                        if (code > 0) needed = true;
                        texts.push_back(token_text);
                        state = action;
                        states.push_back(state);
                        continue;
                    }
                    // An entry of 0 or yyFlag in the table is a syntax error; the walk stops with
                    // accepted still false.
                    if (action == 0 || action == yyFlag) return;
                }
            }
            // Negative table entries reduce by production -action; in yydefact a 0 means error.
            int r = use_default ? yydefact[state] : -action;
            if (r == 0) return;
            reductions.push_back(r);
            // The count includes the look-ahead when one has been read, so a mid-rule reduction
            // taken without look-ahead shows a smaller number.
            read_before.push_back(static_cast<int>(next));
            std::string joined;
            // The top yyr2[r] texts are the right-hand side; blanks are skipped around empty
            // texts, so an empty production adds nothing. Example: "a", "+", "b" join into "a +
            // b".
            for (size_t k = texts.size() - yyr2[r]; k < texts.size(); ++k)
                joined += (joined.empty() || texts[k].empty() ? "" : " ") + texts[k];
            // Productions 333 to 357 are wrapped so that grouping becomes visible; for example, "a
            // + b * c" comes out as "(a + (b * c))".
            if (r >= 333 && r <= 357) joined = "(" + joined + ")";
            texts.resize(texts.size() - yyr2[r]);
            states.resize(states.size() - yyr2[r]);
            texts.push_back(joined);
            // The goto uses the same packed layout: yypgoto for the nonterminal, offset by the
            // state left on top after popping and checked against yycheck, with yydefgoto as the
            // fallback.
            int lhs = yyr1[r] - yyNtbase;
            int g = yypgoto[lhs] + states.back();
            state = yypgoto[lhs] != yyFlag && g >= 0 && g <= yyLast && yycheck[g] == states.back() ? yytable[g]
                                                                                                : yydefgoto[lhs];
            states.push_back(state);
        }
    }
};

// Linear search through the yyNsyms symbol names; returns -1 when no name matches.
int symbol_named(const std::string& name) {
    for (int s = 0; s < yyNsyms; ++s)
        if (name == yytname[s]) return s;
    return -1;
}

}  // namespace

// Different codes can share a symbol: 257, 'a' and '"' all translate to 2, and code 0 stays 0, the
// end marker.
TEST(ParseTables, TranslatesTokenCodes) {
    const std::vector<std::pair<int, int>> cases = {
        {0, 0},   {256, 1}, {257, 2}, {'a', 2},   {'"', 2},   {258, 3},   {T::E_STRBRACKETS, 105},
        {T::E_IMPLIES, 106}, {'=', 110}, {T::E_OLD, 124}, {':', 125}, {'?', 137}, {T::E_AGENT_QUES, 30},
    };
    for (auto [code, symbol] : cases) EXPECT_EQ(yytranslate[code], symbol) << code;
}

// yyrhs_kinds holds one character per right-hand symbol, so its length follows yyr2: production 3
// has 13 symbols and a 13-character string, and the empty production 1 has "".
TEST(ParseTables, ProductionShapes) {
    EXPECT_EQ(yyr2[1], 0);
    EXPECT_EQ(yyr2[3], 13);
    EXPECT_EQ(yyr2[4], 14);
    EXPECT_EQ(yyr2[399], 1);
    EXPECT_EQ(yyr1[1], yyNtbase);
    EXPECT_STREQ(yytname[yyr1[1]], "Class_declarations");
    EXPECT_STREQ(yytname[yyr1[399]], "Identifier");
    EXPECT_STREQ(yyrhs_kinds[1], "");
    EXPECT_STREQ(yyrhs_kinds[3], "2212222222221");
    EXPECT_STREQ(yyrhs_kinds[25], "11");  // Semicolons ';'
}

// Every token code from E_CHARACTER to E_STRFREEOP has kind 2 after translation and every other
// code has kind 1; each state's yytypes1 must be 1 or 2.
TEST(ParseTables, ValueKinds) {
    for (int code = 0; code <= yyMax_token; ++code) {
        int expected = code >= T::E_CHARACTER && code <= T::E_STRFREEOP ? 2 : 1;
        EXPECT_EQ(yytypes2[yytranslate[code]], expected) << code;
    }
    EXPECT_EQ(yykinds[symbol_named("Semicolons")], 1);
    EXPECT_EQ(yykinds[symbol_named("Identifier")], 2);
    EXPECT_EQ(yytypes1[0], 2);
    for (int s = 0; s < yyNstates; ++s) EXPECT_TRUE(yytypes1[s] == 1 || yytypes1[s] == 2) << s;
}

TEST(ParseTables, MidRuleActionsReduceWithoutLookAhead) {
    for (int r : {11, 104, 117, 188}) {
        bool found = false;
        // Each listed production must be the default of a state whose yypact is yyFlag, so it is
        // reduced before the following token is scanned.
        for (int s = 0; s < yyNstates; ++s) found |= yypact[s] == yyFlag && yydefact[s] == r;
        EXPECT_TRUE(found) << r;
    }
}

TEST(ParseTables, EmptyInputIsAccepted) {
    // Empty input reduces only the empty production 1, then accepts on the end marker.
    Walk walk({});
    EXPECT_TRUE(walk.accepted);
    EXPECT_EQ(walk.reductions, std::vector<int>{1});
}

TEST(ParseTables, ClassWithoutClauses) {
    Walk walk(tokens("class A end"));
    EXPECT_TRUE(walk.accepted);
    // The real parser must record this same sequence in ReductionsOfTheSmallestClass.
    EXPECT_EQ(walk.reductions, (std::vector<int>{1, 9, 26, 398, 30, 39, 41, 82, 91, 99, 186, 9, 3, 2}));
}

TEST(ParseTables, AcceptsAndRejects) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"frozen deferred class A end", true},
        {"deferred frozen class A end", false},
        {"class A end class B end", true},
        {"class A [ ] feature { } end", true},
        {"class B inherit A end", true},
        {"class A feature f is do ; ; end end", true},
        {"class A feature f is do Result end end", false},
    };
    // Only acceptance is checked, because the walk builds no values and records no diagnostics.
    for (const auto& [text, accepted] : cases) EXPECT_EQ(Walk(tokens(text)).accepted, accepted) << text;
}

TEST(ParseTables, OperatorPrecedence) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a + b * c", "(a + (b * c))"},
        {"a ^ b ^ c", "(a ^ (b ^ c))"},
        {"a * b ^ c", "(a * (b ^ c))"},
        {"a - b - c", "((a - b) - c)"},
        {"a = b = c", "((a = b) = c)"},
        {"a implies b implies c", "((a implies b) implies c)"},
        {"a or b and c", "(a or (b and c))"},
        {"a and then b or c", "((a and then b) or c)"},
        {"a or else b and c", "(a or else (b and c))"},
        {"a * b #x c", "(a * (b #x c))"},
        {"a #x b ^ c", "((a #x b) ^ c)"},
        {"#x a + b", "((#x a) + b)"},
        {"not a = b", "((not a) = b)"},
        {"- a ^ b", "((- a) ^ b)"},
        {"old a + b", "((old a) + b)"},
        {"a + - b", "(a + (- b))"},
    };
    for (const auto& [expression, grouped] : cases) {
        // The grouped text is looked for between ":= " and " end", so left association such as "a
        // - b - c" must appear as "((a - b) - c)".
        Walk walk(tokens("class A feature f is do x := " + expression + " end end"));
        ASSERT_TRUE(walk.accepted) << expression;
        EXPECT_NE(walk.text.find(":= " + grouped + " end"), std::string::npos) << expression << " -> " << walk.text;
    }
}

TEST(ParseTables, LookAheadIsReadOnlyWhenNeeded) {
    // class A feature f is do end invariant end
    // 1     2 3       4 5  6  7   8         9
    Walk walk(tokens("class A feature f is do end invariant end"));
    ASSERT_TRUE(walk.accepted);
    // Returns the token count at the first reduction by r, or -1 if r was never reduced.
    auto read_at = [&](int r) {
        for (size_t i = 0; i < walk.reductions.size(); ++i)
            if (walk.reductions[i] == r) return walk.read_before[i];
        return -1;
    };
    EXPECT_EQ(read_at(104), 3);  // right after feature
    EXPECT_EQ(read_at(117), 5);  // right after is
    EXPECT_EQ(read_at(188), 8);  // right after invariant
    EXPECT_EQ(read_at(112), 5);  // after the token that follows the names
    EXPECT_EQ(read_at(5), 6);    // after the token that follows the header comment
}
