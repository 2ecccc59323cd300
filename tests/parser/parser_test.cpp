/*
 * Runs the parser on text and files and checks whether each parse fails, which diagnostics it
 * prints, which reductions it records, which class descriptions it yields and how large its stacks
 * grow. Diagnostics go into one list shared by all parsers, so each test notes the error count
 * before a parse and, through errors_since, reads only the entries added after it. parse builds a
 * fresh parser with reduction recording turned on and bundles the outcome; postfix reads the
 * operator structure back out of those reductions.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "parse_helpers.h"
#include "model/class_info.h"
#include "parser/eiffel_parser.h"

namespace {

int error_count() {
    // Used as the start index for errors_since, so it must be taken before the parse whose
    // diagnostics are wanted.
    return SX_EIFFEL_PARSER::get_compile_error().num_errors();
}

// The diagnostics recorded since `before`, in their printed form.
std::vector<std::string> errors_since(int before) {
    std::vector<std::string> texts;
    for (const auto& e : diagnostics_since(static_cast<std::size_t>(before))) texts.push_back(e.out());
    return texts;
}

// failed comes from has_parse_error, errors are the new diagnostics in printed form, and
// reductions are the production numbers in the order they were reduced.
struct parsed {
    bool failed;
    std::vector<std::string> errors;
    std::vector<int> reductions;
};

parsed parse(const std::string& text) {
    SX_EIFFEL_PARSER parser;
    // Must be set before parse_text for the reductions vector to be filled.
    parser.record_reductions = true;
    int before = error_count();
    // "F" is the file name that starts every diagnostic, as in "F:1:10: parse error".
    parser.parse_text(text, "F");
    return {parser.has_parse_error(), errors_since(before), parser.reductions};
}

TEST(Parser, ReductionsOfTheSmallestClass) {
    parsed p = parse("class A end");
    EXPECT_FALSE(p.failed);
    EXPECT_TRUE(p.errors.empty());
    EXPECT_EQ(p.reductions, (std::vector<int>{1, 9, 26, 398, 30, 39, 41, 82, 91, 99, 186, 9, 3, 2}));
}

TEST(Parser, FilesWithoutClassesFailSilently) {
    // Empty, blank or comment-only text reduces only production 1 and counts as failed, yet adds
    // no diagnostic.
    for (const char* text : {"", "  \n\t\n", "-- only a comment\n-- and another", "\n\n-- x"}) {
        parsed p = parse(text);
        EXPECT_TRUE(p.failed) << text;
        EXPECT_TRUE(p.errors.empty()) << text;
        EXPECT_EQ(p.reductions, std::vector<int>{1});
    }
}

TEST(Parser, AcceptedAndRejectedForms) {
    struct form {
        const char* text;
        bool accepted;
    };
    const form forms[] = {
        {"class A end class B end", true},
        {"frozen deferred class A end", true},
        {"deferred frozen class A end", false},
        {"expanded class A end", true},
        {"class A [] end", true},
        {"class A [G, H -> B create make end] end", true},
        {"class A feature {} end", true},
        {"class A feature {} f is do end end", true},
        {"class BIT end", true},
        {"class A inherit end", true},
        {"class B inherit A end", true},
        {"class B inherit A rename end end", true},
        {"class B inherit A redefine f end end", true},
        {"class B inherit A redefine f end", false},
        {"indexing a: b class A invariant x indexing c: d end", true},
        {"class A feature f is do debug (x) end end end", false},
        {"class A feature f is do x := y end end", true},
        {"class A feature f is do Result end end", false},
        {"class A feature f is do Current := x; Current [1] := 2; Result.f end end", true},
        {"class A feature f is require t: x > 0 do end end", true},
        {"class A feature f is do x := a ~ b end end", false},
        {"class A feature f is do x := \"abc end end", false},
        {"class A end $", false},
        {"class A end end", false},
    };
    for (const auto& f : forms) {
        parsed p = parse(f.text);
        // A form counts as accepted only when the parse neither fails nor reports anything, so
        // each rejected form must add at least one diagnostic.
        EXPECT_EQ(!p.failed, f.accepted) << f.text;
        EXPECT_EQ(p.errors.empty(), f.accepted) << f.text;
    }
}

TEST(Parser, SyntaxErrorTextsAndPositions) {
    struct example {
        const char* text;
        std::vector<std::string> errors;
    };
    const example examples[] = {
        {"class A\n", {"F:2:1: parse error (last token: EOF token)"}},
        {"deferred frozen class A end", {"F:1:10: parse error (last token: E_FROZEN)"}},
        {"class A end\n  end", {"F:2:3: parse error (last token: E_END)"}},
        // An unterminated string at the end of the input is reported where the input ends.
        {"class A feature x: INTEGER is \"abc", {"F:1:35: parse error (last token: E_STRERR)"}},
        // Inside a compound the error production takes the error, once more for
        // each token it discards.
        {"class A feature f is do x := y ~ end end",
         {"F:1:32: parse error (last token: '~')", "F:1:32: Bad Instruction (last token: '~')",
          "F:1:32: Bad Instruction (last token: '~')"}},
    };
    for (const auto& e : examples) EXPECT_EQ(parse(e.text).errors, e.errors) << e.text;
}

TEST(Parser, RecoveryInsideACompound) {
    // The error production resumes the parse; the bad tokens after the first
    // error are discarded without a second report.
    parsed p = parse("class A feature f is do y; x := ) ) ) end end");
    EXPECT_TRUE(p.failed);
    ASSERT_GE(p.errors.size(), 2u);
    EXPECT_EQ(p.errors[0], "F:1:33: parse error (last token: ')')");
    for (std::size_t i = 1; i < p.errors.size(); ++i) EXPECT_NE(p.errors[i].find("Bad Instruction"), std::string::npos);
    int parse_errors = 0;
    // Only the first report in a run of discarded tokens says "parse error"; the rest are Bad
    // Instruction reports.
    for (const auto& e : p.errors) parse_errors += e.find("parse error") != std::string::npos;
    EXPECT_EQ(parse_errors, 1);
    // The parse went on to the end of the class.
    EXPECT_EQ(p.reductions.back(), 2);

    // A second error after three shifted tokens is reported again.
    parsed twice = parse("class A feature f is do y; x := ) ; a := b ; c := ) end end");
    parse_errors = 0;
    for (const auto& e : twice.errors) parse_errors += e.find("parse error") != std::string::npos;
    EXPECT_EQ(parse_errors, 2);

    // An error in the first instruction of a body ends the parse after one report.
    parsed first = parse("class A feature f is do x := ) end end");
    // With no earlier instruction to recover after, only the single parse error appears.
    EXPECT_EQ(first.errors, std::vector<std::string>{"F:1:30: parse error (last token: ')')"});
}

// Operator structure as postfix text: "i" for an operand, then the operators
// in the order they are reduced.
std::string postfix(const std::string& expression) {
    // Production 310 marks an operand and 333 to 357 mark operators; every other reduction is
    // dropped. For "a + b * c" the operands reduce first, then *, then +, which gives "i i i * +".
    static const std::map<int, std::string> ops = {
        {333, "old"}, {334, "u+"}, {335, "u-"}, {336, "not"}, {337, "u#"}, {338, "#"},  {339, "+"},
        {340, "-"},   {341, "*"},  {342, "/"},  {343, "^"},   {344, "//"}, {345, "\\\\"}, {346, "="},
        {347, "/="},  {348, "<"},  {349, ">"},  {350, "<="},  {351, ">="}, {352, "and"}, {353, "or"},
        {354, "xor"}, {355, "and then"}, {356, "or else"}, {357, "implies"}, {310, "i"},
    };
    parsed p = parse("class A feature f is do x := " + expression + " end end");
    EXPECT_FALSE(p.failed) << expression;
    std::string text;
    for (int r : p.reductions) {
        auto op = ops.find(r);
        if (op == ops.end()) continue;
        if (!text.empty()) text += ' ';
        text += op->second;
    }
    return text;
}

TEST(Parser, OperatorPrecedenceAndAssociativity) {
    const std::pair<const char*, const char*> cases[] = {
        {"a + b * c", "i i i * +"},
        {"a ^ b ^ c", "i i i ^ ^"},
        {"a * b ^ c", "i i i ^ *"},
        {"a - b - c", "i i - i -"},
        {"a = b = c", "i i = i ="},
        {"a implies b implies c", "i i implies i implies"},
        {"a or b and c", "i i i and or"},
        {"a xor b or c", "i i xor i or"},
        {"a and then b or c", "i i and then i or"},
        {"a or else b and c", "i i i and or else"},
        {"a * b #x c", "i i i # *"},
        {"a #x b ^ c", "i i # i ^"},
        {"#x a + b", "i u# i +"},
        {"not not a", "i not not"},
        {"a + - b", "i i u- +"},
        {"not a = b", "i not i ="},
        {"- a ^ b", "i u- i ^"},
        {"old a + b", "i old i +"},
        {"a // b \\\\ c", "i i // i \\\\"},
    };
    for (const auto& [expression, expected] : cases) EXPECT_EQ(postfix(expression), expected) << expression;
}

TEST(Parser, LookAheadTimingOfTheMidRuleActions) {
    // The comment after "feature" reaches the clause only because production
    // 104 is reduced before the next token is scanned; the header comment after
    // "is" is scanned as COMMENT tokens only because 117 switches first.
    SX_EIFFEL_PARSER parser;
    int before = error_count();
    parser.parse_text("class A feature -- clause\n f is\n -- header\n do end\nend", "F");
    ASSERT_FALSE(parser.has_parse_error()) << errors_since(before).front();
    // The scan must end in INITIAL, so the start condition that production 117 switched to was
    // left again by the end of the class.
    EXPECT_EQ(parser.start_condition(), SX_EIFFEL_SCANNER::INITIAL);
}

TEST(Parser, UnreadableFileGivesOneDiagnostic) {
    SX_EIFFEL_PARSER parser;
    int before = error_count();
    // The position in the diagnostic is <NONE>:1:1, and last_error_msg must equal that same
    // printed text.
    parser.parse_file("/nonexistent/dir/x.e");
    EXPECT_TRUE(parser.has_parse_error());
    EXPECT_TRUE(parser.file_io_error);
    EXPECT_EQ(errors_since(before),
              std::vector<std::string>{
                  "<NONE>:1:1: sx_eiffel_parser: cannot read '/nonexistent/dir/x.e' (last token: EOF token)"});
    EXPECT_EQ(parser.last_error_msg, errors_since(before).back());
}

TEST(Parser, FifoIsAnUnreadableFile) {
    // Any file left at this path is unlinked first so that mkfifo can create the named pipe, which
    // must then be reported as one unreadable-file diagnostic.
    std::string path = testing::TempDir() + "/parser_fifo.e";
    ::unlink(path.c_str());
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    SX_EIFFEL_PARSER parser;
    int before = error_count();
    parser.parse_file(path);
    EXPECT_TRUE(parser.has_parse_error());
    EXPECT_EQ(errors_since(before).size(), 1u);
    ::unlink(path.c_str());
}

// A file is read whole in one go from its size; one whose size says less
// than it holds (files of /proc say 0) is read to its end all the same.
TEST(Parser, FileLongerThanItsSizeIsReadWhole) {
    const char* path = "/proc/version";
    std::ifstream in(path);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (content.empty()) GTEST_SKIP() << path << " cannot be read here";
    SX_EIFFEL_PARSER from_file;
    int before = error_count();
    from_file.parse_file(path);
    std::vector<std::string> file_errors = errors_since(before);
    SX_EIFFEL_PARSER from_text;
    before = error_count();
    from_text.parse_text(content, path);
    // Reading the file and parsing its content as text must give identical diagnostics and end
    // position. The content is not a class, so at least one diagnostic appears, which gives the
    // comparison something to compare.
    EXPECT_EQ(file_errors, errors_since(before));
    EXPECT_FALSE(file_errors.empty());
    EXPECT_EQ(from_file.line(), from_text.line());
    EXPECT_EQ(from_file.column(), from_text.column());
}

TEST(Parser, FileWithTwoClassesGivesTwoDescriptionsInOrder) {
    std::string path = testing::TempDir() + "/parser_two.e";
    std::ofstream(path) << "class FIRST end\r\n\nclass SECOND end\n";
    SX_EIFFEL_PARSER parser;
    parser.parse_file(path);
    ASSERT_FALSE(parser.has_parse_error());
    auto infos = parser.get_class_info();
    ASSERT_EQ(infos.size(), 2u);
    // Child 3 of a class node holds the class name, as these expectations require.
    EXPECT_EQ(*infos[0]->node()->get_child(3)->nodevalue(), "FIRST");
    EXPECT_EQ(*infos[1]->node()->get_child(3)->nodevalue(), "SECOND");
    EXPECT_EQ(infos[1]->file_name(), path);
    EXPECT_EQ(parser.final_value->line(), 1);
    EXPECT_EQ(infos[1]->node()->line(), 3);
    // After the parse every value-stack entry is void.
    for (auto* v : parser.yyvs2) EXPECT_EQ(v, nullptr);
    std::remove(path.c_str());
}

TEST(Parser, EarlierErrorsDoNotFailALaterFile) {
    // This failed parse leaves entries in the shared error list, but a later parser's failure
    // reflects only its own parse.
    parse("class A");
    parsed p = parse("class B end");
    EXPECT_FALSE(p.failed);
}

TEST(Parser, DeepNestingGrowsTheStacks) {
    // 100,000 nested parentheses and a long chain of operators.
    std::string deep(100000, '(');
    deep += "a";
    deep += std::string(100000, ')');
    std::string chain = "a";
    for (int i = 0; i < 100000; ++i) chain += " + a";
    for (const std::string* expression : {&deep, &chain}) {
        SX_EIFFEL_PARSER parser;
        int before = error_count();
        parser.parse_text("class A feature f is do x := " + *expression + " end end", "F");
        EXPECT_FALSE(parser.has_parse_error()) << (errors_since(before).empty() ? "" : errors_since(before)[0]);
        if (expression == &deep) {
            // 100,000 nested parentheses need at least that many state entries.
            EXPECT_GE(parser.yyss.size(), 100000u);
        }
        // The stacks grow in steps: the size of yyss stays a multiple of 200 and yyvsc2 a multiple
        // of 10, however deep the parse goes.
        EXPECT_EQ(parser.yyss.size() % 200, 0u);
        EXPECT_EQ(parser.yyvsc2 % 10, 0);
    }
}

TEST(Parser, GetClassInfoRequiresARoot) {
    SX_EIFFEL_PARSER parser;
    parser.parse_text("", "F");
    // An empty parse leaves no root, and get_class_info throws without one.
    EXPECT_ANY_THROW(parser.get_class_info());
}

}  // namespace

namespace {

std::string read_fixture(const char* name) {
    // EP_FIXTURES names the fixture directory; binary mode keeps every byte, and a file that
    // cannot be opened yields an empty string.
    std::ifstream in(std::string(EP_FIXTURES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Parser, FixtureOfEveryConstructParses) {
    SX_EIFFEL_PARSER parser;
    int before = error_count();
    parser.parse_text(read_fixture("shapes.e"), "shapes.e");
    auto errors = errors_since(before);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_FALSE(parser.has_parse_error());
}

// Mutated class texts: each one either parses or fails with diagnostics; no
// contract breaks and nothing escapes.
TEST(Parser, MutatedTextsNeverEscape) {
    const std::string original = read_fixture("shapes.e");
    ASSERT_FALSE(original.empty());
    const char* pieces[] = {"end", "(", ")", "[", "]", ":=", "?", "!", "--", "\"", "'", "is", "do", "feature",
                            "{", "}", ",", ";", ".", "create", "agent", "old", "BIT", "infix", "\"+\"", "$", "%"};
    // A fixed-seed xorshift generator makes all 2000 rounds repeat identically on every run.
    std::uint64_t seed = 12345;
    auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    for (int round = 0; round < 2000; ++round) {
        std::string text = original;
        // Each round makes one to four edits; at ranges up to the text size, so an insertion can
        // also append.
        for (int edits = 1 + static_cast<int>(next() % 4); edits > 0; --edits) {
            std::size_t at = next() % (text.size() + 1);
            switch (next() % 4) {
            case 0: text.erase(at, 1 + next() % 12); break;
            case 1: text.insert(at, pieces[next() % std::size(pieces)]); break;
            case 2: text.insert(at, 1, static_cast<char>(next() % 256)); break;
            // Copies a slice of up to 39 characters from anywhere in the text; substr shortens a
            // slice that would run past the end.
            default: text.insert(at, text.substr(next() % text.size(), next() % 40)); break;
            }
        }
        SX_EIFFEL_PARSER parser;
        int before = error_count();
        ASSERT_NO_THROW(parser.parse_text(text, "m.e")) << text;
        if (parser.has_parse_error()) {
            // A failed parse must either have no final value or have added a diagnostic; a
            // successful one must yield class descriptions without throwing.
            EXPECT_TRUE(parser.final_value == nullptr || error_count() > before);
        } else {
            EXPECT_NO_THROW(parser.get_class_info());
        }
    }
}

TEST(Parser, ProductionNumberOutOfRangeIsRecordedAndAborts) {
    SX_EIFFEL_PARSER parser;
    parser.parse_text("class A end", "F");
    ASSERT_FALSE(parser.has_parse_error());
    int before = error_count();
    // The status is reset to yyContinue so that the switch to yyAborted caused by production 400,
    // which lies outside the production numbers, can be observed. The value stack top must stay
    // put, and exactly one diagnostic must be added.
    parser.yy_parsing_status = SX_EIFFEL_PARSER::yyContinue;
    int top = parser.yyvsp2;
    parser.yy_do_action(400);
    EXPECT_EQ(parser.yy_parsing_status, SX_EIFFEL_PARSER::yyAborted);
    EXPECT_EQ(parser.yyvsp2, top);
    EXPECT_EQ(error_count(), before + 1);
    EXPECT_TRUE(parser.has_parse_error());
}

}  // namespace
