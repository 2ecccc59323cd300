// Trees built for assertions, instructions, calls, expressions and agents, and the reports of their error rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "parse_helpers.h"
#include "parser/diagnostics.h"
#include "parser/eiffel_parser.h"

namespace {

using N = SX_PARSE_NODE;

// Drops the line break that opens a raw-string tree.
std::string tree(const char* text) { return text[0] == '\n' ? text + 1 : text; }

// Returns the first node of type nt in the order walk_parse_tree visits them, or null for a null
// root or no match. The callback returns true on every node, and found is set only while still
// null, so later matches never replace the first one.
N* find(N* root, int nt) {
    N* found = nullptr;
    if (root != nullptr) {
        root->walk_parse_tree([&](N* node) {
            if (found == nullptr && node->nodetype() == nt) found = node;
            return true;
        });
    }
    return found;
}

// Each parse call makes a fresh parser and keeps it in parsers, so a tree returned earlier in the
// same test stays usable after later parses. errors and failed are overwritten on every call and
// describe only the most recent parse.
class InstructionActions : public ::testing::Test {
protected:
    std::vector<std::unique_ptr<SX_EIFFEL_PARSER>> parsers;  // keep the trees alive
    std::vector<std::string> errors;                         // diagnostics of the last parse
    // Taken from has_parse_error of the last parse; it is set independently of whether any message
    // text was collected.
    bool failed = false;

    // Parses text under the file name "t.e" and returns the parser's final_value as the tree root.
    // Positions in printed trees read as line:column of that text.
    N* parse(const std::string& text) {
        parsers.push_back(std::make_unique<SX_EIFFEL_PARSER>());
        SX_EIFFEL_PARSER& p = *parsers.back();
        // The compile-error list is shared across parses, so its size is recorded before
        // parse_text runs; diagnostics_since(before) then yields only what this parse reported.
        // Taking the count after parsing would hide this parse's messages.
        std::size_t before = SX_COMPILE_ERROR::errors().size();
        p.parse_text(text, "t.e");
        errors.clear();
        // Only the message text is kept, so later checks compare exact strings in report order.
        for (const auto& e : diagnostics_since(before)) errors.push_back(e.message());
        failed = p.has_parse_error();
        return p.final_value;
    }

    // The compound of a routine body whose text begins on line 2.
    N* compound(const std::string& body) {
        N* block = find(parse("class A feature f is do\n" + body + "end end\n"), N::NT_DO_BLOCK);
        EXPECT_NE(block, nullptr) << "no routine body";
        // Gives null when no do block was built, so callers see "Void" or an empty string instead
        // of dereferencing a missing node.
        return block != nullptr ? block->get_child(1) : nullptr;
    }
    std::string body(const std::string& text) { return print(compound(text)); }

