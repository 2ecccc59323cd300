// Tests of the lexical scanner: tokens, leaves, positions, start conditions, comments, input.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "support/contract.h"
#include "syntax/scanner.h"

using namespace std::string_literals;

namespace {

using SC = SX_EIFFEL_SCANNER;
using TK = SX_EIFFEL_TOKENS;
using NT = SX_NODE_TYPE;

// A short name, so that the expected tables can write none for a token without a new leaf.
constexpr std::nullopt_t none = std::nullopt;

// One token as the parser sees it: code, leaf value (none when the token made
// no new leaf), and the scanner's line and column.
struct Tok {
    int code;
    // An empty optional and an empty string differ: a leaf with empty text gives "", while no new
    // leaf gives none.
    std::optional<std::string> value;
    int line;
    int column;
    // Defaulted equality compares code, value (including whether it is present), line and column.
    bool operator==(const Tok&) const = default;
};

// Lets GoogleTest print a Tok in failure messages, naming the code through the scanner's
// token_name.
std::ostream& operator<<(std::ostream& os, const Tok& t) {
    os << "{" << SC::token_name(t.code) << ", ";
    if (t.value)
        os << '"' << *t.value << '"';
    else
        os << "none";
    return os << ", " << t.line << ":" << t.column << "}";
}

// Reads tokens up to and including the end of input (code 0). A new leaf
// must stand at the scanner's position.
std::vector<Tok> read_all(SC& s) {
    // The guard bounds a scanner that never returns 0. The end token is kept as the last element.
    std::vector<Tok> tokens;
    for (int guard = 0; guard < 100000; ++guard) {
        SX_PARSE_NODE* before = s.last_sx_parse_node_value;
        s.read_token();
        Tok t{s.last_token(), none, s.line(), s.column()};
        // Only a leaf made by this read counts. Its position must equal the scanner's line and
        // column, which is how each leaf's place is checked.
        if (SX_PARSE_NODE* leaf = s.last_sx_parse_node_value; leaf != before && leaf != nullptr) {
            // A new leaf without text records none, just like a token that made no leaf.
            t.value = leaf->nodevalue() ? std::optional<std::string>(*leaf->nodevalue()) : none;
            EXPECT_EQ(leaf->line(), s.line()) << t;
            EXPECT_EQ(leaf->column(), s.column()) << t;
        }
        tokens.push_back(t);
        if (t.code == 0) break;
    }
    return tokens;
}

// Uses a fresh scanner for each text, with the start condition set after the input is given.
std::vector<Tok> scan(const std::string& text, int start_condition = SC::INITIAL) {
    SC s;
    s.set_input_text(text);
    s.set_start_condition(start_condition);
    return read_all(s);
}

struct ScanCase {
    std::string text;
    std::vector<Tok> expected;
};

// Each case is scanned on its own scanner, and a mismatch reports the input text.
void check_cases(const std::vector<ScanCase>& cases, int start_condition = SC::INITIAL) {
    for (const ScanCase& c : cases) EXPECT_EQ(scan(c.text, start_condition), c.expected) << "input: " << c.text;
}

// ---------------------------------------------------------------- layout, positions, input

TEST(Scanner, PositionsAndLayout) {
    // Columns count bytes from 1, and a tab takes one column. A token's place is its first
    // character, and the end of input sits just past the last character. So "class A" ends at 1:8,
    // and a final newline moves the end to the next line, column 1.
    check_cases({
        {"", {{0, none, 1, 1}}},
        {"class A", {{TK::E_CLASS, none, 1, 1}, {TK::E_IDENTIFIER, "A", 1, 7}, {0, none, 1, 8}}},
        {"\tx", {{TK::E_IDENTIFIER, "x", 1, 2}, {0, none, 1, 3}}},
        {"a\nb\nc\nd\ne\n", {{TK::E_IDENTIFIER, "a", 1, 1}, {TK::E_IDENTIFIER, "b", 2, 1}, {TK::E_IDENTIFIER, "c", 3, 1},
                            {TK::E_IDENTIFIER, "d", 4, 1}, {TK::E_IDENTIFIER, "e", 5, 1}, {0, none, 6, 1}}},
        {"  \n\n   x", {{TK::E_IDENTIFIER, "x", 3, 4}, {0, none, 3, 5}}},
    });
}

// Carriage returns vanish even inside a name, so a\rb is the single name ab. Ctrl-Z ends the text
// even inside a string, which then is an error at the Ctrl-Z.
TEST(Scanner, CarriageReturnsAreDroppedAndCtrlZEndsTheInput) {
    check_cases({
        {"ab\r\ncd", {{TK::E_IDENTIFIER, "ab", 1, 1}, {TK::E_IDENTIFIER, "cd", 2, 1}, {0, none, 2, 3}}},
        {"a\rb", {{TK::E_IDENTIFIER, "ab", 1, 1}, {0, none, 1, 3}}},
        {"\r\r\r", {{0, none, 1, 1}}},
        {"end\x1A class \"never", {{TK::E_END, none, 1, 1}, {0, none, 1, 4}}},
        {"\"ab\x1A cd\"", {{TK::E_STRERR, none, 1, 4}, {0, none, 1, 4}}},
        {"-- c\r\nx", {{TK::E_IDENTIFIER, "x", 2, 1}, {0, none, 2, 2}}},
    });
}

// Once the end is reached, each further read returns 0 at the same place, here just past x.
TEST(Scanner, EndOfInputRepeats) {
    SC s;
    s.set_input_text("x");
    s.read_token();
    EXPECT_EQ(s.last_token(), TK::E_IDENTIFIER);
    for (int i = 0; i < 3; ++i) {
        s.read_token();
        EXPECT_EQ(s.last_token(), 0);
        EXPECT_EQ(s.line(), 1);
        EXPECT_EQ(s.column(), 2);
    }
}

// Outside a string, NUL ends the input just as Ctrl-Z does, and reading past it still gives 0.
TEST(Scanner, NulOutsideAStringEndsTheInput) {
    SC s;
    s.set_input_text("ab\0cd"s);
    auto tokens = read_all(s);
    EXPECT_EQ(tokens, (std::vector<Tok>{{TK::E_IDENTIFIER, "ab", 1, 1}, {0, none, 1, 3}}));
    s.read_token();
    EXPECT_EQ(s.last_token(), 0);
    // Inside a string or a character constant it is content.
    check_cases({
        {"\"a\0b\""s, {{TK::E_STRING, "a\0b"s, 1, 1}, {0, none, 1, 6}}},
        {"\"%N\0\""s, {{TK::E_STRING, "%N\0"s, 1, 4}, {0, none, 1, 6}}},
        {"'\0'"s, {{TK::E_CHARACTER, "'\0'"s, 1, 1}, {0, none, 1, 4}}},
    });
}

// A byte matching no rule is returned as its own code, read as unsigned (0xC8 gives 200), and
// makes no leaf. A quote that starts no character constant, as before a newline or at the end, is
// code 39.
TEST(Scanner, AnyOtherCharacterIsItsOwnToken) {
    check_cases({
        {"~ ` \\ %", {{126, none, 1, 1}, {96, none, 1, 3}, {92, none, 1, 5}, {37, none, 1, 7}, {0, none, 1, 8}}},
        {"\xC8\x7F\f\v", {{200, none, 1, 1}, {127, none, 1, 2}, {12, none, 1, 3}, {11, none, 1, 4}, {0, none, 1, 5}}},
        {"'\nx", {{39, none, 1, 1}, {TK::E_IDENTIFIER, "x", 2, 1}, {0, none, 2, 2}}},
        {"'", {{39, none, 1, 1}, {0, none, 1, 2}}},
    });
}

// ---------------------------------------------------------------- symbols, keywords, names

TEST(Scanner, Symbols) {
    std::vector<Tok> expected;
    // Each one-character symbol is returned as its own character code.
    const char singles[] = "-+*/^=><.;,:!(){}[]$?";
    std::string text;
    for (int i = 0; singles[i] != 0; ++i) {
        text += singles[i];
        text += ' ';
        // With one blank after each symbol, symbol i starts at column 2i + 1.
        expected.push_back({singles[i], none, 1, 2 * i + 1});
    }
    // The end sits just past the final blank.
    expected.push_back({0, none, 1, static_cast<int>(text.size()) + 1});
    EXPECT_EQ(scan(text), expected);

    // Two-character symbols each have a named code. <<= shows that the longest match is taken
    // first. In a-->b, the -- starts a comment that runs to the end of the line.
    check_cases({
        {"// \\\\ /= >= <= !! -> .. << >> := ?= (| |)",
         {{TK::E_DIV, none, 1, 1},        {TK::E_MOD, none, 1, 4},     {TK::E_NE, none, 1, 7},
          {TK::E_GE, none, 1, 10},        {TK::E_LE, none, 1, 13},     {TK::E_BANGBANG, none, 1, 16},
          {TK::E_ARROW, none, 1, 19},     {TK::E_DOTDOT, none, 1, 22}, {TK::E_LARRAY, none, 1, 25},
          {TK::E_RARRAY, none, 1, 28},    {TK::E_ASSIGN, none, 1, 31}, {TK::E_REVERSE, none, 1, 34},
          {TK::E_OPEN_PAREN, none, 1, 37}, {TK::E_CLOSE_PAREN, none, 1, 40}, {0, none, 1, 42}}},
        {"<<=", {{TK::E_LARRAY, none, 1, 1}, {'=', none, 1, 3}, {0, none, 1, 4}}},
        {"(|x|)", {{TK::E_OPEN_PAREN, none, 1, 1}, {TK::E_IDENTIFIER, "x", 1, 3}, {TK::E_CLOSE_PAREN, none, 1, 4},
                   {0, none, 1, 6}}},
        {"- -", {{'-', none, 1, 1}, {'-', none, 1, 3}, {0, none, 1, 4}}},
        {"a-->b", {{TK::E_IDENTIFIER, "a", 1, 1}, {0, none, 1, 6}}},
    });
}

// A free operator starts with one of # @ & | and takes the characters after it up to a blank, a
// closing parenthesis, a quote or a percent sign. Its text becomes the leaf value.
TEST(Scanner, FreeOperators) {
    check_cases({
        {"||)", {{TK::E_FREEOP, "||", 1, 1}, {')', none, 1, 3}, {0, none, 1, 4}}},
        {"#x(y)", {{TK::E_FREEOP, "#x(y", 1, 1}, {')', none, 1, 5}, {0, none, 1, 6}}},
        {"@ x", {{TK::E_FREEOP, "@", 1, 1}, {TK::E_IDENTIFIER, "x", 1, 3}, {0, none, 1, 4}}},
        {"&+1\"s\"", {{TK::E_FREEOP, "&+1", 1, 1}, {TK::E_STRING, "s", 1, 4}, {0, none, 1, 7}}},
        {"|a%b", {{TK::E_FREEOP, "|a", 1, 1}, {'%', none, 1, 3}, {TK::E_IDENTIFIER, "b", 1, 4}, {0, none, 1, 5}}},
    });
}

TEST(Scanner, EveryKeywordInAnyLetterCase) {
    // Pairs each keyword with its code, including only, convert and assign.
    const std::pair<const char*, int> keywords[] = {
        {"alias", TK::E_ALIAS},         {"agent", TK::E_AGENT},         {"all", TK::E_ALL},
        {"and", TK::E_AND},             {"as", TK::E_AS},               {"bit", TK::E_BITTYPE},
        {"check", TK::E_CHECK},         {"class", TK::E_CLASS},         {"create", TK::E_CREATE},
        {"creation", TK::E_CREATION},   {"current", TK::E_CURRENT},     {"debug", TK::E_DEBUG},
        {"deferred", TK::E_DEFERRED},   {"do", TK::E_DO},               {"else", TK::E_ELSE},
        {"elseif", TK::E_ELSEIF},       {"end", TK::E_END},             {"ensure", TK::E_ENSURE},
        {"expanded", TK::E_EXPANDED},   {"export", TK::E_EXPORT},       {"external", TK::E_EXTERNAL},
        {"false", TK::E_FALSE},         {"from", TK::E_FROM},           {"frozen", TK::E_FROZEN},
        {"if", TK::E_IF},               {"implies", TK::E_IMPLIES},     {"indexing", TK::E_INDEXING},
        {"infix", TK::E_INFIX},         {"inherit", TK::E_INHERIT},     {"inspect", TK::E_INSPECT},
        {"invariant", TK::E_INVARIANT}, {"is", TK::E_IS},               {"like", TK::E_LIKE},
        {"local", TK::E_LOCAL},         {"loop", TK::E_LOOP},           {"not", TK::E_NOT},
        {"obsolete", TK::E_OBSOLETE},   {"old", TK::E_OLD},             {"once", TK::E_ONCE},
        {"or", TK::E_OR},               {"precursor", TK::E_PRECURSOR}, {"prefix", TK::E_PREFIX},
        {"redefine", TK::E_REDEFINE},   {"rename", TK::E_RENAME},       {"require", TK::E_REQUIRE},
        {"rescue", TK::E_RESCUE},       {"result", TK::E_RESULT},       {"retry", TK::E_RETRY},
        {"select", TK::E_SELECT},       {"separate", TK::E_SEPARATE},   {"strip", TK::E_STRIP},
        {"then", TK::E_THEN},           {"true", TK::E_TRUE},           {"undefine", TK::E_UNDEFINE},
        {"unique", TK::E_UNIQUE},       {"until", TK::E_UNTIL},         {"variant", TK::E_VARIANT},
        {"when", TK::E_WHEN},           {"xor", TK::E_XOR},             {"only", TK::E_ONLY},
        {"convert", TK::E_CONVERT},     {"assign", TK::E_ASSIGN_KEYWORD},
    };
    for (const auto& [word, code] : keywords) {
        // mixed makes every even position upper case, so class becomes ClAsS. longer adds _1, so
        // the word is no longer a keyword.
        std::string lower = word, upper = word, mixed = word, longer = std::string(word) + "_1";
        for (std::size_t i = 0; i < lower.size(); ++i) {
            upper[i] = static_cast<char>(std::toupper(upper[i]));
            if (i % 2 == 0) mixed[i] = static_cast<char>(std::toupper(mixed[i]));
        }
        const int n = static_cast<int>(lower.size());
        for (const std::string& form : {lower, upper, mixed}) {
            auto tokens = scan(form);
            // A keyword alone gives its code and then the end at column n + 1.
            ASSERT_EQ(tokens.size(), 2u) << form;
            EXPECT_EQ(tokens[0].code, code) << form;
            EXPECT_EQ(tokens[1], (Tok{0, none, 1, n + 1})) << form;
        }
        // A keyword followed by an underscore and digits is a plain identifier that keeps its
        // text.
        EXPECT_EQ(scan(longer)[0], (Tok{TK::E_IDENTIFIER, longer, 1, 1}));
    }
}

// Words that only begin or end like keywords are names, and so is Void. FEATURE makes a leaf
// carrying its text, while and, then, or and else make none. A leading underscore gives a broken
// integer, not part of a name.
TEST(Scanner, KeywordsAndNames) {
    check_cases({
        {"classes Class1 class_name Void",
         {{TK::E_IDENTIFIER, "classes", 1, 1}, {TK::E_IDENTIFIER, "Class1", 1, 9},
          {TK::E_IDENTIFIER, "class_name", 1, 16}, {TK::E_IDENTIFIER, "Void", 1, 27}, {0, none, 1, 31}}},
        {"FEATURE", {{TK::E_FEATURE, "FEATURE", 1, 1}, {0, none, 1, 8}}},
        {"and then or else", {{TK::E_AND, none, 1, 1}, {TK::E_THEN, none, 1, 5}, {TK::E_OR, none, 1, 10},
                              {TK::E_ELSE, none, 1, 13}, {0, none, 1, 17}}},
        {"do1 _x", {{TK::E_IDENTIFIER, "do1", 1, 1}, {TK::E_INTERR, none, 1, 5}, {TK::E_IDENTIFIER, "x", 1, 6},
                    {0, none, 1, 7}}},
    });
}

TEST(Scanner, LeafNodeTypes) {
    // Most leaves have an NT_ type, but string leaves carry the token code E_STRING as their type.
    // The feature keyword makes an NT_NONE leaf.
    const std::pair<std::string, int> cases[] = {
        {"x", NT::NT_IDENTIFIER}, {"feature", NT::NT_NONE},     {"@@", NT::NT_FREE_OP}, {"'a'", NT::NT_CHARACTER},
        {"12", NT::NT_INTEGER},   {"1_000", NT::NT_INTEGER},    {"1.5", NT::NT_REAL},   {"1_000.5", NT::NT_REAL},
        {"01b", NT::NT_BIT},      {"\"s\"", TK::E_STRING},      {"\"a%Nb\"", TK::E_STRING},
    };
    for (const auto& [text, nt] : cases) {
        SC s;
        s.set_input_text(text);
        s.read_token();
        ASSERT_NE(s.last_sx_parse_node_value, nullptr) << text;
        EXPECT_EQ(s.last_sx_parse_node_value->nodetype(), nt) << text;
        // No leaf made by the scanner has children.
        EXPECT_EQ(s.last_sx_parse_node_value->children(), nullptr);
    }
    SC s;
    // Under HEADER_COMMENT, the operator string after prefix gets type E_STRFREEOP, and the
    // comment gets its own leaf of type E_COMMENT.
    s.set_input_text("prefix \"#\" -- x\n");
    s.set_start_condition(SC::HEADER_COMMENT);
    s.read_token();
    s.read_token();
    EXPECT_EQ(s.last_sx_parse_node_value->nodetype(), TK::E_STRFREEOP);
    s.read_token();
    EXPECT_EQ(s.last_sx_parse_node_value->nodetype(), TK::E_COMMENT);
}

// BIT returns a code but makes no leaf, so the last leaf is still that of x. Readers must compare
// pointers to tell whether a read made a new leaf.
TEST(Scanner, BitKeywordKeepsThePreviousLeaf) {
    SC s;
    s.set_input_text("x BIT");
    s.read_token();
    SX_PARSE_NODE* x = s.last_sx_parse_node_value;
    s.read_token();
    EXPECT_EQ(s.last_token(), TK::E_BITTYPE);
    EXPECT_EQ(s.last_sx_parse_node_value, x);
}

// With create_keyword cleared, Create is an ordinary name that keeps its spelling.
TEST(Scanner, CreateIsAnIdentifierWithoutCreateKeyword) {
    SC s;
    s.create_keyword = false;
    s.set_input_text("Create");
    EXPECT_EQ(read_all(s), (std::vector<Tok>{{TK::E_IDENTIFIER, "Create", 1, 1}, {0, none, 1, 7}}));
}

TEST(Scanner, OnceBeforeAString) {
    // once followed by a string, across blanks, newlines and comments, becomes E_ONCE_STR, and the
    // string comes as a separate token. Before anything else, once stays E_ONCE. The string keeps
    // its usual position rule, such as the column after %N.
    check_cases({
        {"once\"abc\"", {{TK::E_ONCE_STR, none, 1, 1}, {TK::E_STRING, "abc", 1, 5}, {0, none, 1, 10}}},
        {"ONCE \n\t\"s\"", {{TK::E_ONCE_STR, none, 1, 1}, {TK::E_STRING, "s", 2, 2}, {0, none, 2, 5}}},
        {"once -- c\n  -- d\n \"x%N\"", {{TK::E_ONCE_STR, none, 1, 1}, {TK::E_STRING, "x%N", 3, 6}, {0, none, 3, 7}}},
        {"once x", {{TK::E_ONCE, none, 1, 1}, {TK::E_IDENTIFIER, "x", 1, 6}, {0, none, 1, 7}}},
        {"once -- c\nx", {{TK::E_ONCE, none, 1, 1}, {TK::E_IDENTIFIER, "x", 2, 1}, {0, none, 2, 2}}},
        {"once\"[\nv\n]\"", {{TK::E_ONCE_STR, none, 1, 1}, {TK::E_STRING, "v", 2, 2}, {0, none, 3, 3}}},
    });
    // Comments inside the once token are not attached.
    SC s;
    // Comments skipped while looking past once for a string are not given to comment_node.
    SX_PARSE_NODE* node = s.newnode(NT::NT_FEATURE, nullptr, 1);
    s.comment_node = node;
    s.set_input_text("once -- c\n\"s\"");
    read_all(s);
    EXPECT_EQ(node->comment(), nullptr);
}

// ---------------------------------------------------------------- comments

TEST(Scanner, CommentsReachTheCommentNode) {
    // Each case pairs a text with the comment expected on the node, or none when no comment is
    // seen.
    struct Case {
        std::string text;
        std::optional<std::string> comment;
    };
    // Consecutive comments join with newlines, even across code and blank lines. Blanks after --
    // and at the line end are trimmed, inner blanks are kept, and carriage returns are dropped. A
    // bare -- gives an empty comment, which differs from no comment at all.
    const Case cases[] = {
        {"-- a\n-- b", "a\nb"},
        {"-- a\nx := 1\n\n\n   -- b\n", "a\nb"},
        {"--\n-- x", "\nx"},
        {"--", ""},
        {"--   Hello,  world  \n", "Hello,  world"},
        {"-- a\r\n--\tb\t\r\n", "a\nb"},
        {"a-->b", ">b"},
        {"x", none},
    };
    for (const Case& c : cases) {
        SC s;
        SX_PARSE_NODE* node = s.newnode(NT::NT_FEATURE_CLAUSE, nullptr, 1);
        // Comments found while reading go to whichever node comment_node names at that moment.
        s.comment_node = node;
        s.set_input_text(c.text);
        read_all(s);
        if (c.comment) {
            ASSERT_NE(node->comment(), nullptr) << c.text;
            EXPECT_EQ(*node->comment(), *c.comment) << c.text;
        } else {
            EXPECT_EQ(node->comment(), nullptr) << c.text;
        }
    }
}

// Leaves of one name share its characters, yet each has a text of its own:
// one growing leaves the others as they were. Token names alike.
TEST(Scanner, LeavesOfOneNameHaveTextsOfTheirOwn) {
    // Reads three leaves with the same or nearly the same name.
    SC s;
    s.set_input_text("count count Count");
    std::vector<SX_PARSE_NODE*> leaves;
    for (s.read_token(); s.last_token() != 0; s.read_token()) leaves.push_back(s.last_sx_parse_node_value);
    ASSERT_EQ(leaves.size(), 3u);
    // The two count leaves hold different text objects, so appending to one changes only its own
    // out().
    EXPECT_NE(leaves[0]->nodevalue(), leaves[1]->nodevalue());
    leaves[0]->nodevalue()->append("_more");
    // out() prints the type, line, column and text.
    EXPECT_EQ(leaves[0]->out(), "NT_IDENTIFIER:1:1 = count_more");
    EXPECT_EQ(leaves[1]->out(), "NT_IDENTIFIER:1:7 = count");
    EXPECT_EQ(leaves[2]->out(), "NT_IDENTIFIER:1:13 = Count");
    // Keyword leaves made by newkeyword also get texts of their own.
    SX_PARSE_NODE* first = s.newkeyword(TK::E_RESULT);
    SX_PARSE_NODE* second = s.newkeyword(TK::E_RESULT);
    second->nodevalue()->append("!");
    EXPECT_EQ(*first->nodevalue(), "E_RESULT");
    EXPECT_EQ(*second->nodevalue(), "E_RESULT!");
}

TEST(Scanner, CommentGrowsInPlaceAndFollowsTheCommentNode) {
    SC s;
    SX_PARSE_NODE* first = s.newnode(NT::NT_FEATURE, nullptr, 1);
    SX_PARSE_NODE* second = s.newnode(NT::NT_FEATURE, nullptr, 1);
    SX_TREE_TEXT* shared = s.newstring("old");
    first->set_comment(shared);
    s.set_input_text("-- one\nx -- two\ny -- three\n");
    // With no comment node, the comment before x is read and thrown away.
    s.comment_node = nullptr;
    s.read_token();  // x: "one" was dropped
    // "-- two" is read on the way to y, so it goes to first. Since first already has a text, the
    // comment is appended to that same object after a newline, giving old, newline, two.
    s.comment_node = first;
    s.read_token();  // y
    // "-- three" is read on the way to the end. second has no comment, so a new text is made for
    // it.
    s.comment_node = second;
    s.read_token();  // end
    EXPECT_EQ(first->comment(), shared);
    EXPECT_EQ(*shared, "old\ntwo");
    ASSERT_NE(second->comment(), nullptr);
    EXPECT_EQ(*second->comment(), "three");
}

// The comment takes the line break and the next line's blanks, yet x still gets its true column 5.
TEST(Scanner, CommentSwallowsTheIndentOfTheNextLine) {
    check_cases({{"-- c\n    x", {{TK::E_IDENTIFIER, "x", 2, 5}, {0, none, 2, 6}}}});
}

TEST(Scanner, HeaderCommentCondition) {
    // Under HEADER_COMMENT, each full comment line is an E_COMMENT token with trimmed text, and
    // the condition stays in force. A comment without a closing newline is not one: it gives two
    // minus signs and a name.
    check_cases(
        {
            {"-- one\n  --   two  \ndo", {{TK::E_COMMENT, "one", 1, 1}, {TK::E_COMMENT, "two", 2, 3},
                                         {TK::E_DO, none, 3, 1}, {0, none, 3, 3}}},
            {"--\n", {{TK::E_COMMENT, "", 1, 1}, {0, none, 2, 1}}},
            {"-- x", {{'-', none, 1, 1}, {'-', none, 1, 2}, {TK::E_IDENTIFIER, "x", 1, 4}, {0, none, 1, 5}}},
            {"x 1_0", {{TK::E_IDENTIFIER, "x", 1, 1}, {TK::E_INTERR, none, 1, 3}, {0, none, 1, 6}}},
        },
        SC::HEADER_COMMENT);
    // A string begun there ends in INITIAL.
    SC s;
    // A string read under HEADER_COMMENT switches to INITIAL, so the comment after it is read as
    // an ordinary one and skipped.
    s.set_input_text("\"a%Nb\" -- c\n");
    s.set_start_condition(SC::HEADER_COMMENT);
    s.read_token();
    EXPECT_EQ(s.last_token(), TK::E_STRING);
    EXPECT_EQ(s.start_condition(), SC::INITIAL);
    s.read_token();
    EXPECT_EQ(s.last_token(), 0);
}

TEST(Scanner, StartConditionSwitchGovernsTheNextMatch) {
    SC s;
    SX_PARSE_NODE* node = s.newnode(NT::NT_FEATURE, nullptr, 1);
    s.comment_node = node;
    s.set_input_text("is -- header\ndo -- body\n");
    s.read_token();
    EXPECT_EQ(s.last_token(), TK::E_IS);
    // is was read under INITIAL. This switch, made before the next read, turns the comment after
    // is into a token.
    s.set_start_condition(SC::HEADER_COMMENT);
    s.read_token();
    EXPECT_EQ(s.last_token(), TK::E_COMMENT);
    EXPECT_EQ(*s.last_sx_parse_node_value->nodevalue(), "header");
    s.read_token();
    EXPECT_EQ(s.last_token(), TK::E_DO);
    // Back under INITIAL, the body comment is skipped and attached to the comment node.
    s.set_start_condition(SC::INITIAL);
    s.read_token();
    EXPECT_EQ(s.last_token(), 0);
    ASSERT_NE(node->comment(), nullptr);
    EXPECT_EQ(*node->comment(), "body");
}

TEST(Scanner, StartConditions) {
    // Only codes 0 to 4 are valid start conditions.
    EXPECT_FALSE(SC::valid_start_condition(-1));
    EXPECT_FALSE(SC::valid_start_condition(5));
    EXPECT_TRUE(SC::valid_start_condition(0));
    EXPECT_TRUE(SC::valid_start_condition(4));
    SC s;
    EXPECT_EQ(s.start_condition(), SC::INITIAL);
    for (int sc = 0; sc <= 4; ++sc) {
        s.set_start_condition(sc);
        EXPECT_EQ(s.start_condition(), sc);
    }
    // Setting an invalid code throws a contract violation.
    EXPECT_THROW(s.set_start_condition(5), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(s.set_start_condition(-1), SX_CONTRACT_VIOLATION);
    // Each code selects its own rules.
    check_cases({{"ab\"c", {{TK::E_STRING, "ab", 1, 1}, {TK::E_IDENTIFIER, "c", 1, 4}, {0, none, 1, 5}}}},
                SC::IN_STRING);
    // IN_STRING, above, reads as if just after an opening quote. IN_VERBATIM_BRACKET drops the
    // blanks before b but keeps the first line as given, while IN_VERBATIM_BRACE keeps both. Each
    // string is reported at the end of its last line, 2:4.
    check_cases({{"  a\n  b\n]\"", {{TK::E_STRING, "  a\nb", 2, 4}, {0, none, 3, 3}}}}, SC::IN_VERBATIM_BRACKET);
    check_cases({{"  a\n  b\n}\"", {{TK::E_STRING, "  a\n  b", 2, 4}, {0, none, 3, 3}}}}, SC::IN_VERBATIM_BRACE);
}

// reset sets the start condition to INITIAL and the position to 1:1, but keeps the input,
// comment_node, is_operator and the last token.
TEST(Scanner, ResetKeepsInputCommentNodeAndOperatorFlag) {
    SC s;
    SX_PARSE_NODE* node = s.newnode(NT::NT_FEATURE, nullptr, 1);
    s.set_input_text("a\n  infix x \"+\"");
    // Reads a, infix and x. infix sets is_operator, and x does not clear it.
    s.read_token();
    s.read_token();
    s.read_token();
    EXPECT_TRUE(s.is_operator);
    s.comment_node = node;
    s.set_start_condition(SC::HEADER_COMMENT);
    s.reset();
    EXPECT_EQ(s.start_condition(), SC::INITIAL);
    EXPECT_EQ(s.line(), 1);
    EXPECT_EQ(s.column(), 1);
    EXPECT_EQ(s.comment_node, node);
    EXPECT_TRUE(s.is_operator);
    EXPECT_EQ(s.last_token(), TK::E_IDENTIFIER);
    // The input goes on where it was, counted from line 1, column 1.
    s.read_token();
    // The operator string still counts as one after reset. The blank before it is column 1, so its
    // quote is at 1:2.
    EXPECT_EQ(s.last_token(), TK::E_STRPLUS);
    EXPECT_EQ(s.line(), 1);
    EXPECT_EQ(s.column(), 2);
}

// ---------------------------------------------------------------- character constants

TEST(Scanner, CharacterConstants) {
    // A character constant's value is its whole text with quotes, except that a lower-case escape
    // letter gives just that letter. A %/n/ code must be 0 to 255, and leading zeros are allowed.
    // Larger or unclosed codes, and two characters or none, give E_CHARERR; scanning then goes on
    // after the bad part.
    check_cases({
        {"'a'", {{TK::E_CHARACTER, "'a'", 1, 1}, {0, none, 1, 4}}},
        {"'''", {{TK::E_CHARACTER, "'''", 1, 1}, {0, none, 1, 4}}},
        {"' '", {{TK::E_CHARACTER, "' '", 1, 1}, {0, none, 1, 4}}},
        {"'\xE9'", {{TK::E_CHARACTER, "'\xE9'", 1, 1}, {0, none, 1, 4}}},
        {"'%N'", {{TK::E_CHARACTER, "'%N'", 1, 1}, {0, none, 1, 5}}},
        {"'%n'", {{TK::E_CHARACTER, "n", 1, 1}, {0, none, 1, 5}}},
        {"'%q'", {{TK::E_CHARACTER, "q", 1, 1}, {0, none, 1, 5}}},
        {"'%/'", {{TK::E_CHARACTER, "/", 1, 1}, {0, none, 1, 5}}},
        {"'%/65/'", {{TK::E_CHARACTER, "'%/65/'", 1, 1}, {0, none, 1, 8}}},
        {"'%/0/'", {{TK::E_CHARACTER, "'%/0/'", 1, 1}, {0, none, 1, 7}}},
        {"'%/00255/'", {{TK::E_CHARACTER, "'%/00255/'", 1, 1}, {0, none, 1, 11}}},
        {"'%/256/'", {{TK::E_CHARERR, none, 1, 1}, {0, none, 1, 9}}},
        // Too large for 32 bits: never wraps round to a valid code (2^32 + 65).
        {"'%/4294967361/'", {{TK::E_CHARERR, none, 1, 1}, {0, none, 1, 16}}},
        {"'%/99999999999999999999999/'", {{TK::E_CHARERR, none, 1, 1}, {0, none, 1, 29}}},
        {"'%/65", {{TK::E_CHARERR, none, 1, 1}, {0, none, 1, 6}}},
        {"'%/65/", {{TK::E_CHARERR, none, 1, 1}, {0, none, 1, 7}}},
        {"'ab'", {{TK::E_CHARERR, none, 1, 1}, {39, none, 1, 4}, {0, none, 1, 5}}},
        {"'' x", {{TK::E_CHARERR, none, 1, 1}, {TK::E_IDENTIFIER, "x", 1, 4}, {0, none, 1, 5}}},
        {"'a", {{TK::E_CHARERR, none, 1, 1}, {0, none, 1, 3}}},
    });
    // Every escape letter, as written; the letters are upper case only.
    for (char e : std::string("ABCDFHLNQRSTUV%'\"()<>")) {
        // Upper-case escapes and escaped punctuation are kept as written, quotes included.
        std::string text = "'%"s + e + "'";
        EXPECT_EQ(scan(text), (std::vector<Tok>{{TK::E_CHARACTER, text, 1, 1}, {0, none, 1, 5}})) << text;
    }
    for (char e : std::string("abcdfhlnqrstuv")) {
        // Lower-case escape letters are not escapes: the value is the letter alone.
        std::string text = "'%"s + e + "'";
        EXPECT_EQ(scan(text), (std::vector<Tok>{{TK::E_CHARACTER, std::string(1, e), 1, 1}, {0, none, 1, 5}}))
            << text;
    }
}

// ---------------------------------------------------------------- strings

TEST(Scanner, ManifestStrings) {
    // A string's value drops the quotes and keeps upper-case escapes and %/n/ codes as written. A
    // lower-case letter, a blank or a slash after % stands for itself. A % before the line end,
    // then a % after the blanks of the next line, joins the lines. The reported position is just
    // after the last escape or join: in "ab%Ncd" the N is at column 5, so 1:6.
    check_cases({
        {"x := \"abc\"", {{TK::E_IDENTIFIER, "x", 1, 1}, {TK::E_ASSIGN, none, 1, 3}, {TK::E_STRING, "abc", 1, 6},
                          {0, none, 1, 11}}},
        {"\"\"", {{TK::E_STRING, "", 1, 1}, {0, none, 1, 3}}},
        {"\"ab%Ncd\"", {{TK::E_STRING, "ab%Ncd", 1, 6}, {0, none, 1, 9}}},
        {"\"ab%N\"", {{TK::E_STRING, "ab%N", 1, 6}, {0, none, 1, 7}}},
        {"\"a%nb\"", {{TK::E_STRING, "anb", 1, 5}, {0, none, 1, 7}}},
        {"\"50%% off\"", {{TK::E_STRING, "50%% off", 1, 6}, {0, none, 1, 11}}},
        {"\"%/65/\"", {{TK::E_STRING, "%/65/", 1, 7}, {0, none, 1, 8}}},
        {"\"%/255/%/0/\"", {{TK::E_STRING, "%/255/%/0/", 1, 12}, {0, none, 1, 13}}},
        {"\"a% b\"", {{TK::E_STRING, "a b", 1, 5}, {0, none, 1, 7}}},
        {"\"a%/b\"", {{TK::E_STRING, "a/b", 1, 5}, {0, none, 1, 7}}},
        {"\"\xC8\xFF\"", {{TK::E_STRING, "\xC8\xFF", 1, 1}, {0, none, 1, 5}}},
        {"\"abc%\n    %def\"", {{TK::E_STRING, "abcdef", 2, 6}, {0, none, 2, 10}}},
        {"\"a%  \r\n\t%%N\"", {{TK::E_STRING, "a%N", 2, 5}, {0, none, 2, 6}}},
    });
    // Every escape of a string, as written.
    for (char e : std::string("ABCDFHLNQRSTUV%'\"()<>")) {
        // Each escape between x and y is kept unchanged and puts the column at 5, just after the
        // two escape characters.
        std::string value = "x%"s + e + "y";
        EXPECT_EQ(scan("\"" + value + "\""), (std::vector<Tok>{{TK::E_STRING, value, 1, 5}, {0, none, 1, 7}}))
            << value;
    }
}

// With replacing on, each upper-case or punctuation escape in a string becomes its character, and
// %/n/ becomes its code's byte, NUL included. Lower-case letters stay letters, and character
// constants keep their text.
TEST(Scanner, ReplacingPutsTheEscapedCharacterIntoAString) {
    SC s;
    s.set_replace_characters(true);
    s.set_input_text("\"%A%B%C%D%F%H%L%N%Q%R%S%T%U%V%%%'%\"%(%)%<%>|%/65/%/0/%q\" '%N'");
    EXPECT_EQ(read_all(s), (std::vector<Tok>{{TK::E_STRING, "@\b^$\f\\~\n`\r#\t\0|%'\"[]{}|A\0q"s, 1, 56},
                                             {TK::E_CHARACTER, "'%N'", 1, 58},
                                             {0, none, 1, 62}}));
}

// An out-of-range code, a line break or the end inside a string gives E_STRERR at that point, and
// scanning resumes after the bad part. In %/300/x, the later quote then opens a new string that is
// broken in turn. A % at a line end must be matched by a % on the next line, or the rest is
// scanned as code.
TEST(Scanner, BrokenStrings) {
    check_cases({
        {"\"%/300/x\"", {{TK::E_STRERR, none, 1, 2},
                         {TK::E_IDENTIFIER, "x", 1, 8},
                         {TK::E_STRERR, none, 1, 10},
                         {0, none, 1, 10}}},
        {"\"%/4294967298/\"", {{TK::E_STRERR, none, 1, 2}, {TK::E_STRERR, none, 1, 16}, {0, none, 1, 16}}},
        {"\"abc\nx", {{TK::E_STRERR, none, 1, 5}, {TK::E_IDENTIFIER, "x", 2, 1}, {0, none, 2, 2}}},
        {"\"abc", {{TK::E_STRERR, none, 1, 5}, {0, none, 1, 5}}},
        {"\"a%N\n", {{TK::E_STRERR, none, 1, 5}, {0, none, 2, 1}}},
        {"\"a%", {{TK::E_STRERR, none, 1, 3}, {0, none, 1, 4}}},
        {"\"a%  \n  b c", {{TK::E_STRERR, none, 1, 3}, {TK::E_IDENTIFIER, "b", 2, 3}, {TK::E_IDENTIFIER, "c", 2, 5},
                          {0, none, 2, 6}}},
        {"\"a%/12x", {{TK::E_STRERR, none, 1, 3}, {TK::E_IDENTIFIER, "x", 1, 7}, {0, none, 1, 8}}},
    });
}

TEST(Scanner, OperatorStrings) {
    // Lists strings that name operators: word operators in any letter case, and "and then" and "or
    // else" with one blank between the words.
    const std::pair<const char*, int> operators[] = {
        {"+", TK::E_STRPLUS},       {"-", TK::E_STRMINUS},          {"*", TK::E_STRSTAR},
        {"/", TK::E_STRSLASH},      {"//", TK::E_STRDIV},           {"\\\\", TK::E_STRMOD},
        {"^", TK::E_STRPOWER},      {"<", TK::E_STRLT},             {"<=", TK::E_STRLE},
        {">", TK::E_STRGT},         {">=", TK::E_STRGE},            {"not", TK::E_STRNOT},
        {"AND", TK::E_STRAND},      {"Or", TK::E_STROR},            {"xor", TK::E_STRXOR},
        {"and then", TK::E_STRANDTHEN}, {"OR ELSE", TK::E_STRORELSE}, {"implies", TK::E_STRIMPLIES},
        {"[]", TK::E_STRBRACKETS},  {"|..|", TK::E_STRDOTDOT},
    };
    for (const auto& [op, code] : operators) {
        const std::string quoted = "\""s + op + "\"";
        const int n = static_cast<int>(quoted.size());
        // Each of infix, prefix and alias makes the operator string after it a token of its own
        // code, without a leaf.
        for (const char* keyword : {"infix ", "prefix ", "alias "}) {
            SC s;
            s.set_input_text(keyword + quoted + " " + quoted);
            auto tokens = read_all(s);
            // The keyword text includes its trailing blank, so the quote starts one column after
            // it; for infix that is column 7.
            const int at = static_cast<int>(std::string(keyword).size()) + 1;
            ASSERT_EQ(tokens.size(), 4u) << quoted;
            EXPECT_EQ(tokens[1], (Tok{code, none, 1, at})) << keyword << quoted;
            // The flag is consumed: the second one is a plain string.
            EXPECT_EQ(tokens[2], (Tok{TK::E_STRING, op, 1, at + n + 1})) << keyword << quoted;
            // is_operator is cleared once an operator string is read.
            EXPECT_FALSE(s.is_operator);
        }
    }
    // Only recognised operator spellings consume the flag: "and  then" with two blanks is a plain
    // string, and the + after it is still an operator. Free operators in quotes become E_STRFREEOP
    // with their text. The flag survives names and comments, and without a keyword a quoted + is
    // plain.
    check_cases({
        {"alias \"AND then\"", {{TK::E_ALIAS, none, 1, 1}, {TK::E_STRANDTHEN, none, 1, 7}, {0, none, 1, 17}}},
        {"infix \"and  then\" \"+\"", {{TK::E_INFIX, none, 1, 1},
                                       {TK::E_STRING, "and  then", 1, 7},
                                       {TK::E_STRPLUS, none, 1, 19},
                                       {0, none, 1, 22}}},
        {"infix \"|ab|\"", {{TK::E_INFIX, none, 1, 1}, {TK::E_STRFREEOP, "|ab|", 1, 7}, {0, none, 1, 13}}},
        {"prefix \"#\" \"#\"", {{TK::E_PREFIX, none, 1, 1},
                                {TK::E_STRFREEOP, "#", 1, 8},
                                {TK::E_STRING, "#", 1, 12},
                                {0, none, 1, 15}}},
        {"infix \"@a)\"", {{TK::E_INFIX, none, 1, 1}, {TK::E_STRFREEOP, "@a)", 1, 7}, {0, none, 1, 12}}},
        {"infix x\n -- c\n y \"-\"", {{TK::E_INFIX, none, 1, 1},
                                      {TK::E_IDENTIFIER, "x", 1, 7},
                                      {TK::E_IDENTIFIER, "y", 3, 2},
                                      {TK::E_STRMINUS, none, 3, 4},
                                      {0, none, 3, 7}}},
        {"\"+\"", {{TK::E_STRING, "+", 1, 1}, {0, none, 1, 4}}},
        {"\"a b\"", {{TK::E_STRING, "a b", 1, 1}, {0, none, 1, 6}}},
    });
}

TEST(Scanner, VerbatimStrings) {
    // The bracket form drops each line's leading blanks, while the brace form keeps them. A closer
    // counts only at the start of a line after blanks, and only the matching kind. The opener may
    // be followed by blanks alone. The value is the lines joined by newlines, reported at the end
    // of the last one.
    check_cases({
        {"\"[\n    ab\n      cd\n]\"", {{TK::E_STRING, "ab\ncd", 3, 9}, {0, none, 4, 3}}},
        {"\"{\n    ab\n      cd\n}\"", {{TK::E_STRING, "    ab\n      cd", 3, 9}, {0, none, 4, 3}}},
        {"\"[  \n\n  ]\" x", {{TK::E_STRING, "", 2, 1}, {TK::E_IDENTIFIER, "x", 3, 6}, {0, none, 3, 7}}},
        {"\"[\nab]\" ]\"\n\t]\"", {{TK::E_STRING, "ab]\" ]\"", 2, 8}, {0, none, 3, 4}}},
        {"\"[\na\n}\"\n]\"", {{TK::E_STRING, "a\n}\"", 3, 3}, {0, none, 4, 3}}},
        {"\"{\n a \n\t}\"+", {{TK::E_STRING, " a ", 2, 4}, {'+', none, 3, 4}, {0, none, 3, 5}}},
        {"\"[\n%N \"x\"\n]\"", {{TK::E_STRING, "%N \"x\"", 2, 7}, {0, none, 3, 3}}},
        {"\"[ \r\n  a\r\n]\"", {{TK::E_STRING, "a", 2, 4}, {0, none, 3, 3}}},
        {"\"[\nx\n]\" 1_000", {{TK::E_STRING, "x", 2, 2}, {TK::E_INTEGER, "1000", 3, 4}, {0, none, 3, 9}}},
        // Not closed: the opening line cannot be followed at once by the closing one.
        {"\"[\n]\"", {{TK::E_STRERR, none, 2, 3}, {0, none, 2, 3}}},
        {"\"{\nabc", {{TK::E_STRERR, none, 2, 4}, {0, none, 2, 4}}},
        {"\"[ x\n", {{TK::E_STRERR, none, 1, 5}, {0, none, 2, 1}}},
    });
}

// ---------------------------------------------------------------- numbers

TEST(Scanner, BitsAndIntegers) {
    // A bit constant is binary digits ending in b or B, so 2b is an integer and a name.
    // Underscores must split an integer into groups of three after a first group of one to three
    // digits, and they are removed from the value. Any other use makes the whole run E_INTERR.
    // Without a dot, e starts no exponent, and a minus sign is its own token.
    check_cases({
        {"0101b 1B", {{TK::E_BIT, "0101b", 1, 1}, {TK::E_BIT, "1B", 1, 7}, {0, none, 1, 9}}},
        {"0x1F 0Xab", {{TK::E_INTEGER, "0x1F", 1, 1}, {TK::E_INTEGER, "0Xab", 1, 6}, {0, none, 1, 10}}},
        {"007", {{TK::E_INTEGER, "007", 1, 1}, {0, none, 1, 4}}},
        {"1_000_000", {{TK::E_INTEGER, "1000000", 1, 1}, {0, none, 1, 10}}},
        {"12_345", {{TK::E_INTEGER, "12345", 1, 1}, {0, none, 1, 7}}},
        {"1_00", {{TK::E_INTERR, none, 1, 1}, {0, none, 1, 5}}},
        {"1000_", {{TK::E_INTERR, none, 1, 1}, {0, none, 1, 6}}},
        {"1__000", {{TK::E_INTERR, none, 1, 1}, {0, none, 1, 7}}},
        {"_", {{TK::E_INTERR, none, 1, 1}, {0, none, 1, 2}}},
        {"1234_567", {{TK::E_INTERR, none, 1, 1}, {0, none, 1, 9}}},
        {"1..5", {{TK::E_INTEGER, "1", 1, 1}, {TK::E_DOTDOT, none, 1, 2}, {TK::E_INTEGER, "5", 1, 4}, {0, none, 1, 5}}},
        {"-5", {{'-', none, 1, 1}, {TK::E_INTEGER, "5", 1, 2}, {0, none, 1, 3}}},
        {"1e5", {{TK::E_INTEGER, "1", 1, 1}, {TK::E_IDENTIFIER, "e5", 1, 2}, {0, none, 1, 4}}},
        {"2b", {{TK::E_INTEGER, "2", 1, 1}, {TK::E_IDENTIFIER, "b", 1, 2}, {0, none, 1, 3}}},
    });
}

TEST(Scanner, Reals) {
    // A dot after digits makes a real when a character follows, as in these cases, but at the very
    // end of input 1. is an integer and a dot. A fraction's underscores group threes from the
    // left, so .000_5 ends the real at .000 and leaves _5 as an error. The exponent takes a sign
    // and underscores, and underscores are removed from the value.
    check_cases({
        {"1. x", {{TK::E_REAL, "1.", 1, 1}, {TK::E_IDENTIFIER, "x", 1, 4}, {0, none, 1, 5}}},
        {"12.\n", {{TK::E_REAL, "12.", 1, 1}, {0, none, 2, 1}}},
        {"12.a", {{TK::E_REAL, "12.", 1, 1}, {TK::E_IDENTIFIER, "a", 1, 4}, {0, none, 1, 5}}},
        {"1.", {{TK::E_INTEGER, "1", 1, 1}, {'.', none, 1, 2}, {0, none, 1, 3}}},
        {".5", {{TK::E_REAL, ".5", 1, 1}, {0, none, 1, 3}}},
        {"1.5e10", {{TK::E_REAL, "1.5e10", 1, 1}, {0, none, 1, 7}}},
        {"1.E5", {{TK::E_REAL, "1.E5", 1, 1}, {0, none, 1, 5}}},
        {"3.14", {{TK::E_REAL, "3.14", 1, 1}, {0, none, 1, 5}}},
        {".5E-3", {{TK::E_REAL, ".5E-3", 1, 1}, {0, none, 1, 6}}},
        {"1_000.5", {{TK::E_REAL, "1000.5", 1, 1}, {0, none, 1, 8}}},
        {"1_000. ", {{TK::E_REAL, "1000.", 1, 1}, {0, none, 1, 8}}},
        {"1_000.000_100e+1_000", {{TK::E_REAL, "1000.000100e+1000", 1, 1}, {0, none, 1, 21}}},
        {".000_500", {{TK::E_REAL, ".000500", 1, 1}, {0, none, 1, 9}}},
        {".000_5", {{TK::E_REAL, ".000", 1, 1}, {TK::E_INTERR, none, 1, 5}, {0, none, 1, 7}}},
        {"1.5_0", {{TK::E_REAL, "1.5", 1, 1}, {TK::E_INTERR, none, 1, 4}, {0, none, 1, 6}}},
    });
}

// ---------------------------------------------------------------- node factories

TEST(Scanner, NodeFactories) {
    // After x is read at 2:3, the factories place new keyword leaves at the scanner's current line
    // and column.
    SC s;
    s.set_input_text("\n  x");
    s.read_token();
    SX_PARSE_NODE* kw = s.newkeyword(TK::E_DEFERRED);
    // E_DEFERRED has code 283. A keyword leaf's type is its token code, and its text is the
    // token's name.
    EXPECT_EQ(kw->nodetype(), 283);
    EXPECT_EQ(kw->out(), "E_DEFERRED:2:3 = E_DEFERRED");
    // A single-character code is named by that character in quotes.
    EXPECT_EQ(*s.newkeyword('(')->nodevalue(), "'('");
    EXPECT_EQ(s.newkeyword(TK::E_STRBRACKETS)->out(), "E_STRBRACKETS:2:3 = E_STRBRACKETS");

    // newnode takes a type, a child array and a line, and its out() shows only the type and the
    // line.
    SX_PARSE_NODE* inner = s.newnode(NT::NT_CLASS, nullptr, 3);
    EXPECT_EQ(inner->out(), "NT_CLASS:3");
    // newarray counts a null child, so the node reports two children.
    SX_NODE_ARRAY* array = s.newarray({kw, nullptr});
    SX_PARSE_NODE* parent = s.newnode(NT::NT_FEATURE, array, 4);
    EXPECT_EQ(parent->children(), array);
    EXPECT_EQ(parent->num_children(), 2);
    EXPECT_EQ(s.newleaf(NT::NT_BOOLEAN, SX_PARSE_NODE::boolean_text(true), 5, 6)->out(), "NT_BOOLEAN:5:6 = True");
    // A leaf may have no text and a column of 0.
    EXPECT_EQ(s.newleaf(NT::NT_NONE, none, 5, 0)->nodevalue(), nullptr);
    EXPECT_EQ(*s.newstring("abc"), "abc");

    // Negative types, a node line of 0, negative columns and negative keyword codes break
    // contracts and throw.
    EXPECT_THROW(s.newnode(-1, nullptr, 1), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(s.newnode(NT::NT_CLASS, nullptr, 0), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(s.newleaf(NT::NT_CLASS, "x", 1, -1), SX_CONTRACT_VIOLATION);
    EXPECT_THROW(s.newkeyword(-1), SX_CONTRACT_VIOLATION);
}

}  // namespace