    // The printed sources of the assignments of a body, one after another.
    std::string sources(const std::string& text) {
        // Concatenates the printed source of each top-level assignment. A body that parses to no
        // compound gives an empty string.
        std::string out;
        N* list = compound(text);
        for (int i = 1; list != nullptr && i <= list->num_children(); ++i) {
            N* inst = list->get_child(i);
            EXPECT_EQ(inst->nodetype(), N::NT_ASSIGN_INST);
            // The source is always the last child: "x := y" has two children, but "a [i] := v" has
            // three (target, index list, source), so indexing by num_children picks the source in
            // both shapes.
            out += print(inst->get_child(inst->num_children()));
        }
        return out;
    }
};

TEST_F(InstructionActions, AssignmentsToCallsResultCurrentAndIndexes) {
    // Result and Current take the position of the token after the source.
    EXPECT_EQ(body("x := y\n"
                   "Result := x\n"
                   "Current ?= z\n"
                   "a [i] := v\n"
                   "Result [] ?= w\n"),
              tree(R"T(
NT_INST_LIST:2
  |-\ NT_ASSIGN_INST:2 = :=
  | |-\ NT_CALL:2
  | | |-\ NT_CALL_CHAIN:2
  | |   |- NT_IDENTIFIER:2:1 = x
  | |   |- Void
  | |-\ NT_EXPRESSION:2
  |   |-\ NT_CALL:2
  |     |-\ NT_CALL_CHAIN:2
  |       |- NT_IDENTIFIER:2:6 = y
  |       |- Void
  |-\ NT_ASSIGN_INST:4 = :=
  | |- E_RESULT:4:1 = E_RESULT
  | |-\ NT_EXPRESSION:3
  |   |-\ NT_CALL:3
  |     |-\ NT_CALL_CHAIN:3
  |       |- NT_IDENTIFIER:3:11 = x
  |       |- Void
  |-\ NT_ASSIGN_INST:5 = ?=
  | |- E_CURRENT:5:1 = E_CURRENT
  | |-\ NT_EXPRESSION:4
  |   |-\ NT_CALL:4
  |     |-\ NT_CALL_CHAIN:4
  |       |- NT_IDENTIFIER:4:12 = z
  |       |- Void
  |-\ NT_ASSIGN_INST:5 = :=
  | |-\ NT_CALL:5
  | | |-\ NT_CALL_CHAIN:5
  | |   |- NT_IDENTIFIER:5:1 = a
  | |   |- Void
  | |-\ NT_EXPRESSION_LIST:5
  | | |-\ NT_EXPRESSION:5
  | |   |-\ NT_CALL:5
  | |     |-\ NT_CALL_CHAIN:5
  | |       |- NT_IDENTIFIER:5:4 = i
  | |       |- Void
  | |-\ NT_EXPRESSION:5
  |   |-\ NT_CALL:5
  |     |-\ NT_CALL_CHAIN:5
  |       |- NT_IDENTIFIER:5:10 = v
  |       |- Void
  |-\ NT_ASSIGN_INST:7 = ?=
    |- E_RESULT:7:1 = E_RESULT
    |- Void
    |-\ NT_EXPRESSION:6
      |-\ NT_CALL:6
        |-\ NT_CALL_CHAIN:6
          |- NT_IDENTIFIER:6:14 = w
          |- Void
)T"));
    // None of the five forms, including the typed "?=" with an empty index on Result, produces a
    // diagnostic.
    EXPECT_TRUE(errors.empty());
}

// Each operator's text must come back as the node's mark. Keyword operators are normalised: "OR
// Else" prints as "or else" and "Implies" as "implies". The C++ literal "\\\\" is the
// two-character Eiffel operator \\.
TEST_F(InstructionActions, EveryBinaryOperatorHasItsMark) {
    struct Case {
        std::string op, mark;
    };
    const Case cases[] = {
        {"+", "+"},     {"-", "-"},       {"*", "*"},   {"/", "/"},     {"^", "^"},
        {"//", "//"},   {"\\\\", "\\\\"}, {"=", "="},   {"/=", "/="},   {"<", "<"},
        {">", ">"},     {"<=", "<="},     {">=", ">="}, {"and", "and"}, {"or", "or"},
        {"xor", "xor"}, {"and then", "and then"},       {"OR Else", "or else"},
        {"Implies", "implies"},
    };
    for (const Case& c : cases) {
        // The right operand's column is the 7 characters of "x := 1 ", then the operator, a space,
        // and 1 more. For "+" that is 9 + 1 = 10, the column of 2 in "x := 1 + 2". For "and then"
        // it is 9 + 8 = 17.
        std::string right = std::to_string(9 + c.op.size());
        EXPECT_EQ(sources("x := 1 " + c.op + " 2\n"),
                  "NT_EXPRESSION:2 = " + c.mark +
                      "\n"
                      "  |-\\ NT_EXPRESSION:2\n"
                      "  | |- NT_INTEGER:2:6 = 1\n"
                      "  |-\\ NT_EXPRESSION:2\n"
                      "    |- NT_INTEGER:2:" + right + " = 2\n")
            << c.op;
    }
}

TEST_F(InstructionActions, PrecedenceShowsInTheNesting) {
    EXPECT_EQ(sources("x := not a and then -b /= c \\\\ d\n"), tree(R"T(
NT_EXPRESSION:2 = and then
  |-\ NT_EXPRESSION:2 = not
  | |-\ NT_EXPRESSION:2
  |   |-\ NT_CALL:2
  |     |-\ NT_CALL_CHAIN:2
  |       |- NT_IDENTIFIER:2:10 = a
  |       |- Void
  |-\ NT_EXPRESSION:2 = /=
    |-\ NT_EXPRESSION:2 = --
    | |-\ NT_EXPRESSION:2
    |   |-\ NT_CALL:2
    |     |-\ NT_CALL_CHAIN:2
    |       |- NT_IDENTIFIER:2:22 = b
    |       |- Void
    |-\ NT_EXPRESSION:2 = \\
      |-\ NT_EXPRESSION:2
      | |-\ NT_CALL:2
      |   |-\ NT_CALL_CHAIN:2
      |     |- NT_IDENTIFIER:2:27 = c
      |     |- Void
      |-\ NT_EXPRESSION:2
        |-\ NT_CALL:2
          |-\ NT_CALL_CHAIN:2
            |- NT_IDENTIFIER:2:32 = d
            |- Void
)T"));
}

TEST_F(InstructionActions, CreationInstructionsInBothNotations) {
    // A creation node has two children when no creation call follows (type slot and target), and
    // four when one does (adding feature and argument list). An empty "()" leaves the argument
    // slot Void. Unlike assignment targets, a Result target here keeps its own position: 5:4 after
    // "!T!" and 6:8 after "create ".
    EXPECT_EQ(body("create x\n"
                   "create {T} x.make (a, 1)\n"
                   "!!y.make ()\n"
                   "!T!Result\n"
                   "create Result.make\n"),
              tree(R"T(
NT_INST_LIST:2
  |-\ NT_CREATE_INST:2
  | |- Void
  | |- NT_IDENTIFIER:2:8 = x
  |-\ NT_CREATE_INST:3
  | |-\ NT_TYPE:3
  | | |- Void
  | | |-\ NT_CLASS_TYPE:3
  | |   |- NT_IDENTIFIER:3:9 = T
  | |   |- Void
  | |- NT_IDENTIFIER:3:12 = x
  | |- NT_IDENTIFIER:3:14 = make
  | |-\ NT_EXPRESSION_LIST:3
  |   |-\ NT_EXPRESSION:3
  |   | |-\ NT_CALL:3
  |   |   |-\ NT_CALL_CHAIN:3
  |   |     |- NT_IDENTIFIER:3:20 = a
  |   |     |- Void
  |   |-\ NT_EXPRESSION:3
  |     |- NT_INTEGER:3:23 = 1
  |-\ NT_CREATE_INST:4
  | |- Void
  | |- NT_IDENTIFIER:4:3 = y
  | |- NT_IDENTIFIER:4:5 = make
  | |- Void
  |-\ NT_CREATE_INST:5
  | |-\ NT_TYPE:5
  | | |- Void
  | | |-\ NT_CLASS_TYPE:5
  | |   |- NT_IDENTIFIER:5:2 = T
  | |   |- Void
  | |- E_RESULT:5:4 = E_RESULT
  |-\ NT_CREATE_INST:6
    |- Void
    |- E_RESULT:6:8 = E_RESULT
    |- NT_IDENTIFIER:6:15 = make
    |- Void
)T"));
}

TEST_F(InstructionActions, CreationExpressionIsNoCreationInstruction) {
    std::string printed = body("x := create {T}.make (1)\n"
                               "y := create {T}\n");
    // A creation expression is wrapped in an NT_EXPRESSION marked "create" whose NT_CREATION_EXPR
    // holds type, feature and arguments. Without a call, as in "create {T}", only the type child
    // remains.
    EXPECT_EQ(printed, tree(R"T(
NT_INST_LIST:2
  |-\ NT_ASSIGN_INST:2 = :=
  | |-\ NT_CALL:2
  | | |-\ NT_CALL_CHAIN:2
  | |   |- NT_IDENTIFIER:2:1 = x
  | |   |- Void
  | |-\ NT_EXPRESSION:2 = create
  |   |-\ NT_CREATION_EXPR:2
  |     |-\ NT_TYPE:2
  |     | |- Void
  |     | |-\ NT_CLASS_TYPE:2
  |     |   |- NT_IDENTIFIER:2:14 = T
  |     |   |- Void
  |     |- NT_IDENTIFIER:2:17 = make
  |     |-\ NT_EXPRESSION_LIST:2
  |       |-\ NT_EXPRESSION:2
  |         |- NT_INTEGER:2:23 = 1
  |-\ NT_ASSIGN_INST:3 = :=
    |-\ NT_CALL:3
    | |-\ NT_CALL_CHAIN:3
    |   |- NT_IDENTIFIER:3:1 = y
    |   |- Void
    |-\ NT_EXPRESSION:3 = create
      |-\ NT_CREATION_EXPR:3
        |-\ NT_TYPE:3
          |- Void
          |-\ NT_CLASS_TYPE:3
            |- NT_IDENTIFIER:3:14 = T
            |- Void
)T"));
    // A creation expression must never be built as a creation instruction anywhere in the body.
    EXPECT_EQ(printed.find("NT_CREATE_INST"), std::string::npos);
}

TEST_F(InstructionActions, CallChainsQualifiedAndPrecursorCalls) {
    // Precursor, Result and Current leaves take the position of the token after the call.
    EXPECT_EQ(body("a.b (x).c\n"
                   "Precursor\n"
                   "Current.f\n"
                   "{P} Precursor (1)\n"
                   "Precursor {P}.g\n"),
              tree(R"T(
NT_INST_LIST:2
  |-\ NT_CALL:2
  | |-\ NT_CALL_CHAIN:2
  |   |- NT_IDENTIFIER:2:1 = a
  |   |- Void
  |   |- NT_IDENTIFIER:2:3 = b
  |   |-\ NT_EXPRESSION_LIST:2
  |   | |-\ NT_EXPRESSION:2
  |   |   |-\ NT_CALL:2
  |   |     |-\ NT_CALL_CHAIN:2
  |   |       |- NT_IDENTIFIER:2:6 = x
  |   |       |- Void
  |   |- NT_IDENTIFIER:2:9 = c
  |   |- Void
  |-\ NT_CALL:4
  | |- E_PRECURSOR:4:1 = E_PRECURSOR
  | |- Void
  | |- Void
  |-\ NT_CALL:4
  | |- E_CURRENT:5:1 = E_CURRENT
  | |-\ NT_CALL_CHAIN:4
  |   |- NT_IDENTIFIER:4:9 = f
  |   |- Void
  |-\ NT_CALL:5
  | |-\ NT_TYPE:5
  | | |- Void
  | | |-\ NT_CLASS_TYPE:5
  | |   |- NT_IDENTIFIER:5:2 = P
  | |   |- Void
  | |- E_PRECURSOR:6:1 = E_PRECURSOR
  | |-\ NT_EXPRESSION_LIST:5
  | | |-\ NT_EXPRESSION:5
  | |   |- NT_INTEGER:5:16 = 1
  | |- Void
  |-\ NT_CALL:6
    |- E_PRECURSOR:7:1 = E_PRECURSOR
    |-\ NT_TYPE:6
    | |- Void
    | |-\ NT_CLASS_TYPE:6
    |   |- NT_IDENTIFIER:6:12 = P
    |   |- Void
    |- Void
    |-\ NT_CALL_CHAIN:6
      |- NT_IDENTIFIER:6:15 = g
      |- Void
)T"));
}

TEST_F(InstructionActions, ConditionalAndMultiBranch) {
    EXPECT_EQ(body("if a then\n"
                   "  x := 1\n"
                   "elseif b then\n"
                   "elseif c then\n"
                   "  retry\n"
                   "else\n"
                   "end\n"
                   "inspect n\n"
                   "when 1, 3 .. 5, c then\n"
                   "when then\n"
                   "  retry\n"
                   "else\n"
                   "  retry\n"
                   "end\n"),
              tree(R"T(
NT_INST_LIST:2
  |-\ NT_IF_INST:2
  | |-\ NT_EXPRESSION:2
  | | |-\ NT_CALL:2
  | |   |-\ NT_CALL_CHAIN:2
  | |     |- NT_IDENTIFIER:2:4 = a
  | |     |- Void
  | |-\ NT_INST_LIST:3
  | | |-\ NT_ASSIGN_INST:3 = :=
  | |   |-\ NT_CALL:3
  | |   | |-\ NT_CALL_CHAIN:3
  | |   |   |- NT_IDENTIFIER:3:3 = x
  | |   |   |- Void
  | |   |-\ NT_EXPRESSION:3
  | |     |- NT_INTEGER:3:8 = 1
  | |-\ NT_ELSEIF_LIST:4
  | | |-\ NT_EXPRESSION:4
  | | | |-\ NT_CALL:4
  | | |   |-\ NT_CALL_CHAIN:4
  | | |     |- NT_IDENTIFIER:4:8 = b
  | | |     |- Void
  | | |- Void
  | | |-\ NT_EXPRESSION:5
  | | | |-\ NT_CALL:5
  | | |   |-\ NT_CALL_CHAIN:5
  | | |     |- NT_IDENTIFIER:5:8 = c
  | | |     |- Void
  | | |-\ NT_INST_LIST:6
  | |   |- E_RETRY:6:3 = E_RETRY
  | |- Void
  |-\ NT_INSPECT_INST:9
    |-\ NT_EXPRESSION:9
    | |-\ NT_CALL:9
    |   |-\ NT_CALL_CHAIN:9
    |     |- NT_IDENTIFIER:9:9 = n
    |     |- Void
    |-\ NT_WHEN_LIST:11
    | |-\ NT_CHOICE_LIST:10
    | | |-\ NT_CHOICE:10
    | | | |- NT_INTEGER:10:6 = 1
    | | | |- Void
    | | |-\ NT_CHOICE:10
    | | | |- NT_INTEGER:10:9 = 3
    | | | |- NT_INTEGER:10:14 = 5
    | | |-\ NT_CHOICE:10
    | |   |-\ NT_CALL:10
    | |   | |-\ NT_CALL_CHAIN:10
    | |   |   |- NT_IDENTIFIER:10:17 = c
    | |   |   |- Void
    | |   |- Void
    | |- Void
    | |- Void
    | |-\ NT_INST_LIST:12
    |   |- E_RETRY:12:3 = E_RETRY
    |-\ NT_INST_LIST:14
      |- E_RETRY:14:3 = E_RETRY
)T"));
}

TEST_F(InstructionActions, LoopDebugAndCheck) {
    // The loop takes the line of its exit condition, and so does the list it starts.
    EXPECT_EQ(body("from\n"
                   "  i := 0\n"
                   "invariant\n"
                   "  pos: i >= 0\n"
                   "variant\n"
                   "  v: n - i\n"
                   "until\n"
                   "  i = n\n"
                   "loop\n"
                   "  retry\n"
                   "end\n"
                   "debug (\"a\", \"b\") retry end\n"
                   "check end\n"
                   "check ok: a; b end\n"),
              tree(R"T(
NT_INST_LIST:9
  |-\ NT_LOOP_INST:9
  | |-\ NT_INST_LIST:3
  | | |-\ NT_ASSIGN_INST:3 = :=
  | |   |-\ NT_CALL:3
  | |   | |-\ NT_CALL_CHAIN:3
  | |   |   |- NT_IDENTIFIER:3:3 = i
  | |   |   |- Void
  | |   |-\ NT_EXPRESSION:3
  | |     |- NT_INTEGER:3:8 = 0
  | |-\ NT_ASSERTION_LIST:5
  | | |- NT_IDENTIFIER:5:3 = pos
  | | |-\ NT_EXPRESSION:5 = >=
  | |   |-\ NT_EXPRESSION:5
  | |   | |-\ NT_CALL:5
  | |   |   |-\ NT_CALL_CHAIN:5
  | |   |     |- NT_IDENTIFIER:5:8 = i
  | |   |     |- Void
  | |   |-\ NT_EXPRESSION:5
  | |     |- NT_INTEGER:5:13 = 0
  | |-\ NT_VARIANT:7
  | | |- NT_IDENTIFIER:7:3 = v
  | | |-\ NT_EXPRESSION:7 = -
  | |   |-\ NT_EXPRESSION:7
  | |   | |-\ NT_CALL:7
  | |   |   |-\ NT_CALL_CHAIN:7
  | |   |     |- NT_IDENTIFIER:7:6 = n
  | |   |     |- Void
  | |   |-\ NT_EXPRESSION:7
  | |     |-\ NT_CALL:7
  | |       |-\ NT_CALL_CHAIN:7
  | |         |- NT_IDENTIFIER:7:10 = i
  | |         |- Void
  | |-\ NT_EXPRESSION:9 = =
  | | |-\ NT_EXPRESSION:9
  | | | |-\ NT_CALL:9
  | | |   |-\ NT_CALL_CHAIN:9
  | | |     |- NT_IDENTIFIER:9:3 = i
  | | |     |- Void
  | | |-\ NT_EXPRESSION:9
  | |   |-\ NT_CALL:9
  | |     |-\ NT_CALL_CHAIN:9
  | |       |- NT_IDENTIFIER:9:7 = n
  | |       |- Void
  | |-\ NT_INST_LIST:11
  |   |- E_RETRY:11:3 = E_RETRY
  |-\ NT_DEBUG_INST:13
  | |-\ NT_STRING_LIST:13
  | | |- E_STRING:13:8 = a
  | | |- E_STRING:13:13 = b
  | |-\ NT_INST_LIST:13
  |   |- E_RETRY:13:18 = E_RETRY
  |-\ NT_CHECK_INST:14
  | |- Void
  |-\ NT_CHECK_INST:15
    |-\ NT_ASSERTION_LIST:15
      |- NT_IDENTIFIER:15:7 = ok
      |-\ NT_EXPRESSION:15
      | |-\ NT_CALL:15
      |   |-\ NT_CALL_CHAIN:15
      |     |- NT_IDENTIFIER:15:11 = a
      |     |- Void
      |-\ NT_EXPRESSION:15
        |-\ NT_CALL:15
          |-\ NT_CALL_CHAIN:15
            |- NT_IDENTIFIER:15:14 = b
            |- Void
)T"));
}

TEST_F(InstructionActions, VariantAndDebugKeysWithoutContent) {
    // A bare variant takes the line of the token after it; an empty key list is no list.
    EXPECT_EQ(body("from variant\n"
                   "until a loop end\n"
                   "debug () end\n"),
              tree(R"T(
NT_INST_LIST:3
  |-\ NT_LOOP_INST:3
  | |- Void
  | |- Void
  | |-\ NT_VARIANT:3
  | | |- Void
  | | |- Void
  | |-\ NT_EXPRESSION:3
  | | |-\ NT_CALL:3
  | |   |-\ NT_CALL_CHAIN:3
  | |     |- NT_IDENTIFIER:3:7 = a
  | |     |- Void
  | |- Void
  |-\ NT_DEBUG_INST:4
    |- Void
    |- Void
)T"));
}

TEST_F(InstructionActions, SemicolonsAndEmptyCompounds) {
    EXPECT_EQ(body(";;\n"
                   "x := 1;\n"
                   "; retry ;\n"),
              tree(R"T(
NT_INST_LIST:3
  |-\ NT_ASSIGN_INST:3 = :=
  | |-\ NT_CALL:3
  | | |-\ NT_CALL_CHAIN:3
  | |   |- NT_IDENTIFIER:3:1 = x
  | |   |- Void
  | |-\ NT_EXPRESSION:3
  |   |- NT_INTEGER:3:6 = 1
  |- E_RETRY:4:3 = E_RETRY
)T"));
    // A body of only semicolons gives a null compound, not an empty list.
    EXPECT_EQ(body(";;\n"), "Void\n");
    EXPECT_EQ(body(""), "Void\n");
    // failed is overwritten by every parse, so this checks only the last body, the empty one.
    EXPECT_FALSE(failed);
}

TEST_F(InstructionActions, AssertionsTagsMarksOldAndRescue) {
    // Of the routine's seven children, 2 is the precondition, 4 the do block, 5 the postcondition
    // and 7 the rescue compound. "require else" marks its list E_ELSE, and "ensure then" marks it
    // E_THEN. Void parses as an ordinary identifier call, and old is a unary expression marked
    // "old".
    N* routine = find(parse("class A feature f is\n"
                            "require else\n"
                            "  positive: x > 0\n"
                            "  y /= Void\n"
                            "do\n"
                            "ensure then\n"
                            "  x = old x\n"
                            "rescue\n"
                            "  retry\n"
                            "end end\n"),
                      N::NT_ROUTINE);
    ASSERT_NE(routine, nullptr);
    ASSERT_EQ(routine->num_children(), 7);
    // The routine takes the line of its end, the body that of the token after its compound.
    EXPECT_EQ(routine->out(), "NT_ROUTINE:10");
    EXPECT_EQ(routine->get_child(4)->out(), "NT_DO_BLOCK:6");
    EXPECT_EQ(print(routine->get_child(2)), tree(R"T(
NT_ASSERTION_LIST:3 = E_ELSE
  |- NT_IDENTIFIER:3:3 = positive
  |-\ NT_EXPRESSION:3 = >
  | |-\ NT_EXPRESSION:3
  | | |-\ NT_CALL:3
  | |   |-\ NT_CALL_CHAIN:3
  | |     |- NT_IDENTIFIER:3:13 = x
  | |     |- Void
  | |-\ NT_EXPRESSION:3
  |   |- NT_INTEGER:3:17 = 0
  |-\ NT_EXPRESSION:4 = /=
    |-\ NT_EXPRESSION:4
    | |-\ NT_CALL:4
    |   |-\ NT_CALL_CHAIN:4
    |     |- NT_IDENTIFIER:4:3 = y
    |     |- Void
    |-\ NT_EXPRESSION:4
      |-\ NT_CALL:4
        |-\ NT_CALL_CHAIN:4
          |- NT_IDENTIFIER:4:8 = Void
          |- Void
)T"));
    EXPECT_EQ(print(routine->get_child(5)), tree(R"T(
NT_ASSERTION_LIST:7 = E_THEN
  |-\ NT_EXPRESSION:7 = =
    |-\ NT_EXPRESSION:7
    | |-\ NT_CALL:7
    |   |-\ NT_CALL_CHAIN:7
    |     |- NT_IDENTIFIER:7:3 = x
    |     |- Void
    |-\ NT_EXPRESSION:7 = old
      |-\ NT_EXPRESSION:7
        |-\ NT_CALL:7
          |-\ NT_CALL_CHAIN:7
            |- NT_IDENTIFIER:7:11 = x
            |- Void
)T"));
    EXPECT_EQ(print(routine->get_child(7)), "NT_INST_LIST:9\n  |- E_RETRY:9:3 = E_RETRY\n");

    // Empty clauses, marked or not, leave Void slots.
    routine = find(parse("class A feature f is require else do ensure then rescue end end\n"), N::NT_ROUTINE);
    ASSERT_NE(routine, nullptr);
    EXPECT_EQ(routine->get_child(2), nullptr);
    EXPECT_EQ(routine->get_child(5), nullptr);
    EXPECT_EQ(routine->get_child(7), nullptr);
    // Reflects only this second parse.
    EXPECT_FALSE(failed);
}

TEST_F(InstructionActions, AgentsWithOpenAndClosedArguments) {
    // A keyword target takes the position of the last token read: here the closing parenthesis.
    EXPECT_EQ(sources("x := agent f\n"
                      "x := agent t.g (?, 1, {STRING})\n"
                      "x := agent Current.h (, a)\n"
                      "x := agent {T}.k\n"),
              tree(R"T(
NT_EXPRESSION:2 = agent
  |-\ NT_AGENT_EXPR:2
    |- Void
    |- NT_IDENTIFIER:2:12 = f
    |- Void
NT_EXPRESSION:3 = agent
  |-\ NT_AGENT_EXPR:3
    |- NT_IDENTIFIER:3:12 = t
    |- NT_IDENTIFIER:3:14 = g
    |-\ NT_AGENT_ACTUAL_LIST:3
      |- E_AGENT_QUES:3:17 = E_AGENT_QUES
      |-\ NT_EXPRESSION:3
      | |- NT_INTEGER:3:20 = 1
      |-\ NT_TYPE:3
        |- Void
        |-\ NT_CLASS_TYPE:3
          |- NT_IDENTIFIER:3:24 = STRING
          |- Void
NT_EXPRESSION:4 = agent
  |-\ NT_AGENT_EXPR:4
    |- E_CURRENT:4:26 = E_CURRENT
    |- NT_IDENTIFIER:4:20 = h
    |-\ NT_AGENT_ACTUAL_LIST:4
      |-\ NT_EXPRESSION:4
        |-\ NT_CALL:4
          |-\ NT_CALL_CHAIN:4
            |- NT_IDENTIFIER:4:25 = a
            |- Void
NT_EXPRESSION:5 = agent
  |-\ NT_AGENT_EXPR:5
    |-\ NT_TYPE:5
    | |- Void
    | |-\ NT_CLASS_TYPE:5
    |   |- NT_IDENTIFIER:5:13 = T
    |   |- Void
    |- NT_IDENTIFIER:5:16 = k
    |- Void
)T"));
}

TEST_F(InstructionActions, ManifestFormsAddressesAndUnaryOperators) {
    EXPECT_EQ(sources("x := << 1 >>\n"
                      "x := << >>\n"
                      "x := [1, 2]\n"
                      "x := []\n"
                      "x := strip (a, b)\n"
                      "x := once \"s\"\n"
                      "x := once \"s\" [1]\n"
                      "x := $f\n"
                      "x := $Current\n"
                      "x := ({INTEGER} 5)\n"
                      "x := Current [1]\n"
                      "x := -5 #+ #- c\n"),
              tree(R"T(
NT_EXPRESSION:2 = <<>>
  |-\ NT_EXPRESSION_LIST:2
    |-\ NT_EXPRESSION:2
      |- NT_INTEGER:2:9 = 1
NT_EXPRESSION:3 = <<>>
  |- Void
NT_EXPRESSION:4 = tuple
  |-\ NT_EXPRESSION_LIST:4
    |-\ NT_EXPRESSION:4
    | |- NT_INTEGER:4:7 = 1
    |-\ NT_EXPRESSION:4
      |- NT_INTEGER:4:10 = 2
NT_EXPRESSION:5 = tuple
  |- Void
NT_EXPRESSION:6 = strip
  |-\ NT_IDENTIFIER_LIST:6
    |- NT_IDENTIFIER:6:13 = a
    |- NT_IDENTIFIER:6:16 = b
NT_EXPRESSION:7 = once_str
  |- E_STRING:7:11 = s
NT_EXPRESSION:8 = []
  |- E_STRING:8:11 = s
  |-\ NT_EXPRESSION_LIST:8
    |-\ NT_EXPRESSION:8
      |- NT_INTEGER:8:16 = 1
NT_EXPRESSION:10 = $$
  |- NT_IDENTIFIER:9:7 = f
NT_EXPRESSION:10 = $$
  |- E_CURRENT:10:7 = E_CURRENT
NT_EXPRESSION:11 = ()
  |-\ NT_EXPRESSION:11
    |-\ NT_INTEGER:11:17 = 5
      |-\ NT_TYPE:11
        |- Void
        |-\ NT_CLASS_TYPE:11
          |- NT_IDENTIFIER:11:8 = INTEGER
          |- Void
NT_EXPRESSION:12 = []
  |- E_CURRENT:12:16 = E_CURRENT
  |-\ NT_EXPRESSION_LIST:12
    |-\ NT_EXPRESSION:12
      |- NT_INTEGER:12:15 = 1
NT_EXPRESSION:13 = freeop
  |-\ NT_EXPRESSION:13 = --
  | |-\ NT_EXPRESSION:13
  |   |- NT_INTEGER:13:7 = 5
  |- NT_FREE_OP:13:9 = #+
  |-\ NT_EXPRESSION:13 = freeop_unary
    |- NT_FREE_OP:13:12 = #-
    |-\ NT_EXPRESSION:13
      |-\ NT_CALL:13
        |-\ NT_CALL_CHAIN:13
          |- NT_IDENTIFIER:13:15 = c
          |- Void
)T"));
    // Only the last parse counts here, the one call to sources above.
    EXPECT_FALSE(failed);
}

// Each broken instruction on line 3 leaves no node; the list keeps x := 1 and the retry of line 4.
TEST_F(InstructionActions, ErrorRulesReportAndResume) {
    // messages lists every report for the line in order. Each starts with a generic parse error,
    // followed by the rule-specific reports, as with the two "Bad Instruction" entries for "y :=
    // )".
    struct Case {
        const char* line3;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"y := )",
         {"parse error (last token: ')')", "Bad Instruction (last token: ')')", "Bad Instruction (last token: ')')"}},
        {"!T!", {"parse error (last token: E_RETRY)", "Bad creation call after type (last token: E_RETRY)"}},
        {"create {T}", {"parse error (last token: E_RETRY)", "Bad creation call after type (last token: E_RETRY)"}},
        {"a [1 := 2",
         {"parse error (last token: E_ASSIGN)", "Bad assignment in left side index (last token: E_RETRY)"}},
        {"Current [) 2",
         {"parse error (last token: ')')", "Bad assignment in left side index (last token: E_RETRY)"}},
        {"from variant v end", {"parse error (last token: E_END)", "Loop missing 'until' section (last token: E_END)"}},
        {"loop retry end",
         {"parse error (last token: E_RETRY)", "Loop missing 'from' and 'until' sections (last token: E_RETRY)"}},
        {"from until a", {"parse error (last token: E_RETRY)", "Loop missing 'loop' section (last token: E_RETRY)"}},
        {"from until end", {"parse error (last token: E_END)", "Loop missing 'loop' section (last token: E_END)"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(body(std::string("x := 1\n") + c.line3 + "\nretry\n"), tree(R"T(
NT_INST_LIST:2
  |-\ NT_ASSIGN_INST:2 = :=
  | |-\ NT_CALL:2
  | | |-\ NT_CALL_CHAIN:2
  | |   |- NT_IDENTIFIER:2:1 = x
  | |   |- Void
  | |-\ NT_EXPRESSION:2
  |   |- NT_INTEGER:2:6 = 1
  |- E_RETRY:4:1 = E_RETRY
)T")) << c.line3;
        // Whole vectors are compared, so an extra, missing or reordered report fails the case.
        EXPECT_EQ(errors, c.messages) << c.line3;
        EXPECT_TRUE(failed) << c.line3;
    }
}

TEST_F(InstructionActions, DeepNestingBuildsWithoutRecursion) {
    // 100000 nested parentheses around 1; every level must become its own "()" node. The check
    // walks them with a loop and never calls print on this tree.
    constexpr int depth = 100000;
    std::string text = "x := " + std::string(depth, '(') + "1" + std::string(depth, ')') + "\n";
    N* inst = find(compound(text), N::NT_ASSIGN_INST);
    ASSERT_NE(inst, nullptr);
    int marks = 0;
    // Child 2 is the source, since there is no index list. Each "()" node keeps its inner
    // expression as child 1.
    N* node = inst->get_child(2);
    // The null check stops at the first node without a value, the plain NT_EXPRESSION wrapping the
    // literal, before it is dereferenced.
    for (; node->nodevalue() != nullptr && *node->nodevalue() == "()"; node = node->get_child(1)) ++marks;
    EXPECT_EQ(marks, depth);
    // After exactly depth levels, the unmarked expression must hold the literal 1 as its child.
    EXPECT_EQ(node->get_child(1)->nodetype(), N::NT_INTEGER);
}

}  // namespace
